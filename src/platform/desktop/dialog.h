// A QML file shown above the scene, standing in for something that a phone's system would show.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace meldhaven {

class Stage;

/// Where dialogs appear, and the address of the folder that holds their QML files. The app fills it in.
struct DialogHost {
    Stage* stage = nullptr;
    QString folder;
};

class Dialog final : public QObject {
    Q_OBJECT

public:
    /// Gets the text of the root's `answered` signal, or an empty one for the back key.
    using Listener = std::function<void(const QString&)>;

    /// Without a listener it only tells something, and leaves the back key to the scene.
    Dialog(const DialogHost& host, QString file, Listener listener = {})
        : host_(host), file_(std::move(file)), listener_(std::move(listener)) {}

    /// Loads the file unless it is open already, and gives its root.
    QQuickItem& open();
    void close();

private:
    Q_SLOT void answer(const QString& text) { listener_(text); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    const DialogHost& host_;
    const QString file_;
    const Listener listener_;
    QPointer<QQuickItem> root_;
};

} // namespace meldhaven
