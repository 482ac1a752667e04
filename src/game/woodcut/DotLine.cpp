/*
 * Lays a row of dots along the live cut and keeps them crawling from its start to its end. Each
 * newly activated trigger supplies fresh end points, which Update() then uses every frame until
 * the next one; a finished disk hides the dots.
 */
#include "game/woodcut/DotLine.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

#include <algorithm>

using EventAggregation::EventAggregator;
using EventAggregation::IEventBase;

namespace {
// A dot takes this many frames to crawl the length of the cut.
constexpr float CrawlFrames = 200.0f;
// A dot this close to the end of the cut starts over.
constexpr float RestartDistance = 0.01f;

// Equal within a ten-thousandth of a unit, the way the engine's vectors compare for "the same place".
bool Approximately(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
}  // namespace

void DotLine::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnDiskChopFinished>(this, &DotLine::DeactivateDots);
    EventAggregator::Subscribe<OnNextChopTriggerActivated>(this, &DotLine::JumpToNextTrigger);
}

void DotLine::OnEnable() { SubscribeToNecessaryEvents(); }

void DotLine::DeactivateDots() {
    for (const Ref<GameObject>& dot : dots) {
        if (dot) {
            dot->SetActive(false);
        }
    }
}

void DotLine::JumpToNextTrigger(IEventBase* eventBase) {
    const auto* activated = static_cast<OnNextChopTriggerActivated*>(eventBase);
    // The event must carry a live collider whose object has at least two children, as both are
    // used unchecked.
    const Transform& trigger = activated->collider->transform();
    gameObject().SetActive(true);
    transform().SetPosition(trigger.position());
    start = trigger.GetChild(0).position();
    end = trigger.GetChild(1).position();

    // Rounded down and capped by the pool: a cut 1.0 long with a step of 0.25 asks for four dots,
    // at 0, 0.25, 0.5 and 0.75 from the start.
    const int n = static_cast<int>(Vector3::Distance(start, end) / stepBtwnDots);
    const int count = std::min(n, static_cast<int>(dots.size()));
    for (int k = 0; k < count; ++k) {
        GameObject* dot = dots[static_cast<size_t>(k)].Get();
        if (dot == nullptr) {
            continue;
        }
        dot->SetActive(true);
        Transform& t = dot->transform();
        // The row follows each dot's own forward axis, so the dots must already face along the
        // cut.
        t.SetPosition(start + t.forward() * stepBtwnDots * static_cast<float>(k));
    }
}

void DotLine::Update() {
    if (Approximately(start, end)) {
        return;
    }
    const Vector3 crawl = (end - start) / CrawlFrames;
    for (const Ref<GameObject>& dot : dots) {
        GameObject* d = dot.Get();
        if (d == nullptr) {
            continue;
        }
        Transform& t = d->transform();
        const Vector3 moved = t.position() + crawl;
        // The crawl counts frames, not seconds: a cut 2 units long moves a dot 0.01 per frame.
        // That step must stay under twice RestartDistance, or a dot could jump over the end
        // without starting again.
        t.SetPosition(Vector3::Distance(moved, end) < RestartDistance ? start : moved);
    }
}
