#pragma once

#include "menu/fade.hpp"
#include "online/update_window.hpp"
#include "windows/data_window.hpp"
#include "windows/name_window.hpp"

namespace pockmire {

enum class MenuEntry { Launch, FromRun };

/// The way from a dark screen to the main menu: the wait for the server's configuration, then a window for
/// each question that is still open.
class StartUpChain {
public:
    /// Asks the server for its configuration, whose reply starts the menu's music. `damaged` is what loading
    /// the save file found.
    StartUpChain(Context& context, MenuEntry entry, bool damaged);

    /// Runs the end of the chain again, from the update window on, which takes its first pass at once:
    /// the fade to black that led here has just ended.
    void check_updates(Context& context, Fade& fade);

    /// True when the last question is answered.
    bool step(Context& context, Fade& fade);
    /// The event message to show (0 for none), when the reply was the chain's.
    std::optional<int> on_web_reply(Context& context, const WebReply& reply, EventSwitches& events);
    void on_text_reply(Context& context, const TextReply& reply);

    /// The window, which lies under the fade, and the waiting ring, which lies over it.
    void draw(const Painter& painter, const GlobalState& global) const;
    void draw_ring(Canvas& canvas) const;

    /// True when nothing stands between a return from a run and the main menu.
    [[nodiscard]] bool returned() const { return stage_ == Stage::Returned; }

private:
    enum class Stage { Waiting, Ramp, Clearing, Data, Language, Name, Update, Returned, Finished };

    void end_waiting();
    void decide(Context& context);
    void ask_next_question(const Settings& settings);
    void open_data_window(DataMatter matter);
    void open_update_window();
    void leave_window(Context& context);
    void pass_window(Context& context, Fade& fade);
    bool step_window(Context& context);

    MenuEntry entry_;
    bool load_data_error;                   // the save file is damaged
    std::optional<RequestId> holidaycheck;  // the configuration request
    Stage stage_ = Stage::Waiting;
    bool leaving_ = false;  // the window is answered, and fades to black
    int ramp_frames_ = 0;

    BusyRing ring_;
    std::optional<DataWindow> data_window_;
    NameDialog name_dialog_;
    UpdateWindow update_window_;
    PressReleaseInput input_;
};

}  // namespace pockmire
