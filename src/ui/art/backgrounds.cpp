// The table cloths and the card room's wall: a colour under a lamp, a grain and a trace of the ornament.
#include "ui/art/art.h"
#include "ui/art/catalogue.h"
#include "ui/art/shapes.h"

#include <QPainter>

#include <random>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

struct Lighting {
    QRgb lit;
    QRgb middle;
    QRgb shadow;
};

constexpr std::array<Lighting, background_count> cloths{{
    {0x287054, palette::felt, 0x0D2C21}, // green
    {0x2C5A84, 0x21466A, 0x0D1E31},      // blue
    {0x7E2D38, 0x64222C, 0x2B0D13},      // wine
    {0x554074, 0x42315C, 0x1B1329},      // plum
    {0x474E52, 0x353B3F, 0x15181A},      // charcoal
}};
constexpr Lighting wall{0x27473C, 0x172D27, 0x0A1512};

// The lamp's place is a fraction of the picture, so its pool of light takes the picture's shape.
void light(QPainter& painter, const Lighting& lighting, QPointF lamp, qreal reach) {
    QRadialGradient pool(lamp, reach);
    pool.setCoordinateMode(QGradient::ObjectMode);
    pool.setStops({{0, QColor(lighting.lit)}, {0.5, QColor(lighting.middle)}, {1, QColor(lighting.shadow)}});
    painter.fillRect(painter.window(), pool);
}

// Faint light and dark specks. They read as felt, and hide the steps of a dark gradient.
QImage make_grain() {
    constexpr int side = 256;
    constexpr unsigned strongest_dark = 16;
    constexpr unsigned strongest_light = 6;
    std::minstd_rand random; // NOLINT(cert-msc51-cpp): the cloth should look the same every time
    QImage grain(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto lighten = static_cast<int>(random() % strongest_light);
            const auto darken = static_cast<int>(random() % strongest_dark);
            grain.setPixel(x, y, qRgba(lighten, lighten, lighten, lighten + darken));
        }
    }
    return grain;
}

void add_grain(QPainter& painter) {
    static const QImage grain = make_grain();
    painter.fillRect(painter.window(), QBrush(grain));
}

int shorter_side(const QPainter& painter) {
    return std::min(painter.window().width(), painter.window().height());
}

void draw_table(QPainter& painter, const Lighting& cloth) {
    constexpr qreal medallion_width = 0.56; // of the shorter side
    light(painter, cloth, {0.5, 0.46}, 0.78);
    painter.setOpacity(0.075);
    place(painter, {"ornament", u"medallion"_s, 0x000000}, QRectF(painter.window()).center(),
          shorter_side(painter) * medallion_width / 200);
    painter.setOpacity(1);
    add_grain(painter);
}

QBrush wallpaper(int tile_width, qreal centre_x) {
    QImage tile(tile_width, tile_width * 7 / 5, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.scale(tile.width() / 100.0, tile.height() / 140.0);
    painter.setOpacity(0.045);
    draw(painter, {"ornament", u"trellis"_s});
    painter.end();
    QBrush paper(tile);
    paper.setTransform(QTransform::fromTranslate(qRound(centre_x), 0));
    return paper;
}

void draw_backdrop(QPainter& painter) {
    constexpr int tiles_across = 6;
    constexpr int smallest_tile = 8;
    const QRectF area = painter.window();
    light(painter, wall, {0.5, 0.18}, 0.98);
    painter.fillRect(
        area, wallpaper(std::max(smallest_tile, shorter_side(painter) / tiles_across), area.center().x()));
    add_grain(painter);
}

} // namespace

void add_backgrounds(Catalogue& catalogue) {
    for (int number = 0; const Lighting& cloth : cloths)
        catalogue.append(
            {u"table/%1"_s.arg(number++), {}, [cloth](QPainter& painter) { draw_table(painter, cloth); }});
    catalogue.append({u"backdrop"_s, {}, draw_backdrop});
}

} // namespace meldhaven::art
