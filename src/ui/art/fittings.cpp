// The small pieces of a table: seat rings and plates, the turn dial and the suits on their own.
#include "ui/art/card_marks.h"
#include "ui/art/catalogue.h"

using namespace Qt::StringLiterals;

namespace meldhaven::art {

void add_fittings(Catalogue& catalogue) {
    constexpr QSizeF square(100, 100);
    constexpr QSizeF plate(400, 100);
    constexpr QPointF centre(50, 50);

    const auto add = [&](const QString& name, QSizeF size) {
        // The catalogue name keeps its slash but the sheet's id has a hyphen, so "ring/gold" is
        // drawn from the shape "ring-gold". The copy is needed because replace() changes a string
        // in place.
        const Shape shape{"fittings", QString(name).replace(u'/', u'-')};
        catalogue.append({name, size, [shape](QPainter& painter) { draw(painter, shape); }});
    };
    for (const QString& name :
         {u"ring/gold"_s, u"ring/blue"_s, u"inner/gray"_s, u"inner/blue"_s, u"glow"_s, u"dial"_s})
        add(name, square);
    add(u"bar/gold"_s, plate);
    add(u"bar/blue"_s, plate);

    for (const SuitMark suit : suit_marks) {
        // Both painters copy the suit, since the loop variable ends with its pass.
        const auto bare = [=](QPainter& painter) { draw_pip(painter, suit, centre, 94); };
        const auto on_chip = [=](QPainter& painter) {
            draw(painter, {"fittings", u"chip"_s});
            // The heart sits 3 units below the middle and the other suits 1 above it, so its
            // centre is (50, 53) and theirs (50, 49).
            draw_pip(painter, suit, centre + QPointF(0, suit == SuitMark::Hearts ? 3 : -1), 62);
        };
        catalogue.append({u"suit/"_s + name_of(suit), square, bare});
        catalogue.append({u"suit-chip/"_s + name_of(suit), square, on_chip});
    }
}

} // namespace meldhaven::art
