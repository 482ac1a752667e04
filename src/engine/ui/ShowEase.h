#pragma once

#include "engine/scene/Component.h"

// How a panel comes and goes on screen: drawing only, never game state. A `Pop` object and
// what is under it ease in with a little overshoot (scale and opacity) when it shows and out
// when it goes; a `Fade` object (a panel's shade) only fades, and is not scaled with the panel
// around it. Images on a Pop object itself (a panel's own shade) only fade too.
enum class EaseKind { Pop, Fade };

class ShowEase : public Component {
public:
    void OnEnable() override;

    EaseKind kind = EaseKind::Pop;
    // The run's real time when it last became shown (screenshots ease by it).
    double shownAt() const { return shownAtRealTime; }

private:
    double shownAtRealTime = 0.0;
};
