/*
 * Loads progress from the save file and writes progress and settings to it. Both save functions
 * and the last try at the game's end go through write_save, which adds the request to the debt in
 * GlobalState, reads the file afresh, edits what is owed and writes the text back if it changed.
 * The debt is cleared once that succeeds, so what a refusal held up goes along with the next
 * write. Loading tests the values one by one and keeps the good ones even when others fail.
 */
#include "gamedata/save_file.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "gamedata/progress_keys.hpp"
#include "gamedata/save_edit.hpp"
#include "gamedata/setting_keys.hpp"

namespace pockmire {
namespace {

// Owned means that the item's marker is intact; not owned means that all six keys are missing or
// hold an intact 0. Anything else is damage, and leaves the ownership bit as it was. Free items
// must be filtered out first, as they have no key.
bool load_item(const Ini& ini, const Item& item, Progress& progress) {
    const ProtectedValue keys{kStoreData, item.key};
    const bool owned = keys.holds(ini, item.marker);
    if (!owned && !keys.absent(ini) && !keys.holds(ini, 0)) return false;
    progress.bought[ItemCatalogue::row(item)] = owned;
    return true;
}

// Progress once owed stays owed, and a setting asked for twice is listed once.
void owe(SaveDebt& debt, bool progress, std::span<const SettingField> fields) {
    debt.progress = debt.progress || progress;
    for (const SettingField& field : fields) {
        if (std::find(debt.settings.begin(), debt.settings.end(), field) == debt.settings.end())
            debt.settings.push_back(field);
    }
}

/// One write of the save file: what is asked, with all that is owed.
void write_save(Files& files, GlobalState& global, bool progress, std::span<const SettingField> fields,
                Patience patience) {
    // This comes before owe, so a request made while the file is held adds nothing to the debt.
    if (global.hold.held()) return;
    SaveDebt& debt = global.debt;
    owe(debt, progress, fields);
    const FileRead before = files.try_read(kSaveFile, patience);
    std::optional<Refusal> refusal = before.refusal;
    if (!refusal && !before.content && !debt.progress) {
        debt = {};  // settings alone stay in memory, until the file is written whole
        return;
    }
    if (!refusal) {
        // The edit starts from what the file holds now, so entries that this write doesn't touch
        // are carried over.
        Ini ini(before.content.value_or(""));
        // A new file needs all the settings, not just those owed. This point is reached without a
        // file only when progress is owed too.
        if (!before.content) write_settings(ini, global.settings);
        for (const SettingField& field : debt.settings) write_setting(ini, global.settings, field);
        if (debt.progress) write_progress(ini, global.progress);
        refusal = store_edit(files, before.content.value_or(""), ini, patience);
    }
    if (!refusal) {
        debt = {};
        return;
    }
    // Tests the read's own refusal, since the local one may come from the write instead. The
    // progress and settings owed stay in the debt for the next call.
    debt.unread = before.refusal.has_value();
    debt.refusal = std::move(refusal);
}

std::string what_is_lost(const SaveDebt& debt) {
    if (!debt.progress) return "the settings";
    return debt.settings.empty() ? "the progress" : "the progress and the settings";
}

/// What the player can do about a refusal of that kind.
std::string_view advice_for(const Refusal& refusal) {
    switch (refusal.kind) {
        case Refusal::Kind::Passing:
        case Refusal::Kind::Lasting: return "It is left as it is: start the game again once it can be read.";
        case Refusal::Kind::NotAFile:
            return "It is left as it is: put the save file back in its place, or move this away to begin "
                   "anew.";
        case Refusal::Kind::TooLarge:
            return "It is left as it is. No save that the game writes is that large: put back a copy of the "
                   "save file, or move this one away to begin anew.";
        case Refusal::Kind::ReadOnly: return "It is left as it is.";
        case Refusal::Kind::Gone:
            return "Put it back if it was moved, then start the game again; without it, the game begins "
                   "anew.";
    }
    return "";
}

}  // namespace

void write_progress(Ini& ini, const Progress& progress) {
    for (const ProgressKey& key : progress_keys()) key.save(ini, progress);
    // An item that isn't owned is skipped, so no save ever takes one away.
    for (const Item& item : ItemCatalogue::all()) {
        // Free items have an empty key, and so have no entry to write.
        if (!item.free() && progress.owns(item)) ProtectedValue{kStoreData, item.key}.write(ini, item.marker);
    }
}

void save_gamedata(Files& files, GlobalState& global, Patience patience) {
    write_save(files, global, true, {}, patience);
}

void save_settings(Files& files, GlobalState& global, std::initializer_list<SettingField> fields,
                   Patience patience) {
    write_save(files, global, false, fields, patience);
}

std::optional<std::string> settle_save_debt(Files& files, GlobalState& global) {
    if (!global.debt.owed()) return std::nullopt;
    // Asks for nothing new, so this only retries the debt, with more patience than the default of
    // the save functions.
    write_save(files, global, false, {}, Patience::AWhile);
    const SaveDebt& debt = global.debt;
    if (!debt.owed() || !debt.refusal) return std::nullopt;
    const Refusal& refusal = *debt.refusal;
    return fmt::format(
        "Pockmire: can't save the game, because the save file {} can't be {} ({}).\n"
        "It is left as it is, and what changed in {} since the last save that could be written is lost.",
        refusal.file, debt.unread ? "read" : "written", refusal.reason, what_is_lost(debt));
}

bool load_gamedata(const Files& files, Progress& progress) {
    return load_gamedata(Ini(files.read(kSaveFile).value_or("")), progress);
}

bool load_gamedata(const Ini& ini, Progress& progress) {
    // An empty text, which also stands for a missing or unreadable file, fails here before
    // progress is touched.
    if (!ini.has(kPlayerData.name) || !ini.has(kDeathData.name)) return false;
    int dterr = 0;  // the values that failed
    for (const ProgressKey& key : progress_keys()) {
        // There is no early return: a bad value is counted and the rest still load, so progress
        // can be partly filled when the result is false.
        if (!key.load(ini, progress)) ++dterr;
    }
    for (const Item& item : ItemCatalogue::all()) {
        if (!item.free() && !load_item(ini, item, progress)) ++dterr;
    }
    return dterr == 0;
}

std::string unreadable_save_message(const Refusal& refusal) {
    return fmt::format("Pockmire: can't read the save file {} ({}).\n{}", refusal.file, refusal.reason,
                       advice_for(refusal));
}

}  // namespace pockmire
