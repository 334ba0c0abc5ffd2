#include "platform/sdl/asset_files.hpp"

#include <fmt/format.h>

#include "platform/sdl/handles.hpp"

namespace pockmire {
namespace {

void require(const std::string& file) {
    const std::u8string utf8(file.begin(), file.end());
    if (!std::filesystem::is_regular_file(utf8)) throw std::runtime_error("a game file is missing: " + file);
}

}  // namespace

AssetFiles::AssetFiles() {
    const Handle<char, SDL_free> base(required(SDL_GetBasePath(), "can't find the game's folder"));
    folder_ = std::string(base.get()) + "assets";

    require(font());
    for (int index = 0; index < kSoundCount; ++index) require(sound(static_cast<Sound>(index)));
    for (int index = 0; index < kSpriteCount; ++index) {
        const auto sprite = static_cast<Sprite>(index);
        const SpriteInfo& info = sprite_info(sprite);
        for (int frame = 0; frame < info.frames; ++frame) {
            for (std::size_t level = 0; level < info.levels.size(); ++level)
                require(picture(sprite, frame, level));
        }
    }
}

std::string AssetFiles::picture(Sprite sprite, int frame, std::size_t level) const {
    return fmt::format("{}/pictures/{}.{}.{}.png", folder_, sprite_info(sprite).name, frame, level);
}

std::string AssetFiles::sound(Sound sound) const {
    return fmt::format("{}/sounds/{}.ogg", folder_, sound_info(sound).file);
}

std::string AssetFiles::font() const {
    return folder_ + "/font.otf";
}

}  // namespace pockmire
