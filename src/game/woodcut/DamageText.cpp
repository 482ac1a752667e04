#include "game/woodcut/DamageText.h"

#include "core/pool/ObjectPool.h"

namespace {
// The name of the event at the end of the pop-up's animation.
constexpr const char* DeactivateEvent = "Deactivate";
}  // namespace

void DamageText::Awake() { FindParts(); }

void DamageText::FindParts() {
    // A pool adds its PooledObject after the copy has been created, so this runs again later.
    if (!poolComponent) {
        poolComponent = GetComponent<PooledObject>();
    }
    if (!damageText) {
        damageText = GetComponentInChildren<Text>(true);
    }
}

void DamageText::OnAnimationEvent(const std::string& eventName) {
    if (eventName == DeactivateEvent) {
        Deactivate();
    }
}

void DamageText::SetUpDamageText(const std::string& text, const Color& color) {
    if (!damageText) {
        FindParts();
    }
    damageText->text = text;
    damageText->color = color;
}

void DamageText::Deactivate() {
    if (!poolComponent) {
        FindParts();
    }
    poolComponent->pooler->ReturnObject(gameObject());
}
