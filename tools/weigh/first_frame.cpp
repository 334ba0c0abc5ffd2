// Loaded into the game by weigh.py (LD_PRELOAD): writes to $POCKMIRE_FIRST_FRAME when the game started,
// when its first frame went to the screen, and when the first one that isn't all black did, on the
// monotonic clock.

#include <SDL.h>
#include <dlfcn.h>
#include <errno.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace {

using Present = void (*)(SDL_Renderer*);

bool first = true;
bool dark = true;

double now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Whether the row across the middle of what is about to be shown is all black.
bool middle_is_black(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    static std::array<Uint32, 8192> row;
    const SDL_Rect strip{0, height / 2, std::min(width, static_cast<int>(row.size())), 1};
    if (SDL_RenderReadPixels(renderer, &strip, SDL_PIXELFORMAT_RGB888, row.data(), 4 * strip.w) != 0)
        return false;
    return std::all_of(row.begin(), row.begin() + strip.w,
                       [](Uint32 pixel) { return (pixel & 0xffffff) == 0; });
}

void note(const char* what, double when) {
    const char* file = std::getenv("POCKMIRE_FIRST_FRAME");
    if (file == nullptr) return;
    if (FILE* out = std::fopen(file, "a")) {
        std::fprintf(out, "%s %.6f\n", what, when);
        std::fclose(out);
    }
}

/// The launcher and the server load this too, and are passed over.
[[gnu::constructor]] void started() {
    if (std::string_view(program_invocation_short_name) == "pockmire") note("started", now());
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    // The first frame is passed over here, since what it reads back is not always what it drew.
    const bool black = !first && dark && middle_is_black(renderer);
    real(renderer);
    const double shown = now();
    if (first) {
        note("first", shown);
    } else if (dark && !black) {
        note("picture", shown);
        dark = false;
    }
    first = false;
}
