/*
 * Builds reply text by wrapping content in tags, marking list records and turning a player into a
 * Payload that callers can extend.
 */
#include "service/wire/records.h"

namespace meldhaven::service {

QString section(const char* tag, const QString& content) {
    // Both places are filled in one pass, so a "%1" inside the content stays as it is.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1StringView(tag), content);
}

QString list_item(const QString& record) {
    return u'|' + record;
}

Payload player_record(const PlayerClass& player) {
    return Payload()
        .add("u", player.user_id)
        .add("d", player.display_name)
        .add("a", player.avatar_id)
        .add("r", player.rating)
        .add("w", player.wins)
        .add("l", player.losses)
        .add("f", player.abandoned);
}

} // namespace meldhaven::service
