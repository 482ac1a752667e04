#pragma once

#include "core/events/IEventBase.h"
#include "core/events/IEventSubscriber.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

// The guide line over the live chop trigger: a row of dots laid along the cut that crawl from
// one end of it to the other. It must be active at the scene's start; the events move and show it.
class DotLine : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Update() override;

    // Every dot is hidden (a disk is finished).
    void DeactivateDots();

    const Vector3& CutStart() const { return start; }
    const Vector3& CutEnd() const { return end; }

    // Set in the scene: the pool of dots, and the distance between neighbours.
    std::vector<Ref<GameObject>> dots;
    float stepBtwnDots = 0.0f;

private:
    void JumpToNextTrigger(EventAggregation::IEventBase* eventBase);

    Vector3 start;
    Vector3 end;
};
