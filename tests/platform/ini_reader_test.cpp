/*
 * Holds read_ini_lines to a table of texts and the entries expected from each. Where inih is
 * linked, the same texts go through it too, so that the table itself is checked against the
 * library that the reader has to match.
 */
#include "platform/ini_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef POCKMIRE_OWN_INI_READER
#include <ini.h>
#endif

namespace pockmire {
namespace {

constexpr std::size_t kLongestLine = 64;

using Entries = std::vector<std::string>;

// Joins section, key and value with bars, so that one comparison covers content, order and number
// of entries.
Entries read(const std::string& text) {
    Entries entries;
    read_ini_lines(
        text, kLongestLine, [&](std::string_view section, std::string_view key, std::string_view value) {
            entries.push_back(std::string(section) + "|" + std::string(key) + "|" + std::string(value));
        });
    return entries;
}

struct Case {
    std::string text;
    Entries entries;
    bool as_library = true;  // inih splits an over-long line where the reader drops it
};

// The long rows mark the limit of 64: 62 letters and "=1" make 64 characters and are dropped,
// while 61 letters make 63 and are kept. The k=2 after the dropped line shows that reading goes
// on, even without a final line break.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"\xEF\xBB\xBF[A]\r\n  plain = 7 \r\n", {"A|plain|7"}},
        {"top=1\n[B]\nk=v\n", {"|top|1", "B|k|v"}},
        {"[A]\n; note=1\n# note=2\nk = a ; b # c\n", {"A|k|a ; b # c"}},
        {"[A]\nnonsense\n[broken\nk=1\n", {"A|k|1"}},
        {"[A]\nurl:http://x=y\nk=\"q=1\"\n", {"A|url|http://x=y", "A|k|\"q=1\""}},
        {"[ A ]\nk=\n=v\n", {" A |k|", " A ||v"}},
        {"[A]\n" + std::string(kLongestLine - 2, 'x') + "=1\nk=2", {"A|k|2"}, false},
        {"[A]\n" + std::string(kLongestLine - 3, 'x') + "=1\n",
         {"A|" + std::string(kLongestLine - 3, 'x') + "|1"}},
        {"[A]\n k\t=\tv \n\n\n[C]\n", {"A|k|v"}},
    };
    return table;
}

TEST(IniReader, ReadsLinesAsTheLibraryDoes) {
    for (const Case& test : cases()) {
        EXPECT_EQ(read(test.text), test.entries) << test.text;
#ifndef POCKMIRE_OWN_INI_READER
        if (!test.as_library) continue;
        // Where inih is linked, it is the yardstick; its settings are the game's again afterwards.
        const int longest = ini_max_line;
        // These are globals of inih, shared by the whole process, hence the saving and restoring
        // around the call.
        ini_max_line = kLongestLine;
        ini_allow_multiline = false;
        ini_allow_inline_comments = false;
        Entries library;
        ini_parse_string(
            test.text.c_str(),
            [](void* out, const char* section, const char* key, const char* value) {
                static_cast<Entries*>(out)->push_back(std::string(section) + "|" + key + "|" + value);
                // inih takes zero from a handler as an error.
                return 1;
            },
            &library);
        ini_max_line = longest;
        EXPECT_EQ(library, test.entries) << test.text;
#endif
    }
}

}  // namespace
}  // namespace pockmire
