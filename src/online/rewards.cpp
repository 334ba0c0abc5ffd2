/*
 * Credits a redeem reply to the player's progress and draws a card for each gain. redeem_items()
 * changes the progress, so it must run once per reply; the cards it returns, in the order of
 * crediting, are what draw_reward_cards() needs in later frames. A card without an item stands for
 * a currency and shows its amount.
 */
#include "online/rewards.hpp"

namespace pockmire {
namespace {

constexpr double kCardPitch = 220;
constexpr double kCardY = 540;
constexpr TextStyle kCardText{.scale = 0.25, .max_width = 184};

struct PicturePlace {
    Vec2 offset;  // from the card's centre
    double scale;
};

constexpr PicturePlace kCurrencyPlace{{10, 0}, 0.6};
constexpr PicturePlace kBootPlace{{61.42, 75}, 0.1134};
// By ItemKind. A goddess shows her face, and her boot beside it.
constexpr PicturePlace kItemPlaces[] = {
    {{-39.42, 19.87}, 0.6723}, {{0, 20}, 0.8}, {{0, 20}, 0.3}, {{-89, -35}, 0.25}};

/// The name with a line break where it is too long for a card: before its edition, as a rule.
std::string card_name(const Item& item, Lang lang) {
    std::string name(item.name.in(lang));
    const bool fits = lang == Lang::Japanese && item.edition == Holiday::Summer;
    // The break goes in front of '[', so "A [B]" becomes "A #[B]"; below, it replaces the space
    // before "de", so "A de B" becomes "A#de B".
    if (const auto edition = name.find('['); edition != std::string::npos && !fits) name.insert(edition, "#");
    if (const auto owner = name.find(" de "); owner != std::string::npos) name[owner] = '#';
    return name;
}

void draw_picture(Canvas& canvas, Sprite sprite, int frame, Vec2 centre, const PicturePlace& place) {
    canvas.sprite(sprite, centre + place.offset, {.frame = frame, .scale = place.scale});
}

void draw_card(const Painter& painter, const RewardCard& card, Vec2 centre) {
    Canvas& canvas = painter.canvas;
    canvas.fill_box(Box::around(centre, 100, 100), kCornerRadius, {kBlack, 0.3});
    if (card.item == nullptr) {
        draw_picture(canvas, currency(card.currency).sprite, 0, centre, kCurrencyPlace);
        painter.text(currency(card.currency).name, {centre.x, 460}, kCardText);
        canvas.text(std::to_string(card.qty), {centre.x, 620}, kCardText);
        return;
    }
    const Item& item = *card.item;
    // The kind is the index, so a new ItemKind needs its own entry in kItemPlaces.
    draw_picture(canvas, item.sprite, item.frame, centre, kItemPlaces[index_of(item.kind)]);
    if (item.kind == ItemKind::Goddess) draw_picture(canvas, Sprite::boot, item.index, centre, kBootPlace);
    const std::string name = card_name(item, painter.lang);
    painter.lines(std::string_view(name), {centre.x, 460}, 20, kCardText);
}

}  // namespace

std::vector<RewardCard> redeem_items(const RedeemReply& reply, Progress& progress) {
    std::vector<RewardCard> cards;
    for (const auto kind : {CurrencyKind::Chests, CurrencyKind::SummerCoins, CurrencyKind::HalloweenCoins}) {
        const Amount before = progress.balance(kind);
        progress.add(kind, reply.amounts[index_of(kind)]);
        // The card shows what the balance gained, not what the reply named: if 50 are added and
        // the balance rises by 10, it says 10. Without a gain there is no card.
        const Amount credited = progress.balance(kind) - before;
        if (credited > 0) cards.push_back({.currency = kind, .qty = credited});
    }
    for (const Item* item : reply.items) {
        // Checked before the grant, so an item with no room for its card is not granted either.
        // Currency cards come first and use up part of that room.
        if (cards.size() == kMostRewards) break;
        progress.grant(*item);
        cards.push_back({.item = item});
    }
    return cards;
}

void draw_reward_cards(const Painter& painter, std::span<const RewardCard> cards) {
    // Centres the row on 960: three cards stand at 740, 960 and 1180, two at 850 and 1070.
    Vec2 centre{960 - kCardPitch / 2 * (static_cast<double>(cards.size()) - 1), kCardY};
    for (const RewardCard& card : cards) {
        draw_card(painter, card, centre);
        centre.x += kCardPitch;
    }
}

}  // namespace pockmire
