#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>

class Scene;
class Slider;
class Transform;

// Smooth motion on screen between game states: the game runs fixed frames of 1/60 s and physics
// steps of 1/50 s, the display draws at its own rate, so a picture usually falls between two
// states. After each game frame the window records every active object's local pose, stamped with
// the game time of the state it shows (a rigid body's is its last physics step, which may be
// older than the frame); a picture then blends each pose at one moment, `drawTime`, between the
// two records around it. Drawing reads these blends and nothing else changes: game state is never
// touched, and headless runs (and screenshots) draw the state as it is.
class PoseInterpolation {
public:
    // After a game frame: `frameTime` is the frame's game time, `physicsTime` the last physics
    // step's. An object not recorded for a frame is forgotten. `fixedStepVersions` are the
    // transform versions handed out in the frame's physics steps (Engine::FixedStepVersions):
    // what was last moved there (a routine on the fixed step, the disk phase's axe) is stamped
    // with its step, like a rigid body. A slider last set in a physics step (the attack bar) is
    // stamped the same way.
    void Capture(const Scene& scene, double frameTime, double physicsTime,
                 std::pair<std::uint64_t, std::uint64_t> fixedStepVersions = {0, 0});
    // Forgets everything (a new scene).
    void Clear();

    // The moment the next picture shows, in game time.
    void SetDrawTime(double t) { drawTime = t; }
    double DrawTime() const { return drawTime; }
    // The moment a picture drawn `fraction` (0..1) of a frame after the last frame shows: one
    // physics step behind, so that a body's two last steps are on both sides of it.
    static double DrawTimeFor(double frameTime, double frameSeconds, double fraction, double physicsStep);

    // `t`'s local position and rotation at the draw time; left as they are when unknown.
    void Blend(const Transform& t, Vector3& position, Quaternion& rotation) const;
    // The world pose at the draw time, through every parent (for the camera).
    void WorldPose(const Transform& t, Vector3& position, Quaternion& rotation) const;

    // The slider's normalized value at the draw time; as it is when unknown or set since.
    float SliderShare(const Slider& slider) const;

    size_t TrackedCount() const { return histories.size(); }

private:
    struct Sample {
        double time;
        Vector3 position;
        Quaternion rotation;
    };
    static constexpr int Kept = 4;
    struct History {
        Ref<Transform> transform;  // absent once destroyed: the key may be reused by a new object
        std::array<Sample, Kept> samples{};  // oldest first
        int count = 0;
        long long lastCapture = 0;
        std::uint64_t version = 0;
        bool onFixedStep = false;  // last moved inside a physics step
    };
    struct ValueSample {
        double time;
        float value;
    };
    struct ValueHistory {
        Ref<Slider> slider;
        std::array<ValueSample, Kept> samples{};
        int count = 0;
        long long lastCapture = 0;
    };
    void Record(const Transform& t, double stamp);
    void RecordSlider(const Slider& s, double stamp);

    std::unordered_map<const Transform*, History> histories;
    std::unordered_map<const Slider*, ValueHistory> values;
    long long captures = 0;
    double drawTime = 0.0;
};
