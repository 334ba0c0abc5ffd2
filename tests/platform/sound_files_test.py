"""The committed Ogg files, read without any sound tool: sound_files_test.py SOUND_DIR

Each sound of the manifest has its file and no file is left over, all are Vorbis at the mixer's rate,
tracks are long and stereo, voice lines short, no two files are the same and all fit in 20 MB.
"""

import hashlib
import struct
import sys
import unittest
from pathlib import Path

SOUNDS = Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else None
RATE = 44100
MOST_BYTES = 20_000_000


def pages(data):
    """(granule position, serial number, body) of each Ogg page."""
    at = 0
    while at < len(data):
        if data[at:at + 4] != b"OggS":
            raise ValueError(f"no page at byte {at}")
        granule, serial = struct.unpack_from("<qI", data, at + 6)
        count = data[at + 26]
        size = sum(data[at + 27:at + 27 + count])
        body_at = at + 27 + count
        yield granule, serial, data[body_at:body_at + size]
        at = body_at + size


def vorbis(path):
    """Channels, rate and length in seconds, from the identification header and the last page."""
    found = list(pages(path.read_bytes()))
    first = found[0][2]
    if first[:7] != b"\x01vorbis":
        raise ValueError(f"{path.name} is not Vorbis")
    channels, rate = struct.unpack_from("<BI", first, 11)
    if len({serial for _, serial, _ in found}) != 1:
        raise ValueError(f"{path.name} holds more than one stream")
    return channels, rate, found[-1][0] / rate


class SoundFiles(unittest.TestCase):
    def setUp(self):
        rows = (SOUNDS / "manifest.txt").read_text().splitlines()
        self.listed = {row for row in rows if row and not row.startswith("#")}
        self.files = {path.relative_to(SOUNDS / "ogg").with_suffix("").as_posix(): path
                      for path in (SOUNDS / "ogg").rglob("*.ogg")}

    def test_the_manifest_and_the_files_agree(self):
        self.assertEqual(sorted(self.listed - self.files.keys()), [], "listed without a file")
        self.assertEqual(sorted(self.files.keys() - self.listed), [], "a file that isn't listed")

    def test_each_file_suits_its_use(self):
        for sound, path in sorted(self.files.items()):
            with self.subTest(sound):
                channels, rate, seconds = vorbis(path)
                self.assertEqual(rate, RATE)
                if sound.startswith("music/"):
                    self.assertEqual(channels, 2)
                    self.assertGreaterEqual(seconds, 40)
                elif sound.startswith("voices/"):
                    self.assertLessEqual(seconds, 3)
                self.assertGreater(seconds, 0.05)

    def test_no_two_files_are_the_same(self):
        digests = {}
        for sound, path in sorted(self.files.items()):
            digests.setdefault(hashlib.sha256(path.read_bytes()).hexdigest(), []).append(sound)
        self.assertEqual([sounds for sounds in digests.values() if len(sounds) > 1], [])

    def test_all_fit_in_20_mb(self):
        self.assertLess(sum(path.stat().st_size for path in self.files.values()), MOST_BYTES)


class OggReading(unittest.TestCase):
    def test_a_file_that_is_not_ogg_is_refused(self):
        with self.assertRaises(ValueError):
            list(pages(b"RIFF\0\0\0\0WAVE"))

    def test_a_page_gives_its_granule_and_body(self):
        page = b"OggS\0\4" + struct.pack("<qIII", 88200, 7, 3, 0) + bytes([2, 3, 1]) + b"abcd"
        self.assertEqual(list(pages(page)), [(88200, 7, b"abcd")])


if __name__ == "__main__":
    unittest.main()
