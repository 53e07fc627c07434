#pragma once

// PiggyBankManager: the client side of the piggy bank, a time-limited offer whose balance the server fills with a
// share of the bonus rolls the player spends and which the player may buy (break) with real money. It fetches and
// caches the server's state, reads the server-driven toggles, counts the starts of the application, refreshes after
// spends of bonus rolls, opens the purchase popup for its deep link, and answers which entry points and popups are
// due. Its state is class-level (one per process): the queries read it without an instance. Created at start-up
// while the feature "PiggyBank" is on; its handlers leave when it is destroyed. Main thread.

#include "core/economy/PiggyBankResponse.h"
#include "features/economy/piggybank/IPiggyBankManager.h"
#include "features/economy/piggybank/PiggyBankNetworkManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEvents.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {
struct DeepLinkRequestedEvent;
struct InventoryItemUpdatedEvent;
struct PlayedTurnEvent;
} // namespace ruvo

namespace ruvo::ui {

class PiggyBankIapPopUpViewModel;

// Handlers by owner: adding an owner that is already there changes nothing.
template<class... Args> class OwnedCallbacks {
public:
    void Add(const void* owner, std::function<void(Args...)> handler)
    {
        for (const auto& entry : _entries)
            if (entry.first == owner)
                return;
        _entries.emplace_back(owner, std::move(handler));
    }
    void Remove(const void* owner)
    {
        std::erase_if(_entries, [owner](const auto& entry) { return entry.first == owner; });
    }
    bool Contains(const void* owner) const
    {
        for (const auto& entry : _entries)
            if (entry.first == owner)
                return true;
        return false;
    }
    void Invoke(const Args&... args) const
    {
        const auto entries = _entries;
        for (const auto& entry : entries)
            entry.second(args...);
    }
    void Clear() { _entries.clear(); }
    std::size_t Count() const { return _entries.size(); }

private:
    std::vector<std::pair<const void*, std::function<void(Args...)>>> _entries;
};

class PiggyBankManager : public engine::Component, public IPiggyBankManager {
public:
    using ResponsePtr = std::shared_ptr<PiggyBankResponse>;
    using ResponseCallback = std::function<void(ResponsePtr)>;

    static constexpr const char* FeatureName = "PiggyBank";
    static constexpr const char* PiggyBankLoginCounterKey = "PIGGYBANK_LOGIN_COUNTER_KEY";
    static constexpr double PiggyBankUpdateDelay = 0.5;
    static constexpr double PiggyBankStaleSeconds = 120.0;
    static constexpr const char* AnalyticsContext = "piggy_bank";

    // --- class-level queries
    static bool HasFeatureOn();
    static bool Initialized() { return _pbRespFetched && _lpFlagsSet; }
    static bool OnboardingCompleted();
    static bool HasValidEvent();
    static std::int32_t CurrentBalance();
    static std::int32_t MaxBR();
    static std::int32_t MinimumPiggyBankBalanceForPurchase();
    static TimeSpan TimeToEnd();
    static std::optional<std::string> PbId();
    static bool IsFull();
    static bool ShouldShowSaleIconNow();
    static bool ShouldShowWalletIcon();
    static bool ShouldShowDropDownIcon();
    static bool ShouldShowGetMorePopUpNow();
    static bool ShouldShowAutoPopUpNow();
    static int GetLogInCount();
    static void SaveLogInCount(int count);
    static const ResponsePtr& GetPiggyBankCache() { return _cachedResponse; }
    // Forgets the class-level state (a new process; tests).
    static void ResetState();
    // Opens the purchase popup: its scene loaded without blocking input, pushed isolated with back allowed.
    static void OpenPurchasePopup(std::function<void(PiggyBankIapPopUpViewModel&)> pushed = {});

    // --- operations
    // Answers the cache when useCache and there is one; with requestOnlyWhenStale answers the cache (even none)
    // within 120 s of the last throttled fetch. Dropped without an answer before the player is ready to play.
    void GetPiggyBank(ResponseCallback callback, bool useCache, bool requestOnlyWhenStale);
    // Refreshes the balance alone; without a cached configuration first fetches the whole piggy bank once.
    void UpdatePiggyBankBalance(
        std::function<void(std::shared_ptr<PiggyBankBalanceResponse>)> callback, bool canRetryIfNoPiggyBankInstance);
    void HandleConfigVariables();

    OwnedCallbacks<ResponsePtr, bool> OnSpentBonusRoll;
    OwnedCallbacks<ResponsePtr> OnUpdatePiggyBankResponse;

    // --- what the other areas ask (IPiggyBankManager)
    bool ShouldShowGetMorePopUp() const override { return ShouldShowGetMorePopUpNow(); }
    void ShowGetMorePopUp(std::function<void(bool purchased)> onDismissed) override;
    bool HasFeature() const override { return HasFeatureOn(); }
    bool ShouldShowSaleIcon() const override { return ShouldShowSaleIconNow(); }
    void GetPiggyBank(bool fromCache, bool onlyIfStale, std::function<void()> answered) override;
    bool ShouldShowAutoPopUp() const override { return ShouldShowAutoPopUpNow(); }
    void LoadIapPopUp(std::function<void(ViewModel* popup)> loaded) override;
    void ResetPiggyBankLogInCounter() override { SaveLogInCount(0); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The player is logged in and the login flow has completed (the authentication manager; a test stands in).
    virtual bool IsReadyToPlay() const;

private:
    void HandlePiggyBankResponse(ResponsePtr response, const ResponseCallback& callback);
    void OnInventoryItemUpdated(const InventoryItemUpdatedEvent& event);
    void OnPlayedTurn(const PlayedTurnEvent& event);
    engine::Routine SpentBonusRoll();
    engine::Routine PlayedTurnWithBonusRoll();
    engine::Routine DeepLink(std::string path);
    engine::Routine LoadDropDown();

    static inline ResponsePtr _cachedResponse;
    static inline bool _pbRespFetched = false;
    static inline bool _lpFlagsSet = false;
    static inline bool _piggyBankSaleIconIconToggle = false;
    static inline bool _piggyBankBRWalletIconToggle = false;
    static inline bool _piggyBankDropdownIconToggle = false;
    static inline bool _piggyBankPopupGetMoreToggle = false;
    static inline bool _piggyBankPopupAutoToggle = false;
    static inline int _piggyBankPopupPrompt = 1;

    DateTime _lastTrackedPiggyBankDateTime;
    PiggyBankNetworkManager _network;
    std::shared_ptr<GenericHandler<DeepLinkRequestedEvent>> _deepLink;
    std::shared_ptr<GenericHandler<InventoryItemUpdatedEvent>> _inventoryItem;
    std::shared_ptr<GenericHandler<PlayedTurnEvent>> _playedTurn;
    std::optional<std::uint64_t> _configToken;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
