/*
 * Lays out the table for the current aspect ratio and passes changes of the state on to the seats,
 * panels and log. In size_objects the card areas are sized before cards.layout() is read, because
 * the directions, the bid widget, the trump widget and the pass button are placed from that
 * layout. The same call sorts the hands once they are at rest, so the steps of play use it after
 * the hands or trump change. Timed pauses share state.waiting: wait_for_tap sets it and touched
 * clears it.
 */
#include "table/table_view.h"

#include "table/view/popup_place.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

struct ButtonPlace {
    QPointF anchor;
    QPointF position;
    double side;
};

// One row for each band. In the first four the button is offset from the left edge; in the last
// two the anchor is on the right and the negative x leads inwards.
constexpr PerBand<ButtonPlace> menu_button{{{{0, 1}, {45, -35}, 45},
                                            {{0, 1}, {45, -35}, 45},
                                            {{0, 1}, {45, -35}, 45},
                                            {{0, 1}, {45, -32}, 45},
                                            {{1, 1}, {-50, -32}, 85},
                                            {{1, 1}, {-65, -50}, 95}}};
// What each band's widest hand needs.
constexpr PerBand<double> table_width{520, 596, 620, 880, 1330, 1570};
constexpr double pass_button_above_directions = 90;
// Between the trump widget and the names or the directions that it makes way for.
constexpr double clearance = 6;

// Gives the item's rectangle in the parent's coordinates, so that items from different branches of
// the scene can be compared.
QRectF rect_in(const QQuickItem& parent, const QQuickItem& item) {
    return item.mapRectToItem(&parent, item.boundingRect());
}

} // namespace

TableView::TableView(Scene& scene, TableState& table_state) : Component(scene), state(table_state) {
    BGMGR{.Background = &find<Picture>("Background")}.apply(prefs());
}

void TableView::size_objects() {
    canvas().set_content_width(table_width[table_band(aspect())]);
    size_menu_button();
    scoreboard.size_board();
    seats.size_panels();
    meld_panel.size_widget();
    game_log.size_log();
    cards.size_areas();

    const CardLayout& layout = cards.layout();
    directions.size_lines(layout);
    bid_panel.BidWidget.set_local_position({0, layout.bid_widget_y});
    fit_trump_widget();
    PassCardsButton.set_local_position({0, layout.directions_y + pass_button_above_directions});

    // While packets are being dealt their cards are still being added to the hands, so sorting
    // waits until both the phase and the flag say that the deal is over.
    const bool hands_at_rest = state.state != Phase::dealing && !state.dealing;
    if (hands_at_rest) {
        cards.sort_hands();
    }
    if (hands_at_rest || !state.online()) {
        seats.handle_opponent2_trump_icon();
    }
}

void TableView::fit_trump_widget() {
    const QQuickItem& parent = *TrumpWidget.parentItem();
    const auto name = [&](LocalSeat seat) { return rect_in(parent, seats[seat].PlayerName); };
    const QRectF opponents[] = {name(LocalSeat::opponent1), name(LocalSeat::opponent2)};
    // Scale and position go back to their usual values before measuring. Otherwise the rectangle
    // would include the shrinking and the shift of the last call, and repeated calls would add up.
    TrumpWidget.set_scale(1);
    TrumpWidget.set_local_position({0, cards.layout().trump_widget_y});
    const QRectF usual = rect_in(parent, TrumpWidget);
    const PopupPlace place =
        place_clear_of(usual, name(LocalSeat::partner).bottom(),
                       rect_in(parent, directions.userDirections).top(), opponents, clearance);
    TrumpWidget.set_scale(place.scale);
    // Local y grows upwards, so lowering is a subtraction: a usual y of 40, lowered by 15, becomes
    // 25.
    TrumpWidget.set_local_position({0, cards.layout().trump_widget_y - place.lowered});
}

void TableView::size_menu_button() {
    const ButtonPlace& place = menu_button[table_band(aspect())];
    MenuButton.set_anchor(place.anchor);
    MenuButton.set_anchored_position(place.position);
    MenuButton.set_size({place.side, place.side});
}

void TableView::Reset() {
    state.trump.reset();
    // From here until a new high bidder is set, state.bidder() throws.
    state.high_bidder.reset();
    state.placed_bid.fill(false);
    directions.clear();
    directions.move_directions_down();
    PassCardsButton.hide();
    meld_panel.hide();
    seats.clear_marks();
    bid_panel.clear_marks();
    cards.return_deck_area();
    seats.update_bar();
    size_objects();
}

void TableView::touched() {
    // While the meld panel is open a tap elsewhere does not end the pause. A display that uses
    // another widget in its place leaves the panel hidden, so there each tap does.
    if (!meld_panel.shown()) {
        state.waiting = false;
    }
}

bool TableView::close_open_panel() {
    // Read before the log is closed, or an open log would no longer count.
    const bool was_open = game_log.shown() || meld_detail.shown();
    game_log.close_log();
    return was_open;
}

Routine TableView::wait_for_tap(int quarters) {
    state.waiting = true;
    // Looks at the flag every quarter of a second for at most the given number of steps, so 20
    // gives up after five seconds.
    co_await wait_while([this] { return state.waiting; }, 0.25s, quarters);
    state.waiting = false;
}

void TableView::highlight_player_turn() {
    if (state.turn == LocalSeat::user) {
        play(Sound::YourTurn);
        game_log.close_log();
        seats.ChatBubble.hide();
    }
    seats.light_turn();
}

void TableView::update_bid(LocalSeat seat, int bid_amount) {
    // An amount of zero or less leaves the old marks standing.
    if (bid_amount > 0) {
        const QString mark = u"(%1)"_s.arg(bid_amount);
        seats.mark(seat, mark);
        bid_panel.mark(seat, mark);
    }
}

void TableView::update_passed(LocalSeat seat) {
    const QString mark = u"(P)"_s;
    seats.mark(seat, mark);
    bid_panel.mark(seat, mark);
}

void TableView::update_trick_points() {
    scoreboard.show_trick_points();
    seats.update_bar();
}

void TableView::hide_bid_widget() {
    set_user_directions({});
    bid_panel.BidWidget.hide();
}

void TableView::show_trump_widget() {
    set_user_directions(u"Choose Trump Suit"_s);
    // Fitted again after the text is set, because the top of the directions line is the lower
    // limit for the widget.
    fit_trump_widget();
    TrumpWidget.show();
}

} // namespace meldhaven
