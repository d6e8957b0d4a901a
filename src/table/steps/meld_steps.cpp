/*
 * Works out, shows and logs a seat's meld, and plays out a surrender. For each seat count_meld has
 * to run first, with trump set, since display_meld_cards reads the points and cards it stored. The
 * display then holds the table in a timed pause before it passes the turn on.
 */
#include "table/steps/meld_steps.h"

#include "foundation/card_list.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int quarters_to_see_meld = 20;

QString surrender_text(const TableState& state, SurrenderReason reason) {
    const bool ours = team_of(state.bidder()) == Team::user;
    if (reason == SurrenderReason::cant_make_bid) {
        return ours ? u"You can't make the bid"_s : u"Opponents can't make the bid"_s;
    }
    if (!ours) {
        return u"Opponents don't have a marriage"_s;
    }
    return state.online() ? u"You don't have a trump marriage"_s : u"You don't have a marriage"_s;
}

} // namespace

void count_meld(TableState& state, LocalSeat seat) {
    state.melds[seat] = MeldTallyClass::actual_melds(state.hands[seat], state.trump, state.rules.double_deck);
}

void sort_meld_cards(TableState& state, LocalSeat seat) {
    state.melds[seat].meldcards = Common::customSort(state.melds[seat].meldcards, false, state.trump);
}

Routine display_meld_cards(TableView& view, LocalSeat pos, SceneObject* in_place_of_widget) {
    TableState& state = view.state;
    // Sorted first, so that the log line below gets the cards in hand order.
    sort_meld_cards(state, pos);
    if (in_place_of_widget) {
        in_place_of_widget->show();
    } else {
        view.meld_panel.show(pos, view.seats.picture(pos));
    }
    view.game_log.log_info(
        pos,
        u"%1 has %2 meld points."_s.arg(state.get_log_name(pos), QString::number(state.melds[pos].points)),
        state.melds[pos].meldcards, state.trump);

    state.waiting = true;
    // The count goes up in the body, not in the loop header, so that a step can pass without
    // counting. Twenty counted steps of 0.25 s make five seconds, and a cleared waiting flag ends
    // the loop at the next step.
    for (int quarters = 0; state.waiting && quarters < quarters_to_see_meld;) {
        co_await wait(0.25s);
        // Offline nobody else is waiting, so the time stands still while the detail is read.
        if (state.online() || !view.meld_detail.shown()) {
            ++quarters;
        }
    }
    state.waiting = false;

    view.meld_panel.hide();
    if (in_place_of_widget) {
        in_place_of_widget->hide();
    }
    if (state.online()) {
        view.meld_detail.close_meld_detail();
    }
    view.seats.update_bar();
    co_await wait(0.25s);
    // The next seat is counted from the turn, not from pos.
    state.turn = next_turn(state.turn);
}

Routine surrender(TableView& view, SurrenderReason reason) {
    TableState& state = view.state;
    view.set_user_directions(surrender_text(state, reason));
    co_await wait(3s);
    // The cards are hidden before the hands are emptied, because held_cards reads the hands.
    view.cards.hide(state.held_cards());
    state.hands.fill({});
    co_await wait(8 * state.delay);
    // Set after the last wait and read when the hand is scored, so scoring must not start before
    // this routine has ended.
    state.surrendered = true;
}

} // namespace meldhaven
