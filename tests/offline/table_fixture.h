// The offline table under test, and a player who knows only what the screen shows.
#pragma once

#include "offline/game/maingame.h"
#include "platform/scene/stage.h"
#include "rules/deal.h"
#include "support/testing.h"
#include "ui/rule_settings.h"

namespace meldhaven {

// Base for tests that put the table into a known state and then act through taps. The usual order
// is to build a game with game_at, change its fields, hand it to resume, and then tap or call
// play_until.
struct OfflineTableTest : AppTest {
    OfflineTableTest() {
        // characters is declared last but already has its value here, as members are initialised
        // before the constructor's body runs.
        set_defaults(app.prefs);
        app.prefs.set_string(saved_game_key, write_game_start(characters));
    }

    // Valid only while the Table scene is open: the cast to a reference throws std::bad_cast for
    // another kind of controller.
    const OfflineState& table() const { return dynamic_cast<maingame&>(*app.stage().controller()).state(); }
    QString stored() const { return app.saved.value(saved_game_key).toString(); }
    SavedGame stored_game() const { return read_saved_game(stored(), table().rules.double_deck).value(); }

    /// A game at the given phase, with an unshuffled deck dealt by the right opponent.
    SavedGame game_at(Phase phase, LocalSeat bidder = LocalSeat::user, bool double_deck = false) {
        // The deck is stored as a setting on each call, so a call without the argument goes back
        // to a single deck.
        app.prefs.set_int("doubleDeck", double_deck);
        return {.game_state = phase,
                .names = characters,
                .high_bidder = bidder,
                .current_bid = 25,
                .turn = LocalSeat::opponent2,
                .trump = phase >= Phase::melds ? Trump(Suit::Hearts) : Trump(),
                .trick_starter = bidder,
                .hands = deal_hands(deck(double_deck), LocalSeat::opponent2, double_deck),
                .cardsinplay = deck(double_deck)};
    }

    /// The last trick of a hand, which the user leads and wins with the Ace of trump.
    SavedGame last_trick(LocalSeat bidder, PerTeam<int> scores) {
        SavedGame game = game_at(Phase::tricks, bidder);
        const Cards& cards = deck(false);
        game.hands = {{{{cards[22]}, {cards[0]}, {cards[1]}, {cards[2]}}}};
        game.trick_starter = LocalSeat::user;
        game.trick_points = {{12, 11}};
        // Ten for each seat makes 20 for each team.
        game.meld_points.fill(10);
        game.scores = scores;
        return game;
    }

    void resume(const SavedGame& game) {
        // The table takes up the stored game on opening, so settings a test needs are written
        // before this call too.
        app.prefs.set_string(saved_game_key, write_saved_game(game));
        app.prefs.save();
        app.open("Table");
    }

    /// The user's cards on screen, from the top left.
    QList<Card*> hand_on_screen() {
        QList<Card*> cards;
        for (QQuickItem* item : app.object("PlayerHandArea").childItems()) {
            if (auto* card = qobject_cast<Card*>(item); card && card->shown()) {
                cards.append(card);
            }
        }
        return cards;
    }

    void tap_any_card(bool (*wanted)(const Card*)) {
        QList<Card*> cards = hand_on_screen();
        // At least one card must match, as the index is drawn below the number left.
        cards.removeIf(std::not_fn(wanted));
        app.tap(*cards.at(world.random.range(0, static_cast<int>(cards.size()))));
    }

    /// Answers whatever the table asks for, or lets a moment pass.
    void play_on() {
        const SceneObject& scene = *app.stage().scene()->root;
        const QString directions = scene.find("userDirections").text();
        if (table().waiting) {
            app.tap(directions.isEmpty() ? "dismiss" : "SC_Meld");
        } else if (directions == "Your Bid..." && app.shown("BidWidget")) {
            app.tap(world.random.range(0, 4) == 0 ? "Bid_Button" : "Player_Pass");
        } else if (directions == "Choose Trump Suit" && app.shown("TrumpWidget")) {
            app.tap(suit_name(all_suits[world.random.range(0, 4)]));
        } else if (directions.startsWith("Select 4")) {
            // One card a call, so four calls make up the pass; leaving out highlighted cards keeps
            // a pick from being undone.
            tap_any_card([](const Card* card) { return !card->highlighted(); });
        } else if (directions == "Click on pass cards") {
            app.tap("PassCardsButton");
        } else if (directions == "Click on card to play" && table().canDiscard) {
            tap_any_card([](const Card* card) { return card->isenabled(); });
        }
        app.wait(0.3s);
    }

    void play_until(const std::function<bool()>& done) {
        constexpr int patience = 200'000;
        // done is asked before each move, so a condition that already holds costs none. At 0.3
        // seconds a move, the limit stands for at least 60,000 seconds of waiting.
        for (int moves = 0; !done(); ++moves) {
            if (moves == patience) {
                throw std::runtime_error("the table is stuck");
            }
            play_on();
        }
    }

    void play_to_the_end() {
        play_until([this] { return table().state == Phase::game_over; });
    }

    const PerSeat<QString> characters{{"", "Quenby", "Wrenna", "Fenrick"}};
};

} // namespace meldhaven
