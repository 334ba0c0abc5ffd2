#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/driver.hpp"

namespace pockmire {

/// Saves what the game shows now as DIR/<name>-<language>.png.
using Shoot = std::function<void(const std::string& name)>;

/// Plays a fresh game to the screens worth a look, once in each language (`driver.lang`).
/// Declare one at namespace scope; every name that it shoots starts with its own:
///
///     const Scene kPause("pause", [](Driver& driver, const Shoot& shoot) { ...; shoot("pause"); });
struct Scene {
    using Script = std::function<void(Driver& driver, const Shoot& shoot)>;

    Scene(std::string scene_name, Script scene_script)
        : name(std::move(scene_name)), script(std::move(scene_script)) {
        all().push_back(this);
    }

    static std::vector<const Scene*>& all() {
        static std::vector<const Scene*> scenes;
        return scenes;
    }

    std::string name;
    Script script;
};

}  // namespace pockmire
