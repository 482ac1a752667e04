/*
 * Turns an existing object that already has a RectTransform into a dimming layer, adding its image
 * and its own fade.
 */
#include "scenes/PanelShade.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShowEase.h"

GameObject& MakePanelShade(GameObject& g, const Color& color) {
    g.GetComponent<RectTransform>()->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    g.AddComponent<Image>().color = color;
    g.AddComponent<ShowEase>().kind = EaseKind::Fade;
    return g;
}
