/*
 * Runs and paints the store screen: a fixed frame with tabs and a back button, and the scrolled
 * list of offers. A step handles the frame, then the scrolling, then the list, and reports the
 * player's wishes instead of acting on them. The card last released is remembered in requested_
 * until deliver() hands it over or another replaces it. Stepping and drawing each work out the
 * offers anew from tab and holiday, so both need the same holiday to agree.
 */
#include "store/store.hpp"

#include "store/card.hpp"
#include "store/price_line.hpp"
#include "store/purchase_windows.hpp"

namespace pockmire {
namespace {

constexpr Box kPanel{25, 25, 1895, 1055};
constexpr Box kListGround{35, 165, 1885, 1045};
constexpr Text kTitle{"Store", "Tienda", "ストア"};

// Serves the hit test and the drawing alike. Tabs stand 70 apart in enum order: Upgrades has the
// value 1, so its box runs from 245 to 305.
Button tab_button(StoreTab tab) {
    const Vec2 down{0, 70 * static_cast<double>(tab)};
    return {Box{45, 175, 245, 235}.moved(down), tab_name(tab), {0.37, 0.32, 0.31}};
}

void draw_ground(Canvas& canvas, bool transparent) {
    canvas.cover(kBlack, transparent ? 0.7 : 1);
    canvas.cover(kWhite, 0.2);
    canvas.fill_box(kPanel, kCornerRadius, {kBlack, transparent ? 0.6 : 1});
    canvas.outline_box(kPanel, kCornerRadius, kOutlineWidth, {kBlack, 0.8});
    canvas.fill_box(kListGround, kCornerRadius, {kBlack, 0.6});
    if (!transparent) canvas.fill_box(kListGround, kCornerRadius, {kWhite, 0.1});
}

void draw_wallets(Canvas& canvas, const Progress& progress, Holiday holiday) {
    const auto row = [&](CurrencyKind kind, double y) {
        draw_wallet(canvas, {progress.balance(kind), kind}, {1850, y}, 600);
    };
    // A single row stands at 95; with a holiday's currency the two rows stand 25 above and below
    // that.
    row(CurrencyKind::Chests, holiday == Holiday::None ? 95 : 70);
    if (holiday != Holiday::None) row(currency_of(holiday), 120);
}

}  // namespace

StoreWishes Store::step(Context& context, Holiday holiday, Pass pass) {
    StoreWishes wishes;
    if (pass == Pass::Opening) {
        frame_input_.cover(context);
        scroll_.step_covered(context);
    } else {
        frame_input_.poll(context, [&](PointerPass& pointer) {
            wishes.leave = pointer.released(kCornerBack.box);
            if (wishes.leave) context.play(Sound::menu_back);
            for (const StoreTab tab : kStoreTabs) {
                // The open tab is skipped, so choosing it again keeps its scroll position and the
                // typed code.
                if (tab != storetap && pointer.released(tab_button(tab).box)) choose_tab(tab, holiday);
            }
        });
        scroll_.step(context);
    }
    // Comes last, so that a tab chosen above already offers its own cards in this frame. It runs
    // in the Opening pass too.
    step_store_items(context, holiday, wishes);
    return wishes;
}

void Store::step_covered(Context& context) {
    frame_input_.cover(context);
    list_input_.cover(context);
    scroll_.step_covered(context);
}

void Store::deliver(Amount quantity, Progress& progress) {
    // Clearing the offer afterwards means that a second call without a new request grants nothing.
    if (requested_) grant(*requested_, quantity, progress);
    requested_.reset();
}

void Store::choose_tab(StoreTab tab, Holiday holiday) {
    storetap = tab;
    scroll_ = ListScroll(scroll_extent(tab, holiday));
    // A fresh RedeemTab drops the typed code and the dialog's id, so a reply that comes after the
    // switch is not taken.
    redeem_ = {};
}

void Store::step_store_items(Context& context, Holiday holiday, StoreWishes& wishes) {
    const Vec2 offset = list_offset(scroll_.offset());
    const auto offers = tab_offers(storetap, holiday);
    list_input_.poll(context, [&](PointerPass& pointer) {
        if (storetap == StoreTab::Redeem) wishes.submit_code = redeem_.step(context, pointer, offset);
        for (std::size_t position = 0; position < offers.size(); ++position) {
            // Built from the current progress: an owned or capped offer gives no request, and its
            // button takes no release.
            const auto request = request_for(offers[position], context.global.progress);
            if (!request || !pointer.released(list_button(card_place(storetap, position).button, offset)))
                continue;
            // Kept as a copy, since the list of offers ends with this call and delivery comes
            // later.
            requested_ = offers[position];
            wishes.purchase = request;
            sound_if_refused(context, *request);
        }
    });
}

void Store::draw(const Painter& painter, const GlobalState& global, Holiday holiday, bool covered,
                 const Glow& aura) const {
    Canvas& canvas = painter.canvas;
    draw_ground(canvas, global.settings.transp_wins);
    draw_store_items(painter, global, holiday, aura);
    scroll_.draw(canvas);

    painter.text(kTitle, {960, 95}, {.scale = 1.05});
    draw_wallets(canvas, global.progress, holiday);
    draw_button(painter, kCornerBack, frame_input_);
    for (const StoreTab tab : kStoreTabs) draw_button(painter, tab_button(tab), frame_input_);
    if (!covered) canvas.fill_box(tab_button(storetap).box, kCornerRadius, {kBlack, 0.5});
}

void Store::draw_store_items(const Painter& painter, const GlobalState& global, Holiday holiday,
                             const Glow& aura) const {
    const double sunk = global.settings.transp_wins ? 2 : 0;  // the see-through list stands a little lower
    const ListPainter list{painter, list_offset(scroll_.offset() + sunk), list_input_};
    painter.canvas.set_clip(Box{kListBand.left, kListBand.top + sunk, kListGround.right, kListBand.bottom});

    const auto offers = tab_offers(storetap, holiday);
    for (std::size_t position = 0; position < offers.size(); ++position)
        draw_card(list, card_place(storetap, position), offers[position], global.progress, aura);
    if (storetap == StoreTab::Redeem) {
        redeem_.draw(list);
    } else if (storetap != StoreTab::Upgrades) {
        draw_coming_soon(list, storetap, offers.size());
    }
    // Lifted again, or the title, wallets and tabs drawn afterwards would be cut to the list's
    // band.
    painter.canvas.set_clip(std::nullopt);
}

}  // namespace pockmire
