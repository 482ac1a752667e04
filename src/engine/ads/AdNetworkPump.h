#pragma once

#include "engine/scene/Component.h"

// Hands the ad network's notifications to the game once per frame, in the frame-update phase.
// The network adds one to the scene when an ad is requested and the scene has none; ad scenes
// also place it themselves.
class AdNetworkPump : public Component {
public:
    void Update() override;
};
