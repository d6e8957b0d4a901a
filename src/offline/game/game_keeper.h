// Saves the offline game at each phase, and takes the last phase back.
#pragma once

#include "offline/game/offline_state.h"
#include "offline/game/saved_game.h"
#include "table/table_view.h"

namespace meldhaven {

class GameKeeper : public Component {
public:
    GameKeeper(Scene& scene, OfflineState& state, const GameLog& log);

    /// The text last saved, or found when the scene started.
    const QString& text() const { return game_string; }

    void save_game(Phase game_state);
    /// Shows the undo button if there is something to take back and the player wants it offered.
    void offer_undo();
    void forget_undo();
    /// Deletes the saved game and saves the store.
    void reset_saved_game();

private:
    void undo_click();
    void store(const QString& text);

    OfflineState& state_;
    const GameLog& log_;
    SceneObject& undoButton = find("undoButton");
    QString game_string = prefs().get_string(saved_game_key);
    /// The record before `game_string`.
    QString undo_data;
};

} // namespace meldhaven
