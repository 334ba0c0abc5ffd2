#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/random.hpp"
#include "engine/room.hpp"
#include "gamedata/global_state.hpp"
#include "gamedata/save_file.hpp"
#include "platform/platform.hpp"

namespace pockmire {

struct TextRequest {
    RequestId id = 0;
    Text prompt;
    std::string text;
};

/// What the game hands to every room and to the routines that it calls.
struct Context {
    Platform platform;
    GlobalState global;
    Random random{0};
    RoomChange room_change = RoomChange::None;
    std::optional<TextRequest> text_request;  // the open text dialog
    RequestId last_text_id = 0;
    std::optional<std::string> failure;  // why the game ended before the player asked it to

    /// Ends the game at once; the player is told why.
    void fail(std::string why) {
        failure = std::move(why);
        room_change = RoomChange::End;
    }

    /// Opens the text dialog. The room's on_text_reply gets the answer.
    RequestId ask_text(const Text& prompt, const std::string& text) {
        text_request = {++last_text_id, prompt, text};
        return last_text_id;
    }

    void leave_for(RoomId room) {
        global.rm = room;
        room_change = RoomChange::Load;
    }

    /// An interface sound, at the sound volume.
    void play(Sound sound) const { platform.audio.play(sound, global.settings.svol); }

    void save_gamedata() { pockmire::save_gamedata(platform.files, global); }
    void save_settings(std::initializer_list<SettingField> fields) {
        pockmire::save_settings(platform.files, global, fields);
    }
};

}  // namespace pockmire
