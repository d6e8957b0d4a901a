// Writes the compound values of replies: sections, lists and player records.
#pragma once

#include "foundation/common.h"
#include "foundation/records.h"

namespace meldhaven::service {

/// A tag around other tags.
QString section(const char* tag, const QString& content);
/// One record of a list, with the mark that parts it from what went before.
QString list_item(const QString& record);
/// The tags that all lists of players share.
Payload player_record(const PlayerClass& player);

} // namespace meldhaven::service
