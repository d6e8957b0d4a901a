/*
 * Keeps two texts of the game, the latest record and the one before it, and writes the latest to
 * the store. save_game shifts the latest into the undo place and stores a new one, and undo_click
 * stores the older one again and reloads the table scene, which reads it from there.
 */
#include "offline/game/game_keeper.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

GameKeeper::GameKeeper(Scene& scene, OfflineState& state, const GameLog& log)
    : Component(scene), state_(state), log_(log) {
    bind("undo_click", [this] { undo_click(); });
}

void GameKeeper::save_game(Phase game_state) {
    state_.state = game_state;
    SavedGame game{.game_state = game_state,
                   .names = state_.names,
                   .high_bidder = state_.high_bidder,
                   .current_bid = state_.current_bid,
                   .turn = state_.turn,
                   .trump = state_.trump,
                   .trick_starter = state_.trick_starter,
                   .trick_points = state_.team_trick_points,
                   .scores = state_.scores,
                   .hands = state_.hands,
                   .cardsinplay = state_.cardsinplay,
                   .gamelog = log_.entries()};
    // Only the points of the melds are kept in the record, not the rest of the meld data.
    for (const LocalSeat seat : all_seats) {
        game.meld_points[seat] = state_.melds[seat].points;
    }
    // Must run before store, which overwrites game_string. After the saves for dealt and
    // auction_won, undo_data holds the dealt record, so an undo returns to the start of the
    // auction.
    undo_data = game_string;
    store(write_saved_game(game));
}

void GameKeeper::offer_undo() {
    if (!undo_data.isEmpty() && state_.undoOn) {
        undoButton.show();
    }
}

void GameKeeper::forget_undo() {
    undoButton.hide();
    undo_data.clear();
}

void GameKeeper::reset_saved_game() {
    // Clears the stored record only; the texts in memory stay until forget_undo or another save.
    prefs().remove(saved_game_key);
    prefs().save();
}

void GameKeeper::undo_click() {
    if (undo_data.isEmpty()) {
        return;
    }
    // A step that is due before the table reloads would save over the record just put back.
    scene().routines.stop_all();
    store(undo_data);
    load_scene(u"Table"_s);
}

void GameKeeper::store(const QString& text) {
    game_string = text;
    prefs().set_string(saved_game_key, text);
    prefs().save();
}

} // namespace meldhaven
