/*
 * Installs a listener without captured state, so nothing has to outlive this call.
 */
#include "game/audio/UiPressSound.h"

#include "engine/audio/Audio.h"
#include "engine/ui/UiPress.h"

void AnswerUiPressesWithSound() {
    UiPress::SetListener([] { Audio::Play("button"); });
}
