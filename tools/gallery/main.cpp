// Renders the game's screens through the real renderer, without a display.

#include <fmt/format.h>

#include <filesystem>

#include "crushed_runners.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "primitives.hpp"
#include "scene.hpp"

namespace pockmire {
namespace {

// The code is both the third argument on the command line and the ending of the file names.
constexpr std::pair<Lang, std::string_view> kLanguages[] = {
    {Lang::English, "en"}, {Lang::Spanish, "es"}, {Lang::Japanese, "ja"}};

/// Sheets drawn straight onto the canvas, outside any screen of the game.
constexpr std::pair<std::string_view, void (*)(const Painter&)> kSheets[] = {
    {"primitives", draw_primitives}, {"crushed-runners", draw_crushed_runners}};

void render(const std::string& folder, std::string_view prefix, Lang lang, std::string_view code,
            Camera& camera) {
    const auto shoot = [&](const std::string& name, const DrawFrame& draw) {
        // Filters single images; the game has been played up to this point whether or not the
        // image is wanted.
        if (name.starts_with(prefix)) camera.shoot(draw, fmt::format("{}/{}-{}.png", folder, name, code));
    };
    for (const auto& [name, draw] : kSheets)
        shoot(std::string(name), [&, draw = draw](Canvas& canvas) { draw({canvas, lang}); });
    for (const Scene* scene : Scene::all()) {
        // Matches both ways, since a scene's images have names that start with its own. For a
        // scene "pause", the prefix "pa" selects all of it, while "pause-menu" must still play it
        // to reach that one image.
        if (!scene->name.starts_with(prefix) && !prefix.starts_with(scene->name)) continue;
        // A new game for each scene, so that none depends on what another left behind.
        Driver driver;
        driver.lang = lang;
        scene->script(driver, [&](const std::string& name) {
            shoot(name, [&](Canvas& canvas) { driver.game().draw(canvas); });
        });
    }
}

}  // namespace
}  // namespace pockmire

int main(int count, char** arguments) {
    // The count includes the program's name, so this allows one to three arguments.
    if (count < 2 || count > 4) {
        fmt::print(stderr, "usage: pockmire-gallery DIR [NAME-PREFIX [en|es|ja]]\n");
        return 2;
    }
    try {
        std::filesystem::create_directories(arguments[1]);
        pockmire::Camera camera;
        for (const auto& [lang, code] : pockmire::kLanguages) {
            if (count < 4 || code == arguments[3])
                pockmire::render(arguments[1], count > 2 ? arguments[2] : "", lang, code, camera);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "pockmire-gallery: {}\n", error.what());
        return 1;
    }
}
