/*
 * Joins the SDL parts into the game's platform, and a smaller set of them into an offscreen
 * camera. In each frame next_frame() reads the events and tells the canvas what was lost; show()
 * then draws, presents the picture if it changed, and lets the audio decode ahead. Camera::shoot()
 * draws through the same kind of canvas but reads the pixels back and saves them as a PNG.
 */
#include "platform/sdl/sdl_platform.hpp"

#include <SDL_image.h>

#include "platform/sdl/curl_web.hpp"
#include "platform/sdl/disk_files.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_system.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pockmire {

// The order of the members matters: several are built from ones above them. Destruction runs in
// reverse, so the canvas releases its textures while the window's renderer still exists.
struct SdlPlatform::Parts {
    AssetFiles assets;
    SdlWindow window{SdlWindow::Kind::OnDisplay};
    SdlCanvas canvas{window.renderer(), assets};
    SdlAudio audio{assets};
    SdlPads pads;
    SdlEvents events{window, pads};
    SdlSystem system{pads};
    DiskFiles files;
    CurlWeb web{files};
    bool shown = false;
};

SdlPlatform::SdlPlatform() {
#ifdef __GLIBC__
    // Left to itself the allocator learns to keep large blocks, and never gives a freed picture back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Made only after mallopt(), so that the setting already holds for what the parts allocate.
    parts_ = std::make_unique<Parts>();
}

SdlPlatform::~SdlPlatform() = default;

Platform SdlPlatform::platform() {
    Parts& p = *parts_;
    return {p.canvas, p.audio, p.events.input(), p.files, p.web, p.window, p.system};
}

bool SdlPlatform::next_frame() {
    const SdlEvents::News news = parts_->events.next_frame();
    if (news.repaint) parts_->canvas.forget_last_frame();
    if (news.textures_lost) parts_->canvas.flush_textures();
    return !news.quit;
}

void SdlPlatform::show(const DrawFrame& draw) {
    Parts& p = *parts_;
    if (!p.shown) p.window.show();
    p.canvas.start_frame(p.window.viewport_pixels());
    draw(p.canvas);
    if (p.canvas.finish_frame()) SDL_RenderPresent(p.window.renderer());

    // What the first frame doesn't need waits until it is on the screen.
    if (!p.shown) {
        p.window.finish_opening();
        p.window.set_icon(p.assets);
        // SDL now announces pads that were plugged in all along as added devices, and the
        // following next_frame() picks them up.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        p.shown = true;
    }
    p.audio.tend();
}

struct Camera::Parts {
    AssetFiles assets;
    SdlWindow window{SdlWindow::Kind::Offscreen};
    SdlCanvas canvas{window.renderer(), assets};
};

Camera::Camera() : parts_(std::make_unique<Parts>()) {}

Camera::~Camera() = default;

void Camera::shoot(const DrawFrame& draw, const std::string& png_file) {
    const Box viewport = parts_->window.viewport_pixels();
    // This also forgets the last frame, so finish_frame() renders even when the drawing equals the
    // previous shot.
    parts_->canvas.flush_textures();
    parts_->canvas.start_frame(viewport);
    draw(parts_->canvas);
    parts_->canvas.finish_frame();

    const Surface shot(
        required(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(viewport.right),
                                                static_cast<int>(viewport.bottom), 24, SDL_PIXELFORMAT_RGB24),
                 "can't hold the picture"));
    // Read straight after rendering, with no present in between, since presenting leaves the back
    // buffer's contents undefined.
    if (SDL_RenderReadPixels(parts_->window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                             shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), png_file.c_str()) != 0) {
        fail("can't write " + png_file);
    }
}

}  // namespace pockmire
