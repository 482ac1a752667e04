#pragma once

// Answers every UI click with the sound table's "button" sound.
void AnswerUiPressesWithSound();
