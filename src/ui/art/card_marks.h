// The suits and ranks as they are printed.
#pragma once

#include "ui/art/shapes.h"

#include <array>

namespace meldhaven::art {

// The values index the name tables below and the livery and courtier tables of the court cards, so
// a new order must be made in all of them.
enum class SuitMark { Spades, Hearts, Diamonds, Clubs };
// Jack, Queen and King must stay adjacent, as the courtier table is indexed by distance from Jack.
// The values also end up in card picture names.
enum class RankMark { Nine, Jack, Queen, King, Ten, Ace };

inline constexpr std::array suit_marks{SuitMark::Spades, SuitMark::Hearts, SuitMark::Diamonds,
                                       SuitMark::Clubs};
inline constexpr std::array rank_marks{RankMark::Nine, RankMark::Jack, RankMark::Queen,
                                       RankMark::King, RankMark::Ten,  RankMark::Ace};

// The result serves both as part of the card picture names and as the name of the pip's shape.
inline QString name_of(SuitMark suit) {
    constexpr std::array names{"Spades", "Hearts", "Diamonds", "Clubs"};
    return QString::fromLatin1(names[static_cast<size_t>(suit)]);
}

inline QString name_of(RankMark rank) {
    constexpr std::array names{"Nine", "Jack", "Queen", "King", "Ten", "Ace"};
    return QString::fromLatin1(names[static_cast<size_t>(rank)]);
}

constexpr QRgb ink_of(SuitMark suit) {
    return suit == SuitMark::Hearts || suit == SuitMark::Diamonds ? palette::card_red : palette::ink;
}

constexpr bool is_court(RankMark rank) {
    return rank == RankMark::Jack || rank == RankMark::Queen || rank == RankMark::King;
}

// The scale takes the shape as 100 units high, so a height of 44 draws it at 0.44.
inline void draw_pip(QPainter& painter, SuitMark suit, QPointF centre, qreal height, qreal degrees = 0) {
    place(painter, {"marks", name_of(suit), ink_of(suit)}, centre, height / 100, degrees);
}

// Ranks are taken as 60 units high: 60 draws them at full size, 75 at 1.25.
inline void draw_rank(QPainter& painter, SuitMark suit, RankMark rank, QPointF centre, qreal height) {
    place(painter, {"marks", name_of(rank), ink_of(suit)}, centre, height / 60);
}

} // namespace meldhaven::art
