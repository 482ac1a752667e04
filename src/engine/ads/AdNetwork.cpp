/*
 * Simulates an ad network by queueing loads and closes and delivering their results later. Load
 * and ReportClosed only add entries to process-wide tables and make sure the scene has a pump;
 * Pump then takes out what is due, updates each ad's state and raises its events. Ads are held
 * weakly, so a queued entry never keeps one alive.
 */
#include "engine/ads/AdNetwork.h"

#include "engine/ads/AdNetworkPump.h"
#include "engine/ads/MobileAds.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>
#include <random>

namespace {
// The outcome is settled when the request is sent and merely waits here until dueAt. The serial
// ties the entry to one particular load of the ad, so a result for a superseded load can be told
// apart.
struct PendingLoad {
    std::weak_ptr<InterstitialAd> ad;
    long long serial = 0;
    double dueAt = 0.0;
    bool fails = false;
    std::string message;
    long long order = 0;
};

struct PendingClose {
    std::weak_ptr<InterstitialAd> ad;
    long long order = 0;
};

struct NetworkState {
    std::vector<PendingLoad> loads;
    std::vector<PendingClose> closes;
    std::deque<AdRequestRecord> requests;
    long long requestCount = 0;
    // The standard fixes mt19937_64's output exactly, so a seed gives the same loads everywhere.
    std::mt19937_64 generator;
    // Shared by loads and closes, so entries from both tables can be put in one sequence.
    long long nextOrder = 1;
    bool seeded = false;
};

NetworkState& State() {
    static NetworkState state;
    return state;
}

std::mt19937_64& Generator() {
    NetworkState& s = State();
    // Seeding waits for the first draw, so a seed written to Settings() before then still takes
    // effect.
    if (!s.seeded) {
        s.generator.seed(AdNetwork::Settings().seed);
        s.seeded = true;
    }
    return s.generator;
}

// A draw in [0, 1) from the top 53 bits, the same on every library.
double Draw() { return static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740992.0); }

// Rates at or beyond 0 and 1 are settled without a draw and leave the generator where it was. In
// between, a rate of 0.25 fails on draws below 0.25.
bool DrawFailure(float rate) {
    if (rate <= 0.0f) {
        return false;
    }
    if (rate >= 1.0f) {
        return true;
    }
    return Draw() < static_cast<double>(rate);
}
}  // namespace

AdNetworkSettings& AdNetwork::Settings() {
    static AdNetworkSettings settings = AdNetworkSettingsFrom(ProcessEnvironment);
    return settings;
}

void AdNetwork::Reset() {
    NetworkState& s = State();
    s.loads.clear();
    s.closes.clear();
    s.requests.clear();
    s.requestCount = 0;
    s.nextOrder = 1;
    // Settings themselves are kept; only the state built from them starts over.
    s.generator.seed(Settings().seed);
    s.seeded = true;
    MobileAdsDetail::Forget();
}

const std::deque<AdRequestRecord>& AdNetwork::Requests() { return State().requests; }

long long AdNetwork::RequestCount() { return State().requestCount; }

int AdNetwork::PendingLoads() {
    int count = 0;
    for (const PendingLoad& load : State().loads) {
        const std::shared_ptr<InterstitialAd> ad = load.ad.lock();
        // A load whose ad has since moved to another serial is still in the table but no longer
        // counts.
        if (ad && ad->loadSerial == load.serial) {
            ++count;
        }
    }
    return count;
}

void AdNetwork::Load(InterstitialAd& ad, const AdRequest& request) {
    NetworkState& s = State();
    const double now = Time::realtimeAsDouble();
    // Equality is enough, since this is the one place that adds records and it adds one at a time.
    if (s.requests.size() == KeptRequests) {
        s.requests.pop_front();
    }
    s.requests.push_back({ad.AdUnitId(), request.Extras(), request.TestDevices(), now});
    ++s.requestCount;
    Debug::Log("Ad network: request for unit " + (ad.AdUnitId().empty() ? std::string("(none)") : ad.AdUnitId()) +
               "; " + request.Describe());

    PendingLoad load;
    load.ad = ad.weak_from_this();
    load.serial = ad.loadSerial;
    // A negative latency counts as zero. Sent at 10.0 with a latency of 1.5, the load falls due at
    // 11.5.
    load.dueAt = now + static_cast<double>(std::max(0.0f, Settings().loadLatencySeconds));
    load.order = s.nextOrder++;
    if (ad.AdUnitId().empty()) {
        // A publishing build without its ad unit configured: the network turns it away.
        load.fails = true;
        load.message = "Invalid request: no ad unit ID";
    } else {
        // Drawn at sending, so the results for a given seed follow the order of requests, not of
        // completions.
        load.fails = DrawFailure(Settings().failRate);
        load.message = load.fails ? "No fill" : "";
    }
    s.loads.push_back(std::move(load));
    EnsurePump();
}

void AdNetwork::ReportClosed(const std::weak_ptr<InterstitialAd>& ad) {
    NetworkState& s = State();
    s.closes.push_back({ad, s.nextOrder++});
    EnsurePump();
}

void AdNetwork::EnsurePump() {
    // Without a scene the entries stay queued until a pump runs; a later load or close tries again
    // to create one.
    if (!Engine::HasCurrent() || !Engine::Current().HasScene()) {
        return;
    }
    Scene& scene = Engine::Current().scene();
    if (scene.FindObjectOfType<AdNetworkPump>() == nullptr) {
        scene.CreateGameObject("AdNetwork").AddComponent<AdNetworkPump>();
    }
}

void AdNetwork::Pump(double realNow) {
    NetworkState& s = State();
    if (s.loads.empty() && s.closes.empty()) {
        return;
    }
    struct Due {
        long long order;
        bool isClose;
        PendingLoad load;
        std::weak_ptr<InterstitialAd> closed;
    };
    std::vector<Due> due;
    for (auto it = s.loads.begin(); it != s.loads.end();) {
        // The small tolerance keeps rounding from holding a load back a frame. Loads of destroyed
        // ads are removed early, without an event.
        if (it->dueAt <= realNow + 1e-9 || it->ad.expired()) {
            if (!it->ad.expired()) {
                due.push_back({it->order, false, *it, {}});
            }
            it = s.loads.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingClose& c : s.closes) {
        due.push_back({c.order, true, {}, c.ad});
    }
    s.closes.clear();
    // Sorted by the number given at sending or closing, not by dueAt: loads 1 and 3 and close 2
    // met in one pump go out as 1, 2, 3.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });

    // Taken out of the tables first: a handler that sends a new request hears of it from a
    // later pump, as from a real network.
    for (const Due& d : due) {
        if (d.isClose) {
            // Holding the ad here keeps it alive through its own handlers, even if one of them
            // drops the last other owner.
            const std::shared_ptr<InterstitialAd> ad = d.closed.lock();
            // A close reported twice raises the event once, because the first delivery has already
            // moved the ad out of Showing.
            if (!ad || ad->current != InterstitialAd::State::Showing) {
                continue;
            }
            ad->current = InterstitialAd::State::Closed;
            Debug::Log("Ad network: ad of unit " + ad->AdUnitId() + " closed");
            ad->OnAdClosed.Raise(*ad, AdEventArgs{});
            continue;
        }
        const std::shared_ptr<InterstitialAd> ad = d.load.ad.lock();
        // Checked at delivery because an earlier handler in this same pump may have dropped the ad
        // or started a new load on it.
        if (!ad || ad->loadSerial != d.load.serial || ad->current != InterstitialAd::State::Loading) {
            continue;
        }
        if (d.load.fails) {
            ad->current = InterstitialAd::State::Failed;
            Debug::Log("Ad network: load for unit " + ad->AdUnitId() + " failed: " + d.load.message);
            ad->OnAdFailedToLoad.Raise(*ad, AdFailedToLoadEventArgs{d.load.message});
        } else {
            // Set before the event, so a handler that looks at the ad already finds it loaded.
            ad->current = InterstitialAd::State::Loaded;
            Debug::Log("Ad network: ad of unit " + ad->AdUnitId() + " loaded");
            ad->OnAdLoaded.Raise(*ad, AdEventArgs{});
        }
    }
}
