// Small records that let a panel or a button remember the item that a tap on it acts on. A list row needs
// none: its buttons hand the handler the row's id or text as their argument.
#pragma once

#include "foundation/card.h"

#include <QStringList>

namespace meldhaven {

/// A user, table, game or message id, or a seat's number.
struct IDHolder {
    int ID = 0;
};

/// A seat's meld cards, kept for the meld detail.
struct CardListHolder {
    meldhaven::Cards Cards;
    Trump trump;
};

/// A table of picture names.
struct SpriteHolder {
    QStringList Sprites;

    /// Picture 0 for an index that the table lacks, which only a damaged store or reply can hold.
    const QString& operator[](int index) const { return Sprites[holds(index) ? index : 0]; }
    bool holds(int index) const { return index >= 0 && index < Sprites.size(); }
};

/// The built-in avatars by id; 0 is the default picture.
const SpriteHolder& avatar_sprites();
/// The computer characters, in the order of their table.
const SpriteHolder& character_sprites();
/// The robots, by user id less one.
const SpriteHolder& robot_sprites();
const SpriteHolder& background_sprites();
const SpriteHolder& back_sprites();

} // namespace meldhaven
