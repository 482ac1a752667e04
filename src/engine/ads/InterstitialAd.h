#pragma once

#include "engine/ads/AdRequest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class InterstitialAd;

// Payload of the loaded and closed notifications (none).
struct AdEventArgs {};
// Payload of the failed-to-load notification: why the network sent nothing.
struct AdFailedToLoadEventArgs {
    std::string Message;
};

// A notification of an interstitial: its handlers in the order they were added.
template <class Args>
class AdEvent {
public:
    using Handler = std::function<void(InterstitialAd& sender, const Args& arguments)>;
    void Add(Handler handler) { handlers.push_back(std::move(handler)); }

    // A handler added while the notification runs hears the next one.
    void Raise(InterstitialAd& sender, const Args& arguments) const {
        const std::vector<Handler> now = handlers;
        for (const Handler& h : now) {
            h(sender, arguments);
        }
    }

private:
    std::vector<Handler> handlers;
};

// One full-screen advertisement of an ad unit, through the simulated network (AdNetwork.h).
// Loading takes real time and may fail; its notifications are never raised inside the call that
// caused them but from the scene's frame, on the main thread, by the network's pump. Drop every
// shared pointer to an ad and its pending notifications are dropped with it.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
    struct Token {};

public:
    enum class State { New, Loading, Loaded, Showing, Closed, Failed };

    static std::shared_ptr<InterstitialAd> Create(const std::string& adUnitId);
    InterstitialAd(Token, std::string adUnitId);
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    const std::string& AdUnitId() const { return adUnitId; }
    State state() const { return current; }

    // Sends the request; a load under way is replaced by this one. Ignored while the ad is shown.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return current == State::Loaded; }
    // Puts the advertisement panel over the game (AdPanel.h). A shown ad is used up: it is no
    // longer loaded, and closing it raises OnAdClosed. Showing an ad that is not loaded does
    // nothing but say so on the log.
    void Show();

    AdEvent<AdEventArgs> OnAdLoaded;
    AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
    AdEvent<AdEventArgs> OnAdClosed;

private:
    friend class AdNetwork;

    std::string adUnitId;
    State current = State::New;
    long long loadSerial = 0;  // which load a completion belongs to
};
