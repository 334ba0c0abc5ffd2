/*
 * Collects a frame's triangles in one vertex list, cut into batches that share a texture, blending
 * and clip. A frame begins with start(); then set_clip() and use() choose how the shapes that
 * follow are drawn, and render() sends the batches out in order. A batch stores only its first
 * vertex and ends where the next begins, so whatever removes vertices must remove their batches
 * too.
 */
#include "platform/sdl/draw_list.hpp"

#include <bit>

namespace pockmire {
namespace {

// Must match what quad() adds, as cover() takes that many vertices back.
constexpr std::size_t kQuadVertices = 6;

/// The one layer that looks like `upper` laid over `lower`.
SDL_Color merged(SDL_Color lower, SDL_Color upper) {
    const double above = upper.a / 255.0;
    // The lower layer counts only as far as the upper lets it through: two layers of alpha 128
    // give 0.502 + 0.250 = 0.752, so 192. The sum divides the colours, so the upper alpha must not
    // be zero.
    const double below = lower.a / 255.0 * (1 - above);
    const auto blend = [&](Uint8 low, Uint8 high) {
        return static_cast<Uint8>(std::lround((low * below + high * above) / (below + above)));
    };
    return to_sdl({blend(lower.r, upper.r), blend(lower.g, upper.g), blend(lower.b, upper.b)}, below + above);
}

}  // namespace

void DrawList::start(const Box& viewport) {
    batches_.clear();
    vertices_.clear();
    cover_end_ = 0;
    viewport_ = viewport;
    // Needs the new viewport, which bounds the clip.
    set_clip(viewport);
    whole_clip_ = clip_;
}

void DrawList::set_clip(const Box& clip) {
    const auto pixel = [](double value, double low, double high) {
        return static_cast<int>(std::lround(std::clamp(value, low, high)));
    };
    const int left = pixel(clip.left, viewport_.left, viewport_.right);
    const int top = pixel(clip.top, viewport_.top, viewport_.bottom);
    // The right edge is held at or beyond the left, so a clip from 500 to 300 becomes 0 wide, not
    // negative. It reaches triangles only through the next use().
    clip_ = {left, top, pixel(clip.right, left, viewport_.right) - left,
             pixel(clip.bottom, top, viewport_.bottom) - top};
}

void DrawList::use(SDL_Texture* texture, bool blend) {
    // A batch that got no triangles is dropped, so that the one before it can be continued if it
    // matches.
    if (!batches_.empty() && batches_.back().first == vertices_.size()) batches_.pop_back();
    if (!batches_.empty() && batches_.back() == Batch{texture, blend, clip_, batches_.back().first}) return;
    batches_.push_back({texture, blend, clip_, vertices_.size()});
}

// One at a time: a list of them made on the stack first costs more than the copying.
void DrawList::triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void DrawList::quad(const std::array<SDL_Vertex, 4>& corners) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[corner]);
}

void DrawList::rectangle(const Box& box, SDL_Color top, SDL_Color bottom, const Box& texels) {
    quad({vertex({box.left, box.top}, top, {texels.left, texels.top}),
          vertex({box.right, box.top}, top, {texels.right, texels.top}),
          vertex({box.right, box.bottom}, bottom, {texels.right, texels.bottom}),
          vertex({box.left, box.bottom}, bottom, {texels.left, texels.bottom})});
}

void DrawList::cover(Colour colour, double alpha) {
    SDL_Color layer = to_sdl(colour, alpha);
    if (layer.a == 0) return;
    // Nothing was drawn since the last cover, so both become one layer and the old quad goes.
    if (cover_end_ != 0 && cover_end_ == vertices_.size()) {
        layer = merged(vertices_.back().color, layer);
        vertices_.resize(cover_end_ - kQuadVertices);
        while (!batches_.empty() && batches_.back().first >= vertices_.size()) batches_.pop_back();
    }
    // start() and set_clip() below overwrite the caller's clip, which is put back at the end.
    const auto clip = clip_;
    const bool opaque = layer.a == 255;
    if (opaque) start(viewport_);
    set_clip(viewport_);
    use(nullptr, !opaque);
    rectangle(viewport_, layer, layer);
    cover_end_ = vertices_.size();
    clip_ = clip;
}

void DrawList::hide_under(const Box& pixels) {
    const Box& screen = viewport_;
    // Under a narrower clip the quad would be cut and leave older triangles in sight. After the
    // restart, use() must come before the next triangles.
    if (clip_ == whole_clip_ && pixels.left <= screen.left && pixels.top <= screen.top &&
        pixels.right >= screen.right && pixels.bottom >= screen.bottom)
        start(screen);
}

void DrawList::render(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (std::size_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        const std::size_t end = index + 1 < batches_.size() ? batches_[index + 1].first : vertices_.size();
        // A last use() without triangles starts past the final vertex, which must not be indexed.
        if (end == batch.first) continue;
        const SDL_Rect clip{batch.clip[0], batch.clip[1], batch.clip[2], batch.clip[3]};
        const SDL_BlendMode mode = batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, mode);
        // Textured triangles follow the texture's own mode, the others the renderer's.
        if (batch.texture != nullptr) SDL_SetTextureBlendMode(batch.texture, mode);
        SDL_RenderGeometry(renderer, batch.texture, &vertices_[batch.first],
                           static_cast<int>(end - batch.first), nullptr, 0);
    }
}

bool DrawList::operator==(const DrawList& other) const {
    const auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        using Bytes = std::array<unsigned char, sizeof(SDL_Vertex)>;
        // Comparing bytes is stricter than comparing numbers: 0.0 and -0.0 count as a change.
        return std::bit_cast<Bytes>(a) == std::bit_cast<Bytes>(b);
    };
    return batches_ == other.batches_ && std::equal(vertices_.begin(), vertices_.end(),
                                                    other.vertices_.begin(), other.vertices_.end(), same);
}

}  // namespace pockmire
