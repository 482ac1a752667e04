/*
 * Eases the UI by changing the painter's finished vertices, not the objects behind them. Each
 * picture needs its clock set first, which also notices a new scene, and then one Apply over the
 * painted geometry. Apply walks from each item up through its parents, takes the alpha and scale
 * StateOf worked out for each marked panel, and reshapes that item's vertices. In the window it
 * also keeps the last vertices of outermost panels, replays them for a moment once the panel is
 * gone, and ends with the scene's cover.
 */
#include "backend/draw/UiTransitions.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShowEase.h"
#include "backend/draw/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace {
// Where the scene comes up from: the dark of the bars beside the game.
const Color FadeColour{0.07f, 0.07f, 0.09f, 1.0f};
constexpr float InFrom = 0.82f;
constexpr float OutTo = 0.86f;

float Clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }
// Smoothstep, level at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
float Smooth(float p) { return p * p * (3.0f - 2.0f * p); }

void Reshape(UiGeometry& g, size_t begin, size_t end, const Vector2& centre, float scale, float alpha) {
    for (size_t v = begin; v < end && v < g.vertices.size(); ++v) {
        UiVertex& x = g.vertices[v];
        x.position[0] = centre.x + (x.position[0] - centre.x) * scale;
        x.position[1] = centre.y + (x.position[1] - centre.y) * scale;
        x.color[3] *= alpha;
    }
}
}  // namespace

// Starts at 0.82, peaks at about 1.02 near p = 0.56 and ends at exactly 1, so the panel does not
// jump when the easing stops.
float UiTransitions::InScale(float p) {
    // Back-out: past 1 by a few per cent two thirds of the way, then settling.
    p = std::clamp(p, 0.0f, 1.0f);
    constexpr float c1 = 1.9f;
    constexpr float c3 = c1 + 1.0f;
    const float q = p - 1.0f;
    const float back = 1.0f + c3 * q * q * q + c1 * q * q;
    return InFrom + (1.0f - InFrom) * back;
}

// The square makes the shrinking start slowly: 0.965 at half way, 0.86 at the end.
float UiTransitions::OutScale(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    return 1.0f - (1.0f - OutTo) * p * p;
}

float UiTransitions::SceneCover(float p) { return 1.0f - Smooth(std::clamp(p, 0.0f, 1.0f)); }

float UiTransitions::OldPictureAlpha() const {
    if (mode != Mode::Wall || scenesSeen < 2) {
        return 0.0f;
    }
    return SceneCover(static_cast<float>((now - sceneStart) / OldSceneOutSeconds));
}

// Needs `now` set already, as the new scene's start is taken from it. Dropping the states keeps
// the old scene's panels from popping out over the new one.
void UiTransitions::NewScene(long long sceneLoad) {
    if (sceneLoad != scene) {
        scene = sceneLoad;
        ++scenesSeen;
        sceneStart = now;
        states.clear();
    }
}

void UiTransitions::SetClock(double seconds, long long sceneLoad) {
    mode = Mode::Wall;
    now = seconds;
    NewScene(sceneLoad);
}

void UiTransitions::SetStampedClock(double realNow, double sceneLoadedAt, long long sceneLoad) {
    mode = Mode::Stamped;
    now = realNow;
    NewScene(sceneLoad);
    // Must follow NewScene, which would otherwise put the time of this picture in place of the
    // load time.
    sceneStart = sceneLoadedAt;
}

UiTransitions::State& UiTransitions::StateOf(const ShowEase& ease) {
    State& s = states[&ease];
    // States are keyed by address, so the Ref is checked to still lead to this very object. A
    // panel that returns while on its way out also starts afresh and pops in again.
    if (!s.ease || s.ease.Get() != &ease || s.goneAt >= 0.0) {
        s = State{};
        s.ease = const_cast<ShowEase&>(ease);
        s.firstSeen = now;
    }
    // Worked out once a picture, however many items the panel holds; Apply clears `seen`
    // beforehand.
    if (!s.seen) {
        s.seen = true;
        const double age = mode == Mode::Stamped ? now - ease.shownAt() : now - s.firstSeen;
        const bool shade = ease.kind == EaseKind::Fade;
        const float p = Clamp01(age / (shade ? ShadeInSeconds : PanelInSeconds));
        // A panel's opacity runs 1.6 times as fast as its scale: it is full at p = 0.625, after
        // 0.2 of the 0.32 seconds.
        s.alpha = shade ? Smooth(p) : Smooth(std::min(1.0f, p * 1.6f));
        s.scale = shade ? 1.0f : InScale(p);
        const RectTransform* rect = ease.GetComponent<RectTransform>();
        s.centre = rect != nullptr ? QuadOf(*rect).centre : Vector2{};
        // An empty range, the largest begin and the smallest end, so the first item's min and max
        // replace both.
        s.begin = static_cast<size_t>(-1);
        s.end = 0;
    }
    return s;
}

void UiTransitions::Apply(const std::vector<UiDrawItem>& items, const std::vector<size_t>& itemStarts,
                          UiGeometry& geometry) {
    if (mode == Mode::Off) {
        return;
    }
    for (auto& [key, s] : states) {
        s.seen = false;
        s.outermost = false;
    }
    for (size_t i = 0; i < items.size() && i + 1 < itemStarts.size(); ++i) {
        const size_t begin = itemStarts[i];
        const size_t end = itemStarts[i + 1];
        float alpha = 1.0f;
        const State* scaler = nullptr;
        bool nearestFound = false;
        State* outer = nullptr;
        for (const Transform* t = &items[i].component->transform(); t != nullptr; t = t->parent()) {
            const ShowEase* ease = t->gameObject().GetComponent<ShowEase>();
            if (ease == nullptr || !ease->enabled()) {
                continue;
            }
            State& s = StateOf(*ease);
            // Nested panels multiply their opacity, so two at one half give a quarter, but the
            // scale comes from the nearest mark alone.
            alpha *= s.alpha;
            if (!nearestFound) {
                nearestFound = true;  // the nearest mark says whether this is scaled: a shade is not
                scaler = ease->kind == EaseKind::Pop ? &s : nullptr;
            }
            s.begin = std::min(s.begin, begin);
            s.end = std::max(s.end, end);
            outer = &s;
        }
        if (outer != nullptr) {
            outer->outermost = true;
        }
        if (alpha < 1.0f || (scaler != nullptr && scaler->scale != 1.0f)) {
            Reshape(geometry, begin, end, scaler != nullptr ? scaler->centre : Vector2{},
                      scaler != nullptr ? scaler->scale : 1.0f, alpha);
        }
    }
    for (auto it = states.begin(); it != states.end();) {
        State& s = it->second;
        if (s.seen) {
            // Only the outermost panel keeps vertices, as its range already holds the nested ones,
            // which would otherwise be drawn twice on the way out. They are saved after easing, so
            // a panel closed early leaves from the look it had reached.
            if (s.outermost && mode == Mode::Wall && s.end > s.begin) {
                s.last.assign(geometry.vertices.begin() + static_cast<std::ptrdiff_t>(s.begin),
                              geometry.vertices.begin() + static_cast<std::ptrdiff_t>(std::min(s.end, geometry.vertices.size())));
            }
            ++it;
            continue;
        }
        // Gone since the last picture: drawn on its way out for a moment (the window only).
        if (mode != Mode::Wall || s.last.empty()) {
            it = states.erase(it);
            continue;
        }
        if (s.goneAt < 0.0) {
            s.goneAt = now;
        }
        const float p = Clamp01((now - s.goneAt) / PanelOutSeconds);
        if (p >= 1.0f) {
            it = states.erase(it);
            continue;
        }
        // A fresh copy is eased each time and `last` stays as it was, so the shrinking does not
        // build up from picture to picture.
        const size_t at = geometry.vertices.size();
        geometry.vertices.insert(geometry.vertices.end(), s.last.begin(), s.last.end());
        const bool shade = s.ease && s.ease->kind == EaseKind::Fade;
        Reshape(geometry, at, geometry.vertices.size(), s.centre, shade ? 1.0f : OutScale(p), 1.0f - Smooth(p));
        ++it;
    }
    // Added last, so it lies over the leaving panels too; half way through the fade its opacity is
    // 0.5.
    const float cover = SceneCover(Clamp01((now - sceneStart) / SceneFadeSeconds));
    if (cover > 0.0f) {
        UiQuad whole;
        whole.halfWidth = static_cast<float>(Screen::width()) * 0.5f;
        whole.halfHeight = static_cast<float>(Screen::height()) * 0.5f;
        whole.centre = {whole.halfWidth, whole.halfHeight};
        Color c = FadeColour;
        c.a = cover;
        geometry.AddShape(whole, UiShape::Rect, c);
    }
}
