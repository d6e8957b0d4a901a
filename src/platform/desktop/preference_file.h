// Where the preferences last: one JSON file that only its owner can read, since it holds the session key.
#pragma once

#include <QVariantMap>

namespace meldhaven {

class Device;

/// Trouble with the file is logged and never stops the game.
class PreferenceFile {
public:
    /// Without a folder nothing is read or written.
    PreferenceFile(const QString& folder, Device& device);

    /// Empty when the file is missing or damaged. A damaged one is set aside.
    QVariantMap load();
    /// Whenever the program is killed, the file holds either the old values or the new ones.
    void save(const QVariantMap& values);

private:
    /// Gives the reason when it fails.
    QString write(const QByteArray& bytes) const;

    const QString folder_;
    const QString path_;
    Device& device_;
    QVariantMap on_disk_;
};

} // namespace meldhaven
