// One of the SVG files in svg/, cut into its top-level elements, so that a shape can be parsed without the
// rest.
#pragma once

#include <QHash>
#include <QStringList>

#include <set>

class QXmlStreamReader;

namespace meldhaven::art {

class Sheet {
public:
    // The file's name without ".svg".
    explicit Sheet(const char* name);

    // In the file's order, without the building blocks in its <defs>.
    const QStringList& shape_ids() const { return shape_ids_; }
    // An SVG document that holds the shape and whatever it refers to.
    QString document_of(const QString& id) const;

private:
    void read_elements(QXmlStreamReader& xml, const QString& file, bool in_defs);
    void collect(const QString& id, std::set<qsizetype>& needed) const;

    QString opening_tag_;
    QStringList elements_;
    QHash<QString, qsizetype> element_with_id_;
    QStringList shape_ids_;
};

} // namespace meldhaven::art
