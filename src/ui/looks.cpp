/*
 * Turns the stored choices of background, card back and face style into picture names. Looks reads
 * the choices once and keeps the results, so a later change needs a new Looks. BGMGR::apply makes
 * one and puts its pictures on the objects of a scene.
 */
#include "ui/looks.h"

#include "platform/preferences.h"
#include "platform/scene/picture.h"
#include "ui/art/art.h"
#include "ui/holders.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The order matters: the card at each place in BGMGR's FaceCards shows the sample at the same
// place.
constexpr std::array<CardValue, 4> sample_faces{{
    {.value = Value::Ace, .suit = Suit::Hearts},
    {.value = Value::King, .suit = Suit::Clubs},
    {.value = Value::Queen, .suit = Suit::Spades},
    {.value = Value::Jack, .suit = Suit::Diamonds},
}};

QString card_picture(const QString& kind, CardValue card, int face_style) {
    // All four parts are filled in by one call, so a "%" in one of them is not taken for a place
    // marker.
    return u"card/%1/%2/%3/%4"_s.arg(kind, QString::number(face_style), suit_name(card.suit),
                                     QString::number(static_cast<int>(card.value)));
}

} // namespace

Looks::Looks(const Preferences& prefs)
    : background(background_sprites()[prefs.get_int("BGID")]), back(back_sprites()[prefs.get_int("CBID")]),
      face_style(prefs.get_int("CFID")) {
    // The other two indexes fall back to picture 0 inside SpriteHolder; the style only becomes
    // part of a name, so its range is checked here.
    if (face_style < 0 || face_style >= art::face_style_count) {
        face_style = 0;
    }
}

QString Looks::face_picture(CardValue card) const {
    // The qualified name is needed, as this method hides the free function.
    return meldhaven::face_picture(card, face_style);
}

QString Looks::disabled_picture(CardValue card) const {
    return card_picture(u"grey"_s, card, face_style);
}

// A choice that is not stored leaves its pictures as the scene has them. Background may be null,
// but the listed cards may not.
void BGMGR::apply(const Preferences& prefs) const {
    const Looks looks(prefs);
    if (Background && prefs.has("BGID")) {
        Background->set_source(looks.background);
    }
    if (prefs.has("CBID")) {
        for (Picture* card : BackCards) {
            card->set_source(looks.back);
        }
    }
    if (prefs.has("CFID")) {
        for (std::size_t index = 0; index < FaceCards.size(); ++index) {
            FaceCards[index]->set_source(sample_face_picture(index, looks.face_style));
        }
    }
}

QString face_picture(CardValue card, int face_style) {
    return card_picture(u"face"_s, card, face_style);
}

QString sample_face_picture(std::size_t index, int face_style) {
    // at() throws for an index above 3, so FaceCards can hold at most four cards.
    return face_picture(sample_faces.at(index), face_style);
}

} // namespace meldhaven
