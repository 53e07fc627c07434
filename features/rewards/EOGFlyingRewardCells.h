#pragma once

// The reward cells of the High Rollers and tournament result screens. The two flying cells place their reward's icon
// (the cell's flying element) at the screen's common spot (the record's AnimationStateParent) when the reward panel
// shows (EOGRewardSequenceStartEvent), let it grow there (the scale tween) and fly into the cell's own slot (the
// position tween, towards the cell's tween target registered under the reward key), one cell after another by each
// record's delay; the top reward's landing ends the sequence (EOGRewardSequenceFinishEvent, 0.5 s later). The flight
// is timed from the layout: the scale tween lasts the record's AnimationDuration and the position tween keeps its
// share of it (P / S of the layout's durations), ending together with the scale. A returned wager shows at once and
// never flies; a cell disabled before its delay has passed does not fly; disabling a cell whose flight has started
// stops it and destroys the flying element.
// - EOGHRRewardViewModelVeo: High Rollers (PlayHRRewardAnimation when the flight begins).
// - EOGTXRewardViewModelVeo: tournaments (PlayTXRewardAnimation; the trophy doober for "TournamentXTrophy").
// - EOGHRRewardViewModelVeoV2: the later High Rollers screen's cell, without the flight, which tells a returned
//   "BonusRoll" stake (IsReturnedWager).
// Main thread.

#include "features/rewards/EOGHRRewardData.h"
#include "features/rewards/EOGRewardViewModelVeo.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/TweenTargets.h"

#include <memory>
#include <optional>

namespace ruvo::ui {

// What a flying cell keeps of its record (the High Rollers and the tournament records carry the same fields).
struct EOGFlightRecord {
    double RewardAnimationDelay = 0;
    std::shared_ptr<ICommodityReward> CommodityReward;
    bool IsTopReward = false;
    engine::Handle<uikit::RectTransform> AnimationStateParent;
    double AnimationDuration = 0;
    bool WagerReturned = false;
};

// The flight both flying cells share. The layout gives the flying element and its tween parts.
class EOGFlyingRewardViewModel : public EOGRewardViewModelVeo {
public:
    static constexpr double kEpsilonDelay = 0.05;
    static constexpr double TopRewardFinishDelaySeconds = 0.5;
    static constexpr const char* FlyingElementName = "FlyingReward";
    static constexpr const char* SlotName = "Slot";

    static void Register(engine::TypeRegistry& registry);

    // The layout's parts (found on the flying element and the slot when the cell wakes).
    engine::Handle<engine::GameObject> _flyingElement;
    engine::Handle<TweenPosition> _positionTween;
    engine::Handle<TweenScale> _scaleTween;
    engine::Handle<TweenTarget> _tweenTarget;

    const std::optional<EOGFlightRecord>& Record() const { return _record; }
    bool FlightStarted() const { return _flightEverStarted; }
    bool IsFlying() const { return _flight.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Binds a record of the cell's own kind (steps 2 to 4; the base binding has run before).
    void BindRecord(EOGFlightRecord record);
    // The cell's own start of the flight (the screen's event to raise).
    virtual void RaiseFlightStarted() = 0;
    // After the landing, before the top reward's wait.
    virtual void OnLanded() { }
    virtual void RegisterExtraHandlers() { }
    virtual void UnregisterExtraHandlers() { }
    std::string RewardKey() const;
    void ClearRecord() { _record.reset(); }

private:
    void OnSequenceStart();
    engine::Routine Flight();
    void ApplyHidden();

    std::optional<EOGFlightRecord> _record;
    engine::Handle<engine::GameObject> _previousParent;
    std::shared_ptr<GenericHandler<EOGRewardSequenceStartEvent>> _startHandler;
    engine::Coroutine _flight;
    bool _flightEverStarted = false;
};

class EOGHRRewardViewModelVeo : public EOGFlyingRewardViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    // Takes an EOGHRRewardData (boxed shared pointer); other data clears the kept record.
    void SetData(const engine::Value& data) override;

protected:
    void RaiseFlightStarted() override;
};

class EOGTXRewardViewModelVeo : public EOGFlyingRewardViewModel {
public:
    static constexpr const char* TrophyKey = "TournamentXTrophy";

    static void Register(engine::TypeRegistry& registry);
    // Takes an EOGTXRewardData (boxed shared pointer); other data clears the kept record.
    void SetData(const engine::Value& data) override;
    // Only the reward cell's tap (the gameboard preview): a scratcher is not opened from here.
    void OnClick() override;

    bool ShowTrophyDoober() const { return _showTrophyDoober; }
    void SetShowTrophyDoober(bool show);

protected:
    void RaiseFlightStarted() override;
    void OnLanded() override;
    void RegisterExtraHandlers() override;
    void UnregisterExtraHandlers() override;

private:
    void OnTrophySequenceStart();

    bool _showTrophyDoober = false;
    std::shared_ptr<GenericHandler<EOGTrophySequenceStartEvent>> _trophyHandler;
};

class EOGHRRewardViewModelVeoV2 : public EOGRewardViewModelVeo {
public:
    static void Register(engine::TypeRegistry& registry);
    void SetData(const engine::Value& data) override;
    // A returned "BonusRoll" stake.
    bool IsReturnedWager() const;

private:
    std::shared_ptr<EOGHRRewardData> _data;
};

namespace EOGFlyingRewardCellTemplates {
// A flying cell with its flying element (icon and quantity, scale and position tweens; the position tween flies to
// the Dynamic end-of-game target of the reward key) and its slot (that target), with the layout's base durations
// S (scale) and P (position).
EOGHRRewardViewModelVeo& BuildHRRewardCell(
    engine::World& world, engine::GameObject& parent, float scaleSeconds = 0.6F, float positionSeconds = 0.4F);
EOGTXRewardViewModelVeo& BuildTXRewardCell(
    engine::World& world, engine::GameObject& parent, float scaleSeconds = 0.6F, float positionSeconds = 0.4F);
EOGHRRewardViewModelVeoV2& BuildHRRewardCellV2(engine::World& world, engine::GameObject& parent);
} // namespace EOGFlyingRewardCellTemplates

} // namespace ruvo::ui
