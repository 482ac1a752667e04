#include "app/SaveNotice.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingOrders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

GameObject& MakeSaveNotice(Scene& scene) {
    GameObject& canvas = Ui::CreateCanvas(scene, "SaveNotice", SortingOrders::SaveNotice);
    canvas.SetActive(false);
    // A dark strip under the words, so they read over any sky, sun or panel.
    // Along the bottom edge: the top holds the balance and the level's circles.
    GameObject& strip = Ui::CreateAnchored(scene, "SaveNoticeStrip", canvas.transform(), Vector2(0.5f, 0.0f),
                                           Vector2(0.0f, 70.0f), Vector2(1080.0f, 96.0f));
    strip.AddComponent<Image>().color = Color(0.1f, 0.0f, 0.0f, 0.75f);
    Text& text = Ui::CreateLabel(scene, strip.transform(), "SaveNoticeText", SaveNoticeText, Vector2(0.5f, 0.5f),
                                 Vector2(0.0f, 0.0f), Vector2(1000.0f, 80.0f), 48.0f);
    text.color = Color(1.0f, 0.45f, 0.4f, 1.0f);
    return canvas;
}
