// The text form of an offline game, as it is kept under `saved_game_key`: one tagged value a line.
#pragma once

#include "foundation/records.h"
#include "foundation/saved_game_key.h"
#include "table/table_state.h"

namespace meldhaven {

struct SavedGame {
    Phase game_state = Phase::dealt;
    /// The user's name is not saved.
    PerSeat<QString> names;
    std::optional<LocalSeat> high_bidder;
    int current_bid = 0;
    LocalSeat turn = LocalSeat::user;
    Trump trump;
    std::optional<LocalSeat> trick_starter;
    PerSeat<int> meld_points;
    PerTeam<int> trick_points;
    PerTeam<int> scores;
    Hands hands;
    Cards cardsinplay;
    /// Of each entry the seat, the text, the cards and the trump are saved.
    std::vector<GameLogClass> gamelog;

    /// Who has bid in the hand under way. The format has no place for it, so it is read from the log.
    PerSeat<bool> placed_bids() const;
};

QString write_saved_game(const SavedGame& game);
/// Nothing when the text holds no game yet, only the characters. Throws ParseError for a game that cannot be
/// played with this deck.
std::optional<SavedGame> read_saved_game(const QString& text, bool double_deck);

/// The three characters' lines alone, which start a new game.
QString write_game_start(const PerSeat<QString>& names);
/// The three characters' names, whatever state the rest of the text is in.
PerSeat<QString> read_characters(const QString& text);

/// The name without the characters that separate the saved log's tags, entries and lines.
QString fit_for_saving(QString name);

} // namespace meldhaven
