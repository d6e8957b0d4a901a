/*
 * Paints any picture by name onto a fresh transparent image. The list of pictures is gathered on
 * first use, each family appending its own entries, and is only read from then on. paint() and
 * natural_size() search it for an exact name, and paint() then scales from the picture's own units
 * to the requested pixels.
 */
#include "ui/art/art.h"

#include "ui/art/catalogue.h"

#include <QPainter>

#include <algorithm>

namespace meldhaven::art {
namespace {

const Catalogue& catalogue() {
    // C++ runs this initialiser once even when several threads arrive together, and paint() may be
    // called from any thread.
    static const Catalogue pictures = [] {
        Catalogue all;
        for (const auto add : {add_brand, add_fittings, add_backgrounds, add_card_backs, add_card_faces,
                               add_portraits, add_icons})
            add(all);
        return all;
    }();
    return pictures;
}

const Picture* find_picture(const QString& name) {
    const auto found = std::ranges::find(catalogue(), name, &Picture::name);
    return found == catalogue().end() ? nullptr : &*found;
}

} // namespace

QImage paint(const QString& name, QSize pixels) {
    const Picture* picture = find_picture(name);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (!picture || image.isNull())
        return {};
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    // The axes scale separately: a 250 by 350 card painted at 500 by 350 comes out twice as wide.
    // Pictures without a size skip this and draw in pixels.
    if (!picture->size.isEmpty())
        painter.scale(pixels.width() / picture->size.width(), pixels.height() / picture->size.height());
    picture->draw(painter);
    painter.end();
    return image;
}

QSizeF natural_size(const QString& name) {
    const Picture* picture = find_picture(name);
    return picture ? picture->size : QSizeF();
}

QStringList names() {
    QStringList all;
    for (const Picture& picture : catalogue())
        all.append(picture.name);
    return all;
}

} // namespace meldhaven::art
