/*
 * Draws the Jack, Queen and King of each suit from tinted shapes. The livery gives the colours
 * that a suit's three courts share, and the courtier table gives each its hair, token and
 * direction of gaze. The figure is stacked from back to front; the token is a separate call, so
 * the classic face can add it and the portrait can go without.
 */
#include "ui/art/courts.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

// Red suits wear warm colours and black suits cool ones, so a glimpse of the figure tells the colour.
constexpr std::array<Livery, suit_marks.size()> liveries{{
    {0x27406B, 0x6F93BF, 0xE4E8EA},
    {0xB9262B, 0x2F4F6F, 0xF9E4D6},
    {0xCB4B27, 0x7E2433, 0xFAEBC8},
    {0x1F5C45, 0x39384A, 0xE3EAD6},
}};

struct Courtier {
    QRgb hair;
    const char* token;
    bool looks_right = false;
};

constexpr QRgb silver = 0xE6E3DE;
constexpr QRgb raven = 0x4A4052;
constexpr QRgb golden = 0xE9B858;
constexpr QRgb chestnut = 0x94582F;
constexpr QRgb copper = 0xC9713A;

// Jack, Queen and King of each suit.
constexpr Courtier courtiers[suit_marks.size()][3]{
    {{chestnut, "halberd"}, {raven, "lily", true}, {silver, "sword"}},
    {{golden, "pennant"}, {golden, "rose"}, {chestnut, "sceptre", true}},
    {{raven, "horn"}, {copper, "mirror", true}, {silver, "axe", true}},
    {{copper, "arrow"}, {chestnut, "tulip"}, {golden, "mace"}},
};

const Courtier& courtier_of(SuitMark suit, RankMark rank) {
    // Taking Jack away turns the court ranks into columns 0 to 2: the King of Hearts is
    // courtiers[1][2]. The rank must be a court, since a Nine would give -1 and a Ten 3, both
    // outside the row.
    return courtiers[static_cast<int>(suit)][static_cast<int>(rank) - static_cast<int>(RankMark::Jack)];
}

} // namespace

const Livery& livery_of(SuitMark suit) {
    return liveries[static_cast<size_t>(suit)];
}

void draw_court_figure(QPainter& painter, SuitMark suit, RankMark rank) {
    const Livery& livery = livery_of(suit);
    const Courtier& courtier = courtier_of(suit, rank);
    // Shapes are named by rank and part, such as "King-hair"; the suit changes only the tint.
    const auto layer = [&](QStringView part, QRgb tint) {
        draw(painter, {"courts", u"%1-%2"_s.arg(name_of(rank), part), tint});
    };
    layer(u"hair", courtier.hair);
    layer(u"gown", livery.gown);
    layer(u"mantle", livery.mantle);
    painter.save();
    // Only the face and hat turn; the hair, gown and mantle already drawn stay put. Each x becomes
    // 2 - x, and passing true adds this to the caller's transform instead of replacing it.
    if (courtier.looks_right)
        painter.setTransform(QTransform(-1, 0, 0, 1, 2, 0), true); // about the neck, at x = 1
    // Takes the hair colour as its tint, so whatever the face shape tints matches the hair layer
    // behind it.
    layer(u"face", courtier.hair);
    layer(u"hat", livery.mantle);
    painter.restore();
}

void draw_court_token(QPainter& painter, SuitMark suit, RankMark rank) {
    draw(painter, {"courts", QString::fromLatin1(courtier_of(suit, rank).token), livery_of(suit).mantle});
}

} // namespace meldhaven::art
