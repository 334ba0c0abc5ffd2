#include "app/load_room.hpp"

#include "menu/menu.hpp"
#include "run/control.hpp"

namespace pockmire {

LoadRoom::LoadRoom(Context& context) : context_(context) {
    context.platform.audio.stop_all();
    context.platform.canvas.flush_textures();
}

void LoadRoom::step() {
    if (--frames_left_ > 0) return;
    // Loading waits until a black frame is on the screen, where the pause can't be seen.
    if (context_.global.rm == RoomId::Menu) {
        Menu::prefetch(context_);
    } else {
        Control::prefetch(context_);
    }
    context_.room_change = RoomChange::Enter;
}

}  // namespace pockmire
