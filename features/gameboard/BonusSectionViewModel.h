#pragma once

// The upper-section bonus box of the classic score sheet: each player's sum of Ones to Sixes against the sum the
// rules require, as "sum/required" and as a fill ratio, whether each player has reached it, and the gutter
// highlight while the device player's last roll adds to the upper section. When the first die of the device
// player's scored roll lands it starts the section animation (BonusSectionIncreaseEvent) and announces a bonus
// reached since the last refresh (BonusAttainedEvent, once per player). It also runs the score-threshold step after
// a scored roll. A bonus reached before the last refresh is never announced again. Without a gameboard the required
// sum is 0 and no player counts as having reached it. Main thread only.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"

#include <cstdint>
#include <string>

namespace ruvo::ui {

class BonusSectionViewModel : public CommonGameboardViewModel {
public:
    static constexpr const char* OverSymbol = "/";
    static constexpr float kThresholdAnimationDelay = 0.75f;
    static constexpr int LowerScoreThreshold = 20;
    static constexpr int MediumScoreThreshold = 30;
    static constexpr int HighScoreThreshold = 40;

    // The last threshold step chose a threshold message (20 points or more); the screens' advert waits longer then.
    static inline bool DidLastScoreSubmitPlayThresholdAnimation = false;

    // The current score, "/" and the maximum: 12 and 63 give "12/63".
    static std::string FormatBonusScore(std::int32_t currentScore, std::int32_t maxScore);
    // A player's sum of Ones to Sixes on the current board (0 without one).
    std::int64_t UpperSectionScore(bool opponent) const;

    // Bound properties.
    int UpperSectionMaxValue() const;
    std::int64_t DevicePlayerUpperSectionScore() const { return UpperSectionScore(false); }
    std::int64_t OpponentPlayerUpperSectionScore() const { return UpperSectionScore(true); }
    std::string DevicePlayerBonus() const;
    std::string OpponentBonus() const;
    float DevicePlayerRadialFillRatio() const;
    float OpponentRadialFillRatio() const;
    bool DevicePlayerHasAttainedBonus() const;
    bool OpponentHasAttainedBonus() const;
    bool HasOpponent() const;
    int DevicePlayerLastRollScore() const;
    int LowerScoreThresholdNeededForAnimation() const { return Gameboard() ? LowerScoreThreshold : 0; }
    int MediumScoreThresholdNeededForAnimation() const { return Gameboard() ? MediumScoreThreshold : 0; }
    int HighScoreThresholdNeededForAnimation() const { return Gameboard() ? HighScoreThreshold : 0; }
    bool DevicePlayerHasAttainedScoreThreshold() const;
    bool DevicePlayerHasAttainedQuintara() const;
    bool ShouldHaveGutterVisible() const { return _shouldHaveGutterVisible; }

    // Commands.
    void ShowTips();
    // The classic section animation's skip has settled: the attained flag is announced again.
    void OnSkipBonusAnimFinished();
    // Queues the threshold step on the gameboard main queue; always true.
    bool QueueThresholdAnimation();

    // The bonus triggers of a landed first die (also run by the landing event).
    void CheckBonusTriggers();
    void ResetState();

    void OnLoaded() override { CommonGameboardViewModel::OnLoaded(); }
    void OnGameboardRefreshed(GameDataUpdateContext context) override;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetGutterVisible(bool visible);
    static bool RunThresholdStep(int points, int low, int medium, int high);

    bool _devicePlayerBonusAnimationPlayed = false;
    bool _opponentBonusAnimationPlayed = false;
    bool _shouldHaveGutterVisible = false;
    GameboardEventRegistrations _handlers;
};

} // namespace ruvo::ui
