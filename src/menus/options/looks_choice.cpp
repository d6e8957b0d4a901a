/*
 * Stores the player's choice of background, card back and card face as an index in the
 * preferences, and redraws from there. A choice runs through choose, which saves it and then has
 * show_looks apply the preferences to both the preview and the buttons, so the two cannot
 * disagree. The pickers for background and back close on a choice, while the one for faces stays
 * open and moves its mark.
 */
#include "menus/options/looks_choice.h"

#include "ui/holders.h"

namespace meldhaven {

LooksChoice::LooksChoice(Scene& scene) : Component(scene) {
    const auto picture = [this](const char* path) { return &find<Picture>(path); };
    preview_ = {
        .Background = picture("OptionsCanvas/Background"),
        .FaceCards = {picture("Card3"), picture("Card4"), picture("Card5"), picture("Card6")},
        .BackCards = {picture("Card1"), picture("Card2"), picture("Card7"), picture("Card8")},
    };
    buttons_ = {
        .Background = picture("BackgroundButton/Image"),
        .FaceCards = {picture("CardFaceButton/Image")},
        .BackCards = {picture("CardBackButton/Image")},
    };
    // The pickers show the full sprite lists, so the index a click hands over is a position in the
    // same list.
    SelectBackground.set("pictures", background_sprites().Sprites);
    SelectBack.set("pictures", back_sprites().Sprites);

    bind("Show_Background", [this] { open(SelectBackground, "BGID"); });
    bind("Close_Background", [this] { SelectBackground.hide(); });
    bind("Select_Background", [this](int ID) {
        choose("BGID", ID);
        SelectBackground.hide();
    });
    bind("Show_Backs", [this] { open(SelectBack, "CBID"); });
    bind("Close_Backs", [this] { SelectBack.hide(); });
    bind("Select_Back", [this](int ID) {
        choose("CBID", ID);
        SelectBack.hide();
    });
    bind("Show_Faces", [this] { Show_Faces(); });
    bind("Close_Faces", [this] { SelectFace.hide(); });
    bind("Select_Face", [this](int style) { Select_Face(style); });
}

void LooksChoice::show_looks() {
    preview_.apply(prefs());
    buttons_.apply(prefs());
}

void LooksChoice::open(Widget& picker, const char* key) {
    // Filled before it is shown, so the frame is already on the stored choice when the picker
    // appears.
    picker.fill(prefs().get_int(key));
    picker.show();
}

void LooksChoice::choose(const char* key, int index) {
    prefs().set_int(key, index);
    prefs().save();
    show_looks();
}

void LooksChoice::Show_Faces() {
    mark_face_style();
    SelectFace.show();
}

void LooksChoice::Select_Face(int style) {
    choose("CFID", style);
    mark_face_style();
}

// Style 0 marks the first option and any other value the second, so exactly one is marked.
void LooksChoice::mark_face_style() {
    const bool classic = prefs().get_int("CFID") == 0;
    FaceOption1.fill(classic);
    FaceOption2.fill(!classic);
}

} // namespace meldhaven
