/*
 * Wires one app's fakes to a shared World, whose service answers the requests, and builds the
 * stage on top of them.
 */
#include "support/test_app.h"

#include "platform/scene/stage.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

// The seed is drawn from the World, so the order in which apps are made decides which one each
// gets.
TestApp::TestApp(World& world, SceneList scenes)
    : settings(world.settings), random(world.random.next()),
      prefs({}, [this](const QVariantMap& values) { saved = values; }),
      network(world.clock, [&world](const SentRequest& sent) { return world.serve(sent.request); }),
      world_(world), stage_(make_stage({settings, world.clock, random, prefs, network, audio, device, ads,
                                        analytics, share_sheet, gallery, rating},
                                       std::move(scenes))) {
    stage_->set_animated(false);
}

TestApp::~TestApp() = default;

int TestApp::log_in_as(const QString& name) {
    const World::User user = world_.sign_up(name);
    prefs.set_int("User_ID", user.id);
    prefs.set_string("SK", user.session_key);
    prefs.set_string("player_name", name);
    // Without this the log-in would be missing from `saved`.
    prefs.save();
    return user.id;
}

} // namespace meldhaven
