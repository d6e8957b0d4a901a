/*
 * Checks which picture avatars and cards show, by the name in source(), for settings that are
 * valid, absent or out of range. The avatar tests share a fixture whose fake network has one good
 * upload, one that is no image and one that fails. Downloads come in while the app waits, so the
 * state before and after wait() can be told apart.
 */
#include "platform/images.h"
#include "support/inline_scene.h"
#include "ui/art/art.h"
#include "ui/avatar_holder.h"
#include "ui/avatar_picture.h"
#include "ui/card_object.h"
#include "ui/looks.h"

namespace meldhaven {
namespace {

QByteArray photo(QRgb colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return encode_jpeg(image);
}

// `picture` refers into `screen` and so must be declared after it. Both exist by the time the
// constructor's body sets up the answers, ahead of the first download.
struct AvatarTest : testing::Test {
    AvatarTest() {
        screen.app.network.answer(
            "userpics/150.jpg", [](const SentRequest&) { return HttpReply{.body = photo(qRgb(255, 0, 0))}; });
        screen.app.network.reply_with("userpics/151.jpg", "<html>not a picture</html>");
        screen.app.network.fail("userpics/152.jpg");
    }

    InlineScene screen{"Avatar { name: 'Face'; at: Qt.point(0, 0) }"};
    AvatarPicture& picture = picture_of(screen.app.object("Face"));
};

TEST_F(AvatarTest, ShowsBuiltInUploadedOrDefaultPictures) {
    const std::pair<int, const char*> cases[] = {{7, "avatar/7"},   {98, "avatar/0"},
                                                 {-3, "avatar/0"},  {151, "avatar/0"},
                                                 {152, "avatar/0"}, {150, "userpics/150.jpg"}};
    for (const auto& [id, expected] : cases) {
        // Starting from 5 makes sure that an expected "avatar/0" comes from this case and is not
        // left over from the one before.
        picture.show_avatar(5);
        picture.show_avatar(id);
        screen.app.wait(1s);
        EXPECT_EQ(picture.source(), expected) << id;
    }
    // 150 is the last case, so its red photo is still up. The point is the middle of a 540x960
    // window, and JPEG may shift a colour a little, hence 240 and not 255.
    EXPECT_GT(screen.app.shot().pixelColor(270, 480).red(), 240);
}

TEST_F(AvatarTest, ASlowDownloadDoesNotReplaceALaterChoice) {
    // The download of 150 is still under way when 4 is chosen; the wait gives its answer time to
    // come in too late.
    picture.show_avatar(150);
    picture.show_avatar(4);
    screen.app.wait(1s);
    EXPECT_EQ(picture.source(), "avatar/4");
}

TEST_F(AvatarTest, TheHolderStartsOnTheStoredPicture) {
    const struct {
        std::optional<int> stored;
        int index;
        bool loaded_at_once;
        const char* source;
    } cases[] = {
        {std::nullopt, 0, true, "avatar/0"},
        {7, 7, true, "avatar/7"},
        {art::avatar_count, 0, true, "avatar/0"},
        {150, 150, false, "userpics/150.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        picture.show_avatar(9);
        if (c.stored) {
            screen.app.prefs.set_int("avatar_index", *c.stored);
        } else {
            screen.app.prefs.remove("avatar_index");
        }
        const AvatarHolder holder(picture, screen.app.prefs);
        EXPECT_EQ(holder.current_index(), c.index);
        EXPECT_EQ(holder.avatar_loaded(), c.loaded_at_once);
        screen.app.wait(1s);
        EXPECT_TRUE(holder.avatar_loaded());
        EXPECT_EQ(picture.source(), c.source);
    }
}

TEST_F(AvatarTest, TheHolderKeepsItsPictureAndStaysUnloadedAfterAFailure) {
    picture.show_avatar(9);
    screen.app.prefs.set_int("avatar_index", 152);
    const AvatarHolder holder(picture, screen.app.prefs);
    screen.app.wait(1s);
    EXPECT_FALSE(holder.avatar_loaded());
    // show_avatar(152) would fall back to "avatar/0", but the holder leaves the old picture alone.
    EXPECT_EQ(picture.source(), "avatar/9");
}

TEST_F(AvatarTest, TheCarouselVisitsEveryPictureAndTheOwnUploadBothWays) {
    for (const int stored : {0, 150}) {
        screen.app.prefs.set_int("avatar_index", stored);
        AvatarHolder holder(picture, screen.app.prefs);
        std::vector<int> order;
        if (stored != 0) {
            order.push_back(0);
        }
        // From 0 the round jumps to 30, runs up to the last built-in picture and goes on from 1 to
        // 29: avatar_count maps to 1 and avatar_count + 28 to 29. The stored picture closes the
        // round. The loop leaves out 0, which is why it is pushed first when an upload is stored.
        for (int id = 30; id < art::avatar_count + 29; ++id) {
            order.push_back(id < art::avatar_count ? id : id - art::avatar_count + 1);
        }
        order.push_back(stored);

        for (const int id : order) {
            holder.next_avatar();
            ASSERT_EQ(holder.current_index(), id);
        }
        // The check comes before the step, since the holder already stands on the last entry.
        for (auto id = order.rbegin(); id != order.rend(); ++id) {
            ASSERT_EQ(holder.current_index(), *id);
            holder.previous_avatar();
        }
    }
}

TEST(Cards, FollowTheStoredLooksAndFallBackToTheFirst) {
    InlineScene screen("");
    Preferences& prefs = screen.app.prefs;
    const CardValue queen{4, Value::Queen, Suit::Spades};
    prefs.set_int("CFID", 1);
    prefs.set_int("CBID", 2);
    auto* card = new Card(queen, Looks(prefs), screen.controller().canvas());
    card->Disable();
    EXPECT_EQ(card->source(), "card/back/2");
    card->Enable();
    EXPECT_EQ(card->source(), "card/face/1/Spades/2") << "the face shows even while the card lies face down";
    EXPECT_FALSE(card->faceUp());
    card->SetFaceDown();

    const QPointF before = card->local_position();
    card->RaiseUp();
    EXPECT_EQ(card->local_position(), before + QPointF(5, 15));
    card->returnHand();
    EXPECT_EQ(card->local_position(), before);

    // Disabling showed the back while the card lay face down; face up, it turns grey instead and
    // takes no taps.
    card->SetFaceUp();
    card->Disable();
    EXPECT_EQ(card->source(), "card/grey/1/Spades/2");
    EXPECT_FALSE(screen.app.enabled("Card_4"));

    // No look has the number 77, so background, back and face each fall back to 0. The card is
    // listed in BackCards, so apply() also turns it from its grey face to its back.
    for (const char* key : {"CFID", "CBID", "BGID"}) {
        prefs.set_int(key, 77);
    }
    auto& background = screen.controller().find<Picture>("Background");
    BGMGR{.Background = &background, .BackCards = {card}}.apply(prefs);
    EXPECT_EQ(background.source(), "table/0");
    EXPECT_EQ(card->source(), "card/back/0");
    EXPECT_EQ(Looks(prefs).face_picture(queen), "card/face/0/Spades/2");
}

} // namespace
} // namespace meldhaven
