/*
 * Builds the hint's strip and text on the canvas, then a separate keeper object whose
 * FirstLevelHint holds the store key, the strip and the success test. The strip is returned to no
 * one directly; it is reached through the hint's line field.
 */
#include "scenes/FirstLevelHintBuilder.h"

#include "game/levelflow/FirstLevelHint.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <utility>

namespace {
const Vector2 BottomCentre{0.5f, 0.0f};
const Vector2 Centre{0.5f, 0.5f};
const Vector2 StripSize{1000.0f, 100.0f};
const Color StripShade{0.06f, 0.08f, 0.12f, 0.78f};
const Color LineColour{1.0f, 0.97f, 0.85f, 1.0f};
constexpr float LineSize = 46.0f;
}  // namespace

Ref<FirstLevelHint> AddFirstLevelHint(Scene& scene, Transform& canvas, const std::string& storeKey,
                                      const std::string& line, float y, std::function<bool()> succeeded) {
    GameObject& strip = Ui::CreateAnchored(scene, "FirstLevelHint", canvas, BottomCentre, {0.0f, y}, StripSize);
    Image& shade = strip.AddComponent<Image>();
    shade.sprite = "panel_hud";
    shade.color = StripShade;
    shade.raycastTarget = false;
    // 40 narrower than the strip: 960 of 1000, so the centred text keeps 20 clear at each end.
    Text& text = Ui::CreateLabel(scene, strip.transform(), "HintText", line, Centre, {0.0f, 0.0f},
                                 {StripSize.x - 40.0f, StripSize.y}, LineSize);
    text.color = LineColour;

    // The keeper is not a child of the strip, so hiding the strip does not deactivate the
    // component that manages it.
    FirstLevelHint& hint = scene.CreateGameObject("FirstLevelHintKeeper").AddComponent<FirstLevelHint>();
    hint.key = storeKey;
    hint.line = strip;
    hint.succeeded = std::move(succeeded);
    strip.SetActive(false);
    return hint;
}
