#include "platform/sdl/sdl_window.hpp"

#include <string_view>
#include <utility>

#include "platform/viewport.hpp"

namespace pockmire {
namespace {

/// The game's shape, on three quarters of the display.
PixelSize first_size() {
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    const Box fitted = viewport({display.w * 3 / 4, display.h * 3 / 4}, false);
    return {static_cast<int>(fitted.width()), static_cast<int>(fitted.height())};
}

/// Without a display, only OpenGL (through EGL) and the software renderer draw anywhere. Windows's own
/// renderers need a window of the system's and draw nothing.
bool draws_offscreen(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string_view name = info.name;
    return name.starts_with("opengl") || name == "software";
}

}  // namespace

SdlWindow::Library::Library(Kind kind) {
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Fingers are read as fingers, and the mouse as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint("SDL_WINDOWS_DPI_AWARENESS", "permonitorv2");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
    // With no display at all, SDL falls back to drawing for nobody.
    if (kind == Kind::OnDisplay && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on");
    }
}

SdlWindow::SdlWindow(Kind kind) : library_(kind) {
    const PixelSize size = kind == Kind::Offscreen ? PixelSize{1920, 1080} : first_size();
    // A window without the flag is made a second time when the renderer turns out to need OpenGL.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (const Uint32 gl : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window_.reset(SDL_CreateWindow("Pockmire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                       size.height, flags | gl));
        if (window_) break;
    }
    if (!window_) fail("can't open a window");
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    renderer_.reset(required(SDL_CreateRenderer(window_.get(), -1, 0), "can't draw in the window"));
    if (kind == Kind::Offscreen && !draws_offscreen(renderer_.get())) {
        renderer_.reset();
        renderer_.reset(required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE), "can't draw"));
    }
    SDL_StopTextInput();
}

bool SdlWindow::focused() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

PixelSize SdlWindow::pixel_size() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer(), &size.width, &size.height);
    return size;
}

Box SdlWindow::viewport_pixels() const {
    return viewport(pixel_size(), stretched_);
}

Vec2 SdlWindow::points_to_screen(Vec2 points) const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return shares_to_screen({points.x / std::max(size.width, 1), points.y / std::max(size.height, 1)});
}

Vec2 SdlWindow::shares_to_screen(Vec2 shares) const {
    const PixelSize size = pixel_size();
    return map_point({shares.x * size.width, shares.y * size.height}, viewport_pixels(), kScreen);
}

bool SdlWindow::fullscreen() const {
    return full_when_shown_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::set_fullscreen(bool on) {
    if (on == fullscreen()) return;
    // The window takes the display's size itself and gets its own size back afterwards: a window
    // manager would see to both, but without one the window would keep its size while the game drew
    // for the whole display. A window that opens in full screen comes back at the first size, and
    // goes full screen once its first frame is up, since the system may wait there a tenth of a
    // second for a window manager.
    const bool hidden = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_HIDDEN) != 0;
    if (on) {
        PixelSize size;
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        windowed_size_ = hidden ? first_size() : size;
        resize(display_size());
    }
    full_when_shown_ = on && hidden;
    if (!hidden) SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on && windowed_size_) resize(*std::exchange(windowed_size_, std::nullopt));
}

void SdlWindow::finish_opening() {
    if (std::exchange(full_when_shown_, false))
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::resize(PixelSize size) {
    SDL_SetWindowSize(window_.get(), size.width, size.height);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

PixelSize SdlWindow::display_size() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &mode);
    return {mode.w, mode.h};
}

void SdlWindow::set_text_input(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace pockmire
