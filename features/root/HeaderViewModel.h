#pragma once

// HeaderViewModel: the strip at the top of the root screen and of the feature screens that carry a header: the back
// button, the bonus-roll and diamond counters with the store button, the sale banner with its countdown, the level,
// the awards and stats buttons and the overflow (hamburger) menu with New Game, Settings and Help. Every screen with
// a header owns one; the main menu's (_isOnMainMenu, scene data) also registers as the HeaderViewModel service, the
// first such one only. HeaderViewModelVeo, the main lobby's header, derives from it and drives the banner by a
// one-second countdown instead of the rotation.
//
// The counters show the amounts an earlier run cached in the preferences until this header's first inventory
// update; each update rewrites both cached amounts. A sale runs while a store front's mapping ("BonusRollStore" or
// "MazeCurrencyStore") has an end later than the server clock's now; the countdown counts to the earlier end.
// Every header hears the settings link, but only the first live header pushes the settings screen and answers it,
// so a link opens one screen however many headers exist. Main thread.

#include "core/economy/StoreResponseDto.h"
#include "features/gameboard/HamburgerMenuItem.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/engine/Value.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
struct DeepLinkRequestedEvent;
class IAwardsManager;
} // namespace ruvo

namespace ruvo::ui {

class IStorefrontsManager;

class HeaderViewModel : public ViewModel {
public:
    // The analytics of the overflow menu of every header: opened, dismissed or one of its entries.
    static void RaiseOverflowMenuAnalytics(const std::string& actionButton);
    static constexpr const char* CachedBonusRollsKey = "CachedBonusRolls";
    static constexpr const char* CachedDiamondsKey = "CachedDiamonds";
    static constexpr const char* BonusRollCommodityKey = "BonusRoll";
    static constexpr const char* DiamondCommodityKey = "DiamondDazu";
    static constexpr const char* DuplicateWarning
        = "Attempting to register a dupe HeaderViewModel to CommonServiceFactory. There should only be one -- fix "
          "this!";

    // Loads the settings screen's scene and pushes the screen (not isolated; back allowed or not), then calls
    // pushed. Bound by the settings screen's owner.
    static inline engine::Hook<void(bool allowBack, std::function<void()> pushed)> PushSettingsScreen {
        "HeaderViewModel::PushSettingsScreen"};
    // Loads and pushes the awards menu (dazu: the dice tab, with its first-use check) or the stats screen.
    static inline engine::Hook<void(bool dazu)> PushAwardsMenu {"HeaderViewModel::PushAwardsMenu"};
    static inline engine::Hook<void()> PushStatsScreen {"HeaderViewModel::PushStatsScreen"};

    // Settings (scene data).
    float _saleBannerRotationSeconds = 6;
    bool _isOnMainMenu = false;

    static void Register(engine::TypeRegistry& registry);
    // The three entries of the overflow menu, with their texts in the current language.
    static std::vector<HamburgerMenuItem> BuildMenuItems();

    // --- Virtual operations
    virtual void NavigateBack();
    virtual void ShowStore();
    virtual std::string SaleTimeRemaining() const;
    virtual bool ShowSaleBanner() const;
    virtual engine::Routine UpdateSaleTiming();
    virtual void UpdateSaleProperties();
    virtual void StartUpdateSaleTiming();
    virtual bool IsSaleRunning() const;

    // --- Properties
    std::int32_t BonusRolls() const;
    std::int32_t Diamonds() const;
    std::string BonusRollsMainHeaderLabel() const;
    std::shared_ptr<const StoreFrontMappingDto> MainBonusRollStorefront() const { return _mainBonusRollStorefront; }
    // Text, or a FadeTextOptional while the countdown rotates in.
    engine::Value SaleBannerText() const;
    std::string AwardsCount() const;
    bool HasAwards() const;
    bool ShowAwardsButton() const { return _isOnMainMenu; }
    bool ShowStatsButton() const { return _isOnMainMenu; }
    bool OfferGooglePlayLogin() const { return false; }
    bool OfferGooglePlayLeaderboard() const { return false; }
    bool CanNavigateBack() const { return _canNavigateBack; }
    bool ShowLevel() const { return true; }
    std::int32_t Level() const { return _playerLevel; }
    bool ShowOverflowMenuButton() const { return true; }
    bool IsOverflowMenuVisible() const { return _isOverflowMenuVisible; }
    // Stores the value and always announces it.
    void SetIsOverflowMenuVisible(bool visible);
    const std::vector<HamburgerMenuItem>& MenuItems() const { return _menuItems; }
    engine::Value MenuItemsValue() const;
    bool CurrentViewTransitioning() const;

    // --- Commands
    void ShowStats();
    void ShowAwards();
    void ShowAwardsDazu();
    void ShowOverflowMenu();
    void DismissOverflowMenu();
    void ShowSettings();
    void OpenScratchers();
    void ShowHelp();
    void ShowLeaderboard() { }
    void RefreshHeaderInventory();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // One handler on the domain-event bus for the life of the header.
    template<class T> void Listen(std::function<void(const T&)> handler)
    {
        auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::move(handler));
        _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
    }
    void RebuildMenuItems();
    const std::shared_ptr<const StoreFrontMappingDto>& MazeStorefront() const { return _mazeStorefront; }
    IStorefrontsManager* Storefronts() const;

    engine::Value _saleBannerText {std::string()};
    engine::Coroutine _updateSaleTimingCoroutine;
    std::vector<std::function<void()>> _unregister;

private:
    void OnInventoryItemUpdated();
    void OnDeepLinkRequested(const DeepLinkRequestedEvent& link);
    bool AnswersSettingsLinks() const;
    engine::Routine InventoryRoutine();
    engine::Routine WaitForStorefronts();
    engine::Routine AvatarRoutine();
    engine::Routine RefreshInboxWhenReady();

    bool _canNavigateBack = false;
    bool _isOverflowMenuVisible = false;
    bool _hasReceivedInventoryUpdate = false;
    std::int32_t _playerLevel = 1;
    std::shared_ptr<const StoreFrontMappingDto> _mainBonusRollStorefront;
    std::shared_ptr<const StoreFrontMappingDto> _mazeStorefront;
    std::vector<HamburgerMenuItem> _menuItems;
    IAwardsManager* _awardsManager = nullptr;
    std::uint64_t _awardsSubscription = 0;
    IStorefrontsManager* _storefrontsManager = nullptr;
    std::uint64_t _storefrontsSubscription = 0;
};

// One entry of the overflow menu: a tap closes the menu of the header service, raises the entry's deep link and
// reports the tap to analytics.
class HamburgerMenuItemViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override;
    const HamburgerMenuItem& Item() const { return _item; }
    std::string TitleText() const { return _item.TitleText; }
    std::string ItemTitle() const { return _item.TitleText; }
    // Every entry but the last child of its list draws a separator.
    bool ShowSeparator() const;
    bool IsUsingThemer() const { return _item.UseThemer; }
    void OnTapped();
    void ClickMenuItem() { OnTapped(); }

private:
    HamburgerMenuItem _item;
};

} // namespace ruvo::ui
