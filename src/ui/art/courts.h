// The twelve court figures, each from the crown to the waist, in the units of svg/courts.svg.
#pragma once

#include "ui/art/card_marks.h"

namespace meldhaven::art {

struct Livery {
    QRgb mantle;
    QRgb gown;
    QRgb ground; // the pale tint behind the figure
};

const Livery& livery_of(SuitMark suit);

void draw_court_figure(QPainter& painter, SuitMark suit, RankMark rank);

// The figure's raised hand, with its sword, flower or the like.
void draw_court_token(QPainter& painter, SuitMark suit, RankMark rank);

} // namespace meldhaven::art
