// The options screen's three pickers for the table's looks, their buttons and the preview.
#pragma once

#include "platform/scene/controller.h"
#include "ui/looks.h"

namespace meldhaven {

class LooksChoice : public Component {
public:
    explicit LooksChoice(Scene& scene);

    /// Shows the stored looks on the buttons and the preview.
    void show_looks();

private:
    void open(Widget& picker, const char* key);
    void choose(const char* key, int index);
    void Show_Faces();
    void Select_Face(int style);
    void mark_face_style();

    // The value of these two is the index of the framed button.
    Widget& SelectBackground = find<Widget>("SelectBackground");
    Widget& SelectBack = find<Widget>("SelectBack");
    SceneObject& SelectFace = find("SelectFace");
    Widget& FaceOption1 = find<Widget>("FaceOption1");
    Widget& FaceOption2 = find<Widget>("FaceOption2");

    BGMGR preview_;
    BGMGR buttons_;
};

} // namespace meldhaven
