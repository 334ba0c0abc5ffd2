/*
 * Checks that Ini keeps texts and numbers through to_text and back, and how it treats files
 * written by hand. Most tests build or read one Ini, write it out and read that text with a second
 * one, so that writer and reader are tested against each other.
 */
#include "platform/ini.hpp"

#include <gtest/gtest.h>

namespace pockmire {
namespace {

TEST(Ini, TextsAndNumbersComeBackExactly) {
    const std::string long_link = "https://example.com/" + std::string(1500, 'a');
    for (const std::string& text : {std::string("a ; b # c = d"), std::string(" spaced "),
                                    std::string("\"q\""), std::string(), long_link}) {
        Ini ini;
        ini.set("S", "K", text);
        EXPECT_EQ(Ini(ini.to_text()).text("S", "K"), text);
    }
    // The second number needs 17 significant digits; with fewer it would come back as -0.3 or a
    // neighbour.
    for (const double number : {0.1, -0.30000000000000004, 6999999999999993.0}) {
        Ini ini;
        ini.set("S", "K", number);
        EXPECT_EQ(Ini(ini.to_text()).number("S", "K"), number);
    }
}

// The game rewrites the sections that it doesn't know: in a longer form, a file that it can read could grow
// past the size that it reads.
TEST(Ini, AFileThatIsReadAndWrittenAgainGrowsNoLonger) {
    // The last row, for example, has the value a=b, and writing it with either separator takes the
    // same ten bytes.
    for (const std::string& text :
         {std::string("[S]\nk=v\n"), std::string("[S]\r\n k = v \r\n"), std::string("[S]\nk=\"v\"\n"),
          std::string("[S]\nk=\" v \"\n"), std::string("[S]\nk=\"\"v\"\"\n"), std::string("[S]\nk=\"\n"),
          std::string("[S]\nk=\n"), std::string("[S]\nk=\"\"\n"), std::string("[S]\nk:a=b\n")}) {
        const std::string written = Ini(text).to_text();
        EXPECT_LE(written.size(), text.size()) << text;
        EXPECT_EQ(Ini(written).text("S", "k"), Ini(text).text("S", "k")) << text;
        // Writing must settle after one round, or a file could still change with each save.
        EXPECT_EQ(Ini(written).to_text(), written) << text;
    }
}

TEST(Ini, AValueThatWasReadIsWrittenWholeAndOneThatIsSetIsCutBetweenCharacters) {
    const std::string long_value(5000, 'a');
    const std::string accented = std::string(4095, 'a') + "\xC3\xA9";  // "é" crosses the cut
    const Ini read("[X]\nlong=" + long_value + "\naccented=" + accented + "\n");
    EXPECT_EQ(Ini(read.to_text()).text("X", "long"), long_value);
    EXPECT_EQ(Ini(read.to_text()).text("X", "accented"), accented);

    // The cut is at 4096 bytes. 4095 letters and the two bytes of "é" make 4097, so the whole
    // character goes; 4093 letters and a three-byte character make exactly 4096 and stay.
    for (const auto& [value, kept] :
         {std::pair{accented, std::string(4095, 'a')},
          {std::string(4094, 'a') + "\xE6\x97\xA5", std::string(4094, 'a')},
          {std::string(4093, 'a') + "\xE6\x97\xA5", std::string(4093, 'a') + "\xE6\x97\xA5"},
          {long_value, std::string(4096, 'a')}}) {
        Ini set;
        set.set("X", "k", value);
        EXPECT_EQ(set.text("X", "k"), kept) << value.substr(4090);
    }
}

TEST(Ini, NoValueBreaksOutOfItsLine) {
    // Written as it is, the first value would open a section of its own on the next line. The
    // second has 8193 bytes, so set cuts it well before the bracket.
    for (const std::string& attack :
         {std::string("x\"\n[PDI]\r\nGPDM=9"), std::string(8188, 'x') + "[PDI]"}) {
        Ini ini;
        ini.set("S", "K", attack);
        ini.set("S", "L", "after");
        const Ini read(ini.to_text());
        EXPECT_FALSE(read.has("PDI"));
        EXPECT_EQ(read.text("S", "L"), "after");
    }
}

TEST(Ini, ReadsHandWrittenFilesAndOnlyFiniteNumbers) {
    const Ini ini("\xEF\xBB\xBF[A]\r\n  plain = 7\r\nnonsense\r\nnan=nan\nhuge=1e999\ntail=5x\ncomma=0,5\n");
    EXPECT_EQ(ini.number("A", "plain"), 7);
    // The keys are there, but their texts are no numbers: 1e999 is beyond a double, and 5x and 0,5
    // have characters left over after the digits.
    for (const char* key : {"nan", "huge", "tail", "comma"}) {
        EXPECT_TRUE(ini.has("A", key));
        EXPECT_EQ(ini.number("A", key), std::nullopt) << key;
    }
}

TEST(Ini, ReadsEachLineByTheSameRule) {
    const std::string long_value(10000, 'v');
    // The length 17 is given because the text holds a zero byte, at which a plain literal would
    // end. It stands in the line of e, so the [D] behind it begins no line and opens no section.
    const Ini ini("top=1\n[B]\n; a=2\n# b=3\n[broken\nc : 4 \nd=\"x=y\"\n=5\nlong=" + long_value +
                  std::string("\n[C]\ne=6\0[D]\nf=7\n", 17));
    EXPECT_EQ(ini.number("", "top"), 1);
    EXPECT_FALSE(ini.has("B", "a"));
    EXPECT_FALSE(ini.has("B", "b"));
    EXPECT_FALSE(ini.has("broken"));
    // Still in B, since the unclosed [broken line changes no section.
    EXPECT_EQ(ini.number("B", "c"), 4);
    EXPECT_EQ(ini.text("B", "d"), "x=y");
    EXPECT_EQ(ini.text("B", "long"), long_value) << "what is read stays whole";
    EXPECT_EQ(ini.number("C", "e"), 6);
    EXPECT_FALSE(ini.has("D"));
}

}  // namespace
}  // namespace pockmire
