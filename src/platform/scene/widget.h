// The side of a text or a control that its controller sees. How it looks is declared in QML.
#pragma once

#include "platform/scene/scene_object.h"

namespace meldhaven {

class Widget : public meldhaven::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY textChanged)
    Q_PROPERTY(double fontSize READ font_size WRITE set_font_size NOTIFY fontSizeChanged)
    Q_PROPERTY(QVariant value READ value WRITE fill NOTIFY valueChanged)
    /// The controller's handler that the widget calls. It is also the name of a widget that has none.
    Q_PROPERTY(QString handler MEMBER handler_ NOTIFY bindingChanged)
    /// What the handler is given. A control without one gives its value.
    Q_PROPERTY(QVariant argument MEMBER argument_ NOTIFY bindingChanged)
    /// The text is a password: it is masked on screen and for the test driver.
    Q_PROPERTY(bool secret MEMBER secret_ NOTIFY bindingChanged)

public:
    using SceneObject::SceneObject;

    QString name() const override { return objectName().isEmpty() ? handler_ : objectName(); }
    const QString& handler() const { return handler_; }
    bool secret() const { return secret_; }

    QString text() const override { return text_; }
    void set_text(const QString& text);
    void set_number(int number) { set_text(QString::number(number)); }

    double font_size() const { return font_size_; }
    void set_font_size(double size);

    /// A toggle's state, a slider's fraction, the index of a choice.
    QVariant value() const { return value_; }
    /// Runs the handler when the value changes, as a tap does.
    Q_INVOKABLE void set_value(const QVariant& value);
    /// Shows a stored value without running the handler.
    void fill(const QVariant& value);

    /// Runs the handler, if there is one.
    Q_INVOKABLE void trigger();

Q_SIGNALS:
    void textChanged();
    void fontSizeChanged();
    void valueChanged();
    void bindingChanged();

private:
    QString text_;
    double font_size_ = 22;
    QVariant value_;
    QString handler_;
    QVariant argument_;
    bool secret_ = false;
};

} // namespace meldhaven
