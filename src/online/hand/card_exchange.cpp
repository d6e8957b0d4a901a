/*
 * Carries cards between the bidder and its partner and then starts the count of the melds.
 * open_pass prompts the giver; the pass routines close that turn, show the cards moving and finish
 * in end_pass. The partner gives first, end_pass opens the way back, and the second pass ends the
 * exchange.
 */
#include "online/hand/card_exchange.h"

#include "foundation/card_list.h"
#include "online/online_game.h"
#include "table/steps/exchange_steps.h"

namespace meldhaven::online {

void CardExchange::open_pass(LocalSeat giver) {
    state_.turn = giver;
    state_.open_turn();
    game_.clock.Count_Down_Pass_Dial();
    if (giver == LocalSeat::user) {
        game_.user.player_pass();
        return;
    }
    view_.highlight_player_turn();
    view_.set_user_directions(state_.get_player_name(giver) + u" must choose cards to pass..."_s);
    if (!state_.plays_for_robot(giver)) {
        return;
    }
    // The bidder gives only on the way back, so the giver's seat tells the robot which of the two
    // choices to make.
    if (giver == state_.bidder()) {
        game_.robots.bot_choose_cards_to_pass_back(giver);
    } else {
        game_.robots.bot_choose_cards_to_pass(giver);
    }
}

// The cards are taken by value, since the routine is suspended while they are shown.
Routine CardExchange::pass_cards_to_opponent(Cards cards2pass, LocalSeat pass_from, bool last_pass) {
    begin_pass();
    note(u"Passing: %1 \n"_s.arg(Common::Card_List_CSV(cards2pass)));
    co_await pass_cards_to_computer(view_, cards2pass, pass_from);
    note(last_pass ? u"Last Pass \n"_s : u"Next Pass \n"_s);
    end_pass(partner_of(pass_from), last_pass);
}

Routine CardExchange::pass_cards_to_player(Cards cards2pass, bool last_pass) {
    begin_pass();
    note(u"pass_cards_to_player started...\n"_s);
    co_await show_passed_cards(view_, cards2pass);
    co_await take_passed_cards(view_);
    end_pass(LocalSeat::user, last_pass);
    note(u"pass_cards_to_player end...\n"_s);
}

void CardExchange::begin_pass() {
    state_.close_turn();
    game_.clock.stop_dial();
}

void CardExchange::end_pass(LocalSeat receiver, bool last_pass) {
    if (last_pass) {
        game_.parity.check_parity();
        start(game_.melds.tally_melds());
    } else {
        // Whoever has just received gives next.
        open_pass(receiver);
    }
}

} // namespace meldhaven::online
