/*
 * Checks the painted art by its pixels: that every listed name gives a picture of the right size,
 * that painting from several threads changes nothing, that bad requests give a null image, and
 * that portraits and cards can be told apart. The fixture makes each message from Qt fail the
 * running test, so a test can fail without any expectation of its own being broken. The
 * comparisons rest on difference, which gives the share of differing pixels, and
 * expect_all_distinct applies it to every pair of a list.
 */
#include "ui/art/art.h"

#include <QGuiApplication>

#include <future>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace meldhaven::art {
namespace {

// The application is a member, so it exists before SetUp installs the message handler and outlives
// TearDown. Messages from its own start and end therefore do not count as failures.
class Art : public testing::Test {
protected:
    // A shape that is missing or that Qt cannot parse leaves only a gap and a warning.
    void SetUp() override {
        // Qt takes a plain function pointer here, so the lambda cannot capture anything. It gets
        // messages of every level, debug output included.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            ADD_FAILURE() << message.toStdString();
        });
    }
    // The handler is global to the process; nullptr brings back Qt's default one.
    void TearDown() override { qInstallMessageHandler(nullptr); }

private:
    // The logo's font needs an application, and that must not need a display.
    static QGuiApplication headless_application() {
        // QGuiApplication keeps referring to the argument count and the array for as long as it
        // lives, so they must be static and not locals.
        static char program[] = "art_tests";
        static char* arguments[] = {program, nullptr};
        static int argument_count = 1;
        // Has to be set before the application is constructed, which is when the platform plugin
        // is chosen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication can be neither copied nor moved; the braces construct it directly in the
        // member.
        return {argument_count, arguments};
    }

    QGuiApplication application_ = headless_application();
};

// The share of pixels that a player would see as different.
double difference(const QImage& first, const QImage& second) {
    constexpr int noticeable = 60;
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            // The comparison yields 0 or 1, which is added to the count. Differences of 20 in red,
            // green and blue sum to 60 and do not count; 21, 20 and 20 do. The second image must
            // be at least as large as the first.
            count += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) +
                         qAbs(qAlpha(a) - qAlpha(b)) >
                     noticeable;
        }
    }
    return static_cast<double>(count) / (first.width() * first.height());
}

void expect_all_distinct(const QStringList& pictures, QSize size, QRect seen, double least_difference) {
    QList<QImage> images;
    for (const QString& name : pictures) {
        const QImage image = paint(name, size);
        // ASSERT leaves only this helper, so the caller's loop goes on with its next list.
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        images.append(image.copy(seen));
    }
    for (qsizetype i = 0; i < images.size(); ++i) {
        // j stays below i, so each pair is compared once and no picture with itself.
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_GT(difference(images[i], images[j]), least_difference)
                << pictures[i].toStdString() << " looks like " << pictures[j].toStdString();
    }
}

TEST_F(Art, EveryNamePaintsSomethingAtTheSizeAsked) {
    const QSize size(45, 63);
    QImage blank(size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    for (const QString& name : names()) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = paint(name, size);
        // Must stop the test on a mismatch, because difference reads both images over the size of
        // the first.
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), blank.format());
        // Of 45 x 63 = 2835 pixels at least 86 must stand out from a transparent picture.
        EXPECT_GT(difference(image, blank), 0.03);
        // Holds in both directions: pictures of the table and the backdrop have no natural size,
        // and all others must have one.
        EXPECT_EQ(natural_size(name).isEmpty(), name.startsWith(u"table/") || name == u"backdrop");
    }
    // removeDuplicates returns how many entries it dropped, so 0 means that no name is listed
    // twice.
    EXPECT_EQ(names().removeDuplicates(), 0);
}

TEST_F(Art, ThreadsThatPaintAtOnceGiveTheSamePixelsAsOne) {
    constexpr int threads = 4;
    const QSize size(45, 63);
    const auto paint_all = [&] {
        std::vector<QImage> images;
        for (const QString& name : names())
            images.push_back(paint(name, size));
        return images;
    };
    std::vector<std::future<std::vector<QImage>>> others;
    // Without launch::async the work could be put off until get and run one after the other. The
    // main thread paints as well, so five are at it.
    for (int thread = 0; thread < threads; ++thread)
        others.push_back(std::async(std::launch::async, paint_all));
    const std::vector<QImage> here = paint_all();
    for (auto& other : others)
        EXPECT_TRUE(other.get() == here);
}

TEST_F(Art, UnknownNamesAndEmptySizesGiveNoPicture) {
    // A refusal must also be silent, since a warning from Qt would fail the test through the
    // fixture's handler.
    for (const QString& name : {u""_s, u"avatar/48"_s, u"avatar/-1"_s, u"card/back/5"_s,
                                u"card/face/2/Clubs/0"_s, u"icon/round-frame"_s})
        EXPECT_TRUE(paint(name, {10, 10}).isNull()) << name.toStdString();
    EXPECT_TRUE(paint(u"emblem"_s, {0, 10}).isNull());
}

TEST_F(Art, PortraitsAreToldApartAtFortyPixels) {
    QStringList portraits;
    for (int id = 0; id < avatar_count; ++id)
        portraits.append(u"avatar/%1"_s.arg(id));
    for (int id = 0; id < character_count; ++id)
        portraits.append(u"character/%1"_s.arg(id));
    // Covers columns and rows 6 to 33 of the 40, so the outer edge cannot make two portraits
    // differ. Of these 784 pixels at least 236 must.
    const QRect inside_the_round_frame(6, 6, 28, 28);
    expect_all_distinct(portraits, {40, 40}, inside_the_round_frame, 0.3);
}

TEST_F(Art, CardsAreToldApartByTheCornerThatShowsInAHand) {
    for (int style = 0; style < face_style_count; ++style) {
        QStringList cards;
        for (const QString& suit : {u"Spades"_s, u"Hearts"_s, u"Diamonds"_s, u"Clubs"_s}) {
            for (int value = 0; value < 6; ++value) {
                // Both kinds go into one list, so a card must also differ from its own grey
                // version. With 4 suits and 6 values that makes 48 cards and 1128 pairs per style;
                // different styles are not compared.
                for (const QString& kind : {u"face"_s, u"grey"_s})
                    cards.append(u"card/%1/%2/%3/%4"_s.arg(kind).arg(style).arg(suit).arg(value));
            }
        }
        // Only the top left 27 by 47 pixels are compared; of these 1269 at least 32 must differ.
        expect_all_distinct(cards, {75, 105}, {0, 0, 27, 47}, 0.025);
    }
}

} // namespace
} // namespace meldhaven::art
