#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

class MeshShape;
class ShaveMachine;

// The last few tufts on the sheep being shorn glow warm and swell gently, so the player's last
// seconds on a sheep are a sweep to them and not a hunt. Only the tufts' pictures change:
// colliders, the cut and the count never see it.
class LastTuftsGlow : public Component {
public:
    void Update() override;

    // Set in the scene: the machine (its current sheep is the one watched) and from how many
    // tufts left the glow starts.
    Ref<ShaveMachine> machine;
    int fewLeft = 15;
    Color glow{1.0f, 0.78f, 0.25f, 1.0f};

private:
    struct Lit {
        Ref<MeshShape> shape;
        Color color;
        Vector3 size;
    };
    void Restore(Lit& lit);

    std::vector<Lit> lit;
    float clock = 0.0f;
};
