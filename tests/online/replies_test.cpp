/*
 * Feeds server replies as plain text to the readers for the version file, gifts and the
 * leaderboard, and checks what they take, replace or refuse. No game or network is involved.
 * Fields are read by their place or by section, and malformed input has to end in an empty or
 * default value or in a refusal.
 */
#include "online/replies.hpp"

#include "online/rewards.hpp"
#include "platform/build_settings.hpp"

namespace pockmire {
namespace {

using testing::ElementsAre;

/// A gift of 52 fields, all "-1" but those given by their place from 1.
std::string gift(std::string_view format, const std::map<int, std::string>& fields) {
    std::string body = fmt::format("ver={}&", format);
    for (int place = 2; place <= 52; ++place)
        body += fmt::format("key={}&", fields.contains(place) ? fields.at(place) : "-1");
    return body;
}

TEST(VersionFile, FieldsGoByPlaceAndTheUnfinishedOneIsNotRead) {
    // The question marks stand where the keys go, so names play no part. The sixth field is empty
    // and gives no ewhosnext, the seventh sets svoreevent, and the eighth has no closing & and so
    // leaves tvoreevent unset.
    const VersionFile file =
        read_version_file("????0.2&????https://a.example&????http://b.example/get&????2&????1&&????1&????1");
    EXPECT_EQ(file.new_ver, 0.2);
    EXPECT_EQ(file.website, "https://a.example");
    EXPECT_EQ(file.ver_url, "http://b.example/get");
    EXPECT_EQ(file.ev1m, 2);
    EXPECT_EQ(file.eholiday, 1);
    EXPECT_EQ(file.ewhosnext, std::nullopt);
    EXPECT_EQ(file.svoreevent, 1);
    EXPECT_EQ(file.tvoreevent, std::nullopt);
    for (const char* body : {"", "<html>Not found</html>", "<p>404&nbsp;", "ver=-1&", "ver=nan&", "ver=inf&"})
        EXPECT_EQ(read_version_file(body).new_ver, std::nullopt) << body;
}

TEST(VersionFile, AHolidayFieldThatHoldsNoNumberNamesNone) {
    // Zero and no value differ: a closed field without a number says that there is no holiday,
    // while an unclosed one says nothing.
    for (const auto& [field, holiday] : {std::pair{"hol=2&", std::optional(2)},
                                         {"hol=summer&", std::optional(0)},
                                         {"hol=&", std::optional(0)},
                                         {"hol=2", std::optional<int>()}}) {
        EXPECT_EQ(read_version_file(fmt::format("ver=0.1&web=&url=&msg=0&{}", field)).eholiday, holiday)
            << field;
    }
}

TEST(VersionFile, OnlyPlainWebAddressesAreTaken) {
    // Another scheme, an option, a line break, a bare scheme and an empty field each fall back to
    // the built-in address.
    for (const char* link : {"file:///etc/passwd", "--help", "https://a.example\n[PDI]", "http://", ""}) {
        const VersionFile file = read_version_file(fmt::format("ver=0.1&web={0}&url={0}&", link));
        EXPECT_EQ(file.website, kWebsite) << link;
        EXPECT_EQ(file.ver_url, std::string(kWebsite) + "/games/pockmire/") << link;
    }
}

TEST(GiftReply, NeedsAFormatVersionAboveZero) {
    // Numbers that a lenient parser would read, such as 1e3, +1 or 0x1, are refused too, and 0.10
    // fails for want of its closing &.
    for (const char* body : {"", "Error-2", "<html>Not&nbsp;found</html>", "<p>404&nbsp;", "ver=-1&cur=500&",
                             "ver=0&", "ver=0.10", "ver=1e3&", "ver= 1&", "ver=+1&", "ver=1.&", "ver=0x1&"})
        EXPECT_FALSE(redeem_data(body)) << body;
    for (const char* body : {"ver=0.10&", "ver=0.07&cur=5&", "ver=2&"})
        EXPECT_TRUE(redeem_data(body)) << body;
}

TEST(GiftReply, AnItemNeedsItsMarkerInItsPlace) {
    struct Case {
        ItemKind kind;
        int index;
        int place;
        int older_place;  // 0 for none
    };
    using enum ItemKind;
    // Places differ between formats: skin 7 sits at 31 in 0.10 and at 26 in 0.09, while skin 6 has
    // a place in the newer one only.
    for (const auto& [kind, index, place, older_place] :
         {Case{Goddess, 1, 9, 9}, Case{Goddess, 17, 25, 0}, Case{Skin, 1, 26, 21}, Case{Skin, 7, 31, 26},
          Case{Skin, 6, 32, 0}, Case{Skin, 8, 33, 27}, Case{Supplier, 4, 46, 35}, Case{Stage, 5, 51, 39},
          Case{Stage, 6, 52, 0}}) {
        const Item* item = &ItemCatalogue::item(kind, index);
        SCOPED_TRACE(item->flag);
        const auto items = [&](std::string_view format, int at) {
            return redeem_data(gift(format, {{at, std::to_string(item->marker)}})).value().items;
        };
        EXPECT_THAT(items("0.10", place), ElementsAre(item));
        EXPECT_THAT(items("0.10", place - 1), ElementsAre());
        EXPECT_THAT(items("0.11", place), ElementsAre());
        // An item without an older place is tried at its newer one and must be ignored there in
        // 0.09.
        EXPECT_EQ(items("0.09", older_place != 0 ? older_place : place).size(), older_place != 0 ? 1 : 0);
    }
}

TEST(GiftReply, GivesFiveThingsAtMostAndNoMoreThanTheSaveHolds) {
    std::map<int, std::string> fields{{2, "1e300"}, {3, "lots"}, {4, "-7"}, {5, "30"}};
    const auto goddess = [](int index) -> const Item& {
        return ItemCatalogue::item(ItemKind::Goddess, index);
    };
    for (int index = 1; index <= 6; ++index) fields[8 + index] = std::to_string(goddess(index).marker);
    Progress progress{.money = 10, .evhalloweenmoney = 9};

    // The five are the money and goddesses 1 to 4, so goddesses 5 and 6 are dropped. The money's
    // card shows what was added, kMaxAmount - 10, and not the 1e300 of the reply.
    const auto cards = redeem_items(redeem_data(gift("0.10", fields)).value(), progress);
    ASSERT_EQ(cards.size(), 5);
    EXPECT_EQ(cards[0].qty, kMaxAmount - 10);
    Progress expected{.money = kMaxAmount, .evhalloweenmoney = 9};
    for (int index = 1; index <= 4; ++index) expected.grant(goddess(index));
    EXPECT_EQ(progress, expected);
}

TEST(LeaderboardFile, EndsAtTheFirstMissingPlace) {
    // Bo's unreadable score becomes 0, and with no Top3 the reader stops before Cy.
    const LeaderboardFile rows = read_leaderboard(
        "[Top1]\nname=\"Ann\"\nscore=\"120\"\nminutes=7\nseconds=5\nos=Linux\n"
        "[Top2]\nname=Bo\nscore=many\n[Top4]\nname=Cy\n");
    EXPECT_THAT(rows[0], testing::FieldsAre("Ann", 120, 7, 5, "None", "Linux"));
    EXPECT_THAT(rows[1], testing::FieldsAre("Bo", 0, 0, 0, "None", "None"));
    EXPECT_EQ(rows[3].name, "None");
}

}  // namespace
}  // namespace pockmire
