/*
 * Drives one run, a frame at a time. Each step gathers touch and pad input and, once the runner
 * has landed, gives the frame to the first that claims it: a dialog, then the pause, then play.
 * Before the landing he only falls. The Run is the state they share, and its death phase decides
 * which end screen steps and is drawn. Drawing goes from back to front: the stage, the pause or
 * the HUD, the death screens, the white flash and the lesson.
 */
#include "run/control.hpp"

#include "run/draw_hud.hpp"
#include "run/draw_illustration.hpp"
#include "run/draw_touch_controls.hpp"
#include "run/draw_world.hpp"
#include "run/lessons.hpp"
#include "run/prefetch.hpp"
#include "ui/music.hpp"

namespace pockmire {

Control::Control(Context& context) : context_(context), run_(context) {
    Settings& settings = context.global.settings;
    if (run_.setup.tutorial) settings.tutorial = Tutorial::Start;
    settings.vibration = context.global.mobile() && settings.gp_vib;
    play_music(context, Sound::Battle, run_.setup.sound_divider);
    run_.voice.say_opening_line(context);
}

void Control::prefetch(const Context& context) {
    // The method is static and has no run_ to look at, so a temporary Run made from the context
    // tells what to load.
    prefetch_stage(context.platform.canvas, Run(context));
}

void Control::on_web_reply(const WebReply& reply) {
    // A reply that comes before the share screen opens or after it has closed is dropped.
    if (share_) share_->on_web_reply(context_, reply);
}

void Control::step() {
    if (!pause_.open()) {
        animate(run_);
        scenery_.drift();
    }
    // The arrow is drawn in the pause too, and bobs on there.
    if (tutorial_arrow(run_)) run_.tutorial.bob_arrow();
    if (touch_controls_live()) {
        touch_.step(context_.platform.input, context_.global.settings.mobile_movement, run_.runner.landed());
    } else {
        // Done in each frame without live play, so that a press from before a pause or a death
        // does not last through it.
        touch_.release_touch_controls();
    }
    const Intents intents = gamepad(context_, run_.pad);

    if (run_.runner.landed()) {
        // Dialogs come first, so the pause cannot open over one that holds the frame. A true from
        // either also skips the scenery and the clock below, so paused time is not counted.
        if (step_dialogs() || step_pause(intents)) return;
        step_stage(intents);
        if (run_.death == DeathPhase::GameOverScreen) game_over_.step(run_, context_);
    } else {
        drop_runner();
    }
    scenery_.animate();
    if (run_.alive() && !run_.tutorial.shows_lesson()) ++run_.clock.frames;
}

bool Control::touch_controls_live() const {
    return (context_.global.mobile() || context_.global.settings.tb_on) && !pause_.open() && run_.alive();
}

bool Control::pause_requested(const Intents& intents) const {
    const Input& input = context_.platform.input;
    // An unfocused window asks in each frame, so a pause that is closed without focus opens again
    // in the next one.
    return intents.pause || input.suspended || !input.focused || input.keys[Key::Backspace].pressed ||
           touch_.asks_for_pause();
}

void Control::drop_runner() {
    fall(run_.runner, run_.setup.stats);
    // Once he has landed, step no longer calls this, so the offer is considered in the frame of
    // the landing.
    if (run_.runner.landed()) time_skip_offer_.open_if_due(run_, context_.global.progress);
}

bool Control::step_dialogs() {
    // A lesson does not hold the frame by itself: unless a branch below is taken, the stage is
    // stepped under it.
    if (run_.tutorial.shows_lesson()) step_lesson(run_, context_, dialog_input_);

    if (run_.goddess.eact == GoddessAction::Offer) {
        time_skip_offer_.step(run_, context_);
    } else if (run_.death == DeathPhase::ReviveOffer) {
        step_revive_offer(run_, context_, dialog_input_);
    } else if (run_.death == DeathPhase::Share) {
        step_share();
    } else if (run_.death == DeathPhase::Illustration && run_.illustration.shown()) {
        step_illustration(run_, context_);
    } else {
        // Also reached in the Illustration phase until the picture is shown, because step_play
        // must run on for step_stage to see the picture hide the stage.
        return false;
    }
    return true;
}

void Control::step_share() {
    const RunScore& score = run_.score;
    if (!share_)
        share_.emplace(context_.global, RunUsage{score.used_decoys, score.used_totems, score.used_timeskips});
    if (!share_->step(context_, run_.pad.gp_num.has_value())) return;
    share_.reset();
    // The phase must leave Share together with the screen, or the next frame would build a new
    // one.
    close_run(run_);
}

bool Control::step_pause(const Intents& intents) {
    if (pause_.open()) {
        pause_.step(run_, context_, intents.pause);
        return true;
    }
    if (!run_.alive() || run_.tutorial.shows_lesson() || !pause_requested(intents)) return false;
    pause_.start(context_);
    return true;
}

void Control::step_stage(const Intents& intents) {
    RunnerInput input{.key_left = intents.key_moveL,
                      .key_right = intents.key_moveR,
                      .sprint = intents.key_run,
                      .dash = intents.key_dodge,
                      .throw_decoy = intents.key_action};
    if (context_.global.settings.tb_on) touch_.add_to(input);

    // Taken before step_play and compared after it, so each change is acted on once, in its own
    // frame: a tier that goes from 1 to 2 loads the stage's pictures again.
    const int dashes_ended = run_.runner.dashes_ended;
    const int tier = run_.goddess.shown_tier;
    const bool stage_was_seen = !run_.illustration.hides_stage();
    step_play(run_, context_, input);
    if (run_.runner.dashes_ended != dashes_ended) touch_.dash_ended();

    // The screen is white or black just now, so the wait for new pictures can't be seen.
    Canvas& canvas = context_.platform.canvas;
    if (run_.goddess.shown_tier != tier) prefetch_stage(canvas, run_);
    if (stage_was_seen && run_.illustration.hides_stage()) prefetch_illustration(canvas, run_);
}

void Control::draw(Canvas& canvas) const {
    const GlobalState& global = context_.global;
    const Painter painter{canvas, global.settings.lang};

    if (!run_.illustration.hides_stage()) draw_stage(painter);
    if (pause_.open()) {
        pause_.draw(painter, run_, global);
    } else if (run_.alive()) {
        draw_touch_controls(canvas, touch_, run_, global);
        draw_hud(canvas, run_, global);
    }
    if (run_.goddess.eact == GoddessAction::Offer) time_skip_offer_.draw(painter, global.progress);
    if (!run_.alive()) draw_death_screens(painter);
    // The pause can open during a flash, and must then be seen.
    if (!pause_.open()) draw_growth_flash(canvas, run_.goddess);
    if (run_.tutorial.shows_lesson()) draw_lesson(painter, run_.tutorial.step(), dialog_input_);
}

void Control::draw_stage(const Painter& painter) const {
    Canvas& canvas = painter.canvas;
    canvas.set_view(kStageView.moved(run_.shake.offset()));
    scenery_.draw(canvas, run_);
    draw_world(painter, run_, context_.global.settings);
    canvas.set_view(kScreen);
    draw_stage_tint(canvas, run_.setup.stage);
    // Under an open pause the flash belongs to the stage. Otherwise draw lays it over the HUD as
    // well.
    if (pause_.open()) draw_growth_flash(canvas, run_.goddess);
}

void Control::draw_death_screens(const Painter& painter) const {
    painter.canvas.cover(kRed, static_cast<double>(run_.deathalp) / kDeathFlashFrames);
    if (run_.death == DeathPhase::ReviveOffer)
        draw_revive_offer(painter, run_, context_.global.progress, dialog_input_);
    if (share_) share_->draw(painter);
    // This relies on the order of DeathPhase: the picture stays up behind the game over screen.
    if (run_.death >= DeathPhase::Illustration) draw_illustration(painter, run_, context_.global.settings);
    if (run_.death == DeathPhase::GameOverScreen) game_over_.draw(painter, run_);
}

}  // namespace pockmire
