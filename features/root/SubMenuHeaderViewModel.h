#pragma once

// SubMenuHeaderViewModel: the header of the feature screens pushed over the root screen: back, the bonus-roll,
// diamond, gacha-token and maze-coin counters, the countdown to the end of the gacha the screen shows (in its
// warning colour for the last _countdownWarningSeconds, 3600 unless the gacha gives more than 0), the store and
// awards buttons and the same overflow menu as the main header. Each such screen owns one; it is not a service.
// The countdown follows CentralTimer's one-second tick while the header is active, visible and not culled; a
// gacha whose end has passed stops it, and a later gacha with an end still ahead starts it again. Main thread.

#include "core/economy/ChanceRewards.h"
#include "features/gameboard/HamburgerMenuItem.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class SubMenuHeaderViewModel : public ViewModel {
public:
    static constexpr std::int32_t kDefaultCountdownWarningSeconds = 3600;
    static constexpr const char* DefaultGachaTokenKey = "VanityDazu.GachaTokn";

    // Settings (scene data): the icon of the gacha currency.
    std::shared_ptr<uikit::Texture2D> _currencyTexture;

    static void Register(engine::TypeRegistry& registry);

    virtual void NavigateBack();

    std::int32_t BonusRolls() const;
    std::int32_t Diamonds() const;
    std::int32_t GachaTokens() const;
    std::int32_t MazeCoins() const { return _mazeCoins; }
    // Announces only a changed value.
    void SetMazeCoins(std::int32_t coins);
    // The countdown text, none without a gacha countdown.
    std::optional<std::string> Timer() const;
    engine::Value TimerValue() const;
    bool ShowTimer() const { return Timer().has_value(); }
    bool TimerContainerColor() const { return _countdownWarningActive; }
    std::int32_t CountdownWarningSeconds() const { return _countdownWarningSeconds; }
    bool IsPrizeClawV2Enabled() const { return true; }
    bool IsOverflowMenuVisible() const { return _isOverflowMenuVisible; }
    void SetIsOverflowMenuVisible(bool visible);
    engine::Value MenuItems() const;
    bool IsTicking() const { return _ticking; }

    void ShowStore();
    void ShowAwardsDazu();
    void ShowOverflowMenu();
    void DismissOverflowMenu();
    void RefreshHeaderInventory();
    void RefreshHeaderInventory(std::shared_ptr<GachaDto> gacha);
    void UpdateTimer();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    template<class T> void Listen(std::function<void(const T&)> handler);
    void RebuildMenuItems();
    void SubscribeTimer();
    void UnsubscribeTimer();
    engine::Routine LoadCurrencyIcon();

    bool _isOverflowMenuVisible = false;
    std::vector<HamburgerMenuItem> _menuItems;
    std::shared_ptr<GachaDto> _currentGacha;
    bool _countdownWarningActive = false;
    std::int32_t _countdownWarningSeconds = kDefaultCountdownWarningSeconds;
    std::int32_t _mazeCoins = 0;
    bool _ticking = false;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
