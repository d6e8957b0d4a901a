// Lays out the cards of a best hand (BestHandCards.qml), the user's own or the best of the day.
#pragma once

#include <QString>

namespace meldhaven {

class Preferences;
class RowList;

/// Shows the cards of `<hand>`, from the deck of the table `<tb_id>`. Throws ParseError when either is
/// unreadable.
void show_best_hand(RowList& panel, const QString& xml, const Preferences& prefs);
/// The local y of a label under that many cards.
double best_hand_label_y(qsizetype card_count);

} // namespace meldhaven
