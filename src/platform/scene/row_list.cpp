/*
 * Brings the rows to a wanted state with narrow signals: surplus rows are cut from the end,
 * differing ones announced singly, missing ones appended.
 */
#include "platform/scene/row_list.h"

namespace meldhaven {

void RowList::Model::replace(const Rows& wanted) {
    if (wanted.size() < rows.size()) {
        beginRemoveRows({}, static_cast<int>(wanted.size()), rowCount({}) - 1);
        rows.resize(wanted.size());
        endRemoveRows();
    }
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row] != wanted[row]) {
            rows[row] = wanted[row];
            Q_EMIT dataChanged(index(row), index(row));
        }
    }
    append(wanted.mid(rows.size()));
}

void RowList::Model::append(const Rows& more) {
    // beginInsertRows needs at least one row, and replace often passes none.
    if (!more.isEmpty()) {
        beginInsertRows({}, rowCount({}), static_cast<int>(rows.size() + more.size()) - 1);
        rows += more;
        endInsertRows();
    }
}

} // namespace meldhaven
