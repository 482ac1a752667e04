/*
 * Collects extras and test devices through a chained builder and renders a request as one line of
 * text. Build copies both collections, so the builder can be changed or used again without
 * touching requests already made.
 */
#include "engine/ads/AdRequest.h"

AdRequest::Builder& AdRequest::Builder::AddExtra(const std::string& key, const std::string& value) {
    extras[key] = value;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddTestDevice(const std::string& deviceId) {
    testDevices.push_back(deviceId);
    return *this;
}

AdRequest AdRequest::Builder::Build() const {
    AdRequest request;
    request.extras = extras;
    request.testDevices = testDevices;
    return request;
}

std::string AdRequest::Describe() const {
    std::string text = "extras: ";
    if (extras.empty()) {
        text += "none";
    }
    bool first = true;
    // The map iterates by key, so the text does not depend on the order in which extras were
    // added.
    for (const auto& [key, value] : extras) {
        text += (first ? "" : ", ") + key + "=" + value;
        first = false;
    }
    text += "; test devices: ";
    if (testDevices.empty()) {
        text += "none";
    }
    first = true;
    for (const std::string& device : testDevices) {
        text += (first ? "" : ", ") + device;
        first = false;
    }
    return text;
}
