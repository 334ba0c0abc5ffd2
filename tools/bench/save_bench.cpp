#include <benchmark/benchmark.h>

#include "gamedata/save_file.hpp"
#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

/// The largest save there is, read, changed and written, without the disk.
void FullSave(benchmark::State& state) {
    FakeFiles files;
    GlobalState global;
    global.progress = {
        .money = 1'000'000'000, .evsummermoney = 1'000'000'000, .evhalloweenmoney = 1'000'000'000};
    global.progress.voreevent_gp.fill(kFullMeter);
    for (const Item& item : ItemCatalogue::all()) global.progress.grant(item);
    for ([[maybe_unused]] auto round : state) {
        ++global.progress.money;
        save_gamedata(files, global);
    }
}
BENCHMARK(FullSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pockmire
