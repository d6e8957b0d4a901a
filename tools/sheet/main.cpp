// meldhaven-sheet: lays the game's pictures out on one sheet, for whoever is drawing them.
#include "ui/art/art.h"
#include "ui/art/palette.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

using namespace meldhaven;

namespace {

constexpr int sheet_width = 1600;
constexpr int default_cell = 120;
constexpr int gap = 8;
constexpr int caption_height = 14;

struct Cell {
    QString name;
    QRect area;
};

// Fills rows from the left with pictures that are all `height` high.
QList<Cell> lay_out(const QString& prefix, int height) {
    QList<Cell> cells;
    // The top left corner of the next picture; the sheet keeps one gap free at its edges.
    QPoint corner(gap, gap);
    for (const QString& name : art::names()) {
        if (!name.startsWith(prefix))
            continue;
        const QSizeF natural = art::natural_size(name);
        // A picture without a natural size is given a 9 by 16 shape, so at a height of 120 it
        // becomes 68 wide.
        const QSizeF shape = natural.isEmpty() ? QSizeF(9, 16) : natural;
        // The width is limited too, so that a picture fits on a row of its own: one of 20 to 1 at
        // height 120 would be 2400 wide and shrinks to 1584 by 79.
        const QSize size = shape.scaled(sheet_width - 2 * gap, height, Qt::KeepAspectRatio).toSize();
        // Rows advance by the full height, not by the picture's own: 142 pixels for a height of
        // 120.
        if (corner.x() + size.width() + gap > sheet_width)
            corner = {gap, corner.y() + height + caption_height + gap};
        cells.append({name, {corner, size}});
        corner.rx() += size.width() + gap;
    }
    return cells;
}

QImage paint_sheet(const QList<Cell>& cells, qsizetype prefix_length) {
    // Needs at least one cell, which main checks first. A picture that was shrunk to the sheet's
    // width has its row to itself, so the last cell's bottom is also the bottom of the last row.
    QImage sheet(sheet_width, cells.last().area.bottom() + caption_height + gap, QImage::Format_RGB32);
    sheet.fill(QColor(art::palette::felt).darker(130));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(caption_height - 3);
    painter.setFont(font);
    painter.setPen(QColor(art::palette::cream));
    for (const auto& [name, area] : cells) {
        painter.drawImage(area.topLeft(), art::paint(name, area.size()));
        const QRect caption(area.bottomLeft(), QSize(area.width(), caption_height));
        painter.drawText(caption, Qt::AlignCenter, name.mid(prefix_length));
    }
    return sheet;
}

int fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is made, since that is when Qt loads its
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // Left out, this is empty, and every name starts with an empty prefix, so all pictures are
    // drawn.
    const QString prefix = arguments.value(2);
    // Text that is not a number becomes 0 and ends in the usage message.
    const int cell = arguments.size() > 3 ? arguments[3].toInt() : default_cell;
    if (arguments.size() < 2 || cell <= 0)
        return fail("usage: meldhaven-sheet FILE [name prefix] [cell height]");

    const QList<Cell> cells = lay_out(prefix, cell);
    if (cells.isEmpty())
        return fail("No picture's name starts like that.");
    return paint_sheet(cells, prefix.size()).save(arguments[1]) ? 0 : fail("The sheet could not be saved.");
}
