#include "platform/sdl/sdl_window.hpp"

namespace pockmire {

// The window already has the executable's own icon: SDL gives its window class the program file's first
// icon, and Windows takes from its 16, 32, 48 and 256-pixel pictures the one that each place needs (the
// window's corner, the taskbar, Alt+Tab). One picture set here would stand in for all of them, scaled.
void SdlWindow::set_icon(const AssetFiles& /*assets*/) {}

}  // namespace pockmire
