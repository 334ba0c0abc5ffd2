/*
 * Photographs the rolling credits, one picture for each of twelve pages, clicking a chest low on
 * the screen when one is drawn.
 */
#include <fmt/format.h>

#include "gallery/scene.hpp"

namespace pockmire {
namespace {

const Scene kCredits("credits", [](Driver& driver, const Shoot& shoot) {
    constexpr int kPages = 12;
    constexpr int kFramesAPage = 200;
    driver.open_menu();
    driver.click(Text{"Credits", "Créditos", "クレジット"}.in(driver.lang));
    driver.frames(50);
    for (int page = 1; page <= kPages; ++page) {
        // The wait, the two frames of the click and the ten after it make 188 + 2 + 10 = 200. The
        // click goes out even without a chest, so the pages keep the same length.
        driver.frames(kFramesAPage - 12);
        const auto& sprites = driver.look().sprites;
        const auto chest = std::ranges::find_if(sprites, [](const auto& drawn) {
            return std::ranges::count(chest_kinds(), drawn.sprite, &ChestKind::sprite) > 0 &&
                   drawn.at.y > 300;
        });
        driver.click(chest == sprites.end() ? kScreen.centre() : chest->at);
        driver.frames(10);
        shoot(fmt::format("credits-{:02}", page));
    }
});

}  // namespace
}  // namespace pockmire
