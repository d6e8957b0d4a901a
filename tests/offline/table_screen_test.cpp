/*
 * Checks what the offline table shows: that cards, names, messages and widgets keep clear of one
 * another in many window shapes, and that taps have the right effect. Tests build a saved game
 * with the fixture, resume it, move on by taps or play_until, and then measure rectangles or read
 * texts. Two parameterised suites change the window in the middle of a pass of cards or a claim;
 * each first records the layout reached wholly in the new shape, then demands the same one after
 * the change. Settings are stored before the table opens.
 */
#include "offline/table_fixture.h"
#include "support/screen_query.h"
#include "table/view/card_layout.h"

namespace meldhaven {
namespace {

using testing::IsEmpty;

// In seat order: the user, opponent1, the partner and opponent2, as characters has them.
const PerSeat<QString> panel_names{{"PlayerPanel", "Opponent1Panel", "PartnerPanel", "Opponent2Panel"}};

struct TableScreen : OfflineTableTest {
    void expect_every_card_and_message_in_the_clear() {
        for (const int width : {432, 540, 720, 960, 1280, 1706}) {
            SCOPED_TRACE(std::to_string(hand_on_screen().size()) + " cards, " + std::to_string(width) +
                         " wide");
            app.resize({width, 960});
            EXPECT_THAT(app.layout_faults(), IsEmpty());
            const QRectF message = rect_of(app.object("userDirections"));
            if (app.shown("PassCardsButton")) {
                EXPECT_FALSE(rect_of(app.object("PassCardsButton")).intersects(message));
            }
            for (Card* card : hand_on_screen()) {
                const QRectF rect = rect_of(*card);
                // The part in view equals the whole card, so the window's edge cuts nothing off.
                EXPECT_EQ(rect_on_screen(*card), rect);
                EXPECT_FALSE(rect.intersects(message));
                // The corner by which a card is read: on one 100 by 140 it is 36 by 63.
                const QRectF index(rect.topLeft(), QSizeF(rect.width() * 0.36, rect.height() * 0.45));
                // Cards later in the list lie over earlier ones, so just those after this one are
                // tested against its corner.
                for (Card* other : hand_on_screen().sliced(hand_on_screen().indexOf(card) + 1)) {
                    EXPECT_FALSE(rect_of(*other).intersects(index));
                }
                EXPECT_TRUE(uncovered_point(*card));
            }
        }
    }
};

TEST_F(TableScreen, EveryCardCanBeReadAndTappedInEveryWindow) {
    for (const bool double_deck : {false, true}) {
        resume(game_at(Phase::dealt, LocalSeat::user, double_deck));
        ASSERT_TRUE(app.shown("BidWidget"));
        expect_every_card_and_message_in_the_clear();

        resume(game_at(Phase::auction_won, LocalSeat::user, double_deck));
        // Stops at the fourth pick, before play_on would tap PassCardsButton. The user holds the
        // partner's four cards by then, so the layout is tested with a hand four cards over its
        // usual size.
        play_until([&] { return table().selected_cards.size() == 4; });
        EXPECT_EQ(hand_on_screen().size(), hand_size(double_deck) + 4);
        expect_every_card_and_message_in_the_clear();
    }
}

TEST_F(TableScreen, WhileCardsAreDealtTheDeckChoosesTheLayout) {
    for (const bool double_deck : {false, true}) {
        SCOPED_TRACE(double_deck ? "double deck" : "single deck");
        app.prefs.set_int("doubleDeck", double_deck);
        app.resize(narrow_window);
        app.open("Table");
        // Looks at the table as soon as the user's hand is no longer empty. So few cards say
        // nothing about the deck, so the height must come from the setting: 335 or 240 in the
        // narrow window.
        ASSERT_TRUE(app.wait_until([&] { return !table().hands[LocalSeat::user].empty(); }));
        ASSERT_TRUE(table().dealing);
        EXPECT_EQ(app.object("PlayerHandArea").local_position().y(), double_deck ? 335 : 240);
        app.resize(wide_window);
        EXPECT_EQ(app.object("PlayerHandArea").local_position().y(), double_deck ? 248 : 145);
    }
}

TEST_F(TableScreen, TheBidStaysBetweenTheNextRaiseAndTheCap) {
    app.prefs.set_int("minBid", 145);
    app.prefs.set_int("bidIncrement", 3);
    resume(game_at(Phase::dealt));
    app.tap("Minus_Button");
    EXPECT_EQ(app.text("Bid_Text"), "145");
    // Two taps reach 145 + 3 + 3 = 151; the other two change nothing, where uncapped they would
    // give 157.
    for (int taps = 0; taps < 4; ++taps) {
        app.tap("Plus_Button");
    }
    app.tap("Bid_Button");
    // Time for the other seats to answer; the trump choice then comes up because the user holds
    // the highest bid.
    app.wait(10s);
    EXPECT_EQ(app.text("PlayerPanel/NameDisplay/PlayerName"), "Player (151)");
    EXPECT_EQ(app.text("PartnerPanel/NameDisplay/PlayerName"), "Wrenna (P)");
    EXPECT_TRUE(app.shown("TrumpWidget"));
}

TEST_F(TableScreen, TheTrumpChoiceLeavesEveryNameAndTheDirectionsInSight) {
    // The narrowest and a common window of each layout band.
    const QSize windows[] = {{360, 960},  {432, 960},  {488, 960},  {490, 960}, {540, 960},
                             {557, 960},  {720, 960},  {768, 960},  {960, 960}, {1152, 960},
                             {1280, 960}, {1320, 960}, {1706, 960}, {960, 540}};
    app.prefs.set_int("minBid", 145);
    for (const bool double_deck : {false, true}) {
        app.resize(narrow_window);
        SavedGame game = game_at(Phase::dealt, LocalSeat::user, double_deck);
        // The widest of the characters' names.
        game.names[LocalSeat::opponent1] = "Wrenna";
        game.names[LocalSeat::opponent2] = "Quenby";
        game.names[LocalSeat::partner] = "Tolvane";
        resume(game);
        app.tap("Bid_Button");
        app.wait_for("TrumpWidget");
        for (const QSize window : windows) {
            SCOPED_TRACE(std::to_string(window.width()) + " by " + std::to_string(window.height()) +
                         (double_deck ? ", double deck" : ", single deck"));
            // The widget stays open through the whole list, so each size tests a new layout of it
            // and not a fresh opening.
            app.resize(window);
            EXPECT_THAT(app.layout_faults(), IsEmpty());
            const QRectF widget = rect_of(app.object("TrumpWidget"));
            // A name with a bid fills its whole line, and a longer one is shrunk or cut to it, so the whole
            // line must stay clear.
            for (const LocalSeat seat : {LocalSeat::opponent1, LocalSeat::partner, LocalSeat::opponent2}) {
                const SceneObject& name = app.object(panel_names[seat] + u"/NameDisplay/PlayerName"_s);
                EXPECT_TRUE(app.text(name).endsWith(u" (P)"_s));
                EXPECT_FALSE(widget.intersects(rect_of(name))) << app.text(name).toStdString();
            }
            EXPECT_FALSE(widget.intersects(rect_of(app.object("userDirections"))));
            for (Card* card : hand_on_screen()) {
                EXPECT_FALSE(widget.intersects(rect_of(*card)));
            }
        }
        app.resize(narrow_window);
        app.tap("Spades");
        EXPECT_FALSE(app.shown("TrumpWidget"));
    }
}

TEST_F(TableScreen, WhereTheTrumpChoiceHidesNoNameItKeepsItsPlaceAndSize) {
    app.prefs.set_int("minBid", 145);
    resume(game_at(Phase::dealt));
    app.tap("Bid_Button");
    app.wait_for("TrumpWidget");
    // In the first two the widget comes close to a name, but covers none.
    const std::pair<QSize, double> places[] = {{{540, 960}, 158}, {{720, 960}, 158}, {wide_window, 142}};
    for (const auto& [window, y] : places) {
        app.resize(window);
        const SceneObject& widget = app.object("TrumpWidget");
        // Moving or shrinking the widget is for windows where it would cover a name. The fixed y
        // and the scale of 1 show that neither happens here.
        EXPECT_DOUBLE_EQ(widget.local_position().y(), y) << window.width();
        EXPECT_EQ(widget.scale(), 1) << window.width();
    }
}

TEST_F(TableScreen, TheBiddersBarFillsWithTheirPointsAndMarksOnlyABidMadeWithEnoughTricks) {
    struct Case {
        LocalSeat bidder;
        int bid;
        PerTeam<int> tricks;
        int min_trick_points;
        QSizeF bar;
        bool made;
    };
    // The user's team has 10 meld points, the opponents 15.
    for (const Case& c : {
             // The first case has 10 meld points and 5 from tricks, 15 of 25, so the bar is partly
             // full at 173. The second reaches 25 and the full 243; the third has 50 and goes no
             // further. The fourth has 25 points too, but its 15 from tricks fall short of 20, so
             // the bar is full without the mark. For the opponents 15 + 6 = 21 of 30 gives 103,
             // and 30 of 30 gives 115.
             Case{LocalSeat::user, 25, {{5, 0}}, 1, {173, 29}, false},
             {LocalSeat::partner, 25, {{15, 0}}, 1, {243, 29}, true},
             {LocalSeat::user, 25, {{40, 0}}, 1, {243, 29}, true},
             {LocalSeat::user, 25, {{15, 0}}, 20, {243, 29}, false},
             {LocalSeat::opponent2, 30, {{0, 6}}, 1, {103, 29}, false},
             {LocalSeat::opponent1, 30, {{0, 15}}, 1, {115, 29}, true},
         }) {
        SCOPED_TRACE(std::to_string(seat_number(c.bidder)) + " with " + std::to_string(c.tricks[Team::user]) +
                     "/" + std::to_string(c.tricks[Team::opponents]));
        app.prefs.set_int("minTrickPoints", c.min_trick_points);
        SavedGame game = game_at(Phase::tricks, c.bidder);
        game.current_bid = c.bid;
        game.meld_points = {{6, 8, 4, 7}};
        game.trick_points = c.tricks;
        resume(game);
        for (const LocalSeat seat : all_seats) {
            const SceneObject& bar = app.object(panel_names[seat] + u"/Bar/SubBar"_s);
            // The other three bars stay 50 wide, even that of the bidder's partner, whose points
            // count towards the bid.
            EXPECT_EQ(QSizeF(bar.width(), bar.height()), seat == c.bidder ? c.bar : QSizeF(50, 29))
                << seat_number(seat);
            EXPECT_EQ(app.shown(panel_names[seat] + u"/Bar/MadeBid"_s), seat == c.bidder && c.made);
        }
    }
}

TEST_F(TableScreen, TheRightOpponentsLongNameMakesRoomForItsTrumpIcon) {
    struct Case {
        QString name;
        LocalSeat bidder;
        QPointF at;
        double width;
        double squeeze;
    };
    // It takes both the long name and the icon: Fenrick as bidder moves 35 to the left and loses
    // 35 in width, while the shorter name, or the same name without the icon, keeps its place, its
    // width and a squeeze of 1.
    for (const Case& c : {Case{"Fenrick", LocalSeat::opponent2, {-15, -70}, 190, 0.9},
                          {"Pellor", LocalSeat::opponent2, {20, -70}, 225, 1},
                          {"Fenrick", LocalSeat::user, {20, -70}, 225, 1}}) {
        SCOPED_TRACE(c.name.toStdString() + " after seat " + std::to_string(seat_number(c.bidder)));
        SavedGame game = game_at(Phase::tricks, c.bidder);
        game.names[LocalSeat::opponent2] = c.name;
        resume(game);
        const SceneObject& name = app.object("Opponent2Panel/NameDisplay");
        EXPECT_EQ(app.shown("Opponent2Panel/NameDisplay/Trump"), c.bidder == LocalSeat::opponent2);
        EXPECT_EQ(name.local_position(), c.at);
        EXPECT_EQ(QSizeF(name.width(), name.height()), QSizeF(c.width, 100));
        EXPECT_EQ(app.object("Opponent2Panel").property("nameSqueeze").toDouble(), c.squeeze);
    }
}

TEST_F(TableScreen, OnlyALoggedMeldWithCardsOffersItsDetailAndEachOpeningShowsItAfresh) {
    const Cards& single = deck(false);
    const auto card = [&](Value value, Suit suit) {
        return *std::ranges::find_if(single, [&](CardValue c) { return c.is(value, suit); });
    };
    SavedGame game = game_at(Phase::dealt);
    // Three kinds of row: one without cards, a trick with cards but no trump, and a meld with
    // both. The first is 55 high and the others 75; the last supplies the detail.
    game.gamelog = {{.user_id = 1, .log_text = "Player has 0 meld points."},
                    {.user_id = 2,
                     .log_text = "Quenby takes the trick.",
                     .cards = Cards(single.begin(), single.begin() + 4)},
                    {.user_id = 3,
                     .log_text = "Wrenna has 4 meld points.",
                     .cards = {card(Value::Queen, Suit::Spades), card(Value::Jack, Suit::Diamonds)},
                     .trump = Suit::Hearts}};
    resume(game);
    // The second opening must list the same two lines; rows kept from the first would make four.
    for (int opening = 0; opening < 2; ++opening) {
        app.tap("GameLogButton");
        QList<double> heights;
        for (const SceneObject* row : app.objects("GameLogInfoRow")) {
            heights.append(row->height());
        }
        EXPECT_THAT(heights, testing::ElementsAre(55, 75, 75));
        app.tap("InfoButton");
        EXPECT_THAT(app.texts("MeldDetailRow/MeldText"),
                    testing::ElementsAre("Pinochle (+4):", "Total: 4 meld points"));
        const SceneObject& panel = app.object("MeldDetailPanel/Panel");
        EXPECT_EQ(QSizeF(panel.width(), panel.height()), QSizeF(475, 450));
        app.back();
    }
}

TEST_F(TableScreen, TheLogOpensOnTheWholeOfItsLastRow) {
    // The taller rows with cards come last, as the melds do after the auction.
    const Cards& single = deck(false);
    SavedGame game = game_at(Phase::tricks);
    // With rows 55 and 75 high, the list is 20 * 55 + 4 * 75 = 1400 long. A length guessed from
    // the short rows, 24 * 55 = 1320, would end 80 short and cut off the last row.
    for (int entry = 0; entry < 24; ++entry) {
        const bool melds = entry >= 20;
        game.gamelog.push_back({.user_id = entry % 4 + 1,
                                .log_text = melds ? u"Quenby has 4 meld points."_s : u"Fenrick passed."_s,
                                .cards = melds ? Cards(single.begin(), single.begin() + 4) : Cards()});
    }
    resume(game);
    for (const int width : {432, 540, 960, 1706}) {
        SCOPED_TRACE(width);
        app.resize({width, 960});
        app.tap("GameLogButton");
        // A named list, since std::ranges::max_element on a temporary would return a dangling
        // placeholder and not an iterator.
        QList<SceneObject*> rows = app.objects("GameLogInfoRow");
        const SceneObject& last = **std::ranges::max_element(
            rows, {}, [](const SceneObject* row) { return rect_of(*row).bottom(); });
        EXPECT_NEAR(rect_on_screen(last).height(), rect_of(last).height(), 0.5);
        app.back();
    }
}

TEST_F(TableScreen, AFifthPickReplacesTheOldestAndPicksSurviveAResize) {
    resume(game_at(Phase::auction_won, LocalSeat::partner));
    const QList<Card*> hand = hand_on_screen();
    // Measured before any resize, so the final window of 540 by 960 must lay this card out as the
    // starting window does.
    const QPointF resting_place = hand[1]->local_position();
    // Picks cards 0 to 4 in turn: the fifth pushes out card 0 and leaves 1 to 4 chosen.
    for (Card* card : hand.first(5)) {
        app.tap(*card);
    }
    EXPECT_FALSE(hand[0]->highlighted());
    EXPECT_TRUE(app.shown("PassCardsButton"));

    app.resize(wide_window);
    app.resize({540, 960});
    // A tap on a card still picked takes it back. Three are left, so the card returns to its
    // place, the request comes back and the button goes. Had the resize dropped the picks, this
    // tap would raise the card instead.
    app.tap(*hand[1]);
    EXPECT_EQ(hand[1]->local_position(), resting_place);
    EXPECT_EQ(app.text("userDirections"), "Select 4 cards to discard");
    EXPECT_FALSE(app.shown("PassCardsButton"));
}

// When the window changes shape during the partner's pass to the user.
enum class PassMoment { message_raised, second_card_on_the_way, all_shown };

// One run of the pass: it starts in the window first, which changes to second at the given moment.
struct PassedCardsCase {
    bool double_deck;
    LocalSeat bidder;
    QSize first;
    QSize second;
    PassMoment moment;
};

std::string describe(const PassedCardsCase& pass) {
    // Indexed by the enum's value, so the names must stay in the order of PassMoment.
    constexpr std::array moments{"message_raised", "second_card_on_the_way", "all_shown"};
    return std::string(pass.double_deck ? "double" : "single") +
           (pass.bidder == LocalSeat::user ? "_user_" : "_partner_") + window_name(pass.first) + "_to_" +
           window_name(pass.second) + "_" + moments[static_cast<std::size_t>(pass.moment)];
}

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of the type;
// without it a failure would print the raw bytes.
void PrintTo(const PassedCardsCase& pass, std::ostream* out) {
    *out << describe(pass);
}

struct PassedCardsScreen : TableScreen, testing::WithParamInterface<PassedCardsCase> {
    QList<QQuickItem*> passed_cards() { return app.object("PlayerPassArea").childItems(); }

    /// Plays on until the partner passes four cards to the user and the moment has come.
    void pass_to_user(const PassedCardsCase& pass, PassMoment moment) {
        resume(game_at(Phase::auction_won, pass.bidder, pass.double_deck));
        // If the user won the bid, naming trump is enough to bring the partner's cards. If the
        // partner won, the user passes four first, which play_until prepares up to the button.
        if (pass.bidder == LocalSeat::user) {
            app.tap("Hearts");
        } else {
            play_until([&] { return app.shown("PassCardsButton"); });
            app.tap("PassCardsButton");
        }
        const auto come = [&] {
            switch (moment) {
            case PassMoment::message_raised:
                return app.text("userDirections").endsWith(" passes cards to you");
            case PassMoment::second_card_on_the_way:
                return passed_cards().size() == 2 && table().cards_moving > 0;
            case PassMoment::all_shown:
                return passed_cards().size() == 4 && table().cards_moving == 0;
            }
            return false;
        };
        // Steps of 1 ms, since a moment such as the second card's flight is brief and a coarser
        // step could miss it. ASSERT_TRUE returns from the function it stands in, so this one must
        // stay void.
        ASSERT_TRUE(app.wait_until(come, 60s, 1ms));
    }

    /// Where the four cards lie on show, in the order they came.
    QList<QRectF> shown_places() {
        // EXPECT_TRUE and not ASSERT_TRUE, which cannot be used in a function that returns a
        // value. The wait lets cards still on the way after a resize come to rest.
        EXPECT_TRUE(app.wait_until([&] { return passed_cards().size() == 4 && table().cards_moving == 0; }));
        const QRectF message = rect_of(app.object("userDirections"));
        QList<QRectF> places;
        for (const QQuickItem* card : passed_cards()) {
            places.append(rect_of(*card));
            EXPECT_FALSE(places.back().intersects(message));
        }
        return places;
    }
};

TEST_P(PassedCardsScreen, ANewShapeLaysThemOutAsIfTheyHadComeInIt) {
    const PassedCardsCase& pass = GetParam();
    app.resize(pass.second);
    pass_to_user(pass, PassMoment::all_shown);
    const QList<QRectF> laid_out_first = shown_places();

    app.resize(pass.first);
    pass_to_user(pass, pass.moment);
    app.resize(pass.second);
    EXPECT_EQ(shown_places(), laid_out_first);
}

std::string case_name(const testing::TestParamInfo<PassedCardsCase>& info) {
    return describe(info.param);
}

// The names built by case_name must be unique within the suite, so the same case cannot be listed
// twice.
INSTANTIATE_TEST_SUITE_P(
    TableScreen, PassedCardsScreen,
    testing::Values(
        PassedCardsCase{false, LocalSeat::user, {432, 960}, {540, 960}, PassMoment::all_shown},
        PassedCardsCase{false, LocalSeat::user, {540, 960}, {1280, 960}, PassMoment::all_shown},
        PassedCardsCase{false, LocalSeat::user, {960, 960}, {1706, 960}, PassMoment::all_shown},
        PassedCardsCase{false, LocalSeat::user, {540, 960}, {960, 540}, PassMoment::all_shown},
        PassedCardsCase{true, LocalSeat::user, {1706, 960}, {540, 960}, PassMoment::all_shown},
        PassedCardsCase{true, LocalSeat::user, {540, 960}, {1280, 960}, PassMoment::all_shown},
        PassedCardsCase{true, LocalSeat::user, {432, 960}, {960, 540}, PassMoment::all_shown},
        PassedCardsCase{false, LocalSeat::partner, {540, 960}, {1706, 960}, PassMoment::all_shown},
        PassedCardsCase{true, LocalSeat::partner, {1706, 960}, {540, 960}, PassMoment::all_shown},
        PassedCardsCase{false, LocalSeat::user, {1706, 960}, {432, 960}, PassMoment::second_card_on_the_way},
        PassedCardsCase{
            true, LocalSeat::partner, {432, 960}, {1706, 960}, PassMoment::second_card_on_the_way},
        PassedCardsCase{false, LocalSeat::user, {1706, 960}, {540, 960}, PassMoment::message_raised},
        PassedCardsCase{true, LocalSeat::user, {960, 540}, {432, 960}, PassMoment::message_raised}),
    case_name);

// When the window changes shape while a claim waits for a tap.
struct ClaimCase {
    bool double_deck;
    QSize first;
    QSize second;
};

std::string describe(const ClaimCase& claim) {
    return std::string(claim.double_deck ? "double_" : "single_") + window_name(claim.first) + "_to_" +
           window_name(claim.second);
}

void PrintTo(const ClaimCase& claim, std::ostream* out) {
    *out << describe(claim);
}

struct ClaimScreen : TableScreen, testing::WithParamInterface<ClaimCase> {
    /// The user leads the first trick with every Heart, which is trump, and so takes the rest at once.
    SavedGame claim_at_once(bool double_deck) {
        SavedGame game = game_at(Phase::tricks, LocalSeat::user, double_deck);
        const std::array others{LocalSeat::opponent1, LocalSeat::partner, LocalSeat::opponent2};
        // Empties the hands dealt by game_at, as the loop below adds to them.
        game.hands = {};
        std::size_t dealt = 0;
        for (const CardValue card : deck(double_deck)) {
            // dealt counts just the cards that are not Hearts, since the index is evaluated only
            // for them. They go round the seats in turn: the first to opponent1, the second to the
            // partner, the third to opponent2, the fourth to opponent1 again. With a quarter of
            // the deck in each suit, the four hands come out equal.
            game.hands[card.suit == Suit::Hearts ? LocalSeat::user : others[dealt++ % others.size()]]
                .push_back(card);
        }
        return game;
    }

    QList<QRectF> message_lines() {
        return {rect_of(app.object("userDirections")), rect_of(app.object("SubDirections"))};
    }

    void expect_lines_at_their_usual_place(QSize window) {
        const CardLayout usual = card_layout(aspect_of(window), 0);
        EXPECT_EQ(app.object("userDirections").local_position().y(), usual.directions_y);
        EXPECT_EQ(app.object("SubDirections").local_position().y(), usual.sub_directions_y);
    }
};

TEST_P(ClaimScreen, TheMessageStaysRaisedThroughANewShapeUntilTheTap) {
    const ClaimCase& claim = GetParam();
    app.resize(claim.second);
    resume(claim_at_once(claim.double_deck));
    ASSERT_EQ(app.text("SubDirections"), "(tap screen to continue)");
    const QList<QRectF> raised_here = message_lines();

    app.resize(claim.first);
    resume(claim_at_once(claim.double_deck));
    ASSERT_EQ(app.text("userDirections"), "You take the rest");
    app.resize(claim.second);
    EXPECT_EQ(message_lines(), raised_here);
    EXPECT_EQ(hand_on_screen().size(), hand_size(claim.double_deck));
    for (const Card* card : hand_on_screen()) {
        for (const QRectF& line : message_lines()) {
            EXPECT_FALSE(rect_of(*card).intersects(line));
        }
    }

    app.tap("SC_Meld");
    ASSERT_TRUE(app.wait_until([&] { return !app.text("userDirections").endsWith("the rest"); }));
    expect_lines_at_their_usual_place(claim.second);
    // Nothing is left raised for a later layout.
    app.resize(claim.first);
    expect_lines_at_their_usual_place(claim.first);
}

INSTANTIATE_TEST_SUITE_P(
    TableScreen, ClaimScreen,
    testing::Values(ClaimCase{false, {540, 960}, {960, 960}}, ClaimCase{false, {1706, 960}, {540, 960}},
                    ClaimCase{false, {432, 960}, {960, 540}}, ClaimCase{true, {540, 960}, {1706, 960}},
                    ClaimCase{true, {960, 540}, {432, 960}}, ClaimCase{true, {1280, 960}, {540, 960}}),
    [](const testing::TestParamInfo<ClaimCase>& claim) { return describe(claim.param); });

TEST_F(TableScreen, AGreyedCardCannotBePlayedAndADoubleTapPlaysOneCard) {
    resume(game_at(Phase::tricks, LocalSeat::opponent2));
    // The opponent who won the bid leads, so one card lies on the table when the user may play.
    play_until([&] { return table().canDiscard; });
    tap_any_card([](const Card* card) { return !card->isenabled(); });
    EXPECT_EQ(table().trickcards.size(), 1U);
    tap_any_card([](const Card* card) { return card->isenabled(); });
    // The two taps follow each other without a wait, and the second may hit the same card or
    // another playable one; either way it must not add to the trick.
    tap_any_card([](const Card* card) { return card->isenabled(); });
    EXPECT_EQ(table().trickcards.size(), 2U);
}

TEST_F(TableScreen, AMeldStaysFiveSecondsOrWhileItsDetailIsRead) {
    resume(game_at(Phase::melds));
    app.tap("SC_Meld");
    // 4.9 of the five seconds are used up before the detail opens, and the 60 spent reading it do
    // not count.
    app.wait(4.9s);
    app.tap("MeldInfoButton");
    app.wait(60s);
    EXPECT_TRUE(app.text("MeldWidget/MeldText").startsWith("You have"));
    app.back();
    // 4.9 + 0.6 = 5.5 seconds, just over five, so the next meld must be up. A count begun afresh
    // on closing would still show the user's.
    app.wait(0.6s);
    EXPECT_TRUE(app.text("MeldWidget/MeldText").startsWith("Quenby has"));
}

} // namespace
} // namespace meldhaven
