// What a phone's store packages provide: ads, analytics, the share sheet, the gallery and the rating prompt.
#pragma once

#include "platform/routine.h"

#include <QImage>
#include <QString>

namespace meldhaven {

/// A loaded full-screen ad. Destroying it releases the ad.
class Interstitial {
public:
    struct Closed {};

    virtual ~Interstitial() = default;
    virtual bool can_show() const = 0;
    virtual Pending<Closed> show() = 0;
};

class Ads {
public:
    virtual ~Ads() = default;
    /// Gives null when the load fails.
    virtual Pending<std::unique_ptr<Interstitial>> load(const QString& ad_unit) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void app_open() = 0;
    virtual void level_end(const QString& level_name) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const QString& subject, const QString& text) = 0;
};

class GalleryPicker {
public:
    struct Pick {
        enum class Status { loaded, cancelled, error };
        Status status = Status::cancelled;
        /// Cropped to a square.
        QImage picture;
        QString error;
        /// Where the picture lies on the device.
        QString path;
    };

    virtual ~GalleryPicker() = default;
    virtual Pending<Pick> pick() = 0;
};

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual void show() = 0;
};

} // namespace meldhaven
