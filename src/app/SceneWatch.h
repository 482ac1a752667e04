#pragma once

class Engine;

// Tells when the engine's scene has been replaced, a reload of the same scene included, so the
// runner can make a fresh bot and count one level end per loaded level.
class SceneWatch {
public:
    // A number that changes each time the scene is replaced.
    long long Poll(const Engine& engine) const;
};
