#pragma once

#include <map>
#include <string>
#include <vector>

// What a load asks the ad network for: extras (a key and a value each, such as "npa" = "1" for
// non-personalised ads) and the devices that must be served test ads.
class AdRequest {
public:
    class Builder {
    public:
        // A key given twice keeps the later value.
        Builder& AddExtra(const std::string& key, const std::string& value);
        Builder& AddTestDevice(const std::string& deviceId);
        AdRequest Build() const;

    private:
        std::map<std::string, std::string> extras;
        std::vector<std::string> testDevices;
    };

    const std::map<std::string, std::string>& Extras() const { return extras; }
    const std::vector<std::string>& TestDevices() const { return testDevices; }

    // "extras: npa=1; test devices: none", as the network's log shows it.
    std::string Describe() const;

private:
    std::map<std::string, std::string> extras;
    std::vector<std::string> testDevices;
};
