// Any bytes as the save file: nothing crashes, everything is in range, and a file that loads still
// loads, with the same progress, after the game has saved over it.

#include <cstdlib>

#include "gamedata/conversion.hpp"
#include "gamedata/progress_keys.hpp"
#include "gamedata/save_file.hpp"
#include "gamedata/start_up.hpp"
#include "platform/fake/fake_platform.hpp"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pockmire;
    FakePlatform machine;
    machine.files.write(kSaveFile, {reinterpret_cast<const char*>(data), size});
    GlobalState global;
    static_cast<void>(game_start(machine.platform(), global));
    const bool sound = reload_gamedata(machine.platform(), global).whole();

    const Settings& settings = global.settings;
    for (const double volume : {settings.mvol, settings.svol, settings.vvol})
        require(volume >= 0 && volume <= 1);
    for (const ProgressKey& key : progress_keys()) {
        require(key.get(global.progress) >= key.least && key.get(global.progress) <= key.most);
    }
    if (sound) {
        save_gamedata(machine.files, global);
        Progress again;
        require(load_gamedata(machine.files, again) && again == global.progress);
    }
    if (is_newer(ver, settings.over))
        require(gamedataupdate(machine.files, global).outcome != Conversion::NotWritten);
    return 0;
}
