/*
 * Keeps the lists of short-lived pictures: methods add entries, step counts down after-images and
 * texts, and animate plays the dust. Entries are removed as they run out.
 */
#include "run/effects.hpp"

namespace pockmire {
namespace {

constexpr double kDustImageSpeed = 0.5;

void play_once(std::vector<Instance>& clouds) {
    // Erasing hands back the next cloud, so the iterator moves on by one only when nothing was
    // erased. Advancing in both cases would skip a cloud.
    for (auto cloud = clouds.begin(); cloud != clouds.end();)
        cloud = cloud->animate() ? clouds.erase(cloud) : cloud + 1;
}

}  // namespace

void StageEffects::raise_dust(const Instance& foot, bool mirrored) {
    const Scale scale{mirrored ? -foot.scale.x : foot.scale.x, foot.scale.y};
    dusts.push_back({.sprite = Sprite::dust, .at = foot.at, .scale = scale, .image_speed = kDustImageSpeed});
}

void StageEffects::raise_impact(const Instance& foot) {
    impacts.push_back(
        {.sprite = Sprite::impact, .at = foot.at, .scale = foot.scale, .image_speed = kDustImageSpeed});
}

void StageEffects::step(Random& random) {
    for (AfterImage& image : after_images) --image.time;
    // An image with 0 frames left stays for one more step, whereas a text goes at 0.
    std::erase_if(after_images, [](const AfterImage& image) { return image.time < 0; });

    for (FloatingText& text : texts) {
        text.at.y -= 2;
        if (text.glow) text.glow->step(random);
        --text.alp;
    }
    std::erase_if(texts, [](const FloatingText& text) { return text.alp <= 0; });
}

void StageEffects::animate() {
    play_once(dusts);
    play_once(impacts);
}

}  // namespace pockmire
