/*
 * Tints and swells a sheep's remaining wool while few tufts are left. Each Update first restores
 * tufts that no longer qualify, then recomputes the look of those still on the sheep. `lit` keeps
 * each tuft's original colour and size, so the pulse is worked out from those and does not build
 * up from frame to frame.
 */
#include "game/sheepshave/LastTuftsGlow.h"

#include "engine/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/shape/MeshShape.h"
#include "game/sheepshave/Shave.h"
#include "game/sheepshave/ShaveMachine.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float PulseRadiansPerSecond = 7.0f;
constexpr float Swell = 0.3f;
// Even at the dim end of the pulse a glowing tuft stands apart from the white ones.
constexpr float LeastGlow = 0.45f;
}  // namespace

void LastTuftsGlow::Restore(Lit& l) {
    if (MeshShape* shape = l.shape.Get()) {
        shape->color = l.color;
        shape->size = l.size;
    }
    // An empty Ref marks the entry, which Update then erases.
    l.shape = nullptr;
}

void LastTuftsGlow::Update() {
    clock += Time::deltaTime();
    const Shave* sheep = machine ? machine->currentSheep.Get() : nullptr;
    const Transform* fleece = sheep != nullptr ? &sheep->transform() : nullptr;
    const int left = fleece != nullptr ? fleece->childCount() : 0;
    // The last test keeps an uncut sheep plain even if it starts with few tufts: with 10 at the
    // start and fewLeft at 15, the glow begins at 9.
    const bool glowing = fleece != nullptr && left > 0 && left <= fewLeft && left < sheep->startWoolCount;

    // A tuft cut (it has left the sheep) or a sheep gone takes its ordinary look back.
    for (Lit& l : lit) {
        const MeshShape* shape = l.shape.Get();
        if (shape != nullptr && (!glowing || shape->transform().parent() != fleece)) {
            Restore(l);
        }
    }
    std::erase_if(lit, [](const Lit& l) { return !l.shape; });
    if (!glowing) {
        return;
    }
    const float wave = 0.5f + 0.5f * std::sin(clock * PulseRadiansPerSecond);
    // `wave` runs from 0 to 1, so `amount` runs from 0.45 to 1.
    const float amount = LeastGlow + (1.0f - LeastGlow) * wave;
    for (Transform* tuft : fleece->children()) {
        MeshShape* shape = tuft->gameObject().GetComponent<MeshShape>();
        if (shape == nullptr) {
            continue;
        }
        auto found = std::find_if(lit.begin(), lit.end(), [shape](const Lit& l) { return l.shape.Get() == shape; });
        if (found == lit.end()) {
            lit.push_back({shape, shape->color, shape->size});
            // push_back may move the storage, so the iterator is taken anew.
            found = lit.end() - 1;
        }
        const Color& base = found->color;
        shape->color = Color{base.r + (glow.r - base.r) * amount, base.g + (glow.g - base.g) * amount,
                             base.b + (glow.b - base.b) * amount, base.a};
        shape->size = found->size * (1.0f + Swell * wave);
    }
}
