/*
 * Ties fields of Progress to keys of the save file through one table of rows, used in both
 * directions. Saving clamps the field to its row's range, divides it by steps and writes the
 * number with its copies and markers. Loading goes the other way: copies and markers are tested
 * first, and only then is the number scaled, checked against the range and put in the field.
 */
#include "gamedata/progress_keys.hpp"

#include <cmath>
#include <limits>
#include <type_traits>

#include "gamedata/magnitude_markers.hpp"

namespace pockmire {
namespace {

using enum ProgressKey::TooLarge;

// The member pointer is a template argument, so the lambdas capture nothing and convert to the
// plain function pointers of ProgressKey. The casts let one row type serve int, Amount and enum
// fields.
template <auto Field>
constexpr ProgressKey field(std::string_view key, Amount most, ProgressKey::TooLarge too_large = IsDamage,
                            Amount least = 0, double steps = 1, ProtectedSection section = kPlayerData) {
    const auto get = [](const Progress& progress) { return static_cast<Amount>(progress.*Field); };
    const auto set = [](Progress& progress, Amount value) {
        progress.*Field = static_cast<std::remove_reference_t<decltype(progress.*Field)>>(value);
    };
    return {{section, key}, get, set, most, too_large, least, steps};
}

template <GoddessLine Line>
constexpr ProgressKey meter(std::string_view key) {
    const auto get = [](const Progress& progress) -> Amount { return progress.voreevent_gp[index_of(Line)]; };
    const auto set = [](Progress& progress, Amount value) {
        progress.voreevent_gp[index_of(Line)] = static_cast<int>(value);
    };
    return {{kPlayerData, key}, get, set, kFullMeter};
}

constexpr ProgressKey kKeys[] = {
    field<&Progress::money>("GPDM", kMaxAmount),
    field<&Progress::evsummermoney>("GPDMESB", kMaxAmount),
    field<&Progress::evhalloweenmoney>("GPDMEHP", kMaxAmount),
    field<&Progress::stvel>("GPDV", 5, IsDamage, 0, 10),
    field<&Progress::maxstam>("GPDS", 5),
    field<&Progress::carriage>("GPDC", 3),
    field<&Progress::fortune>("GPDF", 3),
    field<&Progress::recovery>("GPDR", 3),
    field<&Progress::decoys>("GPDD", kMaxStock),
    field<&Progress::trdecoys>("GPDDT", kMaxStock),
    field<&Progress::indecoys>("GPDDI", kMaxStock),
    field<&Progress::totems>("GPDT", kMaxStock),
    field<&Progress::sttotems>("GPDTS", kMaxStock),
    field<&Progress::intotems>("GPDTI", kMaxStock),
    field<&Progress::timeskip>("GPDST", kMaxStock),
    field<&Progress::m1hightmin>("GPDHM", std::numeric_limits<int>::max(), IsReset),
    field<&Progress::m1hightsec>("GPDHS", 59, IsReset),
    field<&Progress::m1hihgchests>("GPDHC", kMaxAmount, IsReset),
    field<&Progress::chara>("GPDP", 17, IsReset),
    field<&Progress::map>("GPDLM", 6, IsReset, 1),
    field<&Progress::shoe>("GPDLE", 17, IsReset),
    field<&Progress::traveler>("GPDLS", 5, IsReset),
    field<&Progress::player_decoy>("GPDLD", 2, IsReset),
    field<&Progress::player_totem>("GPDLT", 2, IsReset),
    field<&Progress::total_deaths>("DPAD", kMaxAmount, IsReset, 0, 1, kDeathData),
    meter<GoddessLine::Elf>("GPDEVHE"),
    meter<GoddessLine::Rhosa>("GPDEVHR"),
    meter<GoddessLine::Yembi>("GPDEVHY"),
    meter<GoddessLine::Oressa>("GPDEVHO"),
    meter<GoddessLine::ZEFA>("GPDEVHZ"),
};

}  // namespace

// Takes the number in file units, already divided by steps. The markers are chosen by that same
// number, as load tests them against what it reads.
void ProgressKey::write(Ini& ini, double stored) const {
    keys.write(ini, stored);
    write_markers(ini, keys.key, stored);
}

void ProgressKey::save(Ini& ini, const Progress& progress) const {
    // Whatever is in memory, the game never writes a file that it would then refuse.
    write(ini, static_cast<double>(std::clamp(get(progress), least, most)) / steps);
}

bool ProgressKey::load(const Ini& ini, Progress& progress) const {
    const auto stored = keys.read(ini);
    if (!stored || !check_gamedata(ini, keys.key, *stored)) return false;
    // Markers vouch for a value of 1 or more; nothing vouches for less, so it isn't taken.
    if (has_markers(keys.key) && !(*stored > 0)) return true;
    // Speed level 3 is saved as 0.3 and comes back as 0.3 * 10. Without rounding, a product just
    // short of a whole number would lose a level in the cast.
    const double value = std::round(*stored * steps);
    const bool over = value > static_cast<double>(most);
    // A row marked IsReset takes its least value instead: a stored stage of 9 is over 6 and
    // becomes 1. A value below the range is reset in the same way in both kinds of row, and
    // doesn't count as damage.
    if (over && too_large == IsDamage) return false;
    set(progress, over || value < static_cast<double>(least) ? least : static_cast<Amount>(value));
    return true;
}

std::span<const ProgressKey> progress_keys() {
    return kKeys;
}

const ProgressKey& progress_key(std::string_view key) {
    // The key must be in the table, because the result is dereferenced without a test for the end.
    return *std::find_if(std::begin(kKeys), std::end(kKeys),
                         [&](const auto& row) { return row.keys.key == key; });
}

}  // namespace pockmire
