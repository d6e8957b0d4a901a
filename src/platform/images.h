// Reading, scaling and encoding photographs.
#pragma once

#include <QImage>

namespace meldhaven {

/// Null when the bytes are no picture, or one with more pixels than any avatar needs.
QImage decode_picture(const QByteArray& bytes);
QByteArray encode_jpeg(const QImage& picture);

namespace Common {

/// The picture stretched to the 300 by 300 pixels of an uploaded avatar.
QImage TexToTex2(const QImage& tex);
QImage CreateSprite(const QImage& texture, const QRect& rect);

} // namespace Common
} // namespace meldhaven
