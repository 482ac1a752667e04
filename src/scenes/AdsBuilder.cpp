/*
 * Builds the consent question and, for scenes that show ads, the ad objects beside it. Both public
 * functions pass their handles to AddConsentPanel to be filled; AddAdsToScene first creates the
 * handler, copies the settings into it and adds the network pump. The two buttons report true or
 * false to the AdConsent component on the panel, which is also given the label for the current
 * answer.
 */
#include "scenes/AdsBuilder.h"

#include "game/ads/AdConsent.h"
#include "game/ads/GoogleAdmobHandler.h"
#include "engine/ads/AdNetworkPump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingOrders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/ShowEase.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/PanelShade.h"

namespace {
const Color ConsentShade{0.1f, 0.13f, 0.2f, 1.0f};
const Color DeclineBlue{0.3f, 0.5f, 0.85f, 1.0f};
// The scene behind the question stays visible but plainly out of reach.
const Color ScreenDim{0.0f, 0.0f, 0.0f, 0.55f};
const Vector2 Centre{0.5f, 0.5f};

// Consent texts sit on the panel's centre line.
Text& AddLabel(Scene& scene, Transform& parent, const std::string& name, const std::string& content,
               const Vector2& position, const Vector2& size, float fontSize) {
    return Ui::CreateLabel(scene, parent, name, content, Centre, position, size, fontSize);
}

// A root canvas that blocks the game and dims it, with the question's box in the middle.
GameObject& AddConsentPanel(Scene& scene, AdsSceneHandles& handles) {
    GameObject& panel = Ui::CreateCanvas(scene, "AdConsentPanel", SortingOrders::Consent);
    panel.GetComponent<Canvas>()->blocksGameInput = true;
    MakePanelShade(panel, ScreenDim);
    GameObject& box = Ui::CreateAnchored(scene, "ConsentBox", panel.transform(), Centre, {0.0f, 0.0f}, {980.0f, 880.0f});
    // The ease goes on the box and not on the panel, which carries the full-screen dim.
    box.AddComponent<ShowEase>().kind = EaseKind::Pop;
    Image& card = box.AddComponent<Image>();
    card.sprite = "panel_card";
    card.color = ConsentShade;
    AddLabel(scene, box.transform(), "ConsentQuestion", "May we show you ads picked for you?", {0.0f, 300.0f},
             {900.0f, 140.0f}, 56.0f);
    AddLabel(scene, box.transform(), "ConsentNote", "You can play either way; this only changes which ads you see.",
             {0.0f, 180.0f}, {900.0f, 90.0f}, 36.0f);
    AdConsent& consent = panel.AddComponent<AdConsent>();
    // The button callbacks outlive this function, so they capture this Ref by value and not the
    // local reference.
    const Ref<AdConsent> answer = consent;
    // The two buttons sit 200 apart and are 150 tall, which leaves a gap of 50 between them.
    AddFlowButton(scene, box.transform(), "PersonalizedAdsButton", "Personalised ads", Centre, {0.0f, 20.0f},
                  {760.0f, 150.0f}, [answer] { answer->SaveAdConsent(true); });
    AddFlowButton(scene, box.transform(), "NonPersonalizedAdsButton", "Non-personalised ads", Centre,
                  {0.0f, -180.0f}, {760.0f, 150.0f}, [answer] { answer->SaveAdConsent(false); })
        .GetComponent<Image>()
        ->color = DeclineBlue;
    // Starts empty; AdConsent receives it below as currentAnswer.
    Text& current = AddLabel(scene, box.transform(), "ConsentCurrent", "", {0.0f, -340.0f}, {900.0f, 70.0f}, 38.0f);
    current.color = Color{1.0f, 0.86f, 0.45f, 1.0f};
    consent.currentAnswer = current;
    handles.consent = consent;
    handles.consentPanel = panel;
    return panel;
}
}  // namespace

// Leaves handles.handler unset, since no ad handler is created here; use only the two consent
// handles from this result.
AdsSceneHandles AddConsentQuestion(Scene& scene) {
    AdsSceneHandles handles;
    AddConsentPanel(scene, handles);
    return handles;
}

AdsSceneHandles AddAdsToScene(Scene& scene, const AdsSceneSettings& settings) {
    AdsSceneHandles handles;
    GoogleAdmobHandler& handler = scene.CreateGameObject("GoogleAdmobHandler").AddComponent<GoogleAdmobHandler>();
    handler.adShowPeriod = settings.adShowPeriod;
    handler.publishingApp = settings.publishingApp;
    handles.handler = handler;
    scene.CreateGameObject("AdNetwork").AddComponent<AdNetworkPump>();
    // Fills the two consent fields through the reference and leaves the handler set above as it
    // is.
    AddConsentPanel(scene, handles);
    return handles;
}
