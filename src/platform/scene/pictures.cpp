/*
 * Finds or makes images by name, with painting done ahead or side by side where possible. paint
 * tries a photograph, then the batch from paint_together, then a job from paint_ahead, and at last
 * calls the artist in its own thread. cached keeps results within a limit of bytes, and texture
 * shares uploads through weak references. The hashes have no lock, so pool threads must keep to
 * the artist's function, their promise or their batch.
 */
#include "platform/scene/pictures.h"

#include "platform/images.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

namespace meldhaven {
namespace {

constexpr qsizetype image_cache_bytes = qsizetype{20} * 1024 * 1024;

// Each painter keeps its own parsed shapes and font caches. Under OpenGL a third one cost a double-deck
// table some 12 MB and gained nothing that a player sees; two keep most of the speed of the first visits.
constexpr int most_painters = 2;

QString fresh_key(const QString& name, QSize pixels) {
    return name + QString::asprintf(" %dx%d", pixels.width(), pixels.height());
}

} // namespace

struct Pictures::Job {
    QSize pixels;
    std::future<QImage> image;
};

Pictures::Pictures(Artist artist) : artist_(artist), images_(image_cache_bytes) {
    // Leaves a thread for the caller: 8 hardware threads give 2 painters, 2 give 1, and a single
    // one still gives 1.
    painters_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, most_painters));
    // A painter that ended would take its parsed shapes with it.
    painters_.setExpiryTimeout(-1);
}

QImage Pictures::paint(const QString& name, QSize pixels) {
    if (const auto photo = photos_.constFind(name); photo != photos_.cend()) {
        return decode_picture(*photo)
            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (const auto fresh = fresh_.constFind(fresh_key(name, pixels)); fresh != fresh_.cend()) {
        return *fresh;
    }
    // A job serves one call, as its future can be read once, and only at its own size. get()
    // blocks while the painter is still at work.
    if (const auto job = ahead_.value(name); job && job->pixels == pixels) {
        ahead_.remove(name);
        return job->image.get();
    }
    return artist_.paint(name, pixels);
}

void Pictures::paint_ahead(const QString& name, QSize pixels) {
    if (auto& job = ahead_[name]; !job || job->pixels != pixels) {
        // The task shares the promise, so replacing a job of another size is harmless: the old
        // painter still has somewhere to put its result.
        auto promise = std::make_shared<std::promise<QImage>>();
        job = std::make_shared<Job>(pixels, promise->get_future());
        painters_.start(
            [promise, paint = artist_.paint, name, pixels] { promise->set_value(paint(name, pixels)); });
    }
}

std::optional<PaintJob> Pictures::artist_job(const QString& name, QSize pixels) const {
    const auto ahead = ahead_.value(name);
    if (photos_.contains(name) || (ahead && ahead->pixels == pixels)) {
        return std::nullopt;
    }
    return PaintJob{fresh_key(name, pixels),
                    [paint = artist_.paint, name, pixels] { return paint(name, pixels); }};
}

void Pictures::paint_together(std::vector<PaintJob> jobs) {
    std::erase_if(jobs, [&](const PaintJob& job) { return fresh_.contains(job.key); });
    for (auto job = jobs.begin(); job != jobs.end(); ++job) {
        // Drops later jobs with the same key, so a, b, a becomes a, b. Erasing behind `job` leaves
        // that iterator valid.
        jobs.erase(std::remove_if(std::next(job), jobs.end(),
                                  [&](const PaintJob& other) { return other.key == job->key; }),
                   jobs.end());
    }
    // A lone job gains nothing from helpers and is left for paint.
    if (jobs.size() < 2) {
        return;
    }
    // A helper may start only after this thread has painted them all, so it holds what it works on.
    struct Batch {
        std::vector<PaintJob> jobs;
        std::vector<QImage> images;
        std::atomic<size_t> next = 0;
        size_t done = 0;
        std::mutex lock;
        std::condition_variable all_done;
    };
    auto batch = std::make_shared<Batch>();
    batch->jobs = std::move(jobs);
    batch->images.resize(batch->jobs.size());
    const auto paint_some = [](Batch& work) {
        // Each index goes to one thread. With three jobs the threads draw 0, 1 and 2, and whoever
        // draws 3 or more leaves.
        for (size_t job = work.next++; job < work.jobs.size(); job = work.next++) {
            QImage image = work.jobs[job].paint();
            // The image and the count change under one lock, so a waiter that sees the full count
            // also sees the images.
            const std::scoped_lock lock(work.lock);
            work.images[job] = std::move(image);
            if (++work.done == work.jobs.size()) {
                work.all_done.notify_all();
            }
        }
    };
    const int helpers = std::min(painters_.maxThreadCount(), static_cast<int>(batch->jobs.size()) - 1);
    for (int helper = 0; helper < helpers; ++helper) {
        painters_.start([batch, paint_some] { paint_some(*batch); });
    }
    // This thread paints too.
    paint_some(*batch);
    std::unique_lock lock(batch->lock);
    // Waits for images, not for helpers: if the painters are busy elsewhere, this thread paints
    // the whole batch and late helpers find no index left.
    batch->all_done.wait(lock, [&] { return batch->done == batch->jobs.size(); });
    for (size_t job = 0; job < batch->jobs.size(); ++job) {
        fresh_.insert(batch->jobs[job].key, batch->images[job]);
    }
}

void Pictures::add_photo(const QString& name, const QByteArray& encoded) {
    photos_.insert(name, encoded);
    for (const QString& key : images_.keys()) {
        // Cache keys begin with the picture's name, so this drops its images in all sizes and
        // looks. A longer name with the same beginning goes too and is made again when needed.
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
    QImage image = fresh_.contains(key) ? fresh_.value(key) : make();
    // The cache owns its copy and may delete it at once if it is too big, hence the return of the
    // local image, which shares the pixels. The added 1 gives a null image a cost.
    images_.insert(key, new QImage(image), image.sizeInBytes() + 1);
    return image;
}

std::shared_ptr<QSGTexture> Pictures::texture(QQuickWindow& window, const QImage& image) {
    // Unmodified copies of a QImage have the same cacheKey, so they find the same texture for as
    // long as some object holds it.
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
