// Folders and files that only their owner may look into. Both functions throw std::runtime_error.
#pragma once

#include <QString>

namespace meldhaven::service {

/// Makes the folder and returns the database's file name in it. Empty for an empty folder name.
QString prepare_data_folder(const QString& folder);

/// Writes a file that did not exist, and makes its folder if need be.
void write_private_file(const QString& folder, const QString& name, const QByteArray& content);

} // namespace meldhaven::service
