/*
 * Loads pictures ahead of their use by running the real drawing code on a canvas that paints
 * nothing. Sprites drawn on it become prefetch calls to the real canvas, and its other drawing
 * calls do nothing. One pass shows a single moment of the run, so animations are added by hand,
 * frame by frame.
 */
#include "run/prefetch.hpp"

#include "run/draw_illustration.hpp"
#include "run/draw_world.hpp"
#include "run/scenery.hpp"

namespace pockmire {
namespace {

/// Loads every sprite that is drawn on it, so that no list of pictures has to follow the drawing code.
class Rehearsal final : public Canvas {
public:
    // Flushes once, before the first prefetch. The override below is empty, so drawing code can't
    // flush the real canvas halfway through.
    explicit Rehearsal(Canvas& real) : real_(real) { real.flush_textures(); }

    void sprite(Sprite sprite, Vec2, const SpriteStyle& style) override {
        // A mirrored sprite can have a negative scale, but the size to load is the same.
        prefetch(sprite, style.frame, std::abs(style.scale.y));
    }
    void prefetch(Sprite sprite, int frame, double scale) override { real_.prefetch(sprite, frame, scale); }
    void prefetch_animation(Sprite sprite, double scale) {
        for (int frame = 0; frame < sprite_info(sprite).frames; ++frame) prefetch(sprite, frame, scale);
    }

    void set_view(const Box&) override {}
    void set_clip(const std::optional<Box>&) override {}
    void text(std::string_view, Vec2, const TextStyle&) override {}
    double text_width(std::string_view) override { return 0; }
    void cover(Colour, double) override {}
    void fill_box(const Box&, double, const Paint&) override {}
    void outline_box(const Box&, double, double, const Paint&) override {}
    void fill_triangle(const std::array<Vec2, 3>&, const Paint&) override {}
    void fill_disc(Vec2, double, const Paint&) override {}
    void ring(Vec2, double, double, double, const Paint&) override {}
    void flush_textures() override {}

private:
    Canvas& real_;
};

}  // namespace

void prefetch_stage(Canvas& canvas, const Run& run) {
    Rehearsal rehearsal(canvas);
    // A temporary Scenery takes the drawing, so no other one is touched.
    Scenery().draw(rehearsal, run);
    // The language makes no difference to text here, since text isn't drawn.
    draw_world({rehearsal, Lang::English}, run, {});

    if (run.setup.stage == StageId::Beach) rehearsal.prefetch_animation(Sprite::beach, 1);
    // These use the foot's present scale, so the goddess must have her size before this call.
    for (const Sprite dust : {Sprite::dust, Sprite::impact, Sprite::impact_dust})
        rehearsal.prefetch_animation(dust, run.goddess.foot.scale.y);
    for (const Sprite small : {run.setup.skin->sprite, run.setup.skin->running, run.setup.carriage->sprite})
        rehearsal.prefetch_animation(small, plshsz);
}

void prefetch_illustration(Canvas& canvas, const Run& run) {
    Rehearsal rehearsal(canvas);
    draw_illustration_layers(rehearsal, run);
}

}  // namespace pockmire
