// What stands in on a desktop for a phone's ads, analytics, share sheet and rating prompt.
#pragma once

#include "platform/desktop/dialog.h"
#include "platform/packages.h"

namespace meldhaven {

class Device;

class NoAds final : public Ads {
public:
    Pending<std::unique_ptr<Interstitial>> load(const QString& ad_unit) override;
};

class LoggedAnalytics final : public Analytics {
public:
    explicit LoggedAnalytics(Device& device) : device_(device) {}

    void app_open() override;
    void level_end(const QString& level_name) override;

private:
    Device& device_;
};

/// Copies the text, and says so for a moment.
class ClipboardShare final : public ShareSheet {
public:
    ClipboardShare(const DialogHost& host, Clock& clock);

    void share(const QString& subject, const QString& text) override;

private:
    Routine show_toast(QString subject);

    Dialog toast_;
    Routines routines_;
};

class RatingDialog final : public RatingPrompt {
public:
    RatingDialog(const DialogHost& host, Device& device, QString store_page);

    /// Does nothing when there is no store page to lead to.
    void show() override;

private:
    void answered(const QString& answer);

    Device& device_;
    const QString store_page_;
    Dialog dialog_;
};

} // namespace meldhaven
