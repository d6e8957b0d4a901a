// The list of pictures, to which each family of pictures adds its own.
#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace meldhaven::art {

inline constexpr QSizeF card_size(250, 350);
inline constexpr QPointF card_centre(125, 175);

struct Picture {
    QString name;
    // The units that `draw` works in. A picture without a size is drawn in pixels.
    QSizeF size;
    std::function<void(QPainter&)> draw;
};

using Catalogue = QList<Picture>;

void add_backgrounds(Catalogue& catalogue);
void add_brand(Catalogue& catalogue);
void add_card_backs(Catalogue& catalogue);
void add_card_faces(Catalogue& catalogue);
void add_fittings(Catalogue& catalogue);
void add_icons(Catalogue& catalogue);
void add_portraits(Catalogue& catalogue);

} // namespace meldhaven::art
