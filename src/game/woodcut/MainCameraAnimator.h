#pragma once

// Switches the main camera's animator at once (a zero-length cross-fade on layer 0) to the state
// with this hash. A scene without a main camera or without an animator on it is left alone.
void PlayMainCameraState(int stateHash);
