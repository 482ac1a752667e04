#pragma once

#include "core/pool/PooledObject.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <string>

// A pooled damage pop-up. Its animation ends with the event "Deactivate", which sends it back to
// its pool.
class DamageText : public Component {
public:
    void Awake() override;
    void OnAnimationEvent(const std::string& eventName) override;

    void SetUpDamageText(const std::string& text, const Color& color);
    void Deactivate();

    const Ref<PooledObject>& PoolComponent() const { return poolComponent; }
    const Ref<Text>& Label() const { return damageText; }

private:
    void FindParts();

    Ref<PooledObject> poolComponent;
    Ref<Text> damageText;
};
