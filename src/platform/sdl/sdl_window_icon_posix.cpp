#include <SDL_image.h>

#include "platform/sdl/sdl_window.hpp"

namespace pockmire {

// The desktop entry shows the game's icon beside its name; the window takes the same picture.
void SdlWindow::set_icon(const AssetFiles& assets) {
    const Surface icon(IMG_Load(assets.picture(Sprite::window_icon, 0, 0).c_str()));
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

}  // namespace pockmire
