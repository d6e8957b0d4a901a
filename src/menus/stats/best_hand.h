// Lays out the cards of a best hand (BestHandCards.qml), the user's own or the best of the day.
#pragma once

#include "foundation/card_list.h"

namespace meldhaven {

class Preferences;
class RowList;
class SceneObject;

/// The cards of `<hand>`, from the deck of the table `<tb_id>`. Throws ParseError when either is unreadable.
Cards read_best_hand(const QString& xml);

/// Today's best hand.
void sort_tbh_cards(RowList& panel, const Cards& cards, const Preferences& prefs);
/// The user's own best hand, which has its points under the cards.
void sort_bh_cards(RowList& panel, SceneObject& MeldPoints, const Cards& cards, const Preferences& prefs);

} // namespace meldhaven
