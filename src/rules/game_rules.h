// The rule settings that a game is played under.
#pragma once

namespace meldhaven {

/// When a seat that can follow suit must also beat the suit's highest card. The numbers are stored and sent.
enum class ThrowHigher { off = 0, on = 1, when_trump_led = 2 };

/// Who wins when the game ends. The numbers are stored and sent.
enum class WhichWinner { bidding_team = 0, higher_score = 1 };

constexpr ThrowHigher throw_higher_from_number(int number) {
    if (number > 1)
        return ThrowHigher::when_trump_led;
    return number == 1 ? ThrowHigher::on : ThrowHigher::off;
}

constexpr WhichWinner which_winner_from_number(int number) {
    return number == 0 ? WhichWinner::bidding_team : WhichWinner::higher_score;
}

/// The defaults are those of a first run.
struct GameRules {
    bool double_deck = false;
    int points_to_win = 150;
    int min_bid = 20;
    int bid_increment = 1;
    /// A team that takes fewer scores nothing, not even its meld.
    int min_trick_points = 1;
    ThrowHigher must_throw_higher = ThrowHigher::off;
    WhichWinner which_winner = WhichWinner::bidding_team;
    /// The bidding team must hold a marriage in trump.
    bool trump_marriage = false;
    /// Only a team that bid during the hand can end the game.
    bool bidtowinOn = false;

    bool operator==(const GameRules&) const = default;
};

/// The rules after a change of deck, which resets the settings that depend on the deck's size.
constexpr GameRules with_deck(GameRules rules, bool double_deck) {
    rules.double_deck = double_deck;
    rules.points_to_win = double_deck ? 500 : 150;
    rules.min_bid = double_deck ? 35 : 20;
    rules.bid_increment = double_deck ? 5 : 1;
    rules.min_trick_points = double_deck ? 2 : 1;
    rules.trump_marriage = double_deck;
    return rules;
}

} // namespace meldhaven
