#include "gamedata/magnitude_markers.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "gamedata/protected_value.hpp"

namespace pockmire {
namespace {

// A value reaches a level when it is above the level's threshold.
constexpr double kCurrencyLevels[] = {0, 99, 499, 999, 4'999, 9'999, 99'999, 999'999, 9'999'999};
constexpr double kMeterLevels[] = {0, 24, 49, 74};

struct Family {
    std::string_view key;
    std::span<const double> thresholds;
    std::array<int, 9> markers;
};

// Part of the file format: other numbers would reject every player's save.
// clang-format off
constexpr Family kFamilies[] = {
    {"GPDM", kCurrencyLevels, {485838843, 929683699, 601151017, 920149642, 992463555, 838926497, 500087952, 485251261, 545390415}},
    {"GPDMESB", kCurrencyLevels, {918198260, 630799660, 204005758, 198377534, 863281386, 549757712, 510946881, 676431422, 659333275}},
    {"GPDMEHP", kCurrencyLevels, {851552436, 200002473, 101164292, 479625745, 325874624, 152351367, 97456745, 578517751, 869449199}},
    {"GPDEVHE", kMeterLevels, {956138768, 744673897, 681338488, 45068665}},
    {"GPDEVHR", kMeterLevels, {639445074, 425473532, 486499530, 702243973}},
    {"GPDEVHY", kMeterLevels, {793504884, 661055423, 698108398, 169207993}},
    {"GPDEVHO", kMeterLevels, {669179081, 16206913, 893132820, 567445069}},
    {"GPDEVHZ", kMeterLevels, {67922818, 64042516, 38381881, 204334562}},
};
// clang-format on

/// Calls `visit` with the keys and the marker of each level of the key's family, and whether the value
/// reaches it.
template <typename Visit>
void for_each_level(std::string_view key, double value, Visit visit) {
    for (const Family& family : kFamilies) {
        if (family.key != key) continue;
        for (std::size_t level = 0; level < family.thresholds.size(); ++level) {
            const std::string level_key = std::string(key) + std::to_string(level + 1);
            visit(ProtectedValue{kMarkerData, level_key}, family.markers[level],
                  value > family.thresholds[level]);
        }
    }
}

}  // namespace

void write_markers(Ini& ini, std::string_view key, double value) {
    for_each_level(key, value, [&](const ProtectedValue& keys, int marker, bool reached) {
        if (reached) {
            keys.write(ini, marker);
        } else {
            keys.erase(ini);
        }
    });
}

bool has_markers(std::string_view key) {
    return std::any_of(std::begin(kFamilies), std::end(kFamilies),
                       [&](const Family& family) { return family.key == key; });
}

bool check_gamedata(const Ini& ini, std::string_view key, double value) {
    bool intact = true;
    for_each_level(key, value, [&](const ProtectedValue& keys, int marker, bool reached) {
        if (reached && !keys.holds(ini, marker)) intact = false;
    });
    return intact;
}

}  // namespace pockmire
