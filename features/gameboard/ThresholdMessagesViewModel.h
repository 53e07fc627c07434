#pragma once

// The message after a submitted roll worth 20, 30 or 40 points or more: each flag is raised only when it becomes true
// (a second high roll raises it again); a turn submission start clears all three silently, opening a new board
// clears them before the refresh announces every property. Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"

namespace ruvo::ui {

class ThresholdMessagesViewModel : public CommonGameboardViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    bool ShouldShowHighAnimationThreshold() const { return _high; }
    void SetShouldShowHighAnimationThreshold(bool value) { Set(_high, value, "ShouldShowHighAnimationThreshold"); }
    bool ShouldShowMediumAnimationThreshold() const { return _medium; }
    void SetShouldShowMediumAnimationThreshold(bool value)
    {
        Set(_medium, value, "ShouldShowMediumAnimationThreshold");
    }
    bool ShouldShowLowerAnimationThreshold() const { return _lower; }
    void SetShouldShowLowerAnimationThreshold(bool value) { Set(_lower, value, "ShouldShowLowerAnimationThreshold"); }

    void OnLoaded() override { CommonGameboardViewModel::OnLoaded(); }
    void OnGameboardRefreshed(GameDataUpdateContext context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Set(bool& flag, bool value, const char* name);
    void ClearAll();

    bool _high = false;
    bool _medium = false;
    bool _lower = false;
    GameboardEventRegistrations _handlers;
};

// The bonus values of the weekly challenge's live score, set in the scene; registered in the service locator.
class ScoreService final : public engine::Component {
public:
    int _quintaraBonus = 50;
    int _upperCellBonusThreshold = 63;
    int _upperCellBonus = 35;
    int QuintaraBonus() const { return _quintaraBonus; }
    int UpperCellBonusThreshold() const { return _upperCellBonusThreshold; }
    int UpperCellBonus() const { return _upperCellBonus; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace ruvo::ui
