// The card faces. Both styles keep rank and suit inside the corner that shows in a fanned hand: the left 90
// and the top 157 of the card's 250 by 350 units.
#include "ui/art/art.h"
#include "ui/art/catalogue.h"
#include "ui/art/courts.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

// Centres and heights of the rank and the pip below it, in card units. The large pip, 65 high
// about 124, ends at 156.5, just within the 157 that a fanned hand shows.
struct IndexLayout {
    qreal x;
    qreal rank_y;
    qreal rank_height;
    qreal pip_y;
    qreal pip_height;
};

constexpr IndexLayout classic_index{38, 46, 60, 111, 53};
constexpr IndexLayout large_index{48, 49, 75, 124, 65};

void draw_index(QPainter& painter, SuitMark suit, RankMark rank, const IndexLayout& index) {
    draw_rank(painter, suit, rank, {index.x, index.rank_y}, index.rank_height);
    draw_pip(painter, suit, {index.x, index.pip_y}, index.pip_height);
}

// Draws the same thing for each end of the card.
void both_ways_up(QPainter& painter, const std::function<void()>& draw_upper_half) {
    // The first pass runs without a save, so the callback must leave the painter as it found it;
    // whatever it leaves behind shifts the second pass.
    draw_upper_half();
    painter.save();
    // Moving to the bottom right corner and turning half round sends each point to its opposite: a
    // mark at (38, 46) appears again at (212, 304).
    painter.translate(card_size.width(), card_size.height());
    painter.rotate(180);
    draw_upper_half();
    painter.restore();
}

// Each half holds four pips, and a Ten gets a fifth between its rows, which makes ten. A Nine has
// four in each half and one in the middle, drawn once outside both_ways_up() because a second copy
// would land on the first upside down.
void draw_number_pips(QPainter& painter, SuitMark suit, RankMark rank) {
    constexpr qreal height = 44;
    constexpr std::array<QPointF, 4> columns{{{93, 50}, {157, 50}, {93, 134}, {157, 134}}};
    constexpr QPointF between_rows(125, 92);
    both_ways_up(painter, [&] {
        for (const QPointF& centre : columns)
            draw_pip(painter, suit, centre, height);
        if (rank == RankMark::Ten)
            draw_pip(painter, suit, between_rows, height);
    });
    if (rank == RankMark::Nine)
        draw_pip(painter, suit, card_centre, height);
}

// A large pip with the house ornament cut into it.
void draw_ace_pip(QPainter& painter, SuitMark suit, QPointF centre, qreal height) {
    // The rosette sits a little above the middle of a heart: 2.6 units on a pip 130 high. Both the
    // lift and the rosette's scale follow the height, so the ace keeps its proportions in either
    // style.
    const qreal lift = suit == SuitMark::Hearts ? 0.02 : 0;
    draw_pip(painter, suit, centre, height);
    place(painter, {"ornament", u"rosette"_s, palette::brass_light}, centre - QPointF(0, height * lift),
          height / 240);
}

void draw_classic_ace(QPainter& painter, SuitMark suit) {
    both_ways_up(painter, [&] { place(painter, {"ornament", u"crest"_s, 0xC49C48}, {125, 100}, 1); });
    draw_ace_pip(painter, suit, card_centre, 130);
}

// The frame lies beneath both halves, and the belt and rosette go on last, over the two figures.
// In the upper half the figure stands at x = 138, so its turned twin stands at 112.
void draw_classic_court(QPainter& painter, SuitMark suit, RankMark rank) {
    constexpr qreal figure_x = 138;
    const Livery& livery = livery_of(suit);
    draw(painter, {"card", u"court-frame"_s, livery.ground});
    both_ways_up(painter, [&] {
        painter.translate(figure_x, 0);
        draw_court_figure(painter, suit, rank);
        draw_court_token(painter, suit, rank);
        // Undone by hand because both_ways_up() does not restore the painter after its first pass.
        // Without this the lower figure would land 138 units too far right.
        painter.translate(-figure_x, 0);
    });
    draw(painter, {"card", u"court-belt"_s, livery.mantle});
    place(painter, {"ornament", u"rosette"_s, palette::brass_light}, card_centre, 0.26);
}

void draw_classic(QPainter& painter, SuitMark suit, RankMark rank) {
    if (is_court(rank))
        draw_classic_court(painter, suit, rank);
    else if (rank == RankMark::Ace)
        draw_classic_ace(painter, suit);
    else
        draw_number_pips(painter, suit, rank);
    // The index is drawn last so that no part of the picture covers it.
    both_ways_up(painter, [&] { draw_index(painter, suit, rank, classic_index); });
}

// Head and shoulders in an arched window.
void draw_portrait(QPainter& painter, SuitMark suit, RankMark rank) {
    constexpr QRectF area(94, 78, 142, 258);
    constexpr qreal figure_scale = 1.42;
    constexpr qreal figure_height = 172;
    // Starts at the bottom right. The arc's box is a 142-unit square at the top of the area, so
    // arcTo first adds the straight right side up to y = 149, then sweeps over to the left side at
    // the same height.
    QPainterPath arch(area.bottomRight());
    arch.arcTo({area.topLeft(), QSizeF(area.width(), area.width())}, 0, 180);
    arch.lineTo(area.bottomLeft());
    arch.closeSubpath();

    painter.fillPath(arch, QColor(livery_of(suit).ground));
    painter.save();
    painter.setClipPath(arch);
    // The scaled figure is 172 * 1.42 = 244.24 units high, so its origin goes to 336 - 244.24 =
    // 91.76, and the figure's y = 172 meets the bottom of the window.
    painter.translate(area.center().x() - 2, area.bottom() - figure_height * figure_scale);
    painter.scale(figure_scale, figure_scale);
    draw_court_figure(painter, suit, rank);
    painter.restore();
    // Stroked after the restore, since the clip would cut away the outer half of the 4-unit line.
    painter.strokePath(arch, QPen(QColor(palette::brass).darker(115), 4));
}

// Drawn one way up only: the index stands in the top left corner alone, and the freed space goes
// to one large picture.
void draw_large_index(QPainter& painter, SuitMark suit, RankMark rank) {
    constexpr QPointF pip_centre(162, 254);
    constexpr qreal pip_height = 148;
    if (is_court(rank))
        draw_portrait(painter, suit, rank);
    else if (rank == RankMark::Ace)
        draw_ace_pip(painter, suit, pip_centre, pip_height);
    else
        draw_pip(painter, suit, pip_centre, pip_height);
    draw_index(painter, suit, rank, large_index);
}

// Indexed by the style number that appears in the picture names, so the order here is part of
// those names.
constexpr std::array<void (*)(QPainter&, SuitMark, RankMark), face_style_count> styles{draw_classic,
                                                                                       draw_large_index};

// A shadow rather than a loss of colour: red and black must still be told apart.
void grey_out(QPainter& painter) {
    // SourceAtop keeps the alpha already there, so the shadow falls only where the card has been
    // painted and the transparent surroundings stay clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF({}, card_size), palette::translucent(0x0C1412, 0.33F));
}

void add_face(Catalogue& catalogue, int style, SuitMark suit, RankMark rank) {
    // Both painters capture by value, because the catalogue calls them long after this function
    // has returned. The grey one holds its own copy of the plain one, so the two cannot drift
    // apart.
    const auto face = [=](QPainter& painter) {
        draw(painter, {"card", u"paper"_s});
        styles[style](painter, suit, rank);
    };
    const auto greyed = [=](QPainter& painter) {
        face(painter);
        grey_out(painter);
    };
    // Style 1 with the Ten of Hearts gives "1/Hearts/4"; the rank goes in as its enum value.
    const QString card = u"%1/%2/%3"_s.arg(style).arg(name_of(suit)).arg(static_cast<int>(rank));
    catalogue.append({u"card/face/"_s + card, card_size, face});
    catalogue.append({u"card/grey/"_s + card, card_size, greyed});
}

} // namespace

// Two styles of 24 cards, each plain and grey, make 96 pictures, and the outline is one more.
void add_card_faces(Catalogue& catalogue) {
    for (int style = 0; style < face_style_count; ++style) {
        for (const SuitMark suit : suit_marks) {
            for (const RankMark rank : rank_marks)
                add_face(catalogue, style, suit, rank);
        }
    }
    catalogue.append({u"card/outline"_s, card_size, [](QPainter& painter) {
                          draw(painter, {"card", u"outline"_s});
                      }});
}

} // namespace meldhaven::art
