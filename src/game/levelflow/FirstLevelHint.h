#pragma once

#include "core/events/IEventSubscriber.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

// The store keys that remember a game's hint as done (an int: 1 once the player has made the
// first success; absent, or 0, until then).
// Contract: docs/CONTRACT.md (store keys)
namespace HintKeys {
inline const std::string WoodCut = "Hints.WoodCut";
inline const std::string SheepShave = "Hints.SheepShave";
inline const std::string DropIt = "Hints.DropIt";
inline const std::string GrowIt = "Hints.GrowIt";
}  // namespace HintKeys

// One line of how to play over a game's first level. It comes up when play starts and goes for
// good at the player's first success, which the store remembers, so a player who has once done
// it never sees it again, in this run or the next. A level that ends before any success (the
// developer keys) takes it away without remembering it.
class FirstLevelHint : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Update() override;

    // Whether the hint under `storeKey` is done with.
    static bool Done(const std::string& storeKey);
    bool IsShown() const { return shown; }

    // Set in the scene: the store key, the line (built inactive: it comes up when play starts) and
    // the test of the player's first success, asked every frame while the line is up.
    std::string key;
    Ref<GameObject> line;
    std::function<bool()> succeeded;

private:
    void Show();
    void Hide();
    void SetLineActive(bool value);

    bool shown = false;
    bool over = false;
    float shownFor = 0.0f;
};
