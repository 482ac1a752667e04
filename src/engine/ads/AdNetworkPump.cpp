/*
 * Passes the real-time clock to the ad network on every update.
 */
#include "engine/ads/AdNetworkPump.h"

#include "engine/ads/AdNetwork.h"
#include "engine/time/Time.h"

void AdNetworkPump::Update() { AdNetwork::Pump(Time::realtimeAsDouble()); }
