#include "app/SaveNotice.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace {
// Above every canvas the scenes make, so no panel hides it.
constexpr int NoticeSortingOrder = 1000;
}  // namespace

GameObject& MakeSaveNotice(Scene& scene) {
    GameObject& canvas = Ui::CreateCanvas(scene, "SaveNotice", NoticeSortingOrder);
    canvas.SetActive(false);
    Text& text = Ui::CreateLabel(scene, canvas.transform(), "SaveNoticeText", SaveNoticeText, Vector2(0.5f, 1.0f),
                                 Vector2(0.0f, -60.0f), Vector2(1000.0f, 80.0f), 44.0f);
    text.color = Color(1.0f, 0.35f, 0.3f, 1.0f);
    return canvas;
}
