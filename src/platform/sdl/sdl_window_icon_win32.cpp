#include <SDL_syswm.h>
#include <windows.h>

#include <tuple>

#include "platform/sdl/sdl_window.hpp"

namespace pockmire {
namespace {

constexpr int kIconResource = 1;  // the game's icon in pockmire.rc

}  // namespace

// The executable's own icon, which holds pictures of 16, 32, 48 and 256 pixels: each place takes the
// one drawn for its size, the window's corner the small one and Alt+Tab and the taskbar the large one.
// SDL's own icon would be one picture, scaled for both.
void SdlWindow::set_icon(const AssetFiles& /*assets*/) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window_.get(), &system) != SDL_TRUE) return;
    const HINSTANCE program = GetModuleHandleW(nullptr);
    for (const auto& [kind, width, height] :
         {std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}, std::tuple{ICON_BIG, SM_CXICON, SM_CYICON}}) {
        // Kept as long as the window, which is as long as the game.
        HANDLE icon = LoadImageW(program, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                 GetSystemMetrics(width), GetSystemMetrics(height), 0);
        if (icon != nullptr)
            SendMessageW(system.info.win.window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
}

}  // namespace pockmire
