#pragma once

// The native SDK's advertising mediation as the game's ads manager sees it. The mediation itself (ad
// networks, loading, showing) is outside this system: a device build supplies an IAdsManager; when ads are
// switched off the SDK hands out DisabledAdsManager, and the headless host and tests use
// HeadlessAdsManager, which records every call and raises events only when told to. Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/sdk/NativePlatformSdk.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::sdk {

enum class AdType { NONE = 0, BANNER = 1, INTERSTITIAL = 2, REWARDED = 3, OFFERWALL = 4 };

enum class AdFailureReason {
    NONE = 0,
    UNKNOWN = 1,
    NO_FILL = 2,
    NO_AD_READY = 3,
    NO_AD_LOADED = 4,
    PLACEMENT_CAPPED = 5,
    ALREADY_LOADED = 6,
    ALREADY_LOADING = 7,
    AD_CANCELED = 8,
    ALREADY_SHOWING = 9,
    NO_AD_ENABLED = 10,
    NO_PLACEMENT_ENABLED = 11,
};

// The enumerator's name ("NO_AD_ENABLED", "OFFERWALL").
const char* ToString(AdFailureReason reason);
const char* ToString(AdType type);

// An ad slot: the placement name and extra targeting values. The extras keep the order they were added
// in: the game logs them and compares two placements in that order.
struct Placement {
    using ExtraList = std::vector<std::pair<std::string, std::string>>;

    std::string Primary = "none";
    ExtraList Extras;

    Placement() = default;
    explicit Placement(std::string primary, ExtraList extras = {})
        : Primary(std::move(primary))
        , Extras(std::move(extras))
    { }
    bool operator==(const Placement&) const = default;

    // Sets the extra of that key: in its place when present, else appended.
    void SetExtra(const std::string& key, std::string value)
    {
        for (auto& extra : Extras) {
            if (extra.first == key) {
                extra.second = std::move(value);
                return;
            }
        }
        Extras.emplace_back(key, std::move(value));
    }

    // Stands for no placement.
    static const Placement& NonePlacement()
    {
        static const Placement none;
        return none;
    }
};

struct Availability {
    bool Available = true;
    std::optional<std::string> Reason; // none when available

    static Availability Yes() { return {}; }
    static Availability No(std::string reason) { return {false, std::move(reason)}; }
};

// The mediation's callbacks, one kind per moment of an ad's life.
enum class AdEvent { Initialized, Loaded, LoadFailed, WillShow, Shown, ShowFailed, Clicked, Rewarded, Dismissed };

class IAdsManager {
public:
    using Listener = std::function<void(AdType type, const Placement& placement, AdFailureReason reason)>;

    virtual ~IAdsManager() = default;

    // Subscribes to one kind of callback; the token unsubscribes.
    virtual std::uint64_t Subscribe(AdEvent event, Listener listener) = 0;
    virtual void Unsubscribe(std::uint64_t token) = 0;

    virtual void SetBannerLayout(const std::string& layout) = 0;
    virtual void UpdateBannerPlacement(const Placement& placement) = 0;
    virtual void ShowBanner(const Placement& placement) = 0;
    virtual void SkipShowBannerOpportunity(const Placement& placement) = 0;

    // Full-screen ads (rewarded videos, interstitials, the offer wall): loading one for a placement, showing
    // the loaded one, and whether one of the type is loaded now.
    virtual void LoadAd(AdType type, const Placement& placement) = 0;
    virtual void ShowAd(AdType type, const Placement& placement) = 0;
    virtual bool IsAdLoaded(AdType type) const = 0;

    // The moments at which the game could offer a rewarded video: offered, passed over (with the reason), or gone
    // before the player took it.
    virtual void ReachedShowIncentivizedOpportunity(const Placement& placement) = 0;
    virtual void SkipShowIncentivizedOpportunity(const Placement& placement, const std::string& reason) = 0;
    virtual void ExpiredShowIncentivizedOpportunity(const Placement& placement) = 0;
};

// Keeps subscriptions per kind of callback, each kind in subscription order; shared by the implementations
// below. A token carries its kind in its top byte.
class AdListeners {
public:
    std::uint64_t Add(AdEvent event, IAdsManager::Listener listener)
    {
        return (static_cast<std::uint64_t>(event) << 56) | List(event).Subscribe(std::move(listener));
    }
    void Remove(std::uint64_t token)
    {
        const auto kind = token >> 56;
        if (kind < _lists.size())
            _lists[kind].Unsubscribe(token & ((std::uint64_t {1} << 56) - 1));
    }
    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const auto& list : _lists)
            count += list.Count();
        return count;
    }
    void Raise(AdEvent event, AdType type, const Placement& placement, AdFailureReason reason) const
    {
        _lists[static_cast<std::size_t>(event)].Invoke(type, placement, reason);
    }

private:
    using List_ = engine::CallbackList<AdType, const Placement&, AdFailureReason>;
    List_& List(AdEvent event) { return _lists[static_cast<std::size_t>(event)]; }
    std::array<List_, static_cast<std::size_t>(AdEvent::Dismissed) + 1> _lists;
};

// Ads switched off: every subscription is accepted and never called; the operations do nothing.
class DisabledAdsManager final : public IAdsManager {
public:
    std::uint64_t Subscribe(AdEvent event, Listener listener) override
    {
        return _listeners.Add(event, std::move(listener));
    }
    void Unsubscribe(std::uint64_t token) override { _listeners.Remove(token); }
    void SetBannerLayout(const std::string&) override { }
    void UpdateBannerPlacement(const Placement&) override { }
    void ShowBanner(const Placement&) override { }
    void SkipShowBannerOpportunity(const Placement&) override { }
    void LoadAd(AdType, const Placement&) override { }
    void ShowAd(AdType, const Placement&) override { }
    bool IsAdLoaded(AdType) const override { return false; }
    void ReachedShowIncentivizedOpportunity(const Placement&) override { }
    void SkipShowIncentivizedOpportunity(const Placement&, const std::string&) override { }
    void ExpiredShowIncentivizedOpportunity(const Placement&) override { }
    std::size_t SubscriptionCount() const { return _listeners.Count(); }

private:
    AdListeners _listeners;
};

// Records each operation; Raise stands in for a mediation callback and Loaded for what the mediation holds.
class HeadlessAdsManager final : public IAdsManager {
public:
    std::vector<RecordedCall> Calls;
    std::set<AdType> Loaded;

    std::uint64_t Subscribe(AdEvent event, Listener listener) override
    {
        return _listeners.Add(event, std::move(listener));
    }
    void Unsubscribe(std::uint64_t token) override { _listeners.Remove(token); }
    void SetBannerLayout(const std::string& layout) override { Calls.push_back({"SetBannerLayout", {layout}}); }
    void UpdateBannerPlacement(const Placement& placement) override
    {
        Calls.push_back({"UpdateBannerPlacement", {placement.Primary}});
    }
    void ShowBanner(const Placement& placement) override { Calls.push_back({"ShowBanner", {placement.Primary}}); }
    void SkipShowBannerOpportunity(const Placement& placement) override
    {
        Calls.push_back({"SkipShowBannerOpportunity", {placement.Primary}});
    }
    void LoadAd(AdType type, const Placement& placement) override
    {
        Calls.push_back({"LoadAd", {ToString(type), placement.Primary}});
    }
    void ShowAd(AdType type, const Placement& placement) override
    {
        Calls.push_back({"ShowAd", {ToString(type), placement.Primary}});
    }
    bool IsAdLoaded(AdType type) const override { return Loaded.contains(type); }
    // Opportunities are recorded with the placement's name and its extras as "key=value", then the reason.
    void ReachedShowIncentivizedOpportunity(const Placement& placement) override
    {
        Calls.push_back({"ReachedShowIncentivizedOpportunity", Describe(placement)});
    }
    void SkipShowIncentivizedOpportunity(const Placement& placement, const std::string& reason) override
    {
        auto arguments = Describe(placement);
        arguments.push_back(reason);
        Calls.push_back({"SkipShowIncentivizedOpportunity", std::move(arguments)});
    }
    void ExpiredShowIncentivizedOpportunity(const Placement& placement) override
    {
        Calls.push_back({"ExpiredShowIncentivizedOpportunity", Describe(placement)});
    }
    static std::vector<std::string> Describe(const Placement& placement)
    {
        std::vector<std::string> parts {placement.Primary};
        for (const auto& [key, value] : placement.Extras)
            parts.push_back(key + "=" + value);
        return parts;
    }
    void Raise(AdEvent event, AdType type, const Placement& placement = Placement::NonePlacement(),
        AdFailureReason reason = AdFailureReason::NONE) const
    {
        _listeners.Raise(event, type, placement, reason);
    }

private:
    AdListeners _listeners;
};

inline const char* ToString(AdType type)
{
    switch (type) {
    case AdType::NONE:
        return "NONE";
    case AdType::BANNER:
        return "BANNER";
    case AdType::INTERSTITIAL:
        return "INTERSTITIAL";
    case AdType::REWARDED:
        return "REWARDED";
    case AdType::OFFERWALL:
        return "OFFERWALL";
    }
    return "NONE";
}

inline const char* ToString(AdFailureReason reason)
{
    switch (reason) {
    case AdFailureReason::NONE:
        return "NONE";
    case AdFailureReason::UNKNOWN:
        return "UNKNOWN";
    case AdFailureReason::NO_FILL:
        return "NO_FILL";
    case AdFailureReason::NO_AD_READY:
        return "NO_AD_READY";
    case AdFailureReason::NO_AD_LOADED:
        return "NO_AD_LOADED";
    case AdFailureReason::PLACEMENT_CAPPED:
        return "PLACEMENT_CAPPED";
    case AdFailureReason::ALREADY_LOADED:
        return "ALREADY_LOADED";
    case AdFailureReason::ALREADY_LOADING:
        return "ALREADY_LOADING";
    case AdFailureReason::AD_CANCELED:
        return "AD_CANCELED";
    case AdFailureReason::ALREADY_SHOWING:
        return "ALREADY_SHOWING";
    case AdFailureReason::NO_AD_ENABLED:
        return "NO_AD_ENABLED";
    case AdFailureReason::NO_PLACEMENT_ENABLED:
        return "NO_PLACEMENT_ENABLED";
    }
    return "UNKNOWN";
}

} // namespace ruvo::sdk
