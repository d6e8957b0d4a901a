#include "platform/scene/pictures.h"

#include "platform/images.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <future>

namespace meldhaven {
namespace {

constexpr qsizetype image_cache_bytes = qsizetype{20} * 1024 * 1024;

} // namespace

struct Pictures::Job {
    QSize pixels;
    std::future<QImage> image;
};

Pictures::Pictures(Artist artist) : artist_(artist), images_(image_cache_bytes) {}

QImage Pictures::paint(const QString& name, QSize pixels) {
    if (const auto photo = photos_.constFind(name); photo != photos_.cend()) {
        return decode_picture(*photo)
            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (const auto job = ahead_.value(name); job && job->pixels == pixels) {
        ahead_.remove(name);
        return job->image.get();
    }
    return artist_.paint(name, pixels);
}

void Pictures::paint_ahead(const QString& name, QSize pixels) {
    if (auto& job = ahead_[name]; !job || job->pixels != pixels) {
        job = std::make_shared<Job>(pixels, std::async(std::launch::async, artist_.paint, name, pixels));
    }
}

void Pictures::add_photo(const QString& name, const QByteArray& encoded) {
    photos_.insert(name, encoded);
    for (const QString& key : images_.keys()) {
        if (key.startsWith(name)) {
            images_.remove(key);
        }
    }
}

void Pictures::forget_photos() {
    photos_.clear();
}

QImage Pictures::cached(const QString& key, const std::function<QImage()>& make) {
    if (const QImage* known = images_.object(key)) {
        return *known;
    }
    QImage image = make();
    images_.insert(key, new QImage(image), image.sizeInBytes() + 1);
    return image;
}

std::shared_ptr<QSGTexture> Pictures::texture(QQuickWindow& window, const QImage& image) {
    if (auto known = textures_.value(image.cacheKey()).lock()) {
        return known;
    }
    textures_.removeIf([](const auto& entry) { return entry.value().expired(); });
    std::shared_ptr<QSGTexture> texture(
        window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    textures_.insert(image.cacheKey(), texture);
    return texture;
}

} // namespace meldhaven
