/*
 * Pairs card faces with places as a list of maps, the form in which QML receives them.
 */
#include "table/view/card_spread.h"

#include "table/view/card_layout.h"
#include "ui/looks.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

QVariantList card_spread(const Cards& cards, const std::vector<QPointF>& places, const Looks& looks) {
    QVariantList spread;
    // The shorter list sets the length, so spare places are harmless too.
    for (std::size_t index = 0; index < std::min(cards.size(), places.size()); ++index) {
        spread.append(QVariantMap{{u"face"_s, looks.face_picture(cards[index])}, {u"at"_s, places[index]}});
    }
    return spread;
}

QVariantList log_card_spread(const Cards& cards, const Looks& looks) {
    return card_spread(cards, sort_log_cards(static_cast<int>(cards.size())), looks);
}

// Must agree with the log's strips: the eleventh card starts a second line, which needs the extra
// height.
int height_of_row_with(const Cards& cards) {
    return cards.size() <= 10 ? 75 : 110;
}

} // namespace meldhaven
