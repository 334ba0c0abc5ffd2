// What the real system tells the game, and the links it opens, on Linux.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/sdl_system.hpp"

namespace pockmire {
namespace {

TEST(System, TellsTheLanguageAndRegionOfTheEnvironment) {
    SdlPads pads;
    SdlSystem system(pads);
    // LANGUAGE can name languages too, so it must be gone for LANG alone to decide.
    unsetenv("LANGUAGE");
    // "es_MX.UTF-8" splits into "es" and "MX", without the encoding. "C" names no language, which
    // gives English and an empty region.
    for (const auto& [setting, language, region] :
         {std::tuple{"es_MX.UTF-8", "es", "MX"}, {"ja_JP.UTF-8", "ja", "JP"}, {"C", "en", ""}}) {
        setenv("LANG", setting, 1);
        // The same object is asked each time, so the environment must be read anew on each call.
        const SystemInfo info = system.info();
        EXPECT_EQ(info.language, language) << setting;
        EXPECT_EQ(info.region, region) << setting;
        EXPECT_EQ(info.code, PlatformCode::Linux);
    }
}

TEST(System, OpensOnlyWebAddressesAndHandsThemOverWhole) {
    namespace fs = std::filesystem;
    const fs::path folder = testing::TempDir() + "pockmire-browser-" + std::to_string(getpid());
    fs::create_directories(folder);
    const fs::path opened = folder / "opened";
    {
        std::ofstream browser(folder / "xdg-open");
        // Stands in for the browser: it writes down how many arguments it got and then each on its
        // own line. A link that a shell had split or expanded would show here.
        browser << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << opened.string() << "'\n";
    }
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH");
    // The folder goes first in PATH, so its xdg-open is found before the system's.
    setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

    SdlPads pads;
    SdlSystem system(pads);
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://example.com/a;b$(c)"})
        system.open_link(url);
    // The link is opened by another process, so this waits up to 500 times 10 ms for its file.
    for (int wait = 0; wait < 500 && !fs::exists(opened); ++wait) SDL_Delay(10);
    SDL_Delay(100);  // time for a link that should not have gone out
    // Put back before the check, so that later tests find the usual programs again.
    setenv("PATH", path.c_str(), 1);

    std::ifstream lines(opened);
    const std::string said{std::istreambuf_iterator<char>(lines), {}};
    fs::remove_all(folder);
    // One argument, one link: the other three never reached the script.
    EXPECT_EQ(said, "1\nhttps://example.com/a;b$(c)\n");
}

}  // namespace
}  // namespace pockmire
