// The game's own marks. The emblem shows the two suits of the pinochle meld, spades and diamonds.
#include "ui/art/card_marks.h"
#include "ui/art/catalogue.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

constexpr QSizeF emblem_size(200, 200);
constexpr QPointF emblem_centre(100, 100);
constexpr QSizeF logo_size(660, 220);
constexpr QSizeF divider_size(240, 20);

// The pip is drawn inside the card's turned frame, so pip_x moves it along the card's own width
// and it leans with the card.
void draw_fanned_card(QPainter& painter, SuitMark suit, QPointF centre, qreal degrees, qreal pip_x) {
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    draw(painter, {"emblem", u"card"_s});
    draw_pip(painter, suit, {pip_x, 0}, 48);
    painter.restore();
}

// Draws around the origin, so the caller must first move the painter to the emblem's centre. The
// spade comes second and lies on top where the cards overlap.
void draw_pinochle(QPainter& painter) {
    draw_fanned_card(painter, SuitMark::Diamonds, {-28, 0}, -15, -4);
    draw_fanned_card(painter, SuitMark::Spades, {29, 1}, 14, 0);
}

void draw_emblem(QPainter& painter) {
    painter.save();
    painter.translate(emblem_centre);
    draw(painter, {"emblem", u"seal"_s});
    place(painter, {"ornament", u"crest"_s}, {0, -53}, 0.54);
    place(painter, {"ornament", u"crest"_s}, {0, 55}, 0.52, 180);
    painter.scale(0.92, 0.92);
    draw_pinochle(painter);
    painter.restore();
}

// Leaves the painter moved and scaled, which paint() allows because it ends the painter right
// after the picture is drawn.
void draw_app_icon(QPainter& painter) {
    painter.translate(emblem_centre);
    draw(painter, {"emblem", u"tile"_s});
    painter.scale(1.1, 1.1);
    draw_pinochle(painter);
}

// The text as an outline, as wide as `width` whichever font the system finds, with its baseline at `start`.
QPainterPath lettering(const QString& text, QFont::Weight weight, qreal spacing, QPointF start, qreal width) {
    QFont font(u"Vollkorn"_s);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(200);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    QPainterPath outline;
    // Winding fill keeps glyph contours that overlap solid; the default odd-even rule would leave
    // holes there.
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, 0, font, text);
    const QRectF bounds = outline.boundingRect();
    // An outline without width would make the division below fail. An empty path simply draws
    // nothing.
    if (bounds.isEmpty())
        return {};
    const qreal scale = width / bounds.width();
    // The ink, not the text origin, starts at `start`. An outline 1110 wide with its left edge at
    // 10, fitted to 444, gets scale 0.4 and moves 4 units back to the left. The y needs no such
    // correction, as the text was laid on baseline 0.
    return QTransform(scale, 0, 0, scale, start.x() - bounds.left() * scale, start.y()).map(outline);
}

void draw_logo(QPainter& painter) {
    const QPainterPath word = lettering(u"Meldhaven"_s, QFont::Bold, 100, {208, 122}, 444);
    QLinearGradient brass(word.boundingRect().topLeft(), word.boundingRect().bottomLeft());
    brass.setStops({{0, QColor(0xFFF3CF)}, {0.5, QColor(palette::brass_light)}, {1, QColor(0xC99E48)}});
    // The shadow goes first, 3.5 units lower, so that the brass covers all but its lower edge.
    painter.fillPath(word.translated(0, 3.5), palette::translucent(0x000000, 0.45F));
    painter.fillPath(word, brass);

    // This line runs from 325 to 535, and the flourishes are placed 10 units beyond each end, at
    // 315 and 545. Moving or widening the text means moving them too.
    painter.fillPath(lettering(u"PINOCHLE"_s, QFont::DemiBold, 140, {325, 165}, 210), QColor(palette::cream));
    place(painter, {"ornament", u"flourish"_s}, {545, 156}, 0.88);
    place(painter, {"ornament", u"flourish"_s}, {315, 156}, 0.88, 180);

    painter.translate(4, 15);
    // The 200-unit emblem shrinks to 190 and spans 4 to 194 across, clear of the word that starts
    // at 208, and 15 to 205 down the logo's 220.
    painter.scale(0.95, 0.95);
    draw_emblem(painter);
}

void draw_divider(QPainter& painter) {
    place(painter, {"ornament", u"divider"_s}, QRectF({}, divider_size).center(), 1);
}

} // namespace

void add_brand(Catalogue& catalogue) {
    catalogue.append({u"logo"_s, logo_size, draw_logo});
    catalogue.append({u"emblem"_s, emblem_size, draw_emblem});
    catalogue.append({u"app-icon"_s, emblem_size, draw_app_icon});
    catalogue.append({u"ornament"_s, divider_size, draw_divider});
}

} // namespace meldhaven::art
