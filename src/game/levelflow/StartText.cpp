/*
 * Turns a loaded scene into a started game: OnLoadScene brings the caption, the label shows it
 * with sound and animation, and a routine publishes OnStartGame after the animation's length.
 */
#include "game/levelflow/StartText.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"

using EventAggregation::EventAggregator;

void StartText::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnLoadScene>(this, &StartText::PlayStartTextAndStart);
}

void StartText::OnEnable() { SubscribeToNecessaryEvents(); }

void StartText::PlayStartTextAndStart(EventAggregation::IEventBase* eventBase) {
    const std::string caption = static_cast<const OnLoadScene*>(eventBase)->startText;
    Debug::Log(caption + " shoul be setted.");
    text->text = caption;
    Audio::Play("start");
    // Comes before StartGame, which takes its waiting time from the state playing on layer 0.
    animator->CrossFadeInFixedTime("StartText", 0.0f, 0, 0.0f);
    StartRoutine(StartGame());
}

Routine StartText::StartGame() {
    // Read once, before the wait; later changes of state don't alter the delay.
    const float length = animator->GetCurrentAnimatorStateInfo(0).length;
    co_await WaitForSeconds{length};
    EventAggregator::Publish<OnStartGame>();
}
