/*
 * Puts a QML file over the stage and turns its answer, or a cancel key, into a call of the
 * listener.
 */
#include "platform/desktop/dialog.h"

#include "platform/scene/stage.h"

namespace meldhaven {

QQuickItem& Dialog::open() {
    if (!root_) {
        root_ = &dynamic_cast<QQuickItem&>(*host_.stage->create_overlay(host_.folder + file_));
        if (listener_) {
            connect(root_, SIGNAL(answered(QString)), this, SLOT(answer(QString)));
            host_.stage->installEventFilter(this);
        }
    }
    return *root_;
}

void Dialog::close() {
    // The pointer is cleared first, so that an `open` straight after loads a new root while the
    // old one awaits deletion.
    if (QQuickItem* root = std::exchange(root_, nullptr)) {
        host_.stage->removeEventFilter(this);
        // One of its own buttons may be calling.
        root->setVisible(false);
        root->deleteLater();
    }
}

bool Dialog::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
        answer({});
    }
    // Other keys stop here too, so the scene underneath does not react to them while an answer is
    // awaited.
    return true;
}

} // namespace meldhaven
