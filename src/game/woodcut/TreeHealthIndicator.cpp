/*
 * Shows the tree's health in two ways that move separately: the bar is cut at once by each share
 * of damage, while Update walks the number towards destinationHp. Awake must run before Init,
 * because ShowHp writes to the label found there.
 */
#include "game/woodcut/TreeHealthIndicator.h"

#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/time/Time.h"
#include "engine/math/Mathf.h"
#include "game/levelflow/WholeNumber.h"

void TreeHealthIndicator::RegisterService() { ServiceLocator::Instance().Register<TreeHealthIndicator>(this); }

void TreeHealthIndicator::Awake() {
    hpText = GetComponentInChildren<Text>(true);
    fillBackground->SetFillAmount(1.0f);
}

void TreeHealthIndicator::Init(float hp) {
    currentHp = hp;
    Debug::Log("<color=red>currentHpIndicator = </color>" + Str(hp));
    destinationHp = WholeNumber(currentHp);
    ShowHp();
}

void TreeHealthIndicator::UpdateUiHealthBar(float damage) {
    fillBackground->SetFillAmount(fillBackground->fillAmount() - damage);
}

void TreeHealthIndicator::UpdateHpText(int destination) {
    if (destination == 0) {
        Debug::Log("In TreeHPIndicator comes zero destination after convert (int)hp. Set to 1 for last attack. ");
        destination = 1;
    }
    destinationHp = destination;
}

void TreeHealthIndicator::SetCurrentHp(int value) {
    destinationHp = value;
    currentHp = static_cast<float>(value);
    ShowHp();
}

void TreeHealthIndicator::Update() {
    if (currentHp == static_cast<float>(destinationHp)) {
        return;
    }
    lerp = lerp + Time::deltaTime() / hpChangeTime;
    // Each step starts from the number now shown: from 150 to 120 at lerp 0.5 gives 135, and the
    // next frame eases on from 135.
    const float next = static_cast<float>(WholeNumber(Mathf::Lerp(currentHp, static_cast<float>(destinationHp), lerp)));
    // The last hit can set a destination below 0; the number stops at 0.
    currentHp = next < 0.0f ? 0.0f : next;
    ShowHp();
}

void TreeHealthIndicator::ShowHp() { hpText->text = Str(currentHp); }
