/*
 * Runs coroutines as strands. Starting one resumes its root frame, a wait leaves a wakeup with the
 * clock or a Pending, and that wakeup resumes the step that waited. Routines holds the lasting
 * references, while wakeups and handles hold weak ones, so a strand taken off the list dies with
 * its frames once no resume is under way.
 */
#include "platform/routine.h"

namespace meldhaven {
namespace {

constexpr Seconds one_frame{1.0 / 60};

} // namespace

namespace detail {

struct Strand : std::enable_shared_from_this<Strand> {
    using Frame = std::coroutine_handle<Routine::promise_type>;

    Strand(Routines& routines, Frame frame) : owner(routines), root(frame) { root.promise().strand = this; }
    Strand(const Strand&) = delete;
    Strand& operator=(const Strand&) = delete;
    ~Strand() { root.destroy(); }

    Clock& clock() const { return owner.clock_; }

    // The caller holds a reference, so the frames outlive a stop that happens while they run.
    void resume(std::coroutine_handle<> step) {
        if (stopped) {
            return;
        }
        step.resume();
        // A nested step's error is rethrown in its caller, so one that arrives here was caught
        // nowhere in the strand.
        if (root.done()) {
            if (root.promise().error) {
                owner.report_(root.promise().error);
            }
            stop();
        }
    }

    void stop() {
        if (!std::exchange(stopped, true)) {
            std::erase(owner.strands_, shared_from_this());
        }
    }

    Routines& owner;
    Frame root;
    bool stopped = false;
};

std::function<void()> wakeup(Strand& strand, std::coroutine_handle<> step) {
    return [weak = strand.weak_from_this(), step] {
        if (const auto alive = weak.lock()) {
            alive->resume(step);
        }
    };
}

void wake_after(Seconds delay, Strand& strand, std::coroutine_handle<> step) {
    strand.clock().call_after(delay > 0s ? delay : one_frame, wakeup(strand, step));
}

} // namespace detail

Routine wait_while(std::function<bool()> busy, Seconds step, int most_waits) {
    for (int waits = 0; waits < most_waits && busy(); ++waits) {
        co_await wait(step);
    }
}

bool RoutineHandle::running() const {
    const auto strand = strand_.lock();
    return strand && !strand->stopped;
}

void RoutineHandle::stop() {
    if (const auto strand = strand_.lock()) {
        strand->stop();
    }
}

RoutineHandle Routines::start(Routine routine) {
    // Emptying the Task keeps its destructor from destroying the frame, which the strand now owns.
    const auto strand = std::make_shared<detail::Strand>(*this, std::exchange(routine.frame_, nullptr));
    strands_.push_back(strand);
    strand->resume(strand->root);
    return RoutineHandle(strand);
}

void Routines::stop_all() {
    // The list is taken out first, so frames are destroyed only after all these strands are
    // marked, when a stop from a local's destructor does nothing.
    for (const auto& strand : std::exchange(strands_, {})) {
        strand->stopped = true;
    }
}

} // namespace meldhaven
