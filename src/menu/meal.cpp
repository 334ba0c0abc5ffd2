/*
 * Carries a feeding through its phases, from the order to the goddess being ready again. An order
 * only marks the meal as bought; the next step drops the morsels, and later ones let them fall,
 * rest, be chewed and be swallowed. One frame counter serves the waiting phases in turn. The
 * morsels exist from the drop to the swallow, whose frame is the only one that returns a worth.
 */
#include "menu/meal.hpp"

#include <array>

namespace pockmire {
namespace {

using enum FeedingPhase;

// The column is the candy's kind, which is also its sprite frame. Each row holds the same six
// values in another order, so a candy picked evenly is worth 13/6 on average to every goddess.
constexpr std::array<std::array<int, kCandyKinds>, 5> kTastes{{
    {-1, +7, +2, +5, -3, +3},  // Elf
    {+2, -3, +7, -1, +3, +5},  // Rhosa
    {+5, -3, +2, +3, +7, -1},  // Yembi
    {-1, +2, +5, +3, -3, +7},  // Oressa
    {+3, -3, +2, -1, +7, +5},  // ZEFA
}};
constexpr int kTrickWorth = 50;

// The first place matters: fall watches only that morsel, and the heap moves as one.
constexpr Vec2 kHeap[] = {{780, -100}, {900, -120}, {1030, -100}, {1140, -100}, {850, -25},
                          {960, -25},  {1070, -15}, {880, 50},    {1040, 60},   {960, 135}};
constexpr double kTongueLine = 600;
constexpr double kFallSpeed = 20;

Meal::Morsel candy(Random& random, Vec2 at) {
    return {Sprite::CG_VoreEvent_Candy, at, {.frame = random.below(kCandyKinds)}};
}

Meal::Morsel runner(Random& random, Vec2 at) {
    constexpr int kEverydaySkins = 8;
    const Sprite skin = ItemCatalogue::item(ItemKind::Skin, random.below(kEverydaySkins)).sprite;
    return {skin, at, {.scale = 0.75, .angle = random.choose({45.0, -45.0, 90.0, -90.0, 135.0, -135.0})}};
}

}  // namespace

int candy_worth(GoddessLine goddess, int kind) {
    return kTastes.at(index_of(goddess)).at(static_cast<std::size_t>(kind));
}

void Meal::order(Dish dish) {
    voreevent_cq = dish;
    voreevent_t = Bought;
}

bool Meal::mouth_open() const {
    return voreevent_t == Falling || voreevent_t == Resting || voreevent_t == Aftermath;
}

std::optional<int> Meal::step(Context& context, GoddessLine goddess) {
    // No branch excludes the next: a phase counts from the frame in which it begins.
    std::optional<int> worth;
    if (voreevent_t == Bought) drop(context);
    if (voreevent_t == Falling) fall();
    if (voreevent_t == Resting) after(20, ChewUp, context, Sound::Tongue);
    // The 60 frames span both chewing phases, because chew changes the phase but leaves the
    // counter alone.
    if (voreevent_t == ChewUp || voreevent_t == ChewDown) {
        if (after(60, Swallowed, context, Sound::Gulp)) {
            worth = swallow(goddess);
        } else {
            chew(context);
        }
    }
    if (voreevent_t == Swallowed) after(30, Aftermath, context, Sound::Sticky);
    if (voreevent_t == Aftermath) after(80, Idle, context, Sound::Tongue);
    return worth;
}

void Meal::drop(Context& context) {
    Random& random = context.random;
    if (voreevent_cq == Dish::TenCandies) {
        for (const Vec2 at : kHeap) voreevent_c.push_back(candy(random, at));
        voreevent_c1ym = 0;
    } else {
        const Vec2 at{random.choose({960.0, 910.0, 1010.0}), -100};
        voreevent_c.push_back(voreevent_cq == Dish::Trick ? runner(random, at) : candy(random, at));
        voreevent_c1ym = random.choose({0.0, 50.0, 100.0});
    }
    for (std::size_t count = 0; count < voreevent_c.size(); ++count) context.play(Sound::Fall);
    voreevent_t = Falling;
}

void Meal::fall() {
    // The steps of 20 can pass the line: from -100, a target of 650 is reached at 660. The front
    // morsel exists because drop has always added one.
    if (voreevent_c.front().at.y >= kTongueLine + voreevent_c1ym) {
        voreevent_t = Resting;
        return;
    }
    for (Morsel& morsel : voreevent_c) morsel.at.y += kFallSpeed;
}

bool Meal::after(int frames, FeedingPhase next, const Context& context, Sound sound) {
    // The counter is tested before it grows, so 20 frames means 20 calls that wait and a 21st that
    // moves on. It must go back to 0, as step may try the next phase in this same frame.
    if (voreevent_ts++ < frames) return false;
    voreevent_ts = 0;
    voreevent_t = next;
    context.play(sound);
    return true;
}

void Meal::chew(const Context& context) {
    constexpr int kBiteFrames = 10;
    if (voreevent_ts % kBiteFrames != 0) return;
    voreevent_t = voreevent_t == ChewUp ? ChewDown : ChewUp;
    context.play(Sound::Sticky);
}

int Meal::swallow(GoddessLine goddess) {
    int worth = 0;
    // A trick has a flat worth; its sprite is a skin, so its frame names no candy.
    for (const Morsel& morsel : voreevent_c)
        worth += voreevent_cq == Dish::Trick ? kTrickWorth : candy_worth(goddess, morsel.style.frame);
    voreevent_c.clear();
    return worth;
}

}  // namespace pockmire
