/*
 * Drives the ad network with the same real clock that stamps its loads.
 */
#include "platform/ads/AdNetworkPump.h"

#include "platform/ads/AdNetwork.h"
#include "platform/loop/Time.h"

void AdNetworkPump::Update() { AdNetwork::Pump(Time::realtimeAsDouble()); }
