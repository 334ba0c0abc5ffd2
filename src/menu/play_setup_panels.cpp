/*
 * Draws what the play set-up shows between its arrows, reading the progress and changing nothing.
 * The best run and the upgrades come first, then one ItemPanel per item chooser, then the decoy
 * and the totem with their stock. Each panel paints its dark ground before its contents, and later
 * calls paint over earlier ones, so the order of drawing decides what stays visible. Arrows and
 * buttons are not drawn here but in play_setup.cpp.
 */
#include "menu/play_setup_panels.hpp"

#include <fmt/format.h>

#include "menu/play_setup_layout.hpp"

namespace pockmire {
namespace {

constexpr Box kPlayerPanel{130, 175, 545, 425};
constexpr Box kUpgradePanel{130, 700, 545, 915};
constexpr double kTextAlpha = 0.8;
constexpr double kLockedAlpha = 0.7;

constexpr Text kHighScore{"HighScore:", "Puntuación:", "ハイスコア:"};
constexpr Text kTime{"Time:", "Tiempo:", "タイム:"};

// `level` points to a member of Progress, so one loop can read a different field for each row.
// `pips` is the number of marks drawn, not a limit on the level.
struct UpgradeRow {
    Text label;
    int Progress::*level;
    int pips;
};

constexpr UpgradeRow kUpgradeRows[] = {
    {{"Stamina:", "Resistencia:", "スタミナ:"}, &Progress::maxstam, 5},
    {{"Speed:", "Velocidad:", "スピード:"}, &Progress::stvel, 5},
    {{"Carriage:", "Carruaje:", "キャリッジ:"}, &Progress::carriage, 3},
    {{"Fortune:", "Fortuna:", "幸運を:"}, &Progress::fortune, 3},
    {{"Recovery:", "Recuperación:", "回復速度:"}, &Progress::recovery, 3},
};

void draw_ground(Canvas& canvas, const Box& panel) {
    canvas.fill_box(panel, kCornerRadius, {kBlack, 0.6});
}

void draw_best_run(const Painter& painter, const Progress& progress) {
    const auto line = [&](const Text& label, const std::string& value, double y) {
        TextStyle style{.scale = 0.35, .alpha = kTextAlpha, .align = Align::Left, .max_width = 200};
        painter.text(label, {kPlayerPanel.left + 15, y}, style);
        style.align = Align::Right;
        style.max_width = 175;
        painter.canvas.text(fmt::format("[{}]", value), {kPlayerPanel.right - 15, y}, style);
    };
    draw_ground(painter.canvas, kPlayerPanel);
    line(kHighScore, std::to_string(progress.m1hihgchests), 322);
    line(kTime, clock_text(progress.m1hightmin, progress.m1hightsec), 380);
}

void draw_upgrades(const Painter& painter, const Progress& progress) {
    constexpr ByLang<double> kScale{0.35, 0.3, 0.35};
    constexpr double kPitch = 40;
    constexpr double kMiddlePip = 440;
    constexpr double kPipRadius = 12;
    Canvas& canvas = painter.canvas;
    draw_ground(canvas, kUpgradePanel);
    // Starts two rows above the centre, which centres exactly five rows: 807.5 - 80 = 727.5, then
    // 767.5, 807.5, 847.5 and 887.5. Another number of rows in the table needs another offset.
    double y = kUpgradePanel.centre().y - 2 * kPitch;
    for (const auto& [label, level, pips] : kUpgradeRows) {
        painter.text(
            label, {kUpgradePanel.left + 15, y},
            {.scale = kScale.in(painter.lang), .alpha = kTextAlpha, .align = Align::Left, .max_width = 192});
        for (int pip = 0; pip < pips; ++pip) {
            // Centres the row of pips on x 440 whatever their number. Five stand at 360, 400, 440,
            // 480 and 520, three at 400, 440 and 480.
            const Box box = Box::around({kMiddlePip + kPitch * (pip - (pips - 1) / 2.0), y}, 15, 15);
            // Pips count from 0, so level 2 fills pips 0 and 1. A level above `pips` simply fills
            // them all.
            if (progress.*level > pip) canvas.fill_box(box, kPipRadius, {kTeal});
            canvas.outline_box(box, kPipRadius, kOutlineWidth, {kWhite, kTextAlpha});
        }
        y += kPitch;
    }
}

/// Draws the selected item of one kind into its panel, dark and padlocked unless the player owns it.
struct ItemPanel {
    // The references are not owned, so a panel must not outlive what it was built from;
    // draw_setup_panels uses it as a temporary and draws at once.
    const Painter& painter;
    const Chooser& chooser;
    const Item& item;
    bool owned;

    void draw() const {
        draw_ground(painter.canvas, chooser.panel);
        switch (item.kind) {
            case ItemKind::Skin: skin(); break;
            case ItemKind::Stage: stage(); break;
            case ItemKind::Goddess: goddess(); break;
            case ItemKind::Supplier: carriage(); break;
        }
    }

    /// Midway between the arrows.
    [[nodiscard]] Vec2 middle() const { return {chooser.panel.centre().x, chooser.next.box.centre().y}; }

    // Darkens an unowned item by drawing the same sprite again in translucent black, so the shade
    // follows its outline and not a rectangle. Place, frame and scale must equal those of the
    // picture underneath.
    void shade(Sprite sprite, Vec2 at, int frame, double scale) const {
        if (owned) return;
        painter.canvas.sprite(sprite, at,
                              {.frame = frame, .scale = scale, .tint = kBlack, .alpha = kLockedAlpha});
    }
    void picture(Sprite sprite, Vec2 at, int frame, double scale) const {
        painter.canvas.sprite(sprite, at, {.frame = frame, .scale = scale});
        shade(sprite, at, frame, scale);
    }
    // Call it after the picture and its shade, or they would cover the lock.
    void padlock(double scale) const {
        if (!owned) painter.canvas.sprite(Sprite::lock, middle(), {.scale = scale, .alpha = kLockedAlpha});
    }
    void name(double below_top, double scale = 0.35) const {
        painter.text(item.name, {middle().x, chooser.panel.top + below_top},
                     {.scale = scale, .alpha = kTextAlpha, .max_width = chooser.panel.width() - 24});
    }

    void skin() const {
        picture(item.sprite, middle(), 0, 1.25);
        padlock(0.5);
        // Only Spanish names of holiday skins are reduced. For those, the four listed indices get
        // 0.29 and the others 0.3; `longest` has no effect in another language or on an ordinary
        // skin, which keep 0.35.
        const bool long_name = painter.lang == Lang::Spanish && item.edition != Holiday::None;
        const bool longest = item.index == 8 || item.index == 11 || item.index == 13 || item.index == 16;
        const double reduced = longest ? 0.29 : 0.3;
        name(40, long_name ? reduced : 0.35);
    }

    void stage() const {
        const Box bounds = sprite_info(item.sprite).bounds;
        // Shifts the sprite so that the centre of its bounds, not its origin, lands midway between
        // the arrows. This holds because the stage is drawn unscaled.
        const Vec2 corner = middle() - bounds.centre();
        painter.canvas.sprite(item.sprite, corner, {.frame = item.frame});
        // Drawn before the shade, so the name of an unowned stage is darkened with its picture.
        // The other kinds write their name last and keep it bright.
        draw_text_outline(painter.canvas, item.name.in(painter.lang), {middle().x, corner.y + 40},
                          {.scale = 0.5, .max_width = bounds.width() - 24});
        shade(item.sprite, corner, item.frame, 1);
        padlock(1);
    }

    void goddess() const {
        // The leg goes on for ever; here it ends under the name.
        const Box& panel = chooser.panel;
        picture(item.sprite, middle() + Vec2{-130, 8}, item.frame, 0.82);
        // The clip starts 50 below the panel's top, which keeps the boot and its shade clear of
        // the name at 26.
        painter.canvas.set_clip(Box{panel.left, panel.top + 50, panel.right, panel.bottom});
        picture(Sprite::boot, {middle().x + 130, panel.bottom - 10}, item.index, 0.17);
        // The clip has to be lifted before the name is drawn: at 26 below the top it lies outside
        // the clipped area and would be cut off.
        painter.canvas.set_clip(std::nullopt);
        padlock(1);
        name(26);
    }

    void carriage() const {
        picture(item.sprite, middle() + Vec2{0, 8}, 0, 0.5);
        padlock(0.75);
        name(26);
    }
};

// Shared by the icon and the glow so that both have the same centre. For the decoy this is x 660 +
// 55 = 715 and y (830 + 915) / 2 = 872.5.
Vec2 icon_place(const Chooser& chooser) {
    return {chooser.previous.box.right + 55, chooser.panel.centre().y};
}

void draw_consumable(const Painter& painter, const Chooser& chooser, const Consumable& goods, int stock) {
    const Vec2 icon = icon_place(chooser);
    draw_ground(painter.canvas, chooser.panel);
    painter.canvas.sprite(goods.sprite, icon, {.frame = goods.frame, .scale = 0.45});
    // The name starts 50 right of the icon and may take 230. For the decoy it runs from 765 to 995
    // at most, short of the stock centred at 1082 - 45 = 1037.
    painter.text(goods.name, icon + Vec2{50, 0},
                 {.scale = 0.25, .alpha = kTextAlpha, .align = Align::Left, .max_width = 230});
    painter.canvas.text(std::to_string(stock), {chooser.next.box.left - 45, icon.y},
                        {.scale = 0.35, .alpha = kTextAlpha});
}

}  // namespace

void draw_setup_panels(const Painter& painter, const Progress& progress, const Glow& glow) {
    draw_best_run(painter, progress);
    draw_upgrades(painter, progress);
    for (const auto& [kind, chooser] : kItemChoosers) {
        const Item& item = progress.selected(kind);
        ItemPanel{painter, chooser, item, progress.owns(item)}.draw();
    }
    const DecoyKind decoy = progress.player_decoy;
    const TotemKind totem = progress.player_totem;
    draw_consumable(painter, kDecoyChooser, consumable(decoy), progress.stock(decoy));
    // Has to come after draw_consumable, whose ground would otherwise be painted over the glow.
    if (decoy == DecoyKind::Invulnerable)
        glow.draw(painter.canvas, icon_place(kDecoyChooser), 0.35, 0.25, 0.4);
    draw_consumable(painter, kTotemChooser, consumable(totem), progress.stock(totem));
}

}  // namespace pockmire
