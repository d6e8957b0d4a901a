/*
 * Tests coroutines that wait on a virtual clock, so that seconds pass at once and in a fixed
 * order. Routines runs each one up to its first wait when started, and advancing the clock or
 * resolving a Pending resumes it. The fixture's coroutines record their progress in `steps`, and
 * errors that escape them are counted.
 */
#include "platform/routine.h"
#include "support/virtual_clock.h"

#include <gmock/gmock.h>

namespace meldhaven {
namespace {

using testing::ElementsAre;

struct RoutineTest : testing::Test {
    // The name is taken by value because the coroutine still needs it after its waits, when the
    // caller's string is gone.
    Routine count(std::string name, Seconds step, int times) {
        for (int done = 0; done < times; ++done) {
            steps.push_back(name + std::to_string(done));
            co_await wait(step);
        }
        finished_at = clock.now();
    }

    Task<int> doubled(Pending<int> number) {
        const int value = co_await number;
        if (value < 0) {
            throw std::runtime_error("negative");
        }
        co_return 2 * value;
    }

    // `held` exists for its lifetime alone: its use count drops when the coroutine's frame is
    // freed.
    Routine report_doubled(Pending<int> number, [[maybe_unused]] std::shared_ptr<int> held = {}) {
        steps.push_back(std::to_string(co_await doubled(number)));
    }

    VirtualClock clock;
    std::vector<std::string> steps;
    Instant finished_at{};
    int errors = 0;
    // Declared last so that it is destroyed first, while the clock and the steps that its routines
    // use still exist.
    Routines routines{clock, [this](const std::exception_ptr&) { ++errors; }};
};

TEST_F(RoutineTest, RunAtOnceAndInterleaveAtTheirWaits) {
    routines.start(count("a", 1s, 3));
    routines.start(count("b", 1.5s, 2));
    EXPECT_THAT(steps, ElementsAre("a0", "b0"));
    clock.advance(10s);
    EXPECT_THAT(steps, ElementsAre("a0", "b0", "a1", "b1", "a2"));
}

TEST_F(RoutineTest, StepsShorterThanAFrameKeepTheirPaceAndNoWaitIsEmpty) {
    routines.start(count("a", 5ms, 100));
    clock.advance(1s);
    // 100 steps of 5 ms end at exactly 500 ms, so waits shorter than a frame are not rounded up to
    // one.
    EXPECT_EQ(finished_at, 500ms);

    routines.start(count("spin", 0s, 1'000'000));
    clock.advance(1s);
    // The first routine left 100 steps, so the second may add fewer than 100 in its second: even a
    // wait of 0 s takes some time.
    EXPECT_LT(steps.size(), 200U);
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsOwnRoutine) {
    Pending<int> bad;
    Pending<int> good;
    routines.start(report_doubled(bad));
    routines.start(report_doubled(good));
    bad.resolve(-1);
    good.resolve(21);
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(steps, ElementsAre("42"));
}

TEST_F(RoutineTest, AStoppedRoutineIsFreedAndItsLateReplyDropped) {
    Pending<int> reply;
    const auto held = std::make_shared<int>();
    RoutineHandle handle = routines.start(report_doubled(reply, held));
    EXPECT_TRUE(handle.running());

    handle.stop();
    EXPECT_EQ(held.use_count(), 1);
    reply.resolve(1);
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    RoutineHandle handle;
    // The first look happens inside start(), before `handle` is assigned, so it stops nothing. The
    // second comes a second later and stops the routine, yet still runs to its end; there is no
    // third.
    const auto stop_on_second_look = [&] {
        handle.stop();
        steps.emplace_back("look");
        return true;
    };
    handle = routines.start(wait_while(stop_on_second_look, 1s));
    clock.advance(10s);
    EXPECT_THAT(steps, ElementsAre("look", "look"));
}

TEST(ServiceTime, IsReadAsUniversalTime) {
    // US clocks skip 02:30 on this day, so a reading as local time there would go wrong. The text
    // with +02:00 says 04:30, which is the same moment.
    const QDateTime expected(QDate(2026, 3, 8), QTime(2, 30), Qt::UTC);
    for (const char* text : {"2026-03-08 02:30:00", " 2026-03-08T02:30 ", "2026-03-08T04:30:00+02:00"}) {
        EXPECT_EQ(parse_service_time(QString::fromUtf8(text)), expected) << text;
    }
    for (const char* text : {"", "soon", "2026-02-30 10:00:00"}) {
        EXPECT_FALSE(parse_service_time(QString::fromUtf8(text))) << text;
    }
}

} // namespace
} // namespace meldhaven
