/*
 * Holds the fixed positions and labels of the play set-up. The code that reacts to the pointer and
 * the code that draws both read these boxes, so moving one here moves its picture and its touch
 * area together.
 */
#pragma once

#include "ui/button.hpp"
#include "ui/labels.hpp"

namespace pockmire {

/// A panel of the play set-up that shows one choice, between the two arrows that change it.
struct Chooser {
    Box panel;
    Arrow previous;
    Arrow next;

    // Not explicit, so the tables below can give a chooser as three plain boxes. The order
    // matters: panel, left arrow, right arrow.
    constexpr Chooser(const Box& whole, const Box& left, const Box& right)
        : panel(whole), previous{left, Arrow::Left}, next{right, Arrow::Right} {}
};

struct ItemChooser {
    ItemKind kind;
    Chooser chooser;
};

// The arrows sit symmetrically in their panel, since pictures are centred on the panel's x and the
// arrow's y. For the skin that is (130 + 545) / 2 = 337.5 and (557.5 + 637.5) / 2 = 597.5, lower
// than the panel's own centre at 562.5.
inline constexpr ItemChooser kItemChoosers[] = {
    {ItemKind::Skin, {{130, 435, 545, 690}, {135, 557.5, 215, 637.5}, {460, 557.5, 540, 637.5}}},
    {ItemKind::Stage, {{570, 175, 1795, 604}, {662.5, 309.5, 782.5, 469.5}, {1582.5, 309.5, 1702.5, 469.5}}},
    {ItemKind::Goddess, {{570, 614, 1285, 820}, {580, 690, 660, 770}, {1195, 690, 1275, 770}}},
    {ItemKind::Supplier, {{1305, 614, 1795, 820}, {1315, 690, 1395, 770}, {1705, 690, 1785, 770}}},
};
inline constexpr Chooser kDecoyChooser{{570, 830, 1172, 915}, {580, 840, 660, 905}, {1082, 840, 1162, 905}};
inline constexpr Chooser kTotemChooser{
    {1192, 830, 1795, 915}, {1202, 840, 1282, 905}, {1705, 840, 1785, 905}};

inline constexpr Box kNameBox{140, 185, 535, 280};
inline constexpr Button kSetupBack{{120, 35, 520, 155}, kBack, 0.84};

inline constexpr ByLang<double> kLaunchScale{0.8, 0.8, 0.74};
// The three buttons in this row are 545 wide with gaps of 12.5: 130 to 675, 687.5 to 1232.5, 1245
// to 1790.
inline constexpr Button kSetupPlay{{130, 925, 675, 1045}, {"Play", "Jugar", "プレイする"}, kLaunchScale};
inline constexpr Button kSetupLeaderboard{
    {687.5, 925, 1232.5, 1045}, {"Leaderboard", "Clasificación", "リーダーボード"}, kLaunchScale};
inline constexpr Button kSetupTutorial{
    {1245, 925, 1790, 1045}, {"Tutorial", "Tutorial", "チュートリアル"}, kLaunchScale};

}  // namespace pockmire
