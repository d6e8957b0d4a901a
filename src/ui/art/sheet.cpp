/*
 * Cuts an SVG file into the source text of its top-level elements and puts small documents
 * together from them. The constructor reads the file once and records which element holds each id.
 * document_of() then follows the "#" references from one id to the next and joins the elements it
 * reached between the file's own opening tag and a closing one.
 */
#include "ui/art/sheet.h"

#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

// The name after each "#". Colours are among them, and do no harm, being nobody's id.
QStringList references_in(const QString& element) {
    QStringList names;
    // The text before the first "#" is dropped. From href="#a" and url(#b) come "a" and "b".
    for (const QStringView rest : QStringView(element).split(u'#').sliced(1)) {
        const auto* end = std::ranges::find_if(rest, [](QChar next) { return next == u'"' || next == u')'; });
        names.append(QStringView(rest.begin(), end).toString());
    }
    return names;
}

} // namespace

Sheet::Sheet(const char* name) {
    QFile source(u":/art/%1.svg"_s.arg(QLatin1StringView(name)));
    // A file that can't be opened counts as empty, which leaves a sheet without shapes.
    const QString file = source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
    QXmlStreamReader xml(file);
    xml.readNextStartElement();
    opening_tag_ = file.left(xml.characterOffset());
    read_elements(xml, file, false);
}

void Sheet::read_elements(QXmlStreamReader& xml, const QString& file, bool in_defs) {
    while (xml.readNextStartElement()) {
        if (xml.name() == "defs"_L1) {
            read_elements(xml, file, true);
            continue;
        }
        // The reader stands just past the start tag, so the nearest "<" before it opens this
        // element.
        const qsizetype start = file.lastIndexOf(u'<', xml.characterOffset() - 1);
        // Walks to the matching end tag. An id nested inside points to the whole top-level
        // element, so its surroundings are kept with it.
        for (int depth = 0; !xml.atEnd(); xml.readNext()) {
            if (xml.isEndElement() && --depth == 0)
                break;
            if (!xml.isStartElement())
                continue;
            ++depth;
            if (const QString id = xml.attributes().value("id"_L1).toString(); !id.isEmpty()) {
                element_with_id_.insert(id, elements_.size());
                if (!in_defs)
                    shape_ids_.append(id);
            }
        }
        const QString element = file.mid(start, xml.characterOffset() - start);
        // Each building block gets its own <defs>, so it can be copied alone without being
        // painted.
        elements_.append(in_defs ? u"<defs>%1</defs>"_s.arg(element) : element);
    }
}

void Sheet::collect(const QString& id, std::set<qsizetype>& needed) const {
    const auto found = element_with_id_.constFind(id);
    // Stopping at an element already collected also ends circular references.
    if (found == element_with_id_.cend() || !needed.insert(*found).second)
        return;
    for (const QString& name : references_in(elements_[*found]))
        collect(name, needed);
}

QString Sheet::document_of(const QString& id) const {
    std::set<qsizetype> needed;
    collect(id, needed);
    QString document = opening_tag_;
    // The set is sorted by index, so elements keep the file's painting order: 2 comes before 5
    // even when 5 refers to 2.
    for (const qsizetype element : needed)
        document += elements_[element];
    return document + "</svg>"_L1;
}

} // namespace meldhaven::art
