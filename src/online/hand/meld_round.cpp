/*
 * Shows the four melds in turn and decides whether the hand is played or surrendered. tally_melds
 * goes round the table from the bidder, and lay_down counts each meld, reports it where this
 * client is responsible, and displays it. The user's report is awaited, since its reply decides
 * whether the best-hand panel is shown.
 */
#include "online/hand/meld_round.h"

#include "foundation/card_list.h"
#include "online/online_game.h"
#include "table/steps/meld_steps.h"

namespace meldhaven::online {
namespace {

QSizeF best_hand_size(std::size_t cards) {
    // Twelve cards still fit the lower panel; the thirteenth needs the taller one.
    constexpr std::size_t two_full_lines = 12;
    return {475, cards > two_full_lines ? 700.0 : 600.0};
}

} // namespace

Routine MeldRound::tally_melds() {
    note(u"tally_melds() started...\n"_s);
    // Cleared first, so that no meld of the last hand remains while the seats are counted one by
    // one.
    state_.melds.fill({});
    state_.turn = state_.bidder();
    for (int shown = 0; shown < seat_count; ++shown) {
        // The first step is 0, so the bidder itself lays down first.
        co_await lay_down(seat_after(state_.bidder(), shown));
    }
    view_.scoreboard.show_melds();
    co_await wait_for_own_pass();

    if (const auto reason = state_.reason_to_surrender()) {
        state_.trickpoints = 0;
        // The surrender is sent before its display, and the hand is ended only after that display
        // has finished.
        game_.tricks.Send_End_Trick(EarlyEnd::surrender);
        co_await surrender(view_, *reason);
        co_await game_.hands.end_hand();
    } else {
        co_await game_.barriers.Wait_For_Trick();
    }
}

Routine MeldRound::lay_down(LocalSeat seat) {
    count_meld(state_, seat);
    if (seat == LocalSeat::user) {
        // The reply says whether this is the day's best hand.
        start(Send_Melds());
        // The report runs as a separate routine, and this loop checks every tenth of a second
        // whether it is done.
        while (!state_.melds_sent) {
            co_await wait(0.1s);
        }
    } else if (state_.plays_for_robot(seat)) {
        Send_Bot_Melds(seat);
    }

    view_.directions.userDirections.set_text({});
    const bool is_best_hand = seat == LocalSeat::user && state_.TBH;
    if (is_best_hand) {
        fill_best_hand();
    }
    co_await display_meld_cards(view_, seat, is_best_hand ? &BestHand : nullptr);
}

Errand MeldRound::meld_report(LocalSeat seat) const {
    const PlayerMeldClass& meld = state_.melds[seat];
    return carrying(game_.requests.from(seat == LocalSeat::user ? state_.user_id : state_.user_ids[seat])
                        .add("meldcards", Common::Card_List_CSV(meld.meldcards))
                        .add("meldpoints", meld.points));
}

Routine MeldRound::Send_Melds() {
    const Errand errand = meld_report(LocalSeat::user);
    if (const std::optional<Reply> reply = co_await game_.requests.send(request::melds, errand)) {
        state_.TBH = Common::get_xml_bool(reply->text, "bh");
        log(u"TBH "_s + flag_text(state_.TBH));
        // Set last, because lay_down reads TBH as soon as it sees this flag.
        state_.melds_sent = true;
    }
}

void MeldRound::Send_Bot_Melds(LocalSeat seat) const {
    game_.requests.report(request::melds, meld_report(seat));
}

void MeldRound::fill_best_hand() {
    const PlayerMeldClass& meld = state_.melds[LocalSeat::user];
    play(Sound::Congrats);
    // The cards are sorted before the panel takes its spread from them.
    sort_meld_cards(state_, LocalSeat::user);
    picture_of(BHAvatar).show_picture(view_.seats.picture(LocalSeat::user));
    BHText.set_text(u"Today's Best Hand...%1 points!"_s.arg(meld.points));
    BHCards.set("cards", view_.meld_panel.spread_of(LocalSeat::user));
    BestHand.set_size(best_hand_size(meld.meldcards.size()));
}

Routine MeldRound::wait_for_own_pass() {
    // Only the user's team has to wait, and only while its pass is still unconfirmed.
    if (team_of(state_.bidder()) != Team::user || state_.cards_passed) {
        co_return;
    }
    note(u"waiting for cards_passed\n"_s);
    view_.directions.userDirections.set_text(u"waiting for network..."_s);
    while (!state_.cards_passed) {
        co_await wait(0.25s);
    }
}

} // namespace meldhaven::online
