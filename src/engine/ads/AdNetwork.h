#pragma once

#include "engine/ads/AdNetworkSettings.h"
#include "engine/ads/InterstitialAd.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A request as the network received it.
struct AdRequestRecord {
    std::string adUnitId;
    std::map<std::string, std::string> extras;
    std::vector<std::string> testDevices;
    double realTime = 0.0;  // real seconds of the engine clock when it was sent
};

// The simulated ad network: no sockets, no real ad code. A load completes
// `loadLatencySeconds` of real time after it was sent and fails with the chance `failRate`, drawn
// from the network's own generator (seeded with `seed`), so ads never shift the game's Random
// sequence. Every request is written to the log at info level with its unit, extras and test
// devices. Completions and closes are delivered by Pump, which the scene's AdNetworkPump calls
// every frame: always on the main thread, never inside the call that caused them.
//
// Process-wide, like the SDK it stands for; main thread only.
class AdNetwork {
public:
    AdNetwork() = delete;

    // Read from the environment at first use; tests write the fields directly.
    static AdNetworkSettings& Settings();
    // Forgets every load, close, request and the initialisation, and reseeds the generator from
    // Settings().seed: a fresh network for a test.
    static void Reset();

    // Delivers every completion due at `realNow` and every close reported since the last pump, in
    // the order they became due. Handlers that send new requests get their answer from a later pump.
    static void Pump(double realNow);

    // The last KeptRequests requests sent, oldest first: a run of thousands of levels keeps no
    // more than that (each level sends one or two, and the log has them all).
    static constexpr size_t KeptRequests = 32;
    static const std::deque<AdRequestRecord>& Requests();
    // Every request sent since the start (or the last Reset).
    static long long RequestCount();
    // Loads sent and not yet completed whose ad still exists.
    static int PendingLoads();

private:
    friend class InterstitialAd;
    friend class AdPanel;

    static void Load(InterstitialAd& ad, const AdRequest& request);
    static void ReportClosed(const std::weak_ptr<InterstitialAd>& ad);
    static void EnsurePump();
};
