// A device that does nothing and remembers everything it was asked to do.
#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/packages.h"

#include <QStringList>

namespace meldhaven {

struct FakeAudio final : Audio {
    void play(Sound clip) override { played.push_back(clip); }
    void stop(Sound) override {}
    // Clips count as over at once, so code that waits for silence goes on.
    bool is_playing(Sound) const override { return false; }

    std::vector<Sound> played;
};

struct FakeDevice final : Device {
    void log(const QString& line) override { log_lines.append(line); }
    void open_url(const QString& url) override { opened_urls.append(url); }
    void keep_awake(bool on) override { awake = on; }
    void quit() override { has_quit = true; }

    QStringList log_lines;
    QStringList opened_urls;
    bool awake = false;
    bool has_quit = false;
};

struct FakeAds final : Ads {
    struct Ad final : Interstitial {
        explicit Ad(FakeAds& ads) : source(ads) {}
        bool can_show() const override { return true; }
        Pending<Closed> show() override {
            ++source.shown;
            // Each showing starts with a fresh result, so an earlier closing does not count for
            // this ad. It is kept in `closing` too, where `close_ad` resolves it when the test
            // chooses.
            return source.closing = {};
        }
        // A reference, so the FakeAds must outlive the ads it has handed out.
        FakeAds& source;
    };

    Pending<std::unique_ptr<Interstitial>> load(const QString&) override {
        Pending<std::unique_ptr<Interstitial>> ad;
        // Without an ad the result is still resolved, with null, so that the caller is not left
        // waiting. `available` is read at loading: switching it off later does not take back an ad
        // already loaded.
        ad.resolve(available ? std::make_unique<Ad>(*this) : nullptr);
        return ad;
    }
    void close_ad() const { closing.resolve({}); }

    bool available = false;
    int shown = 0;
    Pending<Interstitial::Closed> closing;
};

struct FakeAnalytics final : Analytics {
    void app_open() override { events.append(QStringLiteral("app_open")); }
    void level_end(const QString& level_name) override {
        // Name and argument share one line: the level "intro" is kept as "level_end intro".
        events.append(QStringLiteral("level_end ") + level_name);
    }

    QStringList events;
};

struct FakeShareSheet final : ShareSheet {
    void share(const QString& subject, const QString& text) override { shared.append({subject, text}); }

    QList<std::pair<QString, QString>> shared;
};

struct FakeGallery final : GalleryPicker {
    Pending<Pick> pick() override {
        Pending<Pick> picked;
        // Resolved before it is returned, so a test has to set `next_pick` before the app asks for
        // a picture.
        picked.resolve(next_pick);
        return picked;
    }

    Pick next_pick;
};

struct FakeRating final : RatingPrompt {
    void show() override { ++shown; }

    int shown = 0;
};

} // namespace meldhaven
