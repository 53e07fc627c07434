#pragma once

// Opening an address outside the game, in the phone's browser or the app that owns the address. A device
// build registers its implementation in the service locator; the headless one only records what it was
// asked to open. Main thread.

#include <string>
#include <vector>

namespace ruvo::sdk {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

class HeadlessUrlOpener final : public IUrlOpener {
public:
    std::vector<std::string> Opened;
    void OpenURL(const std::string& url) override { Opened.push_back(url); }
};

} // namespace ruvo::sdk
