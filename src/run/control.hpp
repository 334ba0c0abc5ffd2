#pragma once

#include "online/record_share.hpp"
#include "run/game_over.hpp"
#include "run/offers.hpp"
#include "run/pause.hpp"
#include "run/run.hpp"
#include "run/scenery.hpp"
#include "run/touch_controls.hpp"

namespace pockmire {

/// One run, in the stage that `rm` names: feeds the rules with input and hosts the screens over them.
class Control final : public Room {
public:
    explicit Control(Context& context);
    /// Loads the pictures that the room shows first.
    static void prefetch(const Context& context);

    void on_web_reply(const WebReply& reply) override;
    void step() override;
    void draw(Canvas& canvas) const override;

    /// For tests and tools.
    Run& run() { return run_; }

private:
    [[nodiscard]] bool touch_controls_live() const;
    [[nodiscard]] bool pause_requested(const Intents& intents) const;
    void drop_runner();
    /// These two are true when a screen has taken the frame, and the run stands still.
    bool step_dialogs();
    bool step_pause(const Intents& intents);
    void step_share();
    void step_stage(const Intents& intents);

    void draw_stage(const Painter& painter) const;
    void draw_death_screens(const Painter& painter) const;

    Context& context_;
    Run run_;
    Scenery scenery_;
    TouchControls touch_;
    Pause pause_;
    TimeSkipOffer time_skip_offer_;
    std::optional<RecordShare> share_;
    GameOver game_over_;
    PressReleaseInput dialog_input_;  // of the lessons and the revive offer
};

}  // namespace pockmire
