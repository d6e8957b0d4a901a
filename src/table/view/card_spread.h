// The values that a CardSpread.qml shows: small faces at given places.
#pragma once

#include "foundation/card.h"

#include <QPointF>
#include <QVariantList>

namespace meldhaven {

struct Looks;

/// Cards beyond the last place are left out.
QVariantList card_spread(const Cards& cards, const std::vector<QPointF>& places, const Looks& looks);
/// As the rows of the log and of the meld detail show them.
QVariantList log_card_spread(const Cards& cards, const Looks& looks);
int height_of_row_with(const Cards& cards);

} // namespace meldhaven
