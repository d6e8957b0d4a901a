// The offline win and loss counts, kept as one text with a line such as "<Daxon_Wins>3</Daxon_Wins>" for
// each.
#pragma once

#include <QString>

namespace meldhaven {

/// The preference that holds the text.
inline constexpr const char* game_stats_key = "game_stats";
/// The user's name in the text, whatever they call themselves.
inline constexpr QLatin1StringView user_stats_name{"Player"};

/// A count that is missing or unreadable is 0.
int read_wins(const QString& stats, const QString& name);
int read_losses(const QString& stats, const QString& name);

/// The text with one more win or loss for the name. Every other line stays as it is.
[[nodiscard]] QString save_win(const QString& stats, const QString& winner);
[[nodiscard]] QString save_losses(const QString& stats, const QString& loser);

} // namespace meldhaven
