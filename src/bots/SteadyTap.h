#pragma once

#include "engine/ui/Rect.h"

#include <optional>
#include <string>

class InputState;
class RectTransform;
class Scene;

// A player taps a panel's button only once it has stopped moving, sits on screen and, on a
// level-end panel, the panel has settled (its coin count began); every bot taps the win panel's
// buttons this way.
class SteadyTap {
public:
    // Presses the pointer on the button's centre when the button stood still since the last look
    // and is on screen; true when it pressed. The caller releases the pointer on a later frame.
    bool Try(const RectTransform& button, InputState& input);
    void Reset();

    // What one look at a button found: not shown (gone, or not active), shown but not yet tapped
    // (still sliding, or off screen), or pressed in this look.
    enum class Look { NotShown, Waiting, Pressed };
    // The active button of that name in the scene.
    Look TryShown(const Scene& scene, const std::string& name, InputState& input);
    // A button the bot holds; null counts as not shown.
    Look TryShown(const RectTransform* button, InputState& input);

private:
    std::optional<Rect> lastRect;
    const RectTransform* lastButton = nullptr;  // compared only, never followed
};

// The rectangle of the active object of that name, or null when it is not shown.
RectTransform* FindShownButton(const Scene& scene, const std::string& name);
