#pragma once

namespace pockmire {

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Window {
public:
    virtual ~Window() = default;

    [[nodiscard]] virtual bool fullscreen() const = 0;
    virtual void set_fullscreen(bool on) = 0;
    /// A stretched picture fills the display; otherwise it keeps its shape between black bars.
    virtual void set_stretched(bool on) = 0;
    [[nodiscard]] virtual PixelSize display_size() const = 0;
    /// Input::typed is filled only while this is on.
    virtual void set_text_input(bool on) = 0;
};

}  // namespace pockmire
