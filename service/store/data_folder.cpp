/*
 * Makes the data folder and writes new files with access for their owner alone, and throws when
 * either fails.
 */
#include "service/store/data_folder.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace meldhaven::service {
namespace {

// Folders get ExeOwner on top, without which a Unix system would not let even the owner enter
// them.
constexpr QFile::Permissions owner_only = QFile::ReadOwner | QFile::WriteOwner;

void make_private_folder(const QString& folder) {
    // mkpath also succeeds for a folder that exists, so its permissions are set again at each
    // call.
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, owner_only | QFile::ExeOwner))
        throw std::runtime_error("cannot use the folder " + folder.toStdString());
}

} // namespace

QString prepare_data_folder(const QString& folder) {
    // The empty name is passed on, and makes Database open a store in memory.
    if (folder.isEmpty())
        return {};
    const QString name = QStringLiteral("meldhaven.db");
    make_private_folder(folder);
    // SQLite keeps a file's permissions, and gives them to its journal.
    if (!QDir(folder).exists(name))
        write_private_file(folder, name, {});
    return QDir(folder).absoluteFilePath(name);
}

void write_private_file(const QString& folder, const QString& name, const QByteArray& content) {
    make_private_folder(folder);
    QFile file(QDir(folder).filePath(name));
    // NewOnly fails on an existing file, so nothing is overwritten, and the permissions apply from
    // creation. The flush brings out write errors that the destructor could not report.
    if (!file.open(QFile::WriteOnly | QFile::NewOnly, owner_only) || file.write(content) != content.size() ||
        !file.flush())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

} // namespace meldhaven::service
