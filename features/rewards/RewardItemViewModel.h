#pragma once

// RewardItemViewModel: one cell of the rewards tab's inventory row (a prize claw, a kind of scratcher, the maze
// coins). It shows the icon, the name, the quantity (capped at 99 for display) and, for an entry that ends, a
// countdown on the central timer's one-second tick that turns to a warning colour near the end. It follows the
// quantity through the owning manager and asks the tab to rebuild the row when an entry appears, runs out or expires.
// A tap blocks input until the opened screen reports its arrival; when no screen opens, or none reports within
// ClickBlockTimeoutSeconds, the block is released. Main thread.

#include "features/rewards/RewardsTabTypes.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class IndeterminateOperationPopup;

class RewardItemViewModel : public ViewModel {
public:
    static constexpr std::int32_t QUANTITY_CAP = 99;
    static constexpr const char* COINS_LOC_KEY = "Coins";
    static constexpr std::int32_t DefaultWarningSeconds = 3600;
    static constexpr engine::Color DefaultTimerColor {0.059f, 0.059f, 0.059f, 0.44f};
    static constexpr engine::Color WarningTimerColor {0.808f, 0, 0, 0.92f};
    static constexpr double ClickBlockTimeoutSeconds = 10.0;

    RewardItemViewModel();
    ~RewardItemViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    // A boxed shared pointer to a RewardItem; anything else keeps no item.
    void SetData(const engine::Value& data) override;
    const RewardItem* Item() const { return _item.get(); }

    std::string RewardName() const;
    engine::Value RewardImage() const;
    std::int32_t RewardQuantity() const;
    std::string RewardQuantityValue() const;
    bool IsAnimating() const { return _animating; }
    bool IsLoading() const { return _loading; }
    std::optional<std::string> Timer() const;
    engine::Value TimerValue() const;
    bool ShowTimer() const { return Timer().has_value(); }
    engine::Color TimerContainerColor() const { return _timerColor; }

    // The count the owning service reports for this kind (0 before the data is set or without the service).
    std::int32_t CurrentQuantity() const;
    void RefreshRewardQuantity();
    void CheckAndRefreshQuantity(std::int32_t quantity);
    void EnableAnimatingIcon(bool animating);

    void OnRewardClick();
    bool IsBlockingInput() const;

    void RegisterTimer();
    void UnregisterTimer();
    void UpdateTimer();
    bool IsTimerRegistered() const { return _timerRegistered; }

    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

protected:
    void OnDestroy() override;

private:
    void Init();
    void Release();
    void Announce(const std::string& name);
    void StartClickOperation();
    void EndClickOperation();
    void OpenScratcher(ScratcherV2Type type);
    engine::Routine ReleaseClickAfterTimeout();

    std::shared_ptr<const RewardItem> _itemSource;
    std::shared_ptr<RewardItem> _item;
    bool _dataSet = false;
    bool _animating = false;
    bool _loading = false;
    std::int32_t _warningSeconds = DefaultWarningSeconds;
    bool _warningActive = false;
    engine::Color _timerColor = DefaultTimerColor;
    bool _registeredForChanges = false;
    bool _timerRegistered = false;
    std::unique_ptr<IndeterminateOperationPopup> _clickOperation;
    engine::Coroutine _clickTimeout;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
