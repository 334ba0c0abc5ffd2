"""The shape of each footwear's underside. The picture and the collision outline both follow it.

The gap between heel and sole is where the runner survives a grown goddess, so these numbers set
the game's difficulty: check a change with pockmire-autoplay.
"""

from typing import NamedTuple


class Last(NamedTuple):
    heel_back: float
    arch_back: float
    arch_front: float
    toe: float = 200
    arch_height: float = 28

    def outline(self):
        """The collision polygon: the underside exactly, the upper and the leg roughly."""
        shin = self.heel_back + 175
        return [
            (self.heel_back, 0),
            (self.arch_back, 0),
            (self.arch_back, -self.arch_height),
            (self.arch_front, -self.arch_height),
            (self.arch_front, 0),
            (self.toe, 0),
            (self.toe, -45),
            (shin, -190),
            (shin, -1100),
            (self.heel_back, -1100),
        ]


LONG_SLIDES = Last(-180, -130, 50)
SHORT_SLIDES = Last(-180, -130, -70)
SHORT_HEEL = Last(-130, -100, -50)


def last_of(goddess):
    if goddess == 5:
        return SHORT_HEEL
    return LONG_SLIDES if goddess in (0, 1, 2, 7, 12, 13, 15, 17) else SHORT_SLIDES
