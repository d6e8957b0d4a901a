// The pictures of one app by name: the game's own art, and photographs fetched or picked during a scene.
#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQuickWindow;
class QSGTexture;

namespace meldhaven {

/// An image that may be painted in any thread, and the key that it is kept under.
struct PaintJob {
    QString key;
    std::function<QImage()> paint;
};

/// Where the game's own pictures come from.
struct Artist {
    /// May be called from any thread.
    QImage (*paint)(const QString& name, QSize pixels);
    /// Empty for a picture that fills any shape.
    QSizeF (*natural_size)(const QString& name);
};

class Pictures {
public:
    explicit Pictures(Artist artist);

    /// Null for an unknown name.
    QImage paint(const QString& name, QSize pixels);
    /// Starts on one of the artist's pictures in another thread, for `paint` to pick up.
    void paint_ahead(const QString& name, QSize pixels);
    /// The job that paints one of the artist's pictures for `paint`, unless it is a photograph or painted
    /// ahead.
    std::optional<PaintJob> artist_job(const QString& name, QSize pixels) const;
    /// Paints these side by side in several threads, and keeps them for `paint` and `cached` until
    /// `forget_fresh`.
    void paint_together(std::vector<PaintJob> jobs);
    void forget_fresh() { fresh_.clear(); }
    QSizeF natural_size(const QString& name) const { return artist_.natural_size(name); }

    /// Keeps an encoded photograph under a name until the scene is left.
    void add_photo(const QString& name, const QByteArray& encoded);
    bool has_photo(const QString& name) const { return photos_.contains(name); }
    void forget_photos();

    /// The image last made for `key`, or else a new one from `make`.
    QImage cached(const QString& key, const std::function<QImage()>& make);
    bool is_cached(const QString& key) const { return images_.contains(key); }
    /// Objects that show the same image share one texture. For the render thread only.
    std::shared_ptr<QSGTexture> texture(QQuickWindow& window, const QImage& image);

private:
    struct Job;

    Artist artist_;
    QHash<QString, std::shared_ptr<Job>> ahead_;
    QHash<QString, QByteArray> photos_;
    QCache<QString, QImage> images_;
    QHash<qint64, std::weak_ptr<QSGTexture>> textures_;
    QHash<QString, QImage> fresh_;
    // Last, so that it is ended first and no painter outlives what it works on.
    QThreadPool painters_;
};

} // namespace meldhaven
