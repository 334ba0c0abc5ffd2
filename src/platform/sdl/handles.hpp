#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pockmire {

template <auto Free>
struct Freed {
    template <typename Thing>
    void operator()(Thing* thing) const {
        Free(thing);
    }
};

/// Owns something that a C library made, and gives it back through `Free`.
template <typename Thing, auto Free>
using Handle = std::unique_ptr<Thing, Freed<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <typename Thing>
Thing* required(Thing* thing, const std::string& what) {
    if (thing == nullptr) fail(what);
    return thing;
}

}  // namespace pockmire
