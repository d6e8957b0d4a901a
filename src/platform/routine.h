// Timed routines: coroutines that wait for seconds or replies and end with the scene that owns them.
//
//     Routine Menu::show_scheduled_game(int minutes) {
//         co_await wait(1s);
//         reminder_.show(minutes);
//     }
//     start(show_scheduled_game(5));     // runs beside the caller
//     co_await show_scheduled_game(5);   // runs as a step of the calling routine
//
// Pass a routine's arguments by value, and never make a capturing lambda a routine: both would outlive what
// they refer to. GCC 12 frees an aggregate temporary twice inside a co_await expression and rejects braced
// lists there, so build such an argument in a local first.
#pragma once

#include "platform/clock.h"

#include <coroutine>
#include <exception>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace meldhaven {

class Routines;

namespace detail {

/// One started routine, with all the steps it is waiting in.
struct Strand;

struct PromiseBase {
    Strand* strand = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {{}, caller}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <typename T>
struct Outcome {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T take() { return std::move(*value); }
};

template <>
struct Outcome<void> {
    void return_void() {}
    void take() {}
};

/// A call that resumes `step`, or does nothing once its routine has been stopped.
std::function<void()> wakeup(Strand& strand, std::coroutine_handle<> step);
void wake_after(Seconds delay, Strand& strand, std::coroutine_handle<> step);

} // namespace detail

/// A routine with a result. It does nothing until it is started or awaited.
template <typename T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Outcome<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame_) {
            frame_.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }

    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        frame_.promise().strand = caller.promise().strand;
        frame_.promise().caller = caller;
        return frame_;
    }

    T await_resume() {
        if (frame_.promise().error) {
            std::rethrow_exception(frame_.promise().error);
        }
        return frame_.promise().take();
    }

private:
    friend class Routines;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

class [[nodiscard]] Wait : public std::suspend_always {
public:
    explicit Wait(Seconds delay) : delay_(delay) {}

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> step) const {
        detail::wake_after(delay_, *step.promise().strand, step);
    }

private:
    Seconds delay_;
};

/// A delay that is not above zero waits one frame.
inline Wait wait(Seconds delay) {
    return Wait(delay);
}

/// Waits `step` for as long as `busy` holds, at most `most_waits` times.
Routine wait_while(std::function<bool()> busy, Seconds step,
                   int most_waits = std::numeric_limits<int>::max());

/// A value that arrives later, such as a reply. Copies share it: one side resolves, and one routine may
/// await. Nobody has to.
template <typename T>
class Pending {
public:
    Pending() : shared_(std::make_shared<Shared>()) {}

    void resolve(T value) const {
        shared_->value = std::move(value);
        if (const auto wakeup = std::exchange(shared_->wakeup, nullptr)) {
            wakeup();
        }
    }

    bool await_ready() const noexcept { return shared_->value.has_value(); }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> step) const {
        shared_->wakeup = detail::wakeup(*step.promise().strand, step);
    }

    T await_resume() const { return std::move(*shared_->value); }

private:
    struct Shared {
        std::optional<T> value;
        std::function<void()> wakeup;
    };
    std::shared_ptr<Shared> shared_;
};

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool running() const;
    /// Ends the routine at the wait it is in. A routine that stops itself runs on to its next wait.
    void stop();

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<detail::Strand> strand) : strand_(std::move(strand)) {}

    std::weak_ptr<detail::Strand> strand_;
};

/// Owns the running routines of one scene.
class Routines {
public:
    using ErrorReport = std::function<void(std::exception_ptr)>;

    Routines(Clock& clock, ErrorReport report) : clock_(clock), report_(std::move(report)) {}
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() { stop_all(); }

    /// Runs the routine at once up to its first wait. An error that it throws ends it and is reported.
    RoutineHandle start(Routine routine);
    void stop_all();

private:
    friend struct detail::Strand;

    Clock& clock_;
    ErrorReport report_;
    std::vector<std::shared_ptr<detail::Strand>> strands_;
};

} // namespace meldhaven
