// The colours that the painting code shares with the SVG sheets, as 0xRRGGBB.
#pragma once

#include <QColor>

namespace meldhaven::art::palette {

inline constexpr QRgb night = 0x10201C;
inline constexpr QRgb felt = 0x1F5C45;
inline constexpr QRgb brass = 0xD9B25F;
inline constexpr QRgb brass_light = 0xF0D695;
inline constexpr QRgb brass_dark = 0x9A7732;
inline constexpr QRgb cream = 0xF7EFDC;
inline constexpr QRgb ink = 0x1E1B18;
inline constexpr QRgb card_red = 0xB9262B;
inline constexpr QRgb wine = 0x8E2F39;
inline constexpr QRgb slate = 0x2F4F6F;
inline constexpr QRgb white = 0xFFFFFF;

inline QColor translucent(QRgb rgb, float opacity) {
    QColor colour(rgb);
    colour.setAlphaF(opacity);
    return colour;
}

} // namespace meldhaven::art::palette
