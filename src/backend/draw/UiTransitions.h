#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiDrawList.h"
#include "backend/draw/UiGeometry.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class ShowEase;

// The transitions of the picture, drawn only: they never hold or change the game. Every scene
// comes up out of a dark colour over SceneFadeSeconds from its first picture; panels marked with
// ShowEase pop in with a little overshoot (or, for a shade, fade in) and, in the window, pop out
// after they are gone. Timed by the clock the caller gives each picture: the wall clock in the
// window (so they run while the game is paused), the run's real time for a screenshot (the same
// picture on every machine). Without a clock nothing is eased.
class UiTransitions {
public:
    static constexpr double SceneFadeSeconds = 0.3;
    static constexpr double PanelInSeconds = 0.32;
    static constexpr double ShadeInSeconds = 0.3;
    static constexpr double PanelOutSeconds = 0.2;
    // At a scene change in the window the old scene's last picture fades out over the new one
    // while that comes up out of the dark: through a colour rather than a cut.
    static constexpr double OldSceneOutSeconds = 0.15;

    // The window: `seconds` of the wall clock; a panel's age counts from its first picture.
    void SetClock(double seconds, long long sceneLoad);
    // A screenshot: the run's real time now and when the scene was loaded; a panel's age counts
    // from its ShowEase's own stamp.
    void SetStampedClock(double realNow, double sceneLoadedAt, long long sceneLoad);
    bool enabled() const { return mode != Mode::Off; }

    // After the painter: eases the vertices of marked panels (`itemStarts[i]` is item i's first
    // vertex, with one more entry for the end), draws the ones gone a moment ago on the way out,
    // and lays the scene's fade over everything.
    void Apply(const std::vector<UiDrawItem>& items, const std::vector<size_t>& itemStarts, UiGeometry& geometry);

    // The curves, 0..1 of the way: a panel's scale coming in (overshooting 1 a little before it
    // settles), going out, and the scene fade's opacity.
    static float InScale(float p);
    static float OutScale(float p);
    static float SceneCover(float p);

    // The old scene's last picture over this one (0: none). Only in the window, and not for the
    // first scene of a run, which has nothing before it.
    float OldPictureAlpha() const;

private:
    enum class Mode { Off, Wall, Stamped };
    struct State {
        Ref<ShowEase> ease;
        double firstSeen = 0.0;
        double goneAt = -1.0;
        bool seen = false;
        bool outermost = false;
        Vector2 centre;
        float alpha = 1.0f;
        float scale = 1.0f;
        size_t begin = 0;
        size_t end = 0;
        std::vector<UiVertex> last;  // the outermost panel's vertices in its last picture
    };
    void NewScene(long long sceneLoad);
    State& StateOf(const ShowEase& ease);

    Mode mode = Mode::Off;
    double now = 0.0;
    double sceneStart = 0.0;
    long long scene = -1;
    int scenesSeen = 0;
    std::unordered_map<const ShowEase*, State> states;
};
