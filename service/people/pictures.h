// Uploaded avatar pictures. They are kept in the store under a number, so no name ever becomes a path.
#pragma once

#include "service/store/database.h"

namespace meldhaven::service {

/// One of the app's own pictures, or an uploaded one.
bool is_avatar(Database& db, int avatar_id);
/// For a name such as "100.jpg".
std::optional<QByteArray> find_picture(Database& db, const QByteArray& file_name);

} // namespace meldhaven::service
