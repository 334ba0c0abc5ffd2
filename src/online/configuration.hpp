#pragma once

#include "gamedata/events.hpp"
#include "online/replies.hpp"
#include "ui/context.hpp"

namespace pockmire {

RequestId request_version_file(Web& web);

/// The request of every entry into the menu room. Nothing when there is no connection.
std::optional<RequestId> request_configuration(Web& web);

/// Takes the successful reply to it, and at a launch reports the launch. Returns the event message to
/// show: 0 for none.
int take_configuration(Context& context, std::string_view body, EventSwitches& events, bool at_launch);

/// Takes the reply of a version check. The menu's event switches follow it; a run has none to pass.
VersionFile take_version_reply(Context& context, std::string_view body, EventSwitches* events);

}  // namespace pockmire
