#pragma once

// GameCellViewModelVeo: the turn card of the current lobby. It keeps every property and rule of the classic card and
// adds what the current lists show: the onboarding bot's card, the Showdown tower and tournament kinds, the High
// Rollers extras (their own nudge, the challenge timer, the running-out-of-time flag), and the lobby's tap: while
// onboarding allows it, a tap blocks the root view's input, tells the parents "TurnCardSelected", opens the game
// through the manager of its kind and reports the tap to the analytics. A tap that ends without opening a screen
// (a guarded skip, a failed download, a kind whose manager is not there) unblocks the input again.
//
// The kind is told by the data object; every SetData replaces all kind fields, so a pooled card never shows or opens
// the previous data's mode. Main thread only.

#include "features/lobby/GameCellViewModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo {
struct TowerInfoModel;
struct TournamentXDto;
} // namespace ruvo

namespace ruvo::ui {

class GameCellViewModelVeo : public GameCellViewModel {
public:
    // The default of the setting "pvp-wagering-close-to-expiration-time", in minutes.
    static constexpr int DefaultCloseToExpirationMinutes = 10;
    static constexpr const char* CloseToExpirationSetting = "pvp-wagering-close-to-expiration-time";

    static void Register(engine::TypeRegistry& registry);

    // Scene setting: this card stands for the onboarding bot game and ignores data.
    bool isCatbotGame = false;

    void SetData(const engine::Value& data) override;

    // ---- properties added or changed
    bool IsDms() const override { return _tower != nullptr; }
    bool IsEnteredDms() const;
    bool IsTournamentXGame() const { return _tournament != nullptr; }
    bool IsPvP() const override;
    bool IsLocalPassAndPlay() const;
    bool IsOnboardingBot() const;
    bool IsNonWageringPvP() const;
    std::string OpponentName() const override;
    std::string BotName() const;
    engine::Color BannerColor() const { return {0.86f, 0.22f, 0.20f, 1}; }
    bool ShowTimeRemaining() override;
    std::string PvpActionText() override;
    bool IsYourTurnOrLocal() const;
    bool DisableInteractionDuringOnboarding() const;
    bool IsYourTurnOrLocalOrGameOver() const;
    bool IsChallengedGame() const;
    bool CanForfeit() const;
    // Reading it also switches the drag bindings among the card's children to match.
    bool ShowForFeitOrDeclineButton() const;
    bool ShowNudge() const override;
    bool ShowWaiting() const override;
    bool ShowWageringNudge() const;
    bool ShowWageringWaiting() const;
    bool IsYourTurnAndHasWageringTimer();
    bool IsYourTurnAndHasWageringTimerValue() const
    {
        return const_cast<GameCellViewModelVeo&>(*this).IsYourTurnAndHasWageringTimer();
    }
    bool ShowTimerForWagering() const;
    bool IsWageringGameRunningOutOfTime() const;
    engine::Color TierCardBackgroundColorVeo() const { return {1, 1, 1, 1}; }

    // ---- commands
    void OpenGame() override;
    void Forfeit() override;
    void NudgeUser() override;
    void NudgeWageringUser();
    bool HasBlockedInputForTap() const { return _tapBlockedInput; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnEachUITimerTick() override;
    void OnContentVisible() override;
    void OnContentHidden() override;
    void OnOpenEndedWithoutScreen() override;

private:
    void ResetAvatars();
    void HideGameIfCompleteTournament();
    void RaiseAnalyticsEventForGameCell(const std::string& actionButton);

    std::shared_ptr<TowerInfoModel> _tower;
    std::shared_ptr<TournamentXDto> _tournament;
    bool _tapBlockedInput = false;
    std::uint64_t _onboardingToken = 0;
    bool _onboardingSubscribed = false;
};

} // namespace ruvo::ui
