// The whole game on a platform of fakes, with a Driver's hands. Several can share one World.
//
//     World world;
//     TestApp app(world);
//     app.open("Menu");
//     app.tap("newgame");
#pragma once

#include "app/app.h"
#include "foundation/random.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/driver.h"
#include "support/fakes.h"
#include "support/world.h"

namespace meldhaven {

class TestApp : public Driver {
public:
    explicit TestApp(World& world, SceneList scenes = all_scenes());
    ~TestApp() override;

    Stage& stage() const override { return *stage_; }

    /// Makes an account at the service and stores what a log-in would. Gives the user id.
    int log_in_as(const QString& name);

    Settings settings;
    Random random;
    /// What the last save wrote: all that would survive a kill.
    QVariantMap saved;
    Preferences prefs;
    FakeNetwork network;
    FakeAudio audio;
    FakeDevice device;
    FakeAds ads;
    FakeAnalytics analytics;
    FakeShareSheet share_sheet;
    FakeGallery gallery;
    FakeRating rating;

private:
    void pass_time(Seconds span) override { world_.clock.advance(span); }

    World& world_;
    std::unique_ptr<Stage> stage_;
};

} // namespace meldhaven
