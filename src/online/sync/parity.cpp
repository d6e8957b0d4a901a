/*
 * Condenses this client's cards into a digest for the service and replaces them with the service's
 * own when a sync is requested. check_parity stores the digest in my_parity, where the barrier
 * checks pick it up, and reports it. Request_Sync loads hands, melds, points and turn into the
 * shared state, redraws the table and reports anew. Meanwhile `syncing` holds the event poll and
 * `updating_parity` the barriers that compare parities.
 */
#include "online/sync/parity.h"

#include "foundation/card_list.h"
#include "foundation/points.h"
#include "online/online_game.h"
#include "platform/settings.h"

namespace meldhaven::online {

QString parity_text(const OnlineState& state) {
    QString text = Common::Card_List_CSV(state.Deck);
    // For a user on the third server seat, the first hand written is the partner's, as the first
    // and third seats are a team.
    for (const ServerSeat seat : all_server_seats) {
        text += Common::Card_List_CSV(state.hands[state.get_local_position(seat)]);
    }
    return text;
}

Pending<Reply> Parity::check_parity() {
    // The lists themselves are cleaned, not copies, so a card entered twice affects neither the
    // digest nor later play.
    state_.Deck = Common::removeDuplicates(state_.Deck);
    for (Cards& hand : state_.hands) {
        hand = Common::removeDuplicates(hand);
    }
    state_.my_parity =
        Common::velks_encode(parity_text(state_), Common::signature_length, platform().settings.salt);
    return Send_Parity();
}

Pending<Reply> Parity::Send_Parity() const {
    return game_.requests.send_once(
        request::parity,
        game_.requests.briefly_from_user().add("p", state_.my_parity).add("b", state_.im_bot_master));
}

Routine Parity::Request_Sync() {
    log(u"Requesting sync"_s);
    // Both flags go up before the first wait, so no poll or parity check starts while the cards
    // are being replaced.
    state_.updating_parity = true;
    state_.syncing = true;
    const Errand errand = carrying(game_.requests.from_user());
    const std::optional<Reply> reply = co_await game_.requests.send(request::sync, errand);
    if (!reply) {
        co_return;
    }
    handle_sync(*reply);
    // The poll may resume as soon as the cards are in place; the barriers wait for the report as
    // well.
    state_.syncing = false;
    // No barrier is asked until the service has had its chance to hear the new parity.
    co_await check_parity();
    state_.updating_parity = false;
}

void Parity::handle_sync(const Reply& reply) {
    note(u"handle_sync...\n"_s);
    log(u"Syncing..."_s);
    // Cleared first because each seat adds its share to its team: partners with 3 and 4 make 7.
    state_.team_trick_points.fill(0);
    for (const LocalSeat seat : all_seats) {
        const QString number = QString::number(seat_number(state_.get_server_position(seat)));
        const auto cards = [&](const QString& tag) {
            return Common::Card_List_From_CSV(reply.data(tag + number), state_.deck_in_use());
        };
        state_.hands[seat] = cards(u"hand"_s);
        state_.melds[seat] = {cards(u"melds"_s), read_points(reply.text, u"meld_points"_s + number)};
        state_.team_trick_points[team_of(seat)] += read_points(reply.text, u"trick_points"_s + number);
    }
    // Runs after the hands are loaded. A card played here but still held according to the service
    // is back in a hand, so it must not count as played too.
    std::erase_if(state_.played_cards,
                  [held = state_.held_cards()](CardValue card) { return contains(held, card); });
    state_.turn_id = reply.number("turn_id");
    state_.turn = seat_in(reply.text, "turn");

    view_.cards.show_only_hands();
    view_.scoreboard.show_trick_points();
    view_.scoreboard.show_melds();
    view_.size_objects();
}

} // namespace meldhaven::online
