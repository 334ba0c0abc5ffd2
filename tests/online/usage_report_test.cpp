/*
 * Sends a usage report through the fake network and compares its query text, since the order,
 * names and labels of the keys are part of what the servers read. One test fixes a full report,
 * the other the escaping of text that came from a server.
 */
#include "online/usage_report.hpp"

#include "online/services.hpp"
#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

struct UsageReport : testing::Test {
    FakePlatform machine;
    Context context{machine.platform()};

    std::string query(const ReportExtras& extras) {
        HTTP_log(context, kOpenLog, extras);
        // Drops the service's address, so the expected text begins at the question mark.
        return machine.web.requests.back().substr(server_url(kOpenLog).size());
    }
};

TEST_F(UsageReport, HasTheKeysOrderAndLabelsThatServersRelyOn) {
    context.global.mobilever = PlatformCode::Linux;
    context.global.settings.username = "Ann";
    context.global.settings.lang = Lang::Spanish;
    context.global.settings.mvol = 0;
    context.global.settings.svol = 0.7;
    context.global.settings.vvol = 1;
    context.global.settings.autoshare = false;
    // 2 reads as On, while the 0.7 below reads as Off.
    context.global.settings.checkupdate = OnOff::stored(2);
    context.global.settings.screenshake = OnOff::stored(0.7);
    context.global.progress = {.money = 250,
                               .stvel = 3,
                               .intotems = 4,
                               .m1hightsec = 9,
                               .m1hihgchests = 77,
                               .chara = 6,
                               .map = 6,
                               .shoe = 12,
                               .traveler = 1};
    machine.system.clock = 2'500'000;
    // A zero is written as 00 but other numbers are not padded, so 9 seconds stay 9. Volumes
    // become percentages: 0.7 turns into 70.
    EXPECT_EQ(query({.run = RunUsage{1, 0, 2}, .gamepad = true}),
              "?name=Ann&highscore=77&minutes=00&seconds=9&version=00&versionb=10&device=PC%20Device"
              "&display_width=1920&display_height=1080&device_os=Linux&os_lang=en&os_region=GB&os_version=6"
              "&map=Kingdom&skin=Quarn%20A&shoe=Summer%20Yembi%20A&traveler=Traveler%20A"
              "&udecoys=1&utotems=00&utimeskips=2&playerdecoy=Normal%20Decoy&playertotem=Normal%20Totem"
              "&decoys=00&trdecoys=00&indecoys=00&totems=00&sttotems=00&intotems=4&timeskip=00"
              "&chests=250&summerballs=00&pumpkins=00&vel=3&stam=00&carriage=00&fortune=00&recovery=00"
              "&mvol=00&svol=70&vvol=100&checkupdate=On&autoshare=Off&shake=Off&lang=Spanish&screen=Full"
              "&gamepad=On&tdeaths=00&apptime=2500000");
}

TEST_F(UsageReport, TextFromTheServerCannotAddKeys) {
    // The & becomes an underscore, which keeps the rest inside one value; the other special
    // characters are percent-encoded, as = into %3D.
    EXPECT_THAT(query({.redeem = RedeemAttempt{"CODE", "a=1&b #\r\n"}}),
                testing::EndsWith("&apptime=00&redeem_code=CODE&redeem_code_s=True"
                                  "&redeem_code_c=a%3D1_b%20%23%0D%0A"));
}

}  // namespace
}  // namespace pockmire
