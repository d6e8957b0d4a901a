/*
 * Holds a widget's text, font size and value, signals only real changes to QML, and passes the
 * widget's action on to the stage.
 */
#include "platform/scene/widget.h"

#include "platform/scene/stage.h"

namespace meldhaven {

void Widget::set_text(const QString& text) {
    if (std::exchange(text_, text) != text) {
        Q_EMIT textChanged();
    }
}

void Widget::set_font_size(double size) {
    if (std::exchange(font_size_, size) != size) {
        Q_EMIT fontSizeChanged();
    }
}

void Widget::set_value(const QVariant& value) {
    if (value_ != value) {
        // Stored before the handler runs, so a handler that reads the widget, or is given its
        // value, gets the new one.
        fill(value);
        trigger();
    }
}

void Widget::fill(const QVariant& value) {
    if (std::exchange(value_, value) != value) {
        Q_EMIT valueChanged();
    }
}

void Widget::trigger() {
    if (!handler_.isEmpty() && stage()) {
        stage()->call_handler(handler_, argument_.isValid() ? argument_ : value_);
    }
}

} // namespace meldhaven
