/*
 * Fetches the version file and spreads its contents over the event switches, the remembered event
 * news and the settings. Both ways of taking a reply share take_events() and take_version(); they
 * differ in what they remember when no holiday is named and in whether events are taken at all.
 */
#include "online/configuration.hpp"

#include <fmt/format.h>

#include "online/request_cycle.hpp"
#include "online/services.hpp"
#include "online/usage_report.hpp"
#include "ui/music.hpp"

namespace pockmire {
namespace {

/// A holiday that begins takes over the plain menu track, and one that ends gives it back. An event's
/// track that plays is never swapped for another event's.
void follow_holiday(const Context& context, Holiday holiday) {
    Audio& audio = context.platform.audio;
    const auto swap = [&](Holiday from, Holiday to) {
        // Without this test a holiday's start or end would start menu music where none is playing.
        if (!audio.is_playing(menu_track(from))) return;
        audio.stop(menu_track(from));
        play_music(context, menu_track(to));
    };
    if (holiday != Holiday::None) {
        swap(Holiday::None, holiday);
    } else {
        for (const Holiday ended : {Holiday::Summer, Holiday::Halloween}) swap(ended, Holiday::None);
    }
}

/// `no_holiday` is what is remembered when the server names none: whether the calendar may still bring one.
void take_events(Context& context, const VersionFile& file, EventSwitches& events, HolidayNews no_holiday) {
    GlobalState& global = context.global;
    // Each group is taken only if the file has it; an absent one leaves the switch and its
    // remembered news unchanged.
    if (file.eholiday) {
        // Only 1 and 2 reach the casts. A 3 counts as no holiday, just as a 0 does.
        const bool named = *file.eholiday == 1 || *file.eholiday == 2;
        global.eholiday = named ? static_cast<HolidayNews>(*file.eholiday) : no_holiday;
        events.holidayevent = named ? static_cast<Holiday>(*file.eholiday) : Holiday::None;
        follow_holiday(context, events.holidayevent);
    }
    if (file.ewhosnext) {
        events.whosnextevent = file.ewhosnext == 1;
        global.ewhosnext = events.whosnextevent ? EventNews::On : EventNews::Off;
    }
    if (file.svoreevent && file.tvoreevent) {
        // Both fields must agree: 1 with type 2 gives 2, while 0 with type 2, or 1 with a negative
        // type, gives -1.
        const int state = file.svoreevent == 1 && *file.tvoreevent > -1 ? *file.tvoreevent : -1;
        events.voreevent = static_cast<FeedingEvent>(state);
        global.voreevent = state;
    }
}

void take_version(Context& context, const VersionFile& file) {
    GlobalState& global = context.global;
    global.lastverupd = file.new_ver;
    global.settings.website = file.website;
    context.save_settings({&Settings::website});
    // Asked after lastverupd has been stored. The flag is only ever raised here, and it makes the
    // start-up chain open its update window.
    if (global.update_required()) {
        global.settings.checkupdate = true;
        context.save_settings({&Settings::checkupdate});
    }
}

}  // namespace

RequestId request_version_file(Web& web) {
    return web.get(server_url(kVersionService, fmt::format("checkupdate={}", kVersionFileName)));
}

std::optional<RequestId> request_configuration(Web& web) {
    // Probing first means that no request is left pending without a connection; the caller must
    // then go on without a reply.
    if (!probe_connectivity(web, LookupWait::RoomStart)) return std::nullopt;
    return request_version_file(web);
}

int take_configuration(Context& context, std::string_view body, EventSwitches& events, bool at_launch) {
    const VersionFile file = read_version_file(body);
    take_events(context, file, events, HolidayNews::Off);
    take_version(context, file);
    if (!at_launch) return 0;
    HTTP_log(context, kOpenLog);
    return file.ev1m;
}

VersionFile take_version_reply(Context& context, std::string_view body, EventSwitches* events) {
    VersionFile file = read_version_file(body);
    // Without switches the remembered event news stays untouched as well, and only the version
    // part is taken.
    if (events != nullptr) take_events(context, file, *events, HolidayNews::Unset);
    take_version(context, file);
    return file;
}

}  // namespace pockmire
