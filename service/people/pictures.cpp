/*
 * Takes uploaded JPEG pictures, stores them and finds them again by avatar id or file name. An
 * upload passes a check of size and structure and names its sender by a user or a device. Built-in
 * avatars and uploaded pictures share one range of numbers, and the lower part needs no row in the
 * table.
 */
#include "service/people/pictures.h"

#include "service/call.h"
#include "service/people/players.h"
#include "service/service.h"

#include <QtEndian>

namespace meldhaven::service {
namespace {

constexpr int last_built_in_avatar = 98;
constexpr int device_id_length = 12;

/// Walks the segments in front of the image data, without decoding any.
bool is_jpeg(const QByteArray& bytes) {
    constexpr quint16 baseline_frame = 0xffc0;
    constexpr quint16 progressive_frame = 0xffc2;
    constexpr quint16 start_of_scan = 0xffda;
    if (!bytes.startsWith("\xff\xd8") || !bytes.endsWith("\xff\xd9"))
        return false;

    const auto word_at = [&](qsizetype at) { return qFromBigEndian<quint16>(bytes.data() + at); };
    bool has_frame = false;
    // The length that follows a marker counts its own two bytes but not the marker's. A segment at
    // 2 with length 16 therefore ends at 20. Even a length of 0 moves on by two, so the loop ends.
    for (qsizetype at = 2; at + 4 <= bytes.size() && bytes[at] == '\xff'; at += 2 + word_at(at + 2)) {
        const quint16 marker = word_at(at);
        // The image data begins here, and a frame header must have come before it.
        if (marker == start_of_scan)
            return has_frame;
        has_frame = has_frame || (marker >= baseline_frame && marker <= progressive_frame);
    }
    return false;
}

/// Null for somebody who is not logged in, and names a device.
SqlValue uploader(Call& call) {
    const auto& form = call.request.form;
    // A user id that is not a number becomes 0 before the look-up.
    if (const auto user = form.find(u"user_id"_s); user != form.end())
        return known_person(call.db, Common::parse_int(user->second).value_or(0)).user_id;
    const auto device = form.find(u"device_id"_s);
    require(device != form.end() && device->second.size() == device_id_length);
    return nullptr;
}

/// The upload is not signed, so it must not change anybody's avatar.
QString image_upload(Call& call) {
    const QByteArray& jpeg = call.request.file;
    require(jpeg.size() <= max_picture_bytes && is_jpeg(jpeg));
    const int id = call.db.number("INSERT INTO pictures (user_id, jpeg) VALUES (?, ?) RETURNING id",
                                  {uploader(call), jpeg});
    return Payload().add("avatar_id", id).text();
}

constexpr Endpoint endpoints[] = {
    {.name = "image_upload.php", .answer = image_upload, .is_signed = false},
};

} // namespace

bool is_avatar(Database& db, int avatar_id) {
    return avatar_id <= last_built_in_avatar || db.exists("SELECT 1 FROM pictures WHERE id = ?", {avatar_id});
}

std::optional<QByteArray> find_picture(Database& db, const QByteArray& file_name) {
    const int id = file_name.split('.').first().toInt();
    // Writing the number out again accepts one spelling per picture: 120.jpg passes, while
    // 0120.jpg and abc.jpg, which parses as 0, do not.
    if (file_name != QByteArray::number(id) + ".jpg")
        return std::nullopt;
    const auto row = db.row("SELECT jpeg FROM pictures WHERE id = ?", {id});
    return row ? std::optional(row->bytes(0)) : std::nullopt;
}

Endpoints picture_endpoints() {
    return endpoints;
}

} // namespace meldhaven::service
