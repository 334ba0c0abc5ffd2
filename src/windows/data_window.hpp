#pragma once

#include "ui/busy_ring.hpp"
#include "ui/dialog.hpp"

namespace pockmire {

/// Why the save file can't simply be used.
enum class DataMatter { OlderVersion, NewerVersion, Corrupted, Erase };

/// The data-check, corrupted-data and erase-data windows. Each asks, then converts or deletes the save
/// file, then restarts the game.
class DataWindow {
public:
    explicit DataWindow(DataMatter matter) : matter_(matter) {}

    /// True when the player declines to erase. Declining any other matter ends the game.
    bool step(Context& context);
    void draw(const Painter& painter) const;

private:
    enum class Phase { Question, Working, Done };

    [[nodiscard]] Choices choices() const;
    void work(Context& context);

    DataMatter matter_;
    Phase datastep = Phase::Question;
    int frames_worked_ = 0;
    BusyRing ring_;
    PressReleaseInput input_;
};

}  // namespace pockmire
