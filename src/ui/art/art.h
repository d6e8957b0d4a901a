// Every picture in the game, painted by name at any size and without help from the graphics card.
//
//   card/face/<style>/<suit>/<value>  5:7. Style 0 classic, 1 large index; suit Spades, Hearts, Diamonds or
//   card/grey/<style>/<suit>/<value>  Clubs; value 0 Nine, 1 Jack, 2 Queen, 3 King, 4 Ten, 5 Ace
//   card/back/<n>, card/outline       the outline highlights a card when laid on the same rectangle
//   table/<n>, backdrop               backgrounds of any shape, dark enough for cream text
//   avatar/<n>, character/<n>         square, made to be cut round; avatar 0 is the neutral one
//   logo (3:1), emblem, app-icon, ornament (a 12:1 divider)
//   suit/<suit>, suit-chip/<suit>     for light ground and for dark ground
//   ring/gold, ring/blue              hollow: the hole is 86% of the width
//   inner/gray, inner/blue            discs
//   bar/gold, bar/blue                4:1 name plates: ink (#1E1B18) reads on gold, cream (#F7EFDC) on blue
//   glow, dial                        a soft gold light; the turn clock's ring, to be revealed by angle
//   icon/<name>                       white glyphs, to be tinted; svg/icons.svg has the names
#pragma once

#include <QImage>
#include <QSizeF>
#include <QStringList>

#include <array>

namespace meldhaven::art {

inline constexpr int avatar_count = 48;
inline constexpr int character_count = 12;
inline constexpr int back_count = 5;
inline constexpr int background_count = 5;
inline constexpr int face_style_count = 2;
inline constexpr std::array robot_avatars{41, 42, 43};

// The picture stretched to exactly `pixels`, as premultiplied ARGB; null for an unknown name or an empty
// size. Any thread may call it. The logo's lettering needs a QGuiApplication.
QImage paint(const QString& name, QSize pixels);

// The shape the picture was drawn for; empty for a background, which fills any shape, and an unknown name.
QSizeF natural_size(const QString& name);

QStringList names();

} // namespace meldhaven::art
