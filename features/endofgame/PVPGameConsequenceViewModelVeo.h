#pragma once

// PVPGameConsequenceViewModelVeo: the end-of-game screen of head-to-head games in the current generation. For one
// finished game at a time it classifies the game (onboarding bot, pass and play, tree climb, High Rollers,
// rivalry), claims the rivalry rewards and asks for the rivalry statistics, lists the rewards (with an optional
// rewarded-advert slot), adds the tree-climb points, names the onboarding bot and leads to a rematch, the main
// lobby or the tree-climb lobby. The screen shows from inside the avatar transition, which flies the two players'
// avatars onto it. Main thread.

#include "core/economy/ICommodityReward.h"
#include "core/games/GameType.h"
#include "features/endofgame/PVPGameConsequenceViewModel.h"
#include "features/rewards/EOGHRRewardData.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "ui/widgets/scroll/Marquee.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
struct GrantedRewardDto;
struct RewardModel;
struct RewardedAdsConfigDto;
struct RivalryDto;
} // namespace ruvo

namespace ruvo::ui {

class AvatarViewModelVeo;

class PVPGameConsequenceViewModelVeo : public PVPGameConsequenceViewModel {
public:
    using RewardList = std::vector<std::shared_ptr<ICommodityReward>>;
    static constexpr const char* TreeClimbScoreKey = "TreeClimbScore";
    static constexpr const char* AdvertScreenName = "game.endCard.PVP";

    static void Register(engine::TypeRegistry& registry);

    // --- Commands and cues
    virtual void RematchOrContinue();
    void Dismiss() override;
    void OnRewardAppear();

    // --- Classification of the game on show
    bool IsOnboardingBotGame() const { return _isOnboardingBotGame; }
    bool IsLocalGame() const { return _isLocalGame; }
    bool IsTreeClimb() const { return _isTreeClimbGame; }
    bool IsHighRollersGame() const { return _isHighRollersGame; }
    bool HasWagerBeenReturned() const { return _hasWagerBeenReturned; }
    bool CanHaveRivalry() const { return _canHaveRivalry; }
    bool IsRivalryGame() const { return _isRivalryGame; }
    bool ShouldShowRewardPage() const { return !_isOnboardingBotGame; }
    bool ShouldShowRivalryPage() const { return _canHaveRivalry; }
    bool IsStandardPvpGame() const { return !_isTreeClimbGame && !_isHighRollersGame; }
    GameType GetGameType() const { return _isTreeClimbGame ? GameType::TreeClimb : GameType::PvP; }

    // --- Names
    std::string OutcomeOpponentName() const override;
    std::string PlayerName() const override;
    std::string OpponentName() const override;
    std::string OpponentNameWithPresence() const override;

    // --- Rivalry
    std::int32_t RivalRank() const;
    std::string CompleteMoreGamesText() const;
    std::string RewardText() const;
    const std::map<std::string, std::int32_t>& PendingBadgesEarned() const { return _pendingBadgesEarned; }

    // --- Rewards
    bool HasRewards() const;
    // The collected rewards from index on: count of them (to the end with countTillEnd), sorted by category once
    // there are enough; withAdvertSlot makes room for the offered advert bonus, which is dropped (and the skipped
    // opportunity reported) when no advert can be shown.
    RewardList GameRewardsWithRange(int index, bool countTillEnd, int count, bool withAdvertSlot) const;
    RewardList TopRewardList() const { return GameRewardsWithRange(0, false, 1, false); }
    RewardList SecondaryRewardList() const { return GameRewardsWithRange(1, true, 1, false); }
    RewardList FirstFiveRewardList() const { return GameRewardsWithRange(0, false, 5, true); }
    engine::Value TopRewards() const { return Boxed(TopRewardList()); }
    engine::Value SecondaryRewards() const { return Boxed(SecondaryRewardList()); }
    engine::Value FirstFiveRewards() const { return Boxed(FirstFiveRewardList()); }
    // The tree-climb points of this game as a display-only reward; none outside a running climb or for no points.
    std::shared_ptr<ICommodityReward> TreeClimbScoreReward() const;
    // The advert bonus offered with the rewards (taken up by the second screen version); pending: not yet claimed.
    void OfferRewardedAdsBonus(std::shared_ptr<RewardedAdsConfigDto> bonus, bool pending);
    bool HasOfferedRewardedAdsBonus() const { return _rewardedAdsBonus != nullptr; }
    bool IsRewardedAdsConfigReady() const { return _isRewardedAdsConfigReady; }

    // --- Buttons
    // Tree climb: back to its lobby; a game without a rival: continue; otherwise rematch. The label follows what
    // the button does (RematchOrContinue rematches every game that can have a rivalry).
    std::string RematchOrContinueText() const;
    bool ShouldShowWagerButton() const;

    // --- High Rollers rewards: the wager rewards revealed one card every 2.25 s, the top reward last.
    using HRRewardCards = std::vector<EOGHRRewardData>;
    static constexpr double RewardAnimationDuration = 2;
    static constexpr double TopRewardAnimationDuration = 3;
    static constexpr double kAnimationSeperationDuration = 0.25;
    static constexpr double kAnimationExplosionRatioDelay = 0.075;
    // Each read builds the cards anew (and keeps them); WageringSecondaryRewards answers the last built.
    HRRewardCards TopHRRewardCards() const;
    HRRewardCards SecondaryHRRewardCards() const;
    engine::Value TopHRRewards() const { return Boxed(TopHRRewardCards()); }
    engine::Value SecondaryHRRewards() const { return Boxed(SecondaryHRRewardCards()); }
    const HRRewardCards& WageringSecondaryRewards() const { return _wageringSecondaryRewardsData; }
    const std::shared_ptr<RewardModel>& WageringTopReward() const { return _wageringTopReward; }
    const std::vector<std::shared_ptr<RewardModel>>& WageringSecondaryRewardList() const
    {
        return _wageringSecondaryRewards;
    }
    const std::string& HighRollersTierKey() const { return _highRollersTierKey; }
    bool ShowHRRewardScrim() const { return _showHRRewardScrim; }
    bool ShowHRDazuBurstAnim() const { return _showHRDazuBurstAnim; }
    bool ShowHRRewardBurstAnim() const { return _showHRRewardBurstAnim; }
    bool ShowHRTopRewardBurstAnim() const { return _showHRTopRewardBurstAnim; }
    bool ShouldShowRematchButton() const;
    void WageringRematch();
    // The tier's art from the wagering art service: its frame colour, its frame (the default frame while the
    // tier's downloads, then "TierFrame" and "TierFrameColor" are announced) and its banner (none until it arrives,
    // then "TierBanner" is announced). Outside a High Rollers game: white and none.
    engine::Color TierFrameColor() const;
    std::shared_ptr<uikit::Sprite> TierFrame() const;
    std::shared_ptr<uikit::Sprite> TierBanner() const;
    // Scene fields: the parent the cards tween under, and the reward carousel held still during the reveal.
    void SetTweeningAnimationParent(uikit::RectTransform* parent);
    void SetRewardCarousel(Marquee* carousel);

    std::shared_ptr<uikit::Sprite> TreeClimbLogo() const { return _treeClimbHeader; }

    // --- Avatar transition: copies of the two avatars (from the open board's scores bar, else the header and the
    // cell the game was opened from) fly to the screen's avatar places; the screen shows from inside it.
    bool IsAvatarTransitionRunning() const { return _avatarTransition.IsRunning(); }
    float AnimationSpeed() const { return _animationSpeed; }
    void SetAnimationSpeed(float speed);
    bool IsAnimationUnderway() const { return _isAnimationUnderway; }
    // Command: plays the transition's animation at double speed while it runs.
    void RushAnimation();
    // Cue at the end of the screen's animation; in a rivalry game outside High Rollers it runs the rivalry overlays.
    void OnAnimationFinish();
    // The first-time rivalry overlay (pushed once the track is complete) and one badge-earned event per pending
    // badge, which are then cleared. Also run when a High Rollers reward sequence finishes.
    void CheckAndShowRivalryOverlays();
    // The temporary avatar objects alive now: the copies, and the fresh widgets (each holding its avatar object).
    std::vector<engine::GameObject*> TempAvatarClones() const;
    // How long a fresh avatar waits for its picture, and then for its emblem, before the transition goes on.
    static constexpr double AvatarFetchWaitLimitSeconds = 5;
    // Scene fields: where the avatars land, the wait after the flights start, each flight's duration and the
    // pause after it.
    void SetAvatarLandingPlaces(uikit::RectTransform* player, uikit::RectTransform* opponent);
    void SetAvatarTimings(float waitForSeconds, float avatarAnimDuration, float avatarAnimDelay);

protected:
    void HandleGameOverEvent(const GameOverEvent& event) override;
    void OnWillTransitionOut() override;
    void HandleSegueInComplete() override;
    void HandleSegueOutComplete() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Value Boxed(const RewardList& rewards);
    static engine::Value Boxed(const HRRewardCards& cards);
    void BuildWageringRewards(const GameDto& game);
    void MergeRivalryRewardsIntoWagerRewards();
    void SortWageringSecondaryRewards();
    void OnPlayHRRewardAnimation(const PlayHRRewardAnimation& event);
    engine::Routine HRRewardEffects(bool isTopReward, bool isBonusRollReward);
    void SetHRFlag(bool& flag, const char* name, bool value);
    void ForgetTierArtOfAnotherTier() const;
    void ResetHRFlags();
    static engine::Routine AvatarTransition(std::weak_ptr<PVPGameConsequenceViewModelVeo> screen);
    static engine::Routine AvatarTransitionAnimation(std::weak_ptr<PVPGameConsequenceViewModelVeo> screen);
    static engine::Routine PrepareHeaderAvatars(std::weak_ptr<PVPGameConsequenceViewModelVeo> screen);
    void PrepareGameboardAvatars();
    engine::GameObject* CopyAvatar(engine::GameObject& avatar);
    static engine::Routine WaitForFetchedImages(engine::Handle<AvatarViewModelVeo> widget);
    AvatarViewModelVeo* FreshAvatarWidget(const AvatarViewModelVeo& headerWidget, const char* name);
    void PlaceFreshAvatar(AvatarViewModelVeo& widget, const AvatarViewModelVeo& headerWidget, float offsetX);
    void DestroyTempAvatars();
    std::weak_ptr<PVPGameConsequenceViewModelVeo> WeakVeo();
    void ClaimRivalryRewards(const GameOverEvent& event);
    void RequestRivalryStats(const GameOverEvent& event);
    void LoadTreeClimbHeader();
    void RefreshRewardedAdsConfigs();
    void LeaveToTreeClimbLobby();
    void HandOverScoreReward();
    void LeaveToMainLobby();
    RewardList CollectRewards() const;

protected:
    // Read by the second screen version.
    std::shared_ptr<RivalryDto> _rivalryDto;
    bool _isOnboardingBotGame = false;
    bool _canHaveRivalry = false;
    bool _isRivalryGame = false;
    bool _isTreeClimbGame = false;
    bool _isLocalGame = false;
    bool _isHighRollersGame = false;
    bool _hasWagerBeenReturned = false;
    mutable bool _hasPendingRewardedAdsBonus = false;
    // Dropped on the first evaluation that finds no advert to show.
    mutable std::shared_ptr<RewardedAdsConfigDto> _rewardedAdsBonus;
    bool _isRewardedAdsConfigReady = false;
    std::map<std::string, std::int32_t> _pendingBadgesEarned;
    std::vector<std::shared_ptr<GrantedRewardDto>> _grantedRivalryRewards;
    std::shared_ptr<uikit::Sprite> _treeClimbHeader;
    engine::Coroutine _avatarTransition;

    engine::Handle<uikit::RectTransform> _playerAvatarRect;
    engine::Handle<uikit::RectTransform> _opponentAvatarRect;
    float _waitForSeconds = 0;
    float _avatarAnimDuration = 0;
    float _avatarAnimDelay = 0;
    std::vector<engine::Handle<engine::GameObject>> _tempAvatarClones;
    engine::Handle<engine::GameObject> _initiatedFrom;
    engine::Handle<engine::GameObject> _playerAvatar;
    engine::Handle<engine::GameObject> _opponentAvatar;
    bool _isAnimationUnderway = false;
    float _animationSpeed = 1;

    std::string _highRollersTierKey;
    std::shared_ptr<RewardModel> _wageringTopReward;
    std::vector<std::shared_ptr<RewardModel>> _wageringSecondaryRewards;
    std::size_t _secondaryRewardCount = 0;
    // The tier art answered for _tierArtKey; a request in flight is answered once.
    mutable std::string _tierArtKey;
    mutable std::shared_ptr<uikit::Sprite> _tierFrame;
    mutable std::shared_ptr<uikit::Sprite> _tierBanner;
    mutable bool _tierFrameAsked = false;
    mutable bool _tierBannerAsked = false;
    mutable HRRewardCards _wageringTopRewardData;
    mutable HRRewardCards _wageringSecondaryRewardsData;
    engine::Handle<uikit::RectTransform> _tweeningAnimationParent;
    engine::Handle<Marquee> _rewardCarousel;
    bool _showHRRewardScrim = false;
    bool _showHRDazuBurstAnim = false;
    bool _showHRRewardBurstAnim = false;
    bool _showHRTopRewardBurstAnim = false;
    engine::Coroutine _rewardsAnimationRoutine;
    std::vector<std::function<void()>> _unsubscribe;
};

} // namespace ruvo::ui
