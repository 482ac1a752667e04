#pragma once

// Names everything the games bring before any scene is built: the shared flow's and each game's
// physics layers, UI pictures, models and the UI's click sound. Once per run; calling it again
// does nothing. The app calls it at start-up, the tests and benchmarks before their first case.
void RegisterGameContent();
