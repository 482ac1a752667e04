#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>

class GameObject;
class InterstitialAd;
class Scene;
class Text;

// The advertisement on screen: a canvas over everything (SortingOrders::Advertisement,
// blocksGameInput) so the game beneath sees no pointer input while it is up, and a hold on the
// engine, so the game's time stands still behind it: what the level's end shows (the panel, the
// confetti, the coins counting up) plays once it is closed, not hidden under it. Its close button,
// "AdCloseButton", appears once the countdown of real seconds has run out; a tap on it closes
// the panel and reports the close to the network.
class AdPanel : public Component {
public:
    // Contract: docs/CONTRACT.md (names the ad closer finds).
    static constexpr const char* ObjectName = "AdPanel";
    static constexpr const char* CloseButtonName = "AdCloseButton";

    // Builds the panel in `scene` for `ad`, its countdown starting now.
    static AdPanel& Open(Scene& scene, const std::shared_ptr<InterstitialAd>& ad, float closeDelaySeconds);

    // While up it pauses the game's sound and holds the back key (Escape): nothing until the close
    // button shows, then a tap on it, as a player's, so the close is reported and the count starts
    // again.
    void OnEnable() override;
    void OnDisable() override;
    // What the close button does; a second call does nothing.
    void Close();

    bool closeButtonShown() const;

private:
    // Every played and held frame, as the engine's hold tick (a held frame runs no updates).
    void Tick();

    std::weak_ptr<InterstitialAd> ad;
    double shownAt = 0.0;
    float closeDelay = 0.0f;
    bool closed = false;
    Ref<GameObject> closeButton;
    Ref<Text> countdown;
    int backHandler = 0;
    int tickHook = 0;
    int hold = 0;
};
