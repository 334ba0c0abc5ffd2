/*
 * Keeps a number under six keys: once as it is, and once in each copy section, multiplied by that
 * copy's factor. Reading divides the copies back and gives the number only when all of them agree
 * with it.
 */
#include "gamedata/protected_value.hpp"

#include <array>
#include <cmath>
#include <string>

namespace pockmire {
namespace {

struct CopyTransform {
    char digit;
    double factor;
};

// Each product with a whole number up to kMaxAmount is exact in a double. They are part of the
// file format: other factors would reject every player's save.
constexpr std::array<CopyTransform, 5> kCopies{{{'1', -1}, {'2', 3}, {'3', 0.5}, {'4', 7}, {'5', 1.25}}};

bool same(double first, double second) {
    return std::abs(first - second) < 1e-7;
}

std::string copy_section(const ProtectedValue& value, const CopyTransform& copy) {
    return std::string(value.section.copies) + copy.digit;
}

std::string copy_key(const ProtectedValue& value) {
    std::string key(value.key);
    // GPDM has its copies under CPDM, so two keys of a section must differ beyond their first
    // letter. The key must not be empty.
    key.front() = 'C';
    return key;
}

}  // namespace

void ProtectedValue::write(Ini& ini, double value) const {
    ini.set(section.name, key, value);
    for (const auto& copy : kCopies) ini.set(copy_section(*this, copy), copy_key(*this), value * copy.factor);
}

void ProtectedValue::erase(Ini& ini) const {
    ini.erase(section.name, key);
    for (const auto& copy : kCopies) ini.erase(copy_section(*this, copy), copy_key(*this));
}

std::optional<double> ProtectedValue::read(const Ini& ini) const {
    const auto value = ini.number(section.name, key);
    // A stored -1 reads as no value, even when its copies agree.
    if (!value || same(*value, -1)) return std::nullopt;
    for (const auto& copy : kCopies) {
        const auto stored = ini.number(copy_section(*this, copy), copy_key(*this));
        // For 20 the copies hold -20, 60, 10, 140 and 25, and each division gives 20 again.
        if (!stored || !same(*stored / copy.factor, *value)) return std::nullopt;
    }
    return value;
}

bool ProtectedValue::holds(const Ini& ini, double value) const {
    const auto stored = read(ini);
    return stored && same(*stored, value);
}

// Not the opposite of a successful read: when only some of the six keys are left, both fail.
bool ProtectedValue::absent(const Ini& ini) const {
    for (const auto& copy : kCopies) {
        if (ini.has(copy_section(*this, copy), copy_key(*this))) return false;
    }
    return !ini.has(section.name, key);
}

}  // namespace pockmire
