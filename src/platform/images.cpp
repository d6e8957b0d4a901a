#include "platform/images.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace meldhaven {
namespace {

constexpr int avatar_side = 300;
constexpr int largest_download_side = 4096;
constexpr int jpeg_quality = 75;

/// An opaque copy on white: JPEG has no transparency, and would show what is see-through as black.
QImage GetTextureCopy(const QImage& source) {
    QImage copy(source.size(), QImage::Format_RGB32);
    copy.fill(Qt::white);
    QPainter(&copy).drawImage(copy.rect(), source);
    return copy;
}

} // namespace

QImage decode_picture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Only photograph formats: an SVG from the network could refer to local files.
    if (reader.format() != "jpeg" && reader.format() != "png") {
        return {};
    }
    const QSize size = reader.size();
    if (size.width() > largest_download_side || size.height() > largest_download_side) {
        return {};
    }
    return reader.read();
}

QByteArray encode_jpeg(const QImage& picture) {
    QBuffer buffer;
    GetTextureCopy(picture).save(&buffer, "JPEG", jpeg_quality);
    return buffer.data();
}

QImage Common::TexToTex2(const QImage& tex) {
    return tex.scaled(avatar_side, avatar_side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGBA8888);
}

QImage Common::CreateSprite(const QImage& texture, const QRect& rect) {
    return texture.copy(rect);
}

} // namespace meldhaven
