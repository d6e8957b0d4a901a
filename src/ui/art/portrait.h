// A portrait is a recipe: layers of shapes from the sheets in svg/portrait, each layer in one tint.
#pragma once

#include <QRgb>

namespace meldhaven::art {

struct PortraitLayer {
    QRgb tint = 0;
    // Ids with blanks between, lowest first. A shape named "<id>-behind" goes behind the whole figure.
    const char* shapes = "";
};

struct Portrait {
    QRgb ground;
    PortraitLayer clothes;
    PortraitLayer face;
    PortraitLayer hair;
    PortraitLayer accessories;
    int tilt = 0; // of the head, in degrees clockwise
};

} // namespace meldhaven::art
