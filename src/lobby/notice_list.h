// A list together with the text that stands in for its rows (EmptyNotice.qml).
#pragma once

#include "platform/scene/row_list.h"
#include "platform/scene/widget.h"

namespace meldhaven {

struct NoticeList {
    RowList& list;
    Widget& notice;

    void show_rows(const Rows& rows, const QString& when_empty) const {
        list.set_rows(rows);
        notice.set_text(when_empty);
        notice.set_shown(rows.isEmpty());
    }

    void show_notice(const QString& text) const { show_rows({}, text); }
};

} // namespace meldhaven
