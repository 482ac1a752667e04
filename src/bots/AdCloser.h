#pragma once

#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <optional>

// What a player does about ads, for the autoplay bots: while an advertisement covers the screen,
// wait for its close button and tap it; while the consent question is on screen, tap its
// non-personalised answer. Taps are a press, then a release on the next frame. Think returns
// true for every frame it claims (an ad is up, or a tap of its own is under way): the game's bot
// then does nothing that frame. It reads only what is on screen, like the game's bots.
struct AdCloser {
    bool Think(Engine& engine, InputState& input);

private:
    bool Tap(InputState& input, const Vector2& point);
    GameObject* ConsentPanel(const Engine& engine, Scene& scene);  // when it is shown
    Ref<GameObject> consentPanel;
    long long panelLoad = -1;  // the engine's scene load count when it was looked for
    std::uint64_t searchedAt = ~std::uint64_t{0};
    bool releasePending = false;
    // The consent panel slides away with the main menu: tap it only once it stands still.
    std::optional<Rect> lastConsentRect;
};
