/*
 * Leads from the dark screen to the main menu as a state machine over stage_. The wait ends with
 * the configuration reply, or at once when no request went out. A launch then counts its ramp and
 * asks the open questions, while a return from a run goes to Returned unless the save is damaged.
 * For each window step() clears the fade, passes the window, darkens once it is answered, and
 * picks the next stage only when the fade has finished darkening.
 */
#include "menu/start_up_chain.hpp"

#include "online/configuration.hpp"
#include "ui/music.hpp"
#include "windows/language_window.hpp"

namespace pockmire {
namespace {

constexpr int kRampFrames = 20;

Lang language_of(const SystemInfo& system) {
    if (system.language == "es") return Lang::Spanish;
    return system.language == "ja" ? Lang::Japanese : Lang::English;
}

// Compares in both directions, so versions of which neither is newer give nothing and need no
// window.
std::optional<DataMatter> version_matter(const Settings& settings) {
    if (is_newer(ver, settings.over)) return DataMatter::OlderVersion;
    if (is_newer(settings.over, ver)) return DataMatter::NewerVersion;
    return std::nullopt;
}

}  // namespace

StartUpChain::StartUpChain(Context& context, MenuEntry entry, bool damaged)
    : entry_(entry), load_data_error(damaged), holidaycheck(request_configuration(context.platform.web)) {
    // Without a configuration the menu stays silent: its music starts only with the reply.
    if (!holidaycheck) end_waiting();
}

void StartUpChain::check_updates(Context& context, Fade& fade) {
    open_update_window();
    pass_window(context, fade);
}

void StartUpChain::open_update_window() {
    update_window_ = {};
    stage_ = Stage::Update;
}

std::optional<int> StartUpChain::on_web_reply(Context& context, const WebReply& reply,
                                              EventSwitches& events) {
    if (stage_ == Stage::Update) return update_window_.on_web_reply(context, reply, events);
    // An empty holidaycheck equals no id, so once the reply is taken, or when no request was sent,
    // every other reply ends here.
    if (holidaycheck != reply.id) return std::nullopt;
    holidaycheck.reset();
    const bool at_launch = entry_ == MenuEntry::Launch;
    // A failed reply still ends the wait and starts the music, with no event message. The
    // configuration is taken first because it can set holidayevent, which chooses the track.
    const int eventmessage = reply.ok ? take_configuration(context, reply.body, events, at_launch) : 0;
    end_waiting();
    play_music(context, menu_track(events.holidayevent));
    return eventmessage;
}

void StartUpChain::on_text_reply(Context& context, const TextReply& reply) {
    name_dialog_.on_text_reply(context, reply);
}

void StartUpChain::end_waiting() {
    // At a launch a damaged save is left for ask_next_question(), which puts the name before it; a
    // return from a run reports it at once.
    if (entry_ == MenuEntry::Launch) {
        stage_ = Stage::Ramp;
    } else if (load_data_error) {
        open_data_window(DataMatter::Corrupted);
    } else {
        stage_ = Stage::Returned;
    }
}

bool StartUpChain::step(Context& context, Fade& fade) {
    if (stage_ == Stage::Waiting) {
        ring_.step();
        return false;
    }
    if (stage_ == Stage::Ramp) {
        // The counter is raised before the test, so the 20th step in this stage decides, and the
        // same frame goes on below.
        if (++ramp_frames_ < kRampFrames) return false;
        decide(context);
    }
    if (leaving_) {
        if (!fade.darken()) return false;
        leave_window(context);
    } else if (!fade.clear()) {
        // A chain that decide() has just finished reports so without waiting for the fade to
        // clear.
        return stage_ == Stage::Finished;
    }
    if (stage_ == Stage::Clearing) {
        stage_ = Stage::Language;
        // The language window shows only when no language was chosen and the versions agree; with
        // a version matter the data window takes its place.
        if (const auto matter = version_matter(context.global.settings)) open_data_window(*matter);
    }
    pass_window(context, fade);
    return stage_ == Stage::Finished;
}

void StartUpChain::decide(Context& context) {
    Settings& settings = context.global.settings;
    if (settings.lang != Lang::NotChosen && !version_matter(settings)) {
        ask_next_question(settings);
        return;
    }
    // Set before a window opens, so that the first one already has a language for its texts.
    if (settings.lang == Lang::NotChosen) settings.lang = language_of(context.platform.system.info());
    stage_ = Stage::Clearing;
}

void StartUpChain::ask_next_question(const Settings& settings) {
    // The order of the tests is the priority: an empty username brings the name window, again if
    // need be, before anything else, and the update window comes last.
    if (settings.username.empty()) {
        stage_ = Stage::Name;
    } else if (load_data_error) {
        open_data_window(DataMatter::Corrupted);
    } else if (settings.checkupdate) {
        open_update_window();
    } else {
        stage_ = Stage::Finished;
    }
}

void StartUpChain::open_data_window(DataMatter matter) {
    data_window_.emplace(matter);
    stage_ = Stage::Data;
}

void StartUpChain::leave_window(Context& context) {
    leaving_ = false;
    // The update window ends the chain, whether the questions or check_updates() opened it.
    if (stage_ == Stage::Update) {
        context.save_settings({&Settings::website});
        stage_ = Stage::Finished;
    } else {
        ask_next_question(context.global.settings);
    }
}

// The fade to black after an answer runs later in the same frame as the window, so the release itself makes
// its first step and what comes next takes its first pass in the 15th frame after it.
void StartUpChain::pass_window(Context& context, Fade& fade) {
    leaving_ = step_window(context);
    if (leaving_) fade.darken();
}

bool StartUpChain::step_window(Context& context) {
    switch (stage_) {
        case Stage::Data: return data_window_ && data_window_->step(context);
        case Stage::Language: return step_language_window(context, input_);
        case Stage::Name: return step_name_window(context, input_, name_dialog_);
        case Stage::Update: return update_window_.step(context);
        default: return false;
    }
}

void StartUpChain::draw(const Painter& painter, const GlobalState& global) const {
    switch (stage_) {
        case Stage::Data:
            if (data_window_) data_window_->draw(painter);
            break;
        case Stage::Language: draw_language_window(painter, input_, global.mobile()); break;
        case Stage::Name: draw_name_window(painter, input_, global.settings.username); break;
        case Stage::Update: update_window_.draw_update_window(painter); break;
        default: break;
    }
}

void StartUpChain::draw_ring(Canvas& canvas) const {
    if (stage_ == Stage::Waiting) ring_.draw(canvas);
}

}  // namespace pockmire
