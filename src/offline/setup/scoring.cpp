/*
 * Builds one box for each example meld and lays the boxes out as a grid that suits the screen's
 * shape. The constructor turns the examples into rows, appends them to the scene's list and keeps
 * a pointer to each resulting box. size_objects later walks those pointers in the same order, so
 * the order of examples() is also the reading order of the panel.
 */
#include "offline/setup/scoring.h"

#include "foundation/meld_tally.h"
#include "platform/scene/row_list.h"
#include "ui/bands.h"
#include "ui/looks.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

using enum Suit;
using enum Value;

struct Layout {
    bool menu_at_left;
    QSizeF panel_size;
    double panel_y;
    double continue_y;
    int columns;
    QPointF first_box;
    QSizeF step;
    QSizeF box_size;
};

// The two limits that size_objects passes to aspect_band split the screens into three bands, one
// for each entry here, so limits and entries must change together.
constexpr std::array<Layout, 3> layouts{{
    {true, {475, 975}, -40, -410, 2, {-110, 400}, {220, 100}, {208, 84.5}},
    {true, {525, 975}, -40, -410, 2, {-120, 395}, {240, 100}, {224, 91}},
    {false, {900, 800}, 0, -310, 3, {-275, 290}, {275, 120}, {256, 104}},
}};

constexpr double room_beside_panel = 11;
constexpr Suit example_trump = Hearts;

struct Example {
    QString title;
    Cards cards;
};

/// `copies` of each of the values in each of the suits, from the single deck.
Cards cards_of(std::initializer_list<Value> values, std::initializer_list<Suit> suits, int copies = 1) {
    // Only the first match is searched for, and its copies are taken from the places right after
    // it. This relies on equal cards being neighbours in the single deck and on `copies` being no
    // more than the deck holds. With two copies, a run comes out as two aces, two tens and so on,
    // ten cards in all.
    Cards cards;
    for (const Suit suit : suits) {
        for (const Value value : values) {
            const auto first =
                std::ranges::find_if(deck(false), [&](CardValue card) { return card.is(value, suit); });
            cards.insert(cards.end(), first, first + copies);
        }
    }
    return cards;
}

Cards run(int copies) {
    return cards_of({Ace, Ten, King, Queen, Jack}, {example_trump}, copies);
}

Cards around(Value value, int copies) {
    return cards_of({value}, {Spades, Hearts, Clubs, Diamonds}, copies);
}

Cards pinochle(int copies) {
    Cards cards = cards_of({Queen}, {Spades}, copies);
    std::ranges::copy(cards_of({Jack}, {Diamonds}, copies), std::back_inserter(cards));
    return cards;
}

std::vector<Example> examples() {
    return {
        {u"Run"_s, run(1)},
        {u"Double Run"_s, run(2)},
        {u"Pinochle"_s, pinochle(1)},
        {u"Double Pinochle"_s, pinochle(2)},
        {u"Aces Around"_s, around(Ace, 1)},
        {u"Aces Abound"_s, around(Ace, 2)},
        {u"Kings Around"_s, around(King, 1)},
        {u"Kings Abound"_s, around(King, 2)},
        {u"Queens Around"_s, around(Queen, 1)},
        {u"Queens Abound"_s, around(Queen, 2)},
        {u"Jacks Around"_s, around(Jack, 1)},
        {u"Jacks Abound"_s, around(Jack, 2)},
        {u"Trump Marriage"_s, cards_of({King, Queen}, {example_trump})},
        {u"Marriage"_s, cards_of({King, Queen}, {Clubs})},
        {u"Trump Nine"_s, cards_of({Nine}, {example_trump})},
    };
}

/// The points come from the tables' own evaluator, so the panel cannot disagree with the game.
Row box_row(const Example& example, const Looks& looks) {
    QStringList pictures;
    for (const CardValue card : example.cards) {
        pictures.append(looks.face_picture(card));
    }
    // The name is the title without its spaces, so "Double Run" becomes "DoubleRun". The
    // constructor looks the box up by this name, so no two titles may give the same one.
    return {{u"name"_s, QString(example.title).remove(u' ')},
            {u"title"_s, example.title},
            {u"points"_s, MeldTallyClass::actual_melds(example.cards, example_trump, false).points},
            {u"pictures"_s, pictures}};
}

} // namespace

Scoring::Scoring(Scene& scene) : Controller(scene) {
    auto& boxes = find<RowList>("MeldScores");
    const Looks looks(prefs());
    for (const Example& example : examples()) {
        const Row row = box_row(example, looks);
        boxes.append(row);
        // The box can be found only after its row has been appended. The list keeps the box, and
        // this vector merely points to it.
        MeldScores.push_back(&boxes.find(row[u"name"_s].toString()));
    }
}

void Scoring::size_objects() {
    const Layout& layout = layouts[aspect_band(aspect(), {0.51, 0.8})];
    canvas().set_content_width(layout.panel_size.width() + room_beside_panel);
    MenuButton.set_anchor({layout.menu_at_left ? 0.0 : 1.0, 1});
    MenuButton.set_anchored_position({layout.menu_at_left ? 55.0 : -55.0, -50});
    ScoringPanel.set_size(layout.panel_size);
    ScoringPanel.set_anchored_position({0, layout.panel_y});
    ContinueButton.set_anchored_position({0, layout.continue_y});

    int placed = 0;
    for (SceneObject* box : MeldScores) {
        // The quotient is the row and the remainder the column. With two columns, the fifth box
        // has index 4 and gets row 2, column 0; in the first layout that is x -110 and y 400 - 2 *
        // 100 = 200.
        const auto [row, column] = std::div(placed++, layout.columns);
        box->set_size(layout.box_size);
        box->set_local_position(layout.first_box +
                                QPointF(layout.step.width() * column, -layout.step.height() * row));
    }
}

} // namespace meldhaven
