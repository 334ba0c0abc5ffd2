/*
 * Names the picture, sound and font files under one folder, and checks them all when constructed.
 * The check goes through the same methods that callers use later, so the names checked are the
 * names handed out.
 */
#include "platform/sdl/asset_files.hpp"

#include <fmt/format.h>

#include "platform/sdl/handles.hpp"
#include "platform/sdl/path_text.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

/// The folder beside the program: SDL names it in UTF-8, ending in the system's separator.
fs::path beside_the_program() {
    // The string that SDL returns is the caller's to free, hence the handle.
    const Handle<char, SDL_free> base(required(SDL_GetBasePath(), "can't find the game's folder"));
    return path_of(base.get()) / "assets";
}

// A folder under that name counts as missing too.
void require(const std::string& file) {
    if (!fs::is_regular_file(path_of(file))) throw std::runtime_error("a game file is missing: " + file);
}

}  // namespace

AssetFiles::AssetFiles() : AssetFiles(beside_the_program()) {}

// The naming methods read folder_, so it has to be set before the first check.
AssetFiles::AssetFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
    require(font());
    for (int index = 0; index < kSoundCount; ++index) require(sound(static_cast<Sound>(index)));
    for (int index = 0; index < kSpriteCount; ++index) {
        const auto sprite = static_cast<Sprite>(index);
        const SpriteInfo& info = sprite_info(sprite);
        // Both count from 0: two frames at three levels need six files, from name.0.0.png to
        // name.1.2.png.
        for (int frame = 0; frame < info.frames; ++frame) {
            for (std::size_t level = 0; level < info.levels.size(); ++level)
                require(picture(sprite, frame, level));
        }
    }
}

std::string AssetFiles::picture(Sprite sprite, int frame, std::size_t level) const {
    return utf8_name(folder_ / "pictures" /
                     fmt::format("{}.{}.{}.png", sprite_info(sprite).name, frame, level));
}

std::string AssetFiles::sound(Sound sound) const {
    return utf8_name(folder_ / "sounds" / fmt::format("{}.ogg", sound_info(sound).file));
}

std::string AssetFiles::font() const {
    return utf8_name(folder_ / "font.otf");
}

}  // namespace pockmire
