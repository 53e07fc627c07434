#pragma once

// The buff views: a strip of buff cells under the root screen's header (expired buffs first, still marked expired
// until the player has seen them, then the active ones), one tooltip shared by the strip's cells, and the same cell as
// a free-entry bar that shows one buff.
//
// TimedConsumableSubheaderViewModel is the strip: the list (with its comparer), the visibility rule (the root screen
// on the main lobby or the lobbies tab, the core onboarding complete, a buff to show), the first-sight tooltip of a
// buff type never seen before (preference "HasSeenTimedConsumableType" + type key), the marking and removal of seen
// expired buffs, and the tooltip container. TimedConsumableViewModel is one cell: icon, countdown, fill and its tooltip
// (a tap opens it and closes any other, a second tap or five seconds close it). TimedConsumableEntryFreebarViewModel
// stretches on the tall phone aspect classes. Main thread.

#include "features/economy/consumables/IConsumablesManager.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Texture.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

class ApplicationRootViewModelVeo;
class IOnboardingManager;
struct RootViewActivePageChangedEvent;
struct RootViewChangedEvent;

// Opens the tooltip of the cell of that buff type, or (ShouldOpen false) closes every cell's tooltip.
struct TimedConsumableToolTipsEvent {
    bool ShouldOpen = false;
    std::optional<std::string> BuffType;
    static const TimedConsumableToolTipsEvent& Close()
    {
        static const TimedConsumableToolTipsEvent instance;
        return instance;
    }
};

// Shows the shared tooltip at a cell's world position with its text, or hides it.
struct TimedConsumableToolTipContainerEvent {
    bool ShouldShow = false;
    uikit::Vector2 Position {0, 0};
    std::string ToolTipText;
    static const TimedConsumableToolTipContainerEvent& HideToolTipContainer()
    {
        static const TimedConsumableToolTipContainerEvent instance;
        return instance;
    }
};

// The identity of a cell in the strip's list: the buff's Id and its expiry, so a buff that moves from the active to
// the expired part keeps its cell and a buff the server renews gets a new one.
struct TimedConsumableComparer {
    static bool Equals(const engine::Value& a, const engine::Value& b);
    // Twice the hash of the buff's Id; 0 for none, a value that is not a buff, or a buff without Id.
    static std::size_t GetHashCode(const engine::Value& item);
};

class TimedConsumableSubheaderViewModel final : public ViewModel {
public:
    static constexpr const char* PrefsTimedConsumablePrefix = "HasSeenTimedConsumableType";
    static constexpr const char* MoveTooltipTrigger = "MoveTimedConsumableTooltip";

    TimedConsumableSubheaderViewModel();
    ~TimedConsumableSubheaderViewModel() override { Unsubscribe(); }

    static void Register(engine::TypeRegistry& registry);

    IConsumablesManager::TimedConsumables TimedConsumables() const;
    engine::Value TimedConsumablesValue() const;
    engine::Value TimedConsumablesComparer() const;
    bool ShowTimedConsumables() const;
    bool ShouldShowTooltip() const { return _shouldShowTooltip; }
    const std::string& TimedConsumableTooltipText() const { return _timedConsumableTooltipText; }

    engine::Routine CheckForUnseenAndExpiredTimedConsumables(bool isFromBuffUpdate, bool ignoreStack);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnParentWillTransitionOut() override;

private:
    IConsumablesManager* Consumables() const;
    ApplicationRootViewModelVeo* AppRoot() const;
    IOnboardingManager* Onboarding() const;
    bool IsOnLobbyPage() const;
    void OnBuffsUpdated();
    void OnStateChange(bool wasFromPop);
    void HideTooltips();
    void Unsubscribe();

    bool _shouldShowTooltip = false;
    std::string _timedConsumableTooltipText;
    std::shared_ptr<GenericHandler<ActiveTimedConsumablesUpdatedEvent>> _activeUpdated;
    std::shared_ptr<GenericHandler<ExpiredTimeConsumablesUpdatedEvent>> _expiredUpdated;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _rootViewChanged;
    std::shared_ptr<GenericHandler<RootViewActivePageChangedEvent>> _pageChanged;
    std::shared_ptr<GenericHandler<TimedConsumableToolTipContainerEvent>> _container;
};

class TimedConsumableViewModel : public ViewModel {
public:
    static constexpr double ToolTipAutoCloseSeconds = 5.0;

    ~TimedConsumableViewModel() override { Unsubscribe(); }

    static void Register(engine::TypeRegistry& registry);

    // Takes a boxed shared TimedConsumable; anything else forgets the buff (the texts keep their last values).
    void SetData(const engine::Value& data) override;
    virtual void RefetchRemainingTime();
    void TapForInfo();

    const std::shared_ptr<uikit::Sprite>& BuffIcon() const { return _buffSprite; }
    engine::Value BuffIconValue() const { return engine::Value::Boxed(_buffSprite); }
    const std::string& RemainingTimeString() const { return _remainingTimeString; }
    // The fill: the buff's proportion, 1 (full) for one that is not a finite number (a buff without duration).
    float RemainingTimeProportion() const { return _remainingTimeProportion; }
    bool ShowingTooltip() const { return _showingTooltip; }
    std::shared_ptr<UserBuffDto> BuffData() const;
    engine::Value BuffDataValue() const { return engine::Value::Boxed(BuffData()); }
    const std::shared_ptr<TimedConsumable>& Buff() const { return _timedConsumable; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnParentWillTransitionIn() override;

private:
    void OnToolTips(const TimedConsumableToolTipsEvent& event);
    void SetShowingTooltip(bool showing);
    void SetBuffIcon(std::shared_ptr<uikit::Sprite> sprite);
    void SetRemainingTime(std::string text, float proportion);
    void StopAutoClose();
    engine::Routine AutoClose();
    engine::Routine TellContainerAfterTransition();
    void TellContainer();
    void Unsubscribe();

    std::shared_ptr<TimedConsumable> _timedConsumable;
    std::shared_ptr<uikit::Sprite> _buffSprite;
    std::string _remainingTimeString;
    float _remainingTimeProportion = 0;
    bool _showingTooltip = false;
    ApplicationRootViewModelVeo* _appRootViewModelVeo = nullptr;
    std::shared_ptr<GenericHandler<TimedConsumableToolTipsEvent>> _toolTips;
    std::shared_ptr<GenericHandler<TimedConsumablesTimeInfoUpdatedEvent>> _timeInfo;
    engine::Coroutine _autoClose;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class TimedConsumableEntryFreebarViewModel final : public TimedConsumableViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    bool IsBarStreched() const { return _isBarStreched; }

protected:
    void Start() override;

private:
    engine::Routine StretchForScreen();
    bool _isBarStreched = false;
};

// Moves its object sideways to the world position a trigger carries (the tooltip container under its cell).
class TimedConsumableTooltipMover final : public TriggerBinding {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

} // namespace ruvo::ui
