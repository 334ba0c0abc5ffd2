#pragma once

namespace pockmire {

/// The life of a thing on the floor: it lies there for a while, then fades away in 100 frames.
class Lifetime {
public:
    /// It starts to fade by itself in its frame number `dtime`; with 0 only when told to.
    explicit Lifetime(int dtime = 0) : dtime_(dtime) {}

    /// Starts the fade, or starts it over.
    void fade() { time_ = kFadeFrames; }
    void age() {
        if (dtime_ > 0 && --dtime_ == 0 && !fading()) fade();
        if (fading()) --time_;
    }

    [[nodiscard]] bool fading() const { return time_ <= kFadeFrames; }
    [[nodiscard]] bool over() const { return time_ <= 0; }
    /// 1.1 until the fade starts.
    [[nodiscard]] double opacity() const { return static_cast<double>(time_) / kFadeFrames; }

private:
    static constexpr int kFadeFrames = 100;
    int dtime_;
    int time_ = kFadeFrames + 10;
};

}  // namespace pockmire
