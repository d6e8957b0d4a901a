/*
 * Keeps the preferences in a JSON file and remembers what that file holds, so that a save without
 * changes writes nothing. `load` fills this memory and `save` compares against it.
 */
#include "platform/desktop/preference_file.h"

#include "platform/device.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr QFile::Permissions owner_only = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

PreferenceFile::PreferenceFile(const QString& folder, Device& device)
    : folder_(folder), path_(QDir(folder).filePath(u"preferences.json"_s)), device_(device) {}

QVariantMap PreferenceFile::load() {
    QFile file(path_);
    if (folder_.isEmpty() || !file.exists()) {
        return {};
    }
    // A file that cannot be opened is parsed as empty text, which is no object, so it is treated
    // as damaged.
    const QJsonDocument document = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : "");
    file.setPermissions(owner_only);
    if (!document.isObject()) {
        const QString aside = path_ + u".damaged"_s;
        // QFile does not rename onto an existing file, so an earlier damaged copy has to go first;
        // only the latest is kept.
        QFile::remove(aside);
        file.rename(aside);
        device_.log(u"The preferences are damaged and start afresh; the old file is %1"_s.arg(aside));
    }
    return on_disk_ = document.object().toVariantMap();
}

void PreferenceFile::save(const QVariantMap& values) {
    if (folder_.isEmpty() || values == on_disk_) {
        return;
    }
    if (const QString trouble = write(QJsonDocument::fromVariant(values).toJson()); trouble.isEmpty()) {
        // Set only after success, so that values that failed to be written are tried again at the
        // next save.
        on_disk_ = values;
    } else {
        device_.log(u"The preferences cannot be saved in %1: %2"_s.arg(folder_, trouble));
    }
}

QString PreferenceFile::write(const QByteArray& bytes) const {
    if (!QFileInfo::exists(folder_) && QDir().mkpath(folder_)) {
        // A folder needs the execute bit to be entered. One that existed before keeps its
        // permissions.
        QFile::setPermissions(folder_, owner_only | QFile::ExeOwner);
    }
    // Unbuffered, because a commit overlooks a full disk when it only meets it while flushing.
    QSaveFile file(path_);
    // The order matters: access is narrowed before the first byte is written. The bytes go to a
    // temporary file that replaces the old one only in `commit`, so a failure at any step leaves
    // the old file as it was.
    const bool written = file.open(QFile::WriteOnly | QFile::Unbuffered) && file.setPermissions(owner_only) &&
                         file.write(bytes) == bytes.size() && file.commit();
    return written ? QString() : file.errorString();
}

} // namespace meldhaven
