#include "lobby/pregame_room/new_game_request.h"

#include "ui/rule_settings.h"

namespace meldhaven {
namespace {

constexpr int double_deck_points_to_win = 300;

GameRules usual_rules(bool double_deck) {
    GameRules rules = with_deck({}, double_deck);
    if (double_deck) {
        rules.points_to_win = double_deck_points_to_win;
    }
    return rules;
}

} // namespace

Payload new_game_payload(const Preferences& prefs, int user_id) {
    const GameRules rules = stored_rules(prefs, usual_rules(stored_rules(prefs).double_deck));
    return Payload()
        .add("version", Common::Get_Version())
        .add("user_id", user_id)
        .add("double_deck", rules.double_deck)
        .add("trump_marriage", rules.trump_marriage)
        .add("bidtowin", rules.bidtowinOn)
        .add("min_trick_points", rules.min_trick_points)
        .add("min_bid", rules.min_bid)
        .add("bid_increment", rules.bid_increment)
        .add("points_to_win", rules.points_to_win)
        .add("which_winner", static_cast<int>(rules.which_winner))
        .add("must_throw_higher", static_cast<int>(rules.must_throw_higher));
}

} // namespace meldhaven
