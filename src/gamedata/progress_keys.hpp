#pragma once

#include <span>

#include "gamedata/progress.hpp"
#include "gamedata/protected_value.hpp"

namespace pockmire {

/// One number of Progress in the save file. Saving, loading and the conversion all go by these rows.
struct ProgressKey {
    enum class TooLarge { IsDamage, IsReset };

    ProtectedValue keys;
    Amount (*get)(const Progress&);
    void (*set)(Progress&, Amount);
    Amount most;
    TooLarge too_large = TooLarge::IsDamage;
    Amount least = 0;  // the default, too
    double steps = 1;  // of the field to one unit in the file

    /// Writes a value as the file holds it, with its copies and markers.
    void write(Ini& ini, double stored) const;
    void save(Ini& ini, const Progress& progress) const;
    /// False, and the field untouched, when the stored value fails a test.
    [[nodiscard]] bool load(const Ini& ini, Progress& progress) const;
};

std::span<const ProgressKey> progress_keys();
const ProgressKey& progress_key(std::string_view key);

}  // namespace pockmire
