#pragma once

#include <optional>

#include "platform/geometry.hpp"
#include "platform/sdl/asset_files.hpp"
#include "platform/sdl/handles.hpp"
#include "platform/window.hpp"

namespace pockmire {

/// The window and its renderer. It also starts SDL and, last of all, stops it.
class SdlWindow final : public Window {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Hidden until show(), so that it can first take its full-screen state. Throws without a display.
    explicit SdlWindow(Kind kind);

    void show() { SDL_ShowWindow(window_.get()); }
    /// Once the first frame is on the screen: goes full screen if it was asked to while hidden.
    void finish_opening();
    /// The icon in the window's corner and on the taskbar, where the system takes it from the window.
    void set_icon(const AssetFiles& assets);
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_.get(); }
    [[nodiscard]] bool focused() const;

    // Three kinds of coordinates meet here: the system's window points, the pixels behind them
    // (more of them on a dense display), and the game's screen units.
    [[nodiscard]] Box viewport_pixels() const;
    [[nodiscard]] Vec2 points_to_screen(Vec2 points) const;
    /// From a place given as shares of the window's width and height.
    [[nodiscard]] Vec2 shares_to_screen(Vec2 shares) const;

    [[nodiscard]] bool fullscreen() const override;
    void set_fullscreen(bool on) override;
    void set_stretched(bool on) override { stretched_ = on; }
    [[nodiscard]] PixelSize display_size() const override;
    void set_text_input(bool on) override;

private:
    struct Library {
        explicit Library(Kind kind);
        ~Library() { SDL_Quit(); }
    };

    [[nodiscard]] PixelSize pixel_size() const;
    void resize(PixelSize size);

    Library library_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    bool stretched_ = false;
    std::optional<PixelSize> windowed_size_;  // the size to come back to from full screen
    bool full_when_shown_ = false;
};

}  // namespace pockmire
