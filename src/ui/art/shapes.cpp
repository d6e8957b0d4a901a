#include "ui/art/shapes.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <map>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

QByteArray read_sheet(const char* sheet) {
    QFile file(u":/art/%1.svg"_s.arg(QLatin1StringView(sheet)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt fixes colours while it parses, so a sheet is parsed once for each tint.
QSvgRenderer& renderer_of(const Shape& shape) {
    static std::map<std::pair<std::string, QRgb>, QSvgRenderer> parsed;
    const auto [entry, is_new] = parsed.try_emplace({shape.sheet, shape.tint});
    if (is_new)
        entry->second.load(
            read_sheet(shape.sheet).replace("currentColor", QColor(shape.tint).name().toLatin1()));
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
    QStringList ids;
    QXmlStreamReader xml(read_sheet(sheet));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == "defs"_L1)
            xml.skipCurrentElement();
        else if (xml.attributes().hasAttribute("id"_L1))
            ids.append(xml.attributes().value("id"_L1).toString());
    }
    return ids;
}

} // namespace meldhaven::art
