// A person at the online table, as far as one can be made of taps: it answers what the screen asks for,
// sensibly but not always, after a pause of any length.
#pragma once

#include "foundation/card.h"
#include "foundation/random.h"
#include "platform/clock.h"

#include <QHash>

namespace meldhaven {

class SceneObject;
class TestApp;

namespace online {
class OnlineGame;
}

/// Null while another scene is open.
online::OnlineGame* table_of(const TestApp& app);

struct Habits {
    Seconds longest_thought = 0s;
    /// The share of turns on which the time runs out, or all but runs out.
    int dozing_percent = 0;
};

/// Serves one visit to the table.
class AutoPlayer {
public:
    explicit AutoPlayer(TestApp& app, Habits habits = {}, std::uint64_t seed = 1)
        : app_(app), habits_(habits), random_(seed) {}

    /// Does whatever has fallen due. To be called several times a second.
    void step();
    /// Goes for the menu and confirms.
    void leave();

private:
    enum class Prompt { none, bid, trump, pass, card, pause };

    Prompt current_prompt(const online::OnlineGame& table) const;
    Seconds time_to_answer(const online::OnlineGame& table);
    void answer(online::OnlineGame& table);
    void bid(const online::OnlineGame& table);
    void pass_cards(online::OnlineGame& table);
    void play_card(online::OnlineGame& table);
    void end_pause(const online::OnlineGame& table);

    /// Looked up once, since a search by path costs more than the move it is for.
    SceneObject& object(const char* name);
    void tap(SceneObject& target);

    TestApp& app_;
    const Habits habits_;
    Random random_;
    QHash<const char*, SceneObject*> objects_;
    Prompt prompt_ = Prompt::none;
    int turn_number_ = 0;
    /// When to answer the prompt; empty once that is done.
    std::optional<Instant> due_;
};

} // namespace meldhaven
