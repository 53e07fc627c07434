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

// The mediation's callbacks, one kind per moment of an ad's life; with the ad type they name every event the
// game hears: Initialized with NONE is the SDK's initialization finished and with OFFERWALL the offer wall's
// initialization; Dismissed is an ad's end (finished); Rewarded (REWARDED) carries the commodity and quantity;
// Loaded of a BANNER is the banner loaded.
enum class AdEvent { Initialized, Loaded, LoadFailed, WillShow, Shown, ShowFailed, Clicked, Rewarded, Dismissed };

// What one callback carries. Text is the failure's reason on LoadFailed and ShowFailed, the message of a loaded
// rewarded video, the network on WillShow and the commodity on Rewarded; Detail is the creative id on WillShow;
// Quantity the rewarded quantity.
struct AdCallback {
    AdType Type = AdType::NONE;
    Placement AdPlacement;
    AdFailureReason Reason = AdFailureReason::NONE;
    std::string Text;
    std::string Detail;
    int Quantity = 0;
};

class IAdsManager {
public:
    using Listener = std::function<void(const AdCallback& callback)>;

    virtual ~IAdsManager() = default;

    // Subscribes to one kind of callback; the token unsubscribes.
    virtual std::uint64_t Subscribe(AdEvent event, Listener listener) = 0;
    virtual void Unsubscribe(std::uint64_t token) = 0;

    // Starts the SDK (test ad units when isDebug); it reports through Initialized when ready for requests.
    virtual void Init(bool isDebug, const std::string& configName) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    // Rewarded videos of an ad unit.
    virtual void LoadRewarded(const Placement& placement, const std::string& adUnitId) = 0;
    virtual void ShowRewarded(const Placement& placement, const std::string& adUnitId) = 0;
    // The moments at which the game could offer a rewarded video: offered, gone before the player took it, or
    // passed over with the reason. Reporting only.
    virtual void ShowRewardedOpportunityReached(const Placement& placement) = 0;
    virtual void ShowRewardedOpportunityExpired(const Placement& placement) = 0;
    virtual void SkipShowRewardedOpportunity(const Placement& placement, const std::string& reason) = 0;

    virtual void LoadInterstitial(const Placement& placement) = 0;
    virtual void ShowInterstitial(const Placement& placement) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void SkipInterstitialShowOpportunity(const Placement& placement, const std::string& reason) = 0;

    virtual void LoadOfferWall(const Placement& placement) = 0;
    virtual void ShowOfferWall(const Placement& placement) = 0;
    virtual void ShowOfferWallOpportunityReached(const Placement& placement) = 0;
    virtual void ShowOfferWallOpportunityExpired(const Placement& placement) = 0;
    virtual void SkipShowOfferWallOpportunity(const Placement& placement, const std::string& reason) = 0;

    // Whether a full-screen ad of the type is loaded now (the developer screens ask).
    virtual bool IsAdLoaded(AdType type) const = 0;

    // The native banner: shown or hidden, placed with its left and top edge in screen pixels, its size in screen
    // pixels, and its state.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetBannerLayout(const Placement& placement, int x, int y) = 0;
    virtual void UpdateBannerPlacement(const Placement& placement) = 0;
    virtual void SkipShowBannerOpportunity(const Placement& placement) = 0;
    virtual int GetBannerWidth() const = 0;
    virtual int GetBannerHeight() const = 0;
    // Density-independent pixels to screen pixels.
    virtual int ConvertFromDensityIndependentPixels(int x) const = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual bool IsBannerInShowingProcess() const = 0;
    // The SDK has its banner component.
    virtual bool HasBannerAdsManager() const = 0;
};

// Keeps subscriptions per kind of callback, each kind in subscription order. A token carries its kind in its top
// byte.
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
    void Raise(AdEvent event, const AdCallback& callback) const
    {
        _lists[static_cast<std::size_t>(event)].Invoke(callback);
    }

private:
    using List_ = engine::CallbackList<const AdCallback&>;
    List_& List(AdEvent event) { return _lists[static_cast<std::size_t>(event)]; }
    std::array<List_, static_cast<std::size_t>(AdEvent::Dismissed) + 1> _lists;
};

// The event plumbing that the forms below share: subscriptions kept by AdListeners, raised by the form itself.
class ListeningAdsManager : public IAdsManager {
public:
    std::uint64_t Subscribe(AdEvent event, Listener listener) final
    {
        return _listeners.Add(event, std::move(listener));
    }
    void Unsubscribe(std::uint64_t token) final { _listeners.Remove(token); }
    std::size_t SubscriptionCount() const { return _listeners.Count(); }

protected:
    void RaiseEvent(AdEvent event, const AdCallback& callback) const { _listeners.Raise(event, callback); }

private:
    AdListeners _listeners;
};

// An SDK that never has an ad: the operations do nothing, nothing is loaded or showing, and the banner has no size
// and no component. Init is the forms' own.
class AdlessAdsManager : public ListeningAdsManager {
public:
    void SetUserId(const std::string&) override { }
    void LoadRewarded(const Placement&, const std::string&) override { }
    void ShowRewarded(const Placement&, const std::string&) override { }
    void ShowRewardedOpportunityReached(const Placement&) override { }
    void ShowRewardedOpportunityExpired(const Placement&) override { }
    void SkipShowRewardedOpportunity(const Placement&, const std::string&) override { }
    void LoadInterstitial(const Placement&) override { }
    void ShowInterstitial(const Placement&) override { }
    bool IsInterstitialAvailable() const override { return false; }
    void SkipInterstitialShowOpportunity(const Placement&, const std::string&) override { }
    void LoadOfferWall(const Placement&) override { }
    void ShowOfferWall(const Placement&) override { }
    void ShowOfferWallOpportunityReached(const Placement&) override { }
    void ShowOfferWallOpportunityExpired(const Placement&) override { }
    void SkipShowOfferWallOpportunity(const Placement&, const std::string&) override { }
    bool IsAdLoaded(AdType) const override { return false; }
    void ShowBanner() override { }
    void HideBanner() override { }
    void SetBannerLayout(const Placement&, int, int) override { }
    void UpdateBannerPlacement(const Placement&) override { }
    void SkipShowBannerOpportunity(const Placement&) override { }
    int GetBannerWidth() const override { return 0; }
    int GetBannerHeight() const override { return 0; }
    int ConvertFromDensityIndependentPixels(int) const override { return 0; }
    bool IsBannerShowing() const override { return false; }
    bool IsBannerInShowingProcess() const override { return false; }
    bool HasBannerAdsManager() const override { return false; }
};

// Ads switched off: every subscription is accepted and never called, not even by Init.
class DisabledAdsManager final : public AdlessAdsManager {
public:
    void Init(bool, const std::string&) override { }
};

// An SDK without ad networks (a machine without the vendor's SDK): it reports its initialization as soon as it is
// started and never has an ad to load, show or report on; nothing is recorded, so it may run for the life of a host.
class NoFillAdsManager final : public AdlessAdsManager {
public:
    void Init(bool, const std::string&) override { RaiseEvent(AdEvent::Initialized, {}); }
};

// Records each operation (name, then the placement's name with its extras as "key=value", then the other
// arguments); Raise stands in for a mediation callback, Loaded for what the mediation holds and the Banner...
// fields for its banner. An interstitial is available while Loaded holds INTERSTITIAL. With FillsRewardedVideos a
// rewarded video is always at hand: a load reports it loaded and a show plays it through to its reward and end.
class HeadlessAdsManager final : public ListeningAdsManager {
public:
    std::vector<RecordedCall> Calls;
    std::set<AdType> Loaded;
    int BannerWidth = 0;
    int BannerHeight = 0;
    // Screen pixels per density-independent pixel.
    int PixelsPerDp = 1;
    bool BannerShowing = false;
    bool BannerInShowingProcess = false;
    bool HasBanner = false;
    bool FillsRewardedVideos = false;

    void Init(bool isDebug, const std::string& configName) override
    {
        Calls.push_back({"Init", {isDebug ? "debug" : "production", configName}});
    }
    void SetUserId(const std::string& userId) override { Calls.push_back({"SetUserId", {userId}}); }
    void LoadRewarded(const Placement& placement, const std::string& adUnitId) override
    {
        Record("LoadRewarded", placement, adUnitId);
        if (!FillsRewardedVideos)
            return;
        Loaded.insert(AdType::REWARDED);
        Raise(AdEvent::Loaded, AdType::REWARDED, placement);
    }
    void ShowRewarded(const Placement& placement, const std::string& adUnitId) override
    {
        Record("ShowRewarded", placement, adUnitId);
        if (!FillsRewardedVideos)
            return;
        Loaded.erase(AdType::REWARDED);
        for (const auto event : {AdEvent::WillShow, AdEvent::Shown, AdEvent::Rewarded, AdEvent::Dismissed})
            Raise(event, AdType::REWARDED, placement);
    }
    void ShowRewardedOpportunityReached(const Placement& placement) override
    {
        Record("ShowRewardedOpportunityReached", placement);
    }
    void ShowRewardedOpportunityExpired(const Placement& placement) override
    {
        Record("ShowRewardedOpportunityExpired", placement);
    }
    void SkipShowRewardedOpportunity(const Placement& placement, const std::string& reason) override
    {
        Record("SkipShowRewardedOpportunity", placement, reason);
    }
    void LoadInterstitial(const Placement& placement) override { Record("LoadInterstitial", placement); }
    void ShowInterstitial(const Placement& placement) override { Record("ShowInterstitial", placement); }
    bool IsInterstitialAvailable() const override { return Loaded.contains(AdType::INTERSTITIAL); }
    void SkipInterstitialShowOpportunity(const Placement& placement, const std::string& reason) override
    {
        Record("SkipInterstitialShowOpportunity", placement, reason);
    }
    void LoadOfferWall(const Placement& placement) override { Record("LoadOfferWall", placement); }
    void ShowOfferWall(const Placement& placement) override { Record("ShowOfferWall", placement); }
    void ShowOfferWallOpportunityReached(const Placement& placement) override
    {
        Record("ShowOfferWallOpportunityReached", placement);
    }
    void ShowOfferWallOpportunityExpired(const Placement& placement) override
    {
        Record("ShowOfferWallOpportunityExpired", placement);
    }
    void SkipShowOfferWallOpportunity(const Placement& placement, const std::string& reason) override
    {
        Record("SkipShowOfferWallOpportunity", placement, reason);
    }
    bool IsAdLoaded(AdType type) const override { return Loaded.contains(type); }
    void ShowBanner() override { Calls.push_back({"ShowBanner", {}}); }
    void HideBanner() override { Calls.push_back({"HideBanner", {}}); }
    void SetBannerLayout(const Placement& placement, int x, int y) override
    {
        auto arguments = Describe(placement);
        arguments.push_back(std::to_string(x));
        arguments.push_back(std::to_string(y));
        Calls.push_back({"SetBannerLayout", std::move(arguments)});
    }
    void UpdateBannerPlacement(const Placement& placement) override { Record("UpdateBannerPlacement", placement); }
    void SkipShowBannerOpportunity(const Placement& placement) override
    {
        Record("SkipShowBannerOpportunity", placement);
    }
    int GetBannerWidth() const override { return BannerWidth; }
    int GetBannerHeight() const override { return BannerHeight; }
    int ConvertFromDensityIndependentPixels(int x) const override { return x * PixelsPerDp; }
    bool IsBannerShowing() const override { return BannerShowing; }
    bool IsBannerInShowingProcess() const override { return BannerInShowingProcess; }
    bool HasBannerAdsManager() const override { return HasBanner; }

    static std::vector<std::string> Describe(const Placement& placement)
    {
        std::vector<std::string> parts {placement.Primary};
        for (const auto& [key, value] : placement.Extras)
            parts.push_back(key + "=" + value);
        return parts;
    }
    // The calls of that name.
    std::vector<RecordedCall> CallsNamed(const std::string& name) const
    {
        std::vector<RecordedCall> named;
        for (const auto& call : Calls)
            if (call.Name == name)
                named.push_back(call);
        return named;
    }
    void Raise(AdEvent event, AdType type, const Placement& placement = Placement::NonePlacement(),
        AdFailureReason reason = AdFailureReason::NONE, std::string text = {}, std::string detail = {},
        int quantity = 0) const
    {
        RaiseEvent(event, {type, placement, reason, std::move(text), std::move(detail), quantity});
    }

private:
    void Record(const char* name, const Placement& placement, std::optional<std::string> argument = std::nullopt)
    {
        auto arguments = Describe(placement);
        if (argument)
            arguments.push_back(std::move(*argument));
        Calls.push_back({name, std::move(arguments)});
    }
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
