#pragma once

// PVPGameConsequenceViewModelVeoV2: the second version of the head-to-head end-of-game screen. It keeps everything
// of the current-generation screen and replaces the presentation with one scripted animation (an animator with
// named states) that it steers: the two scores count up, the winner's side gets banners, a glow and win particles,
// the rewards appear one by one, the rivalry tray fills its track and may rank up, and a rewarded advert's bonus
// can join the rewards. The blades and the tray take their colours from the mode's head-to-head settings. The first
// tap on continue or close during the reward flow skips it; vanity rewards are then revealed full screen.
// The animator's cues call the public cue operations; commands are bound to the buttons. Main thread.

#include "core/social/RivalryDto.h"
#include "features/endofgame/PVPGameConsequenceViewModelVeo.h"
#include "features/profile/RivalryProgressViewModelV2.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/theming/HeadToHeadConfig.h"
#include "ui/widgets/IntLerpAnimation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
struct HeadToHeadGameConfig;
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ads {
class RewardedAdsBonusRewardedEvent;
} // namespace ruvo::ads

namespace ruvo::ui {

class EOGRewardViewModelVeo;
class ITextureManager;
class ITreeClimbManager;
struct AnimationEndedEvent;
struct RootViewChangedEvent;

class PVPGameConsequenceViewModelVeoV2 : public PVPGameConsequenceViewModelVeo {
public:
    static constexpr double RewardAppearenceDelay = 0.3;
    static constexpr float NoWinPlayerParticlesScale = 0.75F;
    // How long the animator routine waits for the scene's animator to become active.
    static constexpr double AnimatorWaitLimitSeconds = 10;
    // How long a full-screen reveal may stay open before the screen goes on without its answer.
    static constexpr double RevealWaitLimitSeconds = 120;
    static constexpr const char* RivalryTrackFinishedAnimation = "RivalryRewardTrackFinishedAnimating";

    static void Register(engine::TypeRegistry& registry);

    // Plays every present effect of toPlay when the player won (and the list is not empty), then scales every
    // present effect of toScale to 1 when the player won, else to NoWinPlayerParticlesScale.
    static void ManageWinParticles(bool playerWon, const std::vector<engine::ParticleSystem*>& toPlay,
        const std::vector<engine::ParticleSystem*>& toScale);

    // --- Commands
    void RematchOrContinue() override;
    void Dismiss() override;

    // --- Cues of the scripted animation
    void OnScoreReadyToCountUp();
    void OnWinnerBanners();
    void OnPlayerCentered() { }
    void CheckActivateWinParticles();
    void OnShowRewards();
    void UpdateRewardsForRewardedAds();
    void ExecuteTrayAction();
    void RankedUpRivalryLevel();
    void ShowRivalryRewardsFlow();
    void ProcessAudio(const std::string& clipName);

    // --- Bindable properties
    std::string PlayerGameOutcomeText() const;
    std::string OpponentGameOutcomeText() const;
    bool PlayerShowScore() const { return PlayerGameOutcomeText().empty(); }
    bool OpponentShowScore() const { return OpponentGameOutcomeText().empty(); }
    bool ShowWagerReturnedText() const;
    bool IsDooberActive() const { return IsTreeClimb(); }
    engine::Color RivalryTrackBackingTint() const;
    const std::string& RivalryTrayOldRank() const { return _oldRivalryRankString; }
    const std::string& RivalryTrayNewRank() const { return _newRivalryRankString; }
    std::string RivalryTrackCompleteGamesText() const;
    std::string RivalryTrayNextRankText() const;
    std::string RivalryTrayRankUpText() const;
    HeadToHeadColorMap PlayerBladeColorGradient() const;
    HeadToHeadColorMap OpponentBladeColorGradient() const;
    HeadToHeadColorMap PlayerBladeImageColorGradient() const;
    HeadToHeadColorMap OpponentBladeImageColorGradient() const;
    HeadToHeadColorMap UITrayGradient() const;
    const std::shared_ptr<uikit::Sprite>& PlayerBladePatternSprite() const { return _playerBladePatternSprite; }
    const std::shared_ptr<uikit::Sprite>& OpponentBladePatternSprite() const { return _opponentBladePatternSprite; }

    // --- State
    bool IsUsingShortAnimation() const { return _usingShortAnimation; }
    bool HasFinishedCountingUpScore() const { return _hasFinishedCountingUpScore; }
    bool HasRewardFlowFinished() const { return _hasRewardFlowFinished; }
    bool HasSkippedRewardFlow() const { return _hasSkippedRewardFlow; }
    bool IsVanityRewardFlowActive() const { return _isVanityRewardFlowActive; }
    bool IsRivalryRankUp() const { return _rivalryRankUp; }
    const std::shared_ptr<const ruvo::HeadToHeadGameConfig>& HeadToHeadSettings() const { return _headToHeadConfig; }

    // --- Scene fields
    void SetEndOfGameAnimator(engine::Animator* animator);
    void SetScoreCounters(IntLerpAnimationRichText* player, IntLerpAnimationRichText* opponent);
    void SetWinParticles(
        std::vector<engine::ParticleSystem*> winParticles, std::vector<engine::ParticleSystem*> playerGlowParticles);
    // Where the reward cells are listed (the cell template lies outside it); without it, every cell below the screen.
    void SetRewardRow(engine::GameObject* row) { _rewardRow = engine::Handle<engine::GameObject>(row); }
    engine::Color RivalryPVPTrackBackingTintPem {0, 0.3F, 0.5F, 1};
    engine::Color RivalryHighRollersTrackBackingTint {0, 0.2F, 0, 1};

protected:
    void HandleGameOverEvent(const GameOverEvent& event) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::weak_ptr<PVPGameConsequenceViewModelVeoV2> WeakV2();
    static engine::Routine SteerAnimator(std::weak_ptr<PVPGameConsequenceViewModelVeoV2> screen);
    engine::Routine RewardsAppearing();
    engine::Routine RevealTimeLimit(std::shared_ptr<std::function<void()>> finish);
    void OnCountUpComplete();
    void SkipRewardFlow();
    void FinishRewardFlow();
    void StartVanityReveal();
    template<HeadToHeadColorMap (PVPGameConsequenceViewModelVeoV2::*Getter)() const> engine::Value MapValue() const
    {
        return engine::Value::Boxed((this->*Getter)());
    }
    template<std::shared_ptr<uikit::Sprite> PVPGameConsequenceViewModelVeoV2::*Field> engine::Value SpriteValue() const
    {
        return engine::Value::Boxed(this->*Field);
    }
    // Shows a full-screen reveal through show (handed the completion; false: no reveal service) and runs onClosed once:
    // when the reveal closes, or after RevealWaitLimitSeconds, or at once without a reveal service.
    void ShowReveal(
        const char* what, const std::function<bool(std::function<void()>)>& show, std::function<void()> onClosed);
    void SetRivalryRanks(std::int32_t oldRank);
    void ApplyPresentationSettings();
    void LoadBladePattern(const std::optional<HeadToHeadImageBlockConfig>& blade,
        std::shared_ptr<uikit::Sprite> PVPGameConsequenceViewModelVeoV2::*into, const char* propertyName);
    void OnAnimationEnded(const AnimationEndedEvent& event);
    void OnRootViewChanged(const RootViewChangedEvent& event);
    void OnRewardedAdsBonusRewarded(const ads::RewardedAdsBonusRewardedEvent& event);
    std::vector<EOGRewardViewModelVeo*> RewardCells() const;
    std::shared_ptr<PlayerDto> CountUpCheckedPlayer() const;
    bool DevicePlayerIsWinner() const;
    bool DevicePlayerIsCurrentPlayer() const;
    std::int32_t CompletedTrackGames() const { return _rivalryDto ? CompletedGamesInTrack(*_rivalryDto) : 0; }

    engine::Handle<engine::Animator> _endOfGameAnimator;
    engine::Handle<IntLerpAnimationRichText> _playerScoreCount;
    engine::Handle<IntLerpAnimationRichText> _opponentScoreCount;
    std::vector<engine::Handle<engine::ParticleSystem>> _winParticles;
    std::vector<engine::Handle<engine::ParticleSystem>> _playerGlowParticles;
    engine::Handle<RivalryProgressViewModelV2> _rivalryBar;
    engine::Handle<engine::GameObject> _rewardRow;

    std::shared_ptr<GenericHandler<AnimationEndedEvent>> _animationEndedEventHandler;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _rootViewChangedEventHandler;
    std::shared_ptr<GenericHandler<ads::RewardedAdsBonusRewardedEvent>> _rewardedAdsBonusRewardedEvent;

    bool _hasFinishedCountingUpScore = false;
    bool _hasRewardFlowFinished = false;
    bool _hasSkippedRewardFlow = false;
    bool _isVanityRewardFlowActive = false;
    std::string _oldRivalryRankString;
    std::string _newRivalryRankString;
    bool _rivalryRankUp = false;
    bool _usingShortAnimation = false;
    ITextureManager* _textureManager = nullptr;
    ITreeClimbManager* _treeClimbManager = nullptr;
    std::shared_ptr<const ruvo::HeadToHeadGameConfig> _headToHeadConfig;
    std::shared_ptr<uikit::Sprite> _playerBladePatternSprite;
    std::shared_ptr<uikit::Sprite> _opponentBladePatternSprite;
    // Counts the enables: an image or a reveal answer of an earlier showing is dropped.
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
    engine::Coroutine _animatorRoutine;
    engine::Coroutine _rewardsAppearing;
};

} // namespace ruvo::ui
