#include "ui/art/shapes.h"

#include "ui/art/sheet.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

// The sheets are read once and shared by every thread.
std::mutex sheets_in_use;

const Sheet& sheet_named(const char* name) {
    const std::scoped_lock lock(sheets_in_use);
    static std::map<std::string, Sheet> sheets;
    return sheets.try_emplace(name, name).first->second;
}

// Qt fixes colours while it parses, so a shape is parsed once for each tint. A parsed shape changes while it
// is drawn, so each thread that paints keeps its own.
QSvgRenderer& renderer_of(const Shape& shape) {
    thread_local std::map<std::tuple<std::string, QString, QRgb>, QSvgRenderer> parsed;
    const auto [entry, is_new] = parsed.try_emplace({shape.sheet, shape.id, shape.tint});
    if (is_new) {
        QString document = sheet_named(shape.sheet).document_of(shape.id);
        entry->second.load(document.replace("currentColor"_L1, QColor(shape.tint).name()).toUtf8());
    }
    return entry->second;
}

} // namespace

void draw(QPainter& painter, const Shape& shape) {
    QSvgRenderer& renderer = renderer_of(shape);
    if (!renderer.elementExists(shape.id))
        qWarning("The sheet %s has no shape %s", shape.sheet, qPrintable(shape.id));
    renderer.render(&painter, shape.id, renderer.boundsOnElement(shape.id));
}

void place(QPainter& painter, const Shape& shape, QPointF origin, qreal scale, qreal degrees) {
    painter.save();
    painter.translate(origin);
    painter.rotate(degrees);
    painter.scale(scale, scale);
    draw(painter, shape);
    painter.restore();
}

QStringList shape_ids(const char* sheet) {
    return sheet_named(sheet).shape_ids();
}

} // namespace meldhaven::art
