// A list whose rows are copies of a template. The controller gives each row's values; the template, declared
// in QML, reads them as `row.<key>`. Only the rows in view exist as objects, so long lists cost nothing.
#pragma once

#include "platform/scene/scene_object.h"

#include <QAbstractListModel>

namespace meldhaven {

using Row = QVariantMap;
using Rows = QList<Row>;

class RowList : public meldhaven::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* model READ model CONSTANT)

public:
    using SceneObject::SceneObject;

    QObject* model() { return &model_; }
    const Rows& rows() const { return model_.rows; }

    /// Rows that stay as they are keep their objects, and the list keeps its scroll position.
    void set_rows(const Rows& rows) { model_.replace(rows); }
    void append(const Row& row) { model_.append({row}); }

    void scroll_to_top() { Q_EMIT topWanted(); }
    void scroll_to_bottom() { Q_EMIT bottomWanted(); }

Q_SIGNALS:
    void topWanted();
    void bottomWanted();

private:
    struct Model : QAbstractListModel {
        int rowCount(const QModelIndex&) const override { return static_cast<int>(rows.size()); }
        QVariant data(const QModelIndex& index, int) const override { return rows.value(index.row()); }
        QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

        void replace(const Rows& wanted);
        void append(const Rows& more);

        Rows rows;
    };

    Model model_;
};

} // namespace meldhaven
