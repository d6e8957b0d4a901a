#include "ui/art/shapes.h"

#include "ui/art/sheet.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

// The sheets are read once and shared by every thread, and so are the parsed shapes.
std::mutex sheets_in_use;

const Sheet& sheet_named(const char* name) {
    static std::map<std::string, Sheet> sheets;
    return sheets.try_emplace(name, name).first->second;
}

using ShapeKey = std::tuple<std::string, QString, QRgb>;

// Qt fixes colours while it parses, so a shape is parsed once for each tint. A parsed shape changes while it
// is drawn, so a thread borrows one for the drawing, and one more is parsed only when they are all in use.
std::map<ShapeKey, std::vector<std::unique_ptr<QSvgRenderer>>>& idle_renderers() {
    static std::map<ShapeKey, std::vector<std::unique_ptr<QSvgRenderer>>> idle;
    return idle;
}

std::unique_ptr<QSvgRenderer> borrow_renderer(const Shape& shape) {
    QString document;
    {
        const std::scoped_lock lock(sheets_in_use);
        if (auto& idle = idle_renderers()[{shape.sheet, shape.id, shape.tint}]; !idle.empty()) {
            std::unique_ptr<QSvgRenderer> renderer = std::move(idle.back());
            idle.pop_back();
            return renderer;
        }
        document = sheet_named(shape.sheet).document_of(shape.id);
    }
    auto renderer = std::make_unique<QSvgRenderer>(
        document.replace("currentColor"_L1, QColor(shape.tint).name()).toUtf8());
    // Any thread may use it next.
    renderer->moveToThread(nullptr);
    return renderer;
}

void give_back(const Shape& shape, std::unique_ptr<QSvgRenderer> renderer) {
    const std::scoped_lock lock(sheets_in_use);
    idle_renderers()[{shape.sheet, shape.id, shape.tint}].push_back(std::move(renderer));
}

} // namespace

void draw(QPainter& painter, const Shape& shape) {
    std::unique_ptr<QSvgRenderer> renderer = borrow_renderer(shape);
    if (!renderer->elementExists(shape.id))
        qWarning("The sheet %s has no shape %s", shape.sheet, qPrintable(shape.id));
    renderer->render(&painter, shape.id, renderer->boundsOnElement(shape.id));
    give_back(shape, std::move(renderer));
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
    const std::scoped_lock lock(sheets_in_use);
    return sheet_named(sheet).shape_ids();
}

} // namespace meldhaven::art
