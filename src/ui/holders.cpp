/*
 * Builds the tables that turn a stored or received index into a picture name. Each table is made
 * at its first use and lives until the program ends, so the references handed out stay valid.
 */
#include "ui/holders.h"

#include "ui/art/art.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// A count of 3 with the prefix "table/" gives "table/0" to "table/2". The count must be at least
// 1, because SpriteHolder falls back to entry 0.
SpriteHolder numbered(const QString& prefix, int count) {
    SpriteHolder table;
    for (int index = 0; index < count; ++index) {
        table.Sprites.append(prefix + QString::number(index));
    }
    return table;
}

} // namespace

const SpriteHolder& avatar_sprites() {
    static const SpriteHolder table = numbered(u"avatar/"_s, art::avatar_count);
    return table;
}

const SpriteHolder& character_sprites() {
    static const SpriteHolder table = numbered(u"character/"_s, art::character_count);
    return table;
}

const SpriteHolder& robot_sprites() {
    static const SpriteHolder table = [] {
        SpriteHolder robots;
        for (const int avatar_id : art::robot_avatars) {
            // Robots reuse the avatars' pictures; an id that the avatar table lacks gives picture
            // 0.
            robots.Sprites.append(avatar_sprites()[avatar_id]);
        }
        return robots;
    }();
    return table;
}

const SpriteHolder& background_sprites() {
    static const SpriteHolder table = numbered(u"table/"_s, art::background_count);
    return table;
}

const SpriteHolder& back_sprites() {
    static const SpriteHolder table = numbered(u"card/back/"_s, art::back_count);
    return table;
}

} // namespace meldhaven
