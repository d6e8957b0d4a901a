#include "platform/scene/pictures.h"

#include <gtest/gtest.h>

#include <atomic>

namespace meldhaven {
namespace {

// Atomic because painting may happen on other threads. The tests share it, so those that count set
// it to 0 first.
std::atomic<int> paintings = 0;

QImage paint_and_count(const QString&, QSize pixels) {
    ++paintings;
    return {pixels, QImage::Format_ARGB32_Premultiplied};
}

TEST(Pictures, OnePaintedAheadIsPickedUpOnlyAtItsOwnSize) {
    paintings = 0;
    Pictures pictures({.paint = paint_and_count});
    pictures.paint_ahead("card", {10, 14});
    pictures.paint_ahead("card", {10, 14});
    EXPECT_EQ(pictures.paint("card", {20, 28}).size(), QSize(20, 28));
    EXPECT_EQ(pictures.paint("card", {10, 14}).size(), QSize(10, 14));
    // The two equal requests ahead count as one painting, and the larger size is the other.
    EXPECT_EQ(paintings, 2);
}

TEST(Pictures, ThosePaintedTogetherArePaintedOnceAndKeptOnlyUntilForgotten) {
    paintings = 0;
    Pictures pictures({.paint = paint_and_count});
    std::vector<PaintJob> jobs;
    for (const auto& [name, pixels] :
         {std::pair{"card", QSize(10, 14)}, {"back", {10, 14}}, {"card", {10, 14}}, {"card", {20, 28}}}) {
        jobs.push_back(*pictures.artist_job(name, pixels));
    }
    jobs.push_back({"plate", [] { return paint_and_count("plate", {30, 30}); }});
    pictures.paint_together(jobs);
    // Five jobs, but the card at 10 by 14 is in there twice.
    EXPECT_EQ(paintings, 4);

    for (const auto& [name, pixels] :
         {std::pair{"card", QSize(10, 14)}, {"back", {10, 14}}, {"card", {20, 28}}}) {
        EXPECT_EQ(pictures.paint(name, pixels).size(), pixels);
    }
    // The function given here returns an empty image, so the size proves that the stored plate was
    // used.
    EXPECT_EQ(pictures.cached("plate", [] { return QImage(); }).size(), QSize(30, 30));
    EXPECT_EQ(paintings, 4);
    pictures.forget_fresh();
    pictures.paint("card", {10, 14});
    EXPECT_EQ(paintings, 5);
}

TEST(Pictures, NoJobRepaintsAPictureThatIsPaintedAhead) {
    Pictures pictures({.paint = paint_and_count});
    pictures.paint_ahead("card", {10, 14});
    EXPECT_FALSE(pictures.artist_job("card", {10, 14}));
    EXPECT_TRUE(pictures.artist_job("card", {20, 28}));
}

} // namespace
} // namespace meldhaven
