/*
 * Lays out and draws the cards of the store's list. card_place turns a tab and a position into
 * boxes in the list's coordinates, and draw_card fills them: the ground first, then the face for
 * the kind of offer, then the button with a price or a label. Face is a visitor with one overload
 * for each kind of offer. ListPainter's own methods add the scroll offset, but whatever is drawn
 * straight on the canvas or the painter has to add it itself, or it would stay put while the list
 * scrolls.
 */
#include "store/card.hpp"

#include <fmt/format.h>

#include "store/price_line.hpp"
#include "ui/labels.hpp"

namespace pockmire {
namespace {

constexpr Text kOwned{"Owned", "Obtenido", "取得しました"};
constexpr Text kMaximum{"Maximum", "Máximo", "最大"};
constexpr Text kComingSoon{"Coming#Soon", "Muy#Pronto", "近日公開"};

constexpr std::size_t kColumns = 5;
constexpr TextStyle kFadedLabel{.scale = 0.45, .alpha = 0.4 * kListAlpha, .max_width = 266};
constexpr double kGroundTextAlpha = 0.6 * kListAlpha;

/// Draws what stands on a card besides its price button.
struct Face {
    const ListPainter& list;
    const CardPlace& place;
    const Progress& progress;
    const Glow& glow;

    /// Measured from the middle of a grid card's top edge.
    [[nodiscard]] Vec2 from_top(double x, double y) const {
        return {place.card.centre().x + x, place.card.top + y};
    }
    [[nodiscard]] Vec2 on_row(double x) const { return {x, place.card.centre().y}; }

    // The name is shrunk to the button's width, which is 20 narrower than a grid card. The second
    // line, 35 below it, appears only if `limited` is set.
    void heading(const Text& name, bool limited) const {
        const double width = place.button.width();
        list.text(name, from_top(0, 25), {.scale = 0.3, .max_width = width});
        if (!limited) return;
        draw_text_outline(
            list.painter.canvas, kLimitedTime.in(list.painter.lang), from_top(0, 60) + list.offset,
            {.scale = 0.3, .colour = kBlack, .alpha = kGroundTextAlpha, .max_width = width}, kYellow);
    }

    void operator()(const ItemOffer& offer) const {
        const Item& item = *offer.item;
        const auto picture = [&](Vec2 at, double scale) {
            list.sprite(item.sprite, at + offer.picture_nudge, {.frame = offer.frame, .scale = scale});
        };
        switch (item.kind) {
            case ItemKind::Goddess:
                picture(from_top(-60, 140), 1);
                // The boot takes its height from the button and not from the card's top, so it
                // stays 10 above the button whatever the height of the row.
                list.sprite(Sprite::boot, {from_top(90, 0).x, place.button.top - 10},
                            {.frame = item.index, .scale = 0.17});
                break;
            case ItemKind::Skin: picture(from_top(0, 140), 1); break;
            case ItemKind::Supplier: picture(from_top(0, 140), 0.5); break;
            case ItemKind::Stage: picture(from_top(-143, 55), 0.4); break;
        }
        heading(item.name, item.edition != Holiday::None);
    }

    void operator()(const Exchange& exchange) const {
        const Currency& received = currency(exchange.receives.currency);
        const bool coin = exchange.receives.currency != CurrencyKind::Chests;  // has a large picture
        const std::string amount = fmt::format("x{}", exchange.receives.amount);
        list.sprite(received.sprite, from_top(-50, 140), {.frame = coin ? 1 : 0, .scale = 0.6});
        list.text({amount}, from_top(0, 140),
                  {.scale = 0.5, .alpha = kGroundTextAlpha, .align = Align::Left});
        // Exchanges carry the limited-time line without any condition.
        heading(received.name, true);
    }

    void operator()(const UpgradeTrack& track) const {
        constexpr double kPitch = 70;
        list.text(track.name, on_row(220), {.scale = 0.84, .align = Align::Left, .max_width = 550});
        Canvas& canvas = list.painter.canvas;
        const auto levels = static_cast<int>(track.prices.size());
        for (int level = 0; level < levels; ++level) {
            // Centres the row of pips on x 960. With five levels they stand at 820, 890, 960, 1030
            // and 1100. Dividing by 2.0 keeps the half step that an even number needs: four levels
            // start at 855.
            const Box pip =
                Box::around(on_row(960 + kPitch * (level - (levels - 1) / 2.0)) + list.offset, 30, 30);
            // Levels count from 0 here, so an upgrade at level 2 fills the pips 0 and 1.
            if (progress.*track.level > level) canvas.fill_box(pip, kCornerRadius, {kTeal});
            canvas.outline_box(pip, kCornerRadius, kOutlineWidth, {kWhite});
        }
    }

    void operator()(const ConsumableKind& kind) const {
        list.sprite(kind.goods.sprite, on_row(220), {.frame = kind.goods.frame, .scale = 0.5});
        if (kind.glows)
            glow.draw(list.painter.canvas, on_row(220) + list.offset, 0.4, 0.24 * kListAlpha,
                      0.39 * kListAlpha);
        list.text(kind.goods.name, on_row(270), {.scale = 0.4, .align = Align::Left, .max_width = 500});
        const std::string stock = std::to_string(progress.*kind.stock);
        list.text({stock}, on_row(960), {.scale = 0.64, .colour = kTeal});
    }
};

// The offsets at which draw_price_line sets out the icon and the figure. Other items and all
// exchanges fall through to the centred spread, which depends on the price.
PriceSpread price_spread(const StoreOffer& offer, Amount price) {
    if (const auto* goods = std::get_if<ItemOffer>(&offer)) {
        // This one price stands a little further from its icon than the others.
        if (goods->item->flag == "sb_skin_wistrelb") return {-25, 40};
    } else if (!std::holds_alternative<Exchange>(offer)) {
        // A price of 999 gets -30 and one of 1000 gets -45, which makes room for the fourth digit.
        return {price < 1000 ? -30.0 : -45.0, 30};  // the prices of the rows stand in one column
    }
    return centred_spread(price);
}

}  // namespace

// Positions count from 0, left to right and then down. In the grid, position 7 is row 1, column 2:
// the card spans x 805 to 1115 and y 682 to 1005, and its button x 815 to 1105 and y 915 to 995.
CardPlace card_place(StoreTab tab, std::size_t position) {
    if (tab == StoreTab::Upgrades) {
        const Vec2 down{0, 136.25 * static_cast<double>(position)};
        return {Box{165, 340, 1755, 460}.moved(down), Box{1440, 360, 1740, 440}.moved(down)};
    }
    constexpr std::array<Box, 3> kRows{{{165, 340, 475, 662}, {165, 682, 475, 1005}, {165, 1025, 475, 1348}}};
    // There are three rows of five, so a position of 15 or more makes at() throw.
    const Box card = kRows.at(position / kColumns).moved({320 * static_cast<double>(position % kColumns), 0});
    return {card, {card.left + 10, card.bottom - 90, card.right - 10, card.bottom - 10}};
}

void draw_card(const ListPainter& list, const CardPlace& place, const StoreOffer& offer,
               const Progress& progress, const Glow& glow) {
    list.ground(place.card);
    std::visit(Face{list, place, progress, glow}, offer);

    // No request means that nothing more can be bought: the item is owned, or the level, stock or
    // balance is full. The player's means play no part, so a price that is too high still shows on
    // a live button.
    const auto request = request_for(offer, progress);
    const Vec2 centre = place.button.centre();
    list.button(place.button, request.has_value());
    if (request) {
        draw_price_line(list.painter.canvas, request->price(), centre + list.offset,
                        price_spread(offer, request->winprice()));
    } else {
        list.text(std::holds_alternative<ItemOffer>(offer) ? kOwned : kMaximum, centre, kFadedLabel);
    }
    // Comes last, so that the tint lies over the price or label as well.
    list.highlight(place.button);
}

void draw_coming_soon(const ListPainter& list, StoreTab tab, std::size_t position) {
    // The one-line Japanese text starts at 140; the others have two lines, 40 apart, at 120 and
    // 160, which centres them on the same height.
    constexpr ByLang<double> kFirstLine{120, 120, 140};
    Box card = card_place(tab, position).card;
    const bool flush_with_row = position < kColumns || tab == StoreTab::Goddesses || tab == StoreTab::Skins;
    // From the second row on, the card's top edge is 1 lower in the remaining tabs, and the text
    // moves with it.
    if (!flush_with_row) card.top += 1;
    list.ground(card);
    const Vec2 first{card.centre().x, card.top + kFirstLine.in(list.painter.lang)};
    list.painter.lines(kComingSoon, first + list.offset, 40, kFadedLabel);
}

}  // namespace pockmire
