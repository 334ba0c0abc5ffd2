#include "crushed_runners.hpp"

#include "gamedata/item_catalogue.hpp"
#include "run/stage.hpp"

namespace pockmire {
namespace {

constexpr Colour kGround{222, 200, 150};
constexpr Colour kSky{96, 110, 134};
constexpr int kColumns = 6;
constexpr Vec2 kCell{320, 360};
constexpr double kFeet = 65;   // below a standing runner's origin, at scale 1
constexpr double kFloor = 20;  // below a crushed runner's origin
constexpr double kLarger = 2.5;

/// The living runner and what a boot leaves of it, standing on one floor at `ground`.
void draw_pair(Canvas& canvas, const Item& skin, Vec2 ground, double times, double gap) {
    canvas.sprite(skin.sprite, {ground.x - gap, ground.y - kFeet * plshsz * times},
                  {.scale = plshsz * times});
    canvas.sprite(skin.crushed, {ground.x + gap, ground.y - kFloor * times}, {.scale = times});
}

}  // namespace

void draw_crushed_runners(const Painter& painter) {
    Canvas& canvas = painter.canvas;
    canvas.cover(kSky, 1);
    int cell = 0;
    for (const Item& skin : ItemCatalogue::of(ItemKind::Skin)) {
        const Vec2 corner{kCell.x * (cell % kColumns), kCell.y * (cell / kColumns)};
        ++cell;
        const double middle = corner.x + kCell.x / 2;
        canvas.fill_box({corner.x + 4, corner.y + 200, corner.x + kCell.x - 4, corner.y + 352}, 8, {kGround});
        painter.text(skin.name, {middle, corner.y + 28}, {.scale = 0.22, .max_width = kCell.x - 20});
        draw_pair(canvas, skin, {middle, corner.y + 200}, kLarger, 75);
        draw_pair(canvas, skin, {middle, corner.y + 300}, 1, 40);
    }
}

}  // namespace pockmire
