/*
 * Takes the system version from the number that starts the kernel's release text, or 0, and passes
 * links to SDL.
 */
#include <SDL.h>
#include <sys/utsname.h>

#include <charconv>

#include "platform/sdl/sdl_system.hpp"

namespace pockmire {

int system_version() {
    int major = 0;
    if (utsname system{}; uname(&system) == 0)
        std::from_chars(std::begin(system.release), std::end(system.release), major);
    return major;
}

void open_in_browser(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

}  // namespace pockmire
