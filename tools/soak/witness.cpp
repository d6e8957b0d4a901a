#include "soak/witness.h"

#include "foundation/card_list.h"
#include "online/online_game.h"
#include "table/steps/deal_steps.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

using online::OnlineGame;
using online::OnlineState;

/// Each card is either held or played, and is on the screen unless its trick has been taken.
QString misplaced_card(const OnlineGame& table) {
    const OnlineState& state = table.state;
    const Cards held = state.held_cards();
    for (const CardValue card : state.deck_in_use()) {
        const auto places = std::ranges::count(held, card) + std::ranges::count(state.played_cards, card);
        const bool in_sight = contains(held, card) || contains(state.trickcards, card);
        if (places != 1 || table.view.cards[card].shown() != in_sight) {
            return u"card %1 is in %2 places and %3"_s.arg(card.id).arg(places).arg(
                table.view.cards[card].shown() ? u"shown" : u"hidden");
        }
    }
    return {};
}

/// Whose line each one of the game log is, since the last deal. The texts differ: a client learns of a
/// replacement, and of the new name, at a moment of its own.
QString logged_seats(const OnlineGame& table) {
    // A row names whoever played the seat then: the one who sat down, or the robot that took over.
    const auto seat_of = [&](int user_id) {
        for (const LocalSeat seat : all_seats) {
            if (table.state.user_ids[seat] == user_id || table.state.Players[seat].user_id == user_id) {
                return QString::number(seat_number(table.state.get_server_position(seat)));
            }
        }
        return u"?"_s;
    };
    QString seats;
    for (const GameLogClass& entry : table.view.game_log.entries()) {
        if (entry.log_text.endsWith(deal_log_suffix)) {
            seats.clear();
        }
        if (entry.log_type == LogType::game_event) {
            seats += seat_of(entry.user_id);
        }
    }
    return seats;
}

QString describe_hand(const OnlineState& state) {
    QString text = u"seat %1 bid %2 in %3"_s.arg(seat_number(state.get_server_position(state.bidder())))
                       .arg(state.current_bid)
                       .arg(suit_name(state.trump));
    for (const Team team : {state.team1(), other_team(state.team1())}) {
        const TeamPoints points = state.points_of(team);
        text += u", meld %1 tricks %2 score %3"_s.arg(points.meld).arg(points.tricks).arg(state.scores[team]);
    }
    return text + u", played "_s + Common::Card_List_CSV(state.played_cards);
}

} // namespace

void Witness::look_at(const OnlineGame& table) {
    const OnlineState& state = table.state;
    if (state.move_awaited && std::exchange(checked_turn_, state.turn_number) != state.turn_number &&
        fault_.isEmpty()) {
        fault_ = misplaced_card(table);
    }
    if (state.hand_ended && !hand_recorded_) {
        record_ += describe_hand(state) + u", logged "_s + logged_seats(table);
        if (!state.held_cards().empty() || !state.trickcards.empty()) {
            fault_ = u"cards are left after the hand"_s;
        }
    }
    hand_recorded_ = state.hand_ended;
    if (const auto winners = table.end.winners(); winners && !std::exchange(game_recorded_, true)) {
        record_ += *winners == state.team1() ? u"team 1 won"_s : u"team 2 won"_s;
    }
}

} // namespace meldhaven
