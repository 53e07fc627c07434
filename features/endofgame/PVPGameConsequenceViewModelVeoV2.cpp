/*
 * Runs the end-of-game screen of a head-to-head game, from the game-over event through score
 * count-up, rewards and rivalry tray to leaving. HandleGameOverEvent chooses the animation variant
 * and starts SteerAnimator, which hands that choice to the animator once it is active. The methods
 * exposed in Register carry out the later steps and pass control on by raising named triggers.
 * Rewards, whether they appear one by one or are skipped, end in FinishRewardFlow, which opens the
 * vanity reveal. The _generation counter changes on enable and disable, so callbacks left over
 * from an earlier showing can recognise themselves as stale and do nothing.
 */
#include "features/endofgame/PVPGameConsequenceViewModelVeoV2.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/GameDto.h"
#include "core/games/GameExtensions.h"
#include "core/progression/RewardModel.h"
#include "core/progression/RewardedAdsConfig.h"
#include "features/endofgame/EndOfGameRewardCells.h"
#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/profile/RivalryProgressViewModelV2.h"
#include "features/rewards/EOGRewardViewModelVeo.h"
#include "features/rewards/IRewardFlowManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/treeclimb/ITreeClimbManager.h"
#include "game/manager/GameOverEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/RewardedAdsBonusService.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SplashSeams.h"
#include "ui/theming/ITextureManager.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/IntLerpAnimation.h"

#include <utility>

namespace ruvo::ui {
namespace {

using Helpers = HeadToHeadConfigHelperFunctions;
using HeadToHeadType = HeadToHeadConfigService::HeadToHeadType;

constexpr const char* OutcomeComment = "Displayed on the end of game overlay as a match result";

auto Log()
{
    return LogManager::Instance().GetLogger("PVPGameConsequenceViewModelVeoV2");
}

// The English text serves twice: as the default handed to the localization lookup and as the
// result when the lookup yields nothing, so a caller gets the English wording at worst.
std::string Outcome(const char* key, const char* english)
{
    return LocalizationManager::GetString(key, std::string(english), std::string(OutcomeComment)).value_or(english);
}

engine::Value BoxedMap(const HeadToHeadColorMap& map)
{
    return engine::Value::Boxed(map);
}

} // namespace

void PVPGameConsequenceViewModelVeoV2::Register(engine::TypeRegistry& registry)
{
    // A second call returns here, so the type is not defined twice. The base type has to be in the
    // registry before Define names it as the parent, hence the check that follows.
    if (registry.Find(typeid(PVPGameConsequenceViewModelVeoV2)))
        return;
    if (!registry.Find(typeid(PVPGameConsequenceViewModelVeo)))
        PVPGameConsequenceViewModelVeo::Register(registry);
    RivalryProgressViewModelV2::Register(registry);
    using P = PVPGameConsequenceViewModelVeoV2;
    // The property names are repeated as string literals in the RaisePropertyChanged calls below,
    // for example "RivalryTrayOldRank" and "UITrayGradient". Renaming one here means renaming it
    // there as well, since the compiler does not compare them.
    registry.Define<P, PVPGameConsequenceViewModelVeo>("PVPGameConsequenceViewModelVeoV2")
        .Creatable()
        .Method("OnScoreReadyToCountUp", &P::OnScoreReadyToCountUp)
        .Method("OnWinnerBanners", &P::OnWinnerBanners)
        .Method("OnPlayerCentered", &P::OnPlayerCentered)
        .Method("CheckActivateWinParticles", &P::CheckActivateWinParticles)
        .Method("OnShowRewards", &P::OnShowRewards)
        .Method("UpdateRewardsForRewardedAds", &P::UpdateRewardsForRewardedAds)
        .Method("ExecuteTrayAction", &P::ExecuteTrayAction)
        .Method("RankedUpRivalryLevel", &P::RankedUpRivalryLevel)
        .Method("ShowRivalryRewardsFlow", &P::ShowRivalryRewardsFlow)
        .Method("ProcessAudio", &P::ProcessAudio)
        .Property("PlayerGameOutcomeText", &P::PlayerGameOutcomeText)
        .Property("OpponentGameOutcomeText", &P::OpponentGameOutcomeText)
        .Property("PlayerShowScore", &P::PlayerShowScore)
        .Property("OpponentShowScore", &P::OpponentShowScore)
        .Property("ShowWagerReturnedText", &P::ShowWagerReturnedText)
        .Property("IsDooberActive", &P::IsDooberActive)
        .Property("RivalryTrackBackingTint", &P::RivalryTrackBackingTint)
        .Property("RivalryTrayOldRank", &P::RivalryTrayOldRank)
        .Property("RivalryTrayNewRank", &P::RivalryTrayNewRank)
        .Property("RivalryTrackCompleteGamesText", &P::RivalryTrackCompleteGamesText)
        .Property("RivalryTrayNextRankText", &P::RivalryTrayNextRankText)
        .Property("RivalryTrayRankUpText", &P::RivalryTrayRankUpText)
        .Property("PlayerBladeColorGradient", &P::MapValue<&P::PlayerBladeColorGradient>)
        .Property("OpponentBladeColorGradient", &P::MapValue<&P::OpponentBladeColorGradient>)
        .Property("PlayerBladeImageColorGradient", &P::MapValue<&P::PlayerBladeImageColorGradient>)
        .Property("OpponentBladeImageColorGradient", &P::MapValue<&P::OpponentBladeImageColorGradient>)
        .Property("UITrayGradient", &P::MapValue<&P::UITrayGradient>)
        .Property("PlayerBladePatternSprite", &P::SpriteValue<&P::_playerBladePatternSprite>)
        .Property("OpponentBladePatternSprite", &P::SpriteValue<&P::_opponentBladePatternSprite>);
}

std::weak_ptr<PVPGameConsequenceViewModelVeoV2> PVPGameConsequenceViewModelVeoV2::WeakV2()
{
    // shared_from_this needs the object to be owned by a shared_ptr already, so this must not be
    // called from a constructor. Callbacks and the application coroutine hold the weak pointer,
    // which keeps them from prolonging the screen's life.
    return std::static_pointer_cast<PVPGameConsequenceViewModelVeoV2>(shared_from_this());
}

// --- Scene fields

void PVPGameConsequenceViewModelVeoV2::SetEndOfGameAnimator(engine::Animator* animator)
{
    _endOfGameAnimator = engine::Handle<engine::Animator>(animator);
}

void PVPGameConsequenceViewModelVeoV2::SetScoreCounters(
    IntLerpAnimationRichText* player, IntLerpAnimationRichText* opponent)
{
    _playerScoreCount = engine::Handle<IntLerpAnimationRichText>(player);
    _opponentScoreCount = engine::Handle<IntLerpAnimationRichText>(opponent);
}

void PVPGameConsequenceViewModelVeoV2::SetWinParticles(
    std::vector<engine::ParticleSystem*> winParticles, std::vector<engine::ParticleSystem*> playerGlowParticles)
{
    // Clearing first makes a repeated call replace the effects instead of adding to them.
    _winParticles.clear();
    _playerGlowParticles.clear();
    for (auto* effect : winParticles)
        _winParticles.emplace_back(effect);
    for (auto* effect : playerGlowParticles)
        _playerGlowParticles.emplace_back(effect);
}

// --- Life cycle

void PVPGameConsequenceViewModelVeoV2::OnLoaded()
{
    PVPGameConsequenceViewModelVeo::OnLoaded();
    // Looked up once here and kept as a handle; the methods that use the tray test the handle and
    // do without the tray if there is none.
    _rivalryBar = engine::Handle<RivalryProgressViewModelV2>(
        GetGameObject().GetComponentInChildren<RivalryProgressViewModelV2>(true));
    auto* player = _playerScoreCount.Get();
    auto* opponent = _opponentScoreCount.Get();
    // Both counters must have been passed to SetScoreCounters before loading. With either one
    // absent, neither gets a completion callback, so OnCountUpComplete is not reached from them.
    if (!player || !opponent) {
        Log()->Error("_playerScoreCount and _opponentScoreCount need to be set on PVPGameConsequenceViewModelVeoV2");
        return;
    }
    // Both counters share one callback, so OnCountUpComplete can arrive twice for a single
    // count-up; its flag lets the first arrival through and ignores the second.
    auto onComplete = [weak = WeakV2()] {
        if (auto self = weak.lock())
            self->OnCountUpComplete();
    };
    player->onCompleteCallback = onComplete;
    opponent->onCompleteCallback = onComplete;
}

void PVPGameConsequenceViewModelVeoV2::OnEnable()
{
    PVPGameConsequenceViewModelVeo::OnEnable();
    // Callbacks that captured the previous number no longer match from here on. The three flags
    // after it also start afresh, because the same screen object serves one game after another.
    ++*_generation;
    _hasFinishedCountingUpScore = false;
    _hasRewardFlowFinished = false;
    _hasSkippedRewardFlow = false;
    if (!_textureManager)
        _textureManager = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!_treeClimbManager)
        _treeClimbManager = CommonServiceFactory::GetServiceIfExists<ITreeClimbManager>();
    if (_textureManager)
        ApplyPresentationSettings();
    // These handlers capture a raw this, so they must be unregistered before the screen goes away;
    // OnDisable does that. The matching pair of calls also keeps a re-enabled screen from handling
    // an event twice.
    _animationEndedEventHandler
        = DomainEvents::RegisterDomainEventHandler<AnimationEndedEvent>(std::function<void(const AnimationEndedEvent&)>(
            [this](const AnimationEndedEvent& event) { OnAnimationEnded(event); }));
    _rootViewChangedEventHandler = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        std::function<void(const RootViewChangedEvent&)>(
            [this](const RootViewChangedEvent& event) { OnRootViewChanged(event); }));
    _rewardedAdsBonusRewardedEvent = DomainEvents::RegisterDomainEventHandler<ads::RewardedAdsBonusRewardedEvent>(
        std::function<void(const ads::RewardedAdsBonusRewardedEvent&)>(
            [this](const ads::RewardedAdsBonusRewardedEvent& event) { OnRewardedAdsBonusRewarded(event); }));
}

void PVPGameConsequenceViewModelVeoV2::OnDisable()
{
    if (_animationEndedEventHandler)
        DomainEvents::UnregisterDomainEventHandler<AnimationEndedEvent>(*_animationEndedEventHandler);
    if (_rootViewChangedEventHandler)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_rootViewChangedEventHandler);
    if (_rewardedAdsBonusRewardedEvent)
        DomainEvents::UnregisterDomainEventHandler<ads::RewardedAdsBonusRewardedEvent>(*_rewardedAdsBonusRewardedEvent);
    _animationEndedEventHandler.reset();
    _rootViewChangedEventHandler.reset();
    _rewardedAdsBonusRewardedEvent.reset();
    // Badges not yet revealed belong to the showing that ends here and must not turn up among the
    // rewards of the next game.
    _pendingBadgesEarned.clear();
    // The screen's own routines stop with it; a reveal still open answers an earlier showing.
    ++*_generation;
    // The change of generation stops an open reveal from running its closing step, which would
    // have lowered this flag. Left raised, it would make FinishRewardFlow skip the vanity reveal
    // in the next showing.
    _isVanityRewardFlowActive = false;
    PVPGameConsequenceViewModelVeo::OnDisable();
}

void PVPGameConsequenceViewModelVeoV2::OnDestroy()
{
    // SteerAnimator runs as an application coroutine, not as one of the screen's own, so it does
    // not stop along with the screen and has to be stopped by hand.
    if (_animatorRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_animatorRoutine, "EndOfGameAnimator");
    PVPGameConsequenceViewModelVeo::OnDestroy();
}

// --- Game over

bool PVPGameConsequenceViewModelVeoV2::DevicePlayerIsWinner() const
{
    const auto device = DevicePlayer();
    // A game without a winner, such as a tie with no WinningPlayerId, gives false here just as a
    // lost game does. Callers that need to tell the two apart must look at the status.
    return _game && device && _game->WinningPlayerId && *_game->WinningPlayerId == device->UserId;
}

bool PVPGameConsequenceViewModelVeoV2::DevicePlayerIsCurrentPlayer() const
{
    const auto device = DevicePlayer();
    return _game && device && _game->CurrentPlayerId == device->UserId;
}

void PVPGameConsequenceViewModelVeoV2::HandleGameOverEvent(const GameOverEvent& event)
{
    PVPGameConsequenceViewModelVeo::HandleGameOverEvent(event);
    if (event.GameDto && _endOfGameAnimator) {
        const auto& game = *event.GameDto;
        // Any one of the three is enough: a PvP game, a game with a wagering tier whatever its
        // mode, or a tree climb. Other games skip the whole block and go straight to the callback
        // at the end.
        const bool steered
            = game.GameMode == GameMode::PvP || game.PvPWageringTier != nullptr || game.GameMode == GameMode::TreeClimb;
        if (steered) {
            const bool winner = DevicePlayerIsWinner();
            // The short variant is for games that were not played out from this player's side. An
            // expired game is short for the player who did not win and full for the winner; a
            // rejected game is short for both; a local game is short whatever its status. The flag
            // also lets RematchOrContinue and Dismiss leave without waiting for rewards.
            _usingShortAnimation = game.Status == GameStatus::Rejected
                || (game.Status == GameStatus::Expired && !winner) || (game.Status == GameStatus::Resigned && !winner)
                || GameExtensions::IsLocalGame(game);
            // A routine from an earlier event may still be waiting for the animator. Stopping it
            // first keeps two routines from restarting the same animation and overwriting each
            // other's parameters.
            if (_animatorRoutine.IsRunning())
                TandriApplication::StopApplicationCoroutine(_animatorRoutine, "EndOfGameAnimator");
            _animatorRoutine
                = TandriApplication::StartApplicationCoroutine(SteerAnimator(WeakV2()), "EndOfGameAnimator");
            _hasWagerBeenReturned = game.Status == GameStatus::Rejected || game.Status == GameStatus::Tied;
            if (auto* tray = _rivalryBar.Get())
                tray->SetData(_rivalryDto);
            _rivalryRankUp = false;
            if (_rivalryDto) {
                // A full track means this game completed the rank and Level already holds the new
                // one. With Level 4 and a full track the tray goes from 3 to 4 and _rivalryRankUp
                // is set; with Level 4 and a partly filled track it shows 4 now and 5 as the goal.
                auto oldRank = _rivalryDto->Level;
                if (CompletedTrackGames() == RivalryProgressViewModelV2::TrackNodes) {
                    oldRank = _rivalryDto->Level - 1;
                    _rivalryRankUp = true;
                }
                SetRivalryRanks(oldRank);
            }
            // The outcome texts, wager text and rivalry texts are computed on demand from the
            // state set above, so the refresh has to come after it.
            RaiseAllPropertiesChanged();
        }
    }
    // Called even when the event carries no game or the mode is not steered, so a sender waiting
    // for the answer is not left hanging.
    if (event.EventHandledCallback)
        event.EventHandledCallback();
}

// Takes a weak pointer and locks it anew each frame, so that the screen may be destroyed while the
// routine waits. It ends quietly if the screen or its animator is gone, and with a warning once
// the time limit is reached.
engine::Routine PVPGameConsequenceViewModelVeoV2::SteerAnimator(std::weak_ptr<PVPGameConsequenceViewModelVeoV2> screen)
{
    // The screen shows from inside the avatar transition; its animator becomes active then, or the wait ends.
    double waited = 0;
    while (true) {
        auto self = screen.lock();
        if (!self || self->IsMarkedDestroyed())
            co_return;
        auto* animator = self->_endOfGameAnimator.Get();
        if (!animator)
            co_return;
        if (animator->IsActiveAndEnabled())
            break;
        // Tested after the active check, so an animator that becomes active on the very frame the
        // limit is reached is still steered.
        if (waited >= AnimatorWaitLimitSeconds) {
            Log()->Warn("The end-of-game animator never became active: the animation is not steered");
            co_return;
        }
        waited += self->GetWorld().GetTime().DeltaTime();
        // Without this reset the suspended coroutine would hold a strong reference across the
        // frame and keep the screen alive.
        self.reset();
        co_await engine::WaitForNextFrame {};
    }
    auto self = screen.lock();
    if (!self)
        co_return;
    // The loop confirmed this animator within the same frame and nothing is awaited in between,
    // which is why the handle is not tested again.
    auto& animator = *self->_endOfGameAnimator.Get();
    // Every showing plays the animation from its start (the screen serves successive games).
    animator.SetRuntimeAnimatorController(animator.RuntimeAnimatorController());
    // With no game at hand the status counts as Won, which leaves the RivalryGame parameter to
    // depend on _isRivalryGame alone.
    const auto status = self->_game ? self->_game->Status : GameStatus::Won;
    animator.SetBool("TournamentsMultiply", false);
    animator.SetBool("Forfeit", self->_usingShortAnimation);
    // A rejected, expired or resigned game is not presented as a rivalry game, whatever
    // _isRivalryGame says.
    animator.SetBool("RivalryGame",
        self->_isRivalryGame && status != GameStatus::Rejected && status != GameStatus::Expired
            && status != GameStatus::Resigned);
    if (self->_rivalryDto)
        animator.SetBool("RankUp", self->CompletedTrackGames() == RivalryProgressViewModelV2::TrackNodes);
}

// The two labels are one rank apart: an oldRank of 3 gives "3" and "4". Each is compared first, so
// a notification goes out just for a label whose text changes.
void PVPGameConsequenceViewModelVeoV2::SetRivalryRanks(std::int32_t oldRank)
{
    const auto oldText = std::to_string(oldRank);
    const auto newText = std::to_string(oldRank + 1);
    if (oldText != _oldRivalryRankString) {
        _oldRivalryRankString = oldText;
        RaisePropertyChanged("RivalryTrayOldRank", engine::Value(_oldRivalryRankString));
    }
    if (newText != _newRivalryRankString) {
        _newRivalryRankString = newText;
        RaisePropertyChanged("RivalryTrayNewRank", engine::Value(_newRivalryRankString));
    }
}

// --- Outcome and scores

std::string PVPGameConsequenceViewModelVeoV2::PlayerGameOutcomeText() const
{
    if (!_game)
        return "";
    const auto device = DevicePlayer();
    // The label goes beside the player who caused the early end, and OpponentGameOutcomeText
    // mirrors each case, so with a game set one side has the text and the other is empty. If this
    // player resigned, "Match Forfeited" appears here and not on the opponent's side.
    switch (_game->Status) {
    case GameStatus::Expired:
        return DevicePlayerIsWinner() ? "" : Outcome("EndOfGameTurnExpired", "Turn Expired");
    case GameStatus::Resigned:
        return device && _game->ResigningPlayerId == device->UserId
            ? Outcome("EndOfGameMatchForfeited", "Match Forfeited")
            : "";
    case GameStatus::Rejected:
        // In a rejected game the decline is attributed to the player who is not the current one:
        // if this device's player is current, the text moves to the opponent's side.
        return DevicePlayerIsCurrentPlayer() ? "" : Outcome("EndOfGameChallengeDeclined", "Challenge Declined");
    default:
        return "";
    }
}

std::string PVPGameConsequenceViewModelVeoV2::OpponentGameOutcomeText() const
{
    if (!_game)
        return "";
    const auto device = DevicePlayer();
    switch (_game->Status) {
    case GameStatus::Expired:
        return DevicePlayerIsWinner() ? Outcome("EndOfGameTurnExpired", "Turn Expired") : "";
    case GameStatus::Resigned:
        // Without a device player this falls to the opponent's side, matching the empty text that
        // PlayerGameOutcomeText gives in that case.
        return device && _game->ResigningPlayerId == device->UserId
            ? ""
            : Outcome("EndOfGameMatchForfeited", "Match Forfeited");
    case GameStatus::Rejected:
        return DevicePlayerIsCurrentPlayer() ? Outcome("EndOfGameChallengeDeclined", "Challenge Declined") : "";
    default:
        return "";
    }
}

bool PVPGameConsequenceViewModelVeoV2::ShowWagerReturnedText() const
{
    // Narrower than _hasWagerBeenReturned, which is also set for rejected games; the text is
    // limited to ties in high-rollers games.
    return IsHighRollersGame() && _game && _game->Status == GameStatus::Tied;
}

// The player whose score decides whether the count-up plays (none: it plays).
std::shared_ptr<PlayerDto> PVPGameConsequenceViewModelVeoV2::CountUpCheckedPlayer() const
{
    // Dereferences _game and both players without a test; OnScoreReadyToCountUp checks all three
    // before calling.
    const auto& game = *_game;
    const auto playerWithId = [&game](std::int32_t id) {
        // An id that belongs to neither player gives null, which the caller takes as permission to
        // play the count-up.
        return game.Player1->UserId == id ? game.Player1 : (game.Player2->UserId == id ? game.Player2 : nullptr);
    };
    const auto otherThan
        = [&game](std::int32_t id) { return game.Player1->UserId == id ? game.Player2 : game.Player1; };
    // For a game that ended early this picks the player who did not end it: the winner of an
    // expired game, the one who did not resign, or the one who is not shown as having declined.
    switch (game.Status) {
    case GameStatus::Expired:
        return game.WinningPlayerId ? playerWithId(*game.WinningPlayerId) : nullptr;
    case GameStatus::Resigned:
        return game.ResigningPlayerId ? otherThan(*game.ResigningPlayerId) : nullptr;
    case GameStatus::Rejected:
        return DevicePlayerIsCurrentPlayer() ? DevicePlayer() : OpponentPlayer();
    default:
        return nullptr;
    }
}

void PVPGameConsequenceViewModelVeoV2::OnScoreReadyToCountUp()
{
    if (_game && _game->Player1 && _game->Player2) {
        const auto checked = CountUpCheckedPlayer();
        // Only the checked player's score matters. If one player resigns with 120 points and the
        // other has 0, the checked score is 0 and no count-up is triggered; with the scores the
        // other way round it plays.
        if (checked && checked->Score == 0)
            return;
    }
    RaiseTrigger("CountUp");
}

void PVPGameConsequenceViewModelVeoV2::OnCountUpComplete()
{
    if (_hasFinishedCountingUpScore)
        return;
    auto* animator = _endOfGameAnimator.Get();
    if (!animator)
        return;
    animator->SetTrigger("ScoreCountEnd");
    RaisePropertyChanged("DevicePlayerWonGame", engine::Value(DevicePlayerWonGame()));
    RaisePropertyChanged("DevicePlayerLostGame", engine::Value(DevicePlayerLostGame()));
    // Set last, so a call that found no animator does not use up the single completion; a later
    // call can still send the trigger.
    _hasFinishedCountingUpScore = true;
}

void PVPGameConsequenceViewModelVeoV2::OnWinnerBanners()
{
    // Depends on the game having been won at all, not on who won it; ties and early endings get no
    // "Bling".
    if (_game && _game->Status == GameStatus::Won)
        RaiseTrigger("Bling");
}

void PVPGameConsequenceViewModelVeoV2::ManageWinParticles(bool playerWon,
    const std::vector<engine::ParticleSystem*>& toPlay, const std::vector<engine::ParticleSystem*>& toScale)
{
    if (playerWon && !toPlay.empty())
        for (auto* effect : toPlay)
            if (effect)
                effect->Play();
    // The scaled effects are set on a win as well, because the same objects may still carry the
    // reduced size from an earlier lost game.
    const float scale = playerWon ? 1.0F : NoWinPlayerParticlesScale;
    for (auto* effect : toScale)
        if (auto* transform = effect ? uikit::Transform::Of(effect->GetGameObject()) : nullptr)
            transform->SetLocalScale({scale, scale, scale});
}

void PVPGameConsequenceViewModelVeoV2::CheckActivateWinParticles()
{
    const bool won = DevicePlayerIsWinner();
    // A handle can yield null for an effect that no longer exists. Nulls are passed along as they
    // are, since ManageWinParticles skips them in both lists.
    std::vector<engine::ParticleSystem*> play;
    std::vector<engine::ParticleSystem*> scale;
    for (const auto& effect : _winParticles)
        play.push_back(effect.Get());
    for (const auto& effect : _playerGlowParticles)
        scale.push_back(effect.Get());
    ManageWinParticles(won, play, scale);
    RaiseTrigger(won ? "QuintaraFanfare" : "EndOfGameOverlay");
}

void PVPGameConsequenceViewModelVeoV2::ProcessAudio(const std::string& clipName)
{
    // The clip name itself is used as the trigger name; an empty one is dropped so that no
    // nameless trigger is raised.
    if (!clipName.empty())
        RaiseTrigger(clipName);
}

// --- Rewards appearing

std::vector<EOGRewardViewModelVeo*> PVPGameConsequenceViewModelVeoV2::RewardCells() const
{
    const auto* row = _rewardRow.Get();
    // Searches the reward row if one is set and otherwise the whole screen. Inactive cells are
    // included, which SkipRewardFlow relies on to bring out those not yet visible.
    return (row ? *row : GetGameObject()).GetComponentsInChildren<EOGRewardViewModelVeo>(true);
}

void PVPGameConsequenceViewModelVeoV2::OnShowRewards()
{
    // After a skip the cells are already showing, and starting the routine again would hide them.
    if (_hasSkippedRewardFlow)
        return;
    if (_rewardsAppearing.IsRunning())
        StopCoroutine(_rewardsAppearing);
    // An inactive object cannot run the routine, so the flow is marked finished at once; otherwise
    // the continue button would still treat the rewards as pending.
    if (!GetGameObject().ActiveInHierarchy()) {
        FinishRewardFlow();
        return;
    }
    _rewardsAppearing = StartCoroutine(RewardsAppearing());
}

engine::Routine PVPGameConsequenceViewModelVeoV2::RewardsAppearing()
{
    // Handles instead of raw pointers, because cells may be destroyed during the waits; each one
    // is tested again before use.
    std::vector<engine::Handle<EOGRewardViewModelVeo>> cells;
    for (auto* cell : RewardCells())
        cells.emplace_back(cell);
    if (cells.empty()) {
        FinishRewardFlow();
        co_return;
    }
    for (const auto& cell : cells)
        if (auto* alive = cell.Get())
            alive->SetHideContents(true);
    // The contents stay hidden for one frame before the first cell is uncovered and animated.
    co_await engine::WaitForNextFrame {};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (_hasSkippedRewardFlow)
            co_return; // the skip has shown the rest
        if (auto* alive = cells[i].Get()) {
            alive->SetHideContents(false);
            alive->PlayAnimator();
        }
        // The delay falls between cells and not after the last: three cells mean two delays, then
        // the flow finishes immediately.
        if (i + 1 < cells.size())
            co_await engine::WaitForSeconds {RewardAppearenceDelay};
    }
    FinishRewardFlow();
}

void PVPGameConsequenceViewModelVeoV2::FinishRewardFlow()
{
    _hasRewardFlowFinished = true;
    // The flag guards against opening a second vanity reveal while one is still on screen.
    if (!_isVanityRewardFlowActive)
        StartVanityReveal();
}

void PVPGameConsequenceViewModelVeoV2::SkipRewardFlow()
{
    if (_rewardsAppearing.IsRunning())
        StopCoroutine(_rewardsAppearing);
    for (auto* cell : RewardCells()) {
        // Cells that have already appeared are left alone, so their animation does not play a
        // second time.
        if (!cell->GetGameObject().ActiveInHierarchy() || cell->HideContents()) {
            cell->SetHideContents(false);
            cell->PlayAnimator();
        }
    }
    // Raised before FinishRewardFlow so that a late OnShowRewards finds it and does not restart
    // the sequence.
    _hasSkippedRewardFlow = true;
    FinishRewardFlow();
}

// --- Commands

void PVPGameConsequenceViewModelVeoV2::RematchOrContinue()
{
    // While rewards are still appearing, the first press merely brings them all out; a further
    // press then rematches or continues. The short animation does not wait for rewards, so there
    // the first press acts directly.
    if (_hasRewardFlowFinished || _usingShortAnimation)
        PVPGameConsequenceViewModelVeo::RematchOrContinue();
    else
        SkipRewardFlow();
}

void PVPGameConsequenceViewModelVeoV2::Dismiss()
{
    if (IsTransitioningOut())
        return;
    if (_game) {
        DomainEvents::Raise(GameOverAcceptedEvent(
            IsTreeClimb() ? GameType::TreeClimb : GameType::PvP, _game->Status, _game->WinningPlayerId));
    }
    // Unlike RematchOrContinue, a dismissal outside a tree climb both skips the remaining rewards
    // and leaves within the same call.
    if (!_hasRewardFlowFinished && !_usingShortAnimation) {
        if (IsTreeClimb())
            return; // the climb's rewards finish appearing before the screen leaves
        SkipRewardFlow();
    }
    PVPGameConsequenceViewModelVeo::Dismiss();
}

// --- Rewarded-advert bonus

void PVPGameConsequenceViewModelVeoV2::UpdateRewardsForRewardedAds()
{
    // Works as a one-shot gate: the flag is cleared at the end whether or not a bonus was found,
    // so another call does nothing until the configuration is marked ready again.
    if (!IsRewardedAdsConfigReady())
        return;
    const auto* service = CommonServiceFactory::GetServiceIfExists<ads::RewardedAdsBonusService>();
    auto bonus
        = service ? service->GetWatchableConfigByContext(ads::RewardedAdsBonusService::PvPEndOfGameContext) : nullptr;
    if (bonus) {
        OfferRewardedAdsBonus(std::move(bonus), true);
    } else {
        _rewardedAdsBonus = nullptr;
        _hasPendingRewardedAdsBonus = false;
    }
    _isRewardedAdsConfigReady = false;
}

void PVPGameConsequenceViewModelVeoV2::OnRewardedAdsBonusRewarded(const ads::RewardedAdsBonusRewardedEvent& event)
{
    // The event reaches handlers across the application, so it counts only if a bonus is pending
    // here and its context matches. A bonus without a context is compared as an empty string.
    if (!_hasPendingRewardedAdsBonus || !_rewardedAdsBonus
        || event.RewardedAdsConfigContext() != _rewardedAdsBonus->Context.value_or(""))
        return;
    _hasPendingRewardedAdsBonus = false;
    for (auto* cell : RewardCells()) {
        if (cell->IsRewardedAds()) {
            cell->UpdateRewardUIWithClaimedPrizeBoxReward(event.RewardedCommodities);
            cell->PlayAnimator();
            // Just the first rewarded-advert cell takes the prize; any further one stays as it is.
            break;
        }
    }
}

// --- Rivalry tray

engine::Color PVPGameConsequenceViewModelVeoV2::RivalryTrackBackingTint() const
{
    return IsHighRollersGame() ? RivalryHighRollersTrackBackingTint : RivalryPVPTrackBackingTintPem;
}

std::string PVPGameConsequenceViewModelVeoV2::RivalryTrackCompleteGamesText() const
{
    if (_rivalryRankUp)
        return "";
    // Counts the nodes left on the track: 5 nodes with 2 completed give 3, hence "Complete 3 more
    // games to reach". Without data or a track the number is 0.
    const std::int32_t remaining = _rivalryDto && _rivalryDto->Track
        ? static_cast<std::int32_t>(_rivalryDto->Track->size()) - CompletedTrackGames()
        : 0;
    return LocalizationManager::GetFormattedString("RivalryGamesToComplete",
        std::string("Complete {0} more games to reach"),
        std::string("Text describing how many games the player has to win to reach next rivalry rank"),
        std::to_string(remaining))
        .value_or("");
}

std::string PVPGameConsequenceViewModelVeoV2::RivalryTrayNextRankText() const
{
    if (_rivalryRankUp)
        return "";
    // The number is the rank being worked towards, not the present one: with ranks 4 and 5 on the
    // tray this reads "Rivalry Rank 5" and completes the sentence begun by
    // RivalryTrackCompleteGamesText.
    return LocalizationManager::GetFormattedString("EOGRivalryTrayRankText", std::string("Rivalry Rank {0}"),
        std::string("Text shown on the end of game flow rivalry tray showing the current rivalry rank."),
        _newRivalryRankString)
        .value_or("");
}

std::string PVPGameConsequenceViewModelVeoV2::RivalryTrayRankUpText() const
{
    if (!_rivalryRankUp)
        return "";
    return LocalizationManager::GetString("RivalryRankUp", std::string("Rivalry Rank Up!"),
        std::string("Text shown on the end of game flow rivalry tray if you rank up your rivalry"))
        .value_or("Rivalry Rank Up!");
}

void PVPGameConsequenceViewModelVeoV2::ExecuteTrayAction()
{
    auto* tray = _rivalryBar.Get();
    if (tray && _rivalryDto)
        tray->PlayRivalryAnimation(CompletedTrackGames());
}

void PVPGameConsequenceViewModelVeoV2::OnAnimationEnded(const AnimationEndedEvent& event)
{
    // Other animations raise the same event, so the name decides whether the tray's track has
    // finished.
    if (event.AnimationName == RivalryTrackFinishedAnimation)
        RaiseTrigger("RivalryTrackRewardAnimated");
}

void PVPGameConsequenceViewModelVeoV2::RankedUpRivalryLevel()
{
    if (!_rivalryBar.Get())
        return;
    // Brings the old label up to the new one, for example from "3" to "4". A repeated call finds
    // them equal and sends no notification; the next SetRivalryRanks sets them one apart again.
    if (_oldRivalryRankString != _newRivalryRankString) {
        _oldRivalryRankString = _newRivalryRankString;
        RaisePropertyChanged("RivalryTrayOldRank", engine::Value(_oldRivalryRankString));
    }
}

void PVPGameConsequenceViewModelVeoV2::ShowRivalryRewardsFlow()
{
    std::vector<RewardFlowItemData::Ptr> items;
    if (_rivalryDto) {
        const auto completed = CompletedTrackGames();
        // The reward comes from the node just completed, and the index is one less than the count:
        // 3 completed games read index 2. The bounds reject a count of 0 and one beyond the actual
        // track length.
        if (completed >= 1 && completed <= RivalryProgressViewModelV2::TrackNodes && _rivalryDto->Track
            && static_cast<std::size_t>(completed) <= _rivalryDto->Track->size()) {
            const auto& node = (*_rivalryDto->Track)[static_cast<std::size_t>(completed - 1)];
            if (node.Reward)
                items.push_back(RewardFlowItemData::From(*node.Reward));
        }
        for (const auto& [badge, level] : _pendingBadgesEarned)
            items.push_back(RewardFlowItemData::FromRivalryBadge(badge, level));
    }
    if (items.empty()) {
        // With nothing to reveal the trigger is raised straight away, because whatever follows the
        // tray waits for the same trigger that a closed reveal would raise.
        RaiseTrigger("TrayRequirementsComplete");
        return;
    }
    // Copied so that the closing step uses the value from when the reveal opened, even if another
    // game-over event changes the member meanwhile.
    const bool rankUp = _rivalryRankUp;
    ShowReveal(
        "rivalry rewards",
        [items = std::move(items)](std::function<void()> done) mutable {
            // The list is moved into the reward flow, so this function can be used once only;
            // ShowReveal calls it a single time. Returning false reports that no reveal was
            // opened.
            auto* flow = CommonServiceFactory::GetSeam<IRewardFlowManager>();
            if (!flow)
                return false;
            flow->ShowRewardFlow(std::move(items), std::move(done), ItemRewardedTheme::Default);
            return true;
        },
        [this, rankUp] {
            // Runs as well when no reveal could be opened, so the rank-up event and the trigger do
            // not depend on the reward flow being present. The raw this is covered by the weak
            // pointer that ShowReveal locks first.
            if (rankUp)
                DomainEvents::Raise(RewardFlowDismissedEvent {RewardFlowDismissedEvent::Context::RivalryRankUp});
            RaiseTrigger("TrayRequirementsComplete");
        });
}

// --- Vanity reveal

void PVPGameConsequenceViewModelVeoV2::StartVanityReveal()
{
    // Raised before the keys are gathered and lowered again if there are none, or else when the
    // reveal closes.
    _isVanityRewardFlowActive = true;
    std::vector<std::string> keys;
    const auto keep = [&keys](const std::optional<std::string>& key) {
        if (key && CommodityDefinitions::IsVanityItem(std::string_view(*key)))
            keys.push_back(*key);
    };
    // High-rollers games take their rewards from the wagering top reward and the secondary list,
    // other games from the first five rewards. Entries that are null or not vanity items are
    // passed over, and a key that occurs twice is kept twice.
    if (IsHighRollersGame()) {
        if (const auto& top = WageringTopReward())
            keep(top->CommodityKey);
        for (const auto& reward : WageringSecondaryRewardList())
            if (reward)
                keep(reward->CommodityKey);
    } else {
        // The advert bonus has not been earned merely by finishing the game, so its cell does not
        // take part in this reveal.
        for (const auto& reward : FirstFiveRewardList())
            if (reward && !dynamic_cast<const ads::RewardedAdsCommodityReward*>(reward.get()))
                keep(reward->GetCommodityKey());
    }
    if (keys.empty()) {
        _isVanityRewardFlowActive = false;
        return;
    }
    ShowReveal(
        "vanity rewards",
        [keys = std::move(keys)](std::function<void()> done) mutable {
            auto* flow = CommonServiceFactory::GetSeam<IRewardFlowManager>();
            if (!flow)
                return false;
            flow->ShowRewardFlow(std::move(keys), std::move(done), ItemRewardedTheme::Default, false);
            return true;
        },
        [this] { _isVanityRewardFlowActive = false; });
}

// Opens a reveal through show and sees to it that onClosed follows, whether the reveal closes
// normally, cannot be opened, or outlasts the time limit. These paths share one stored function,
// and whichever comes first empties it, leaving nothing for the others to run.
void PVPGameConsequenceViewModelVeoV2::ShowReveal(
    const char* what, const std::function<bool(std::function<void()>)>& show, std::function<void()> onClosed)
{
    // onClosed runs once, for this showing of the screen only.
    auto finish = std::make_shared<std::function<void()>>();
    *finish = [weak = WeakV2(), generation = std::weak_ptr<int>(_generation), current = *_generation,
                  onClosed = std::move(onClosed), finish = std::weak_ptr<std::function<void()>>(finish)]() mutable {
        auto self = weak.lock();
        auto alive = generation.lock();
        // The stored function reaches its own holder through a weak pointer, since a strong one
        // would form a cycle that is never freed. It is emptied before the generation test, so a
        // stale reveal is closed for good too.
        if (auto held = finish.lock())
            *held = nullptr;
        if (!self || !alive || *alive != current || !onClosed)
            return;
        auto run = std::move(onClosed);
        onClosed = nullptr;
        run();
    };
    const auto done = [finish] {
        // Runs a copy, because the function empties its holder while executing and would otherwise
        // destroy the closure it is running from.
        if (auto run = finish ? *finish : nullptr)
            run();
    };
    if (!show(done)) {
        Log()->Warn(std::string("No reward reveal: the ") + what + " are not revealed");
        // The closing step still runs, so a flag such as _isVanityRewardFlowActive is lowered and
        // the screen can move on without a reveal.
        done();
        return;
    }
    // The holder is already empty if the reveal closed during show, and then no limit is needed.
    // An inactive screen cannot run the coroutine, so it goes without one.
    if (*finish && GetGameObject().ActiveInHierarchy())
        StartCoroutine(RevealTimeLimit(finish));
}

engine::Routine PVPGameConsequenceViewModelVeoV2::RevealTimeLimit(std::shared_ptr<std::function<void()>> finish)
{
    co_await engine::WaitForSeconds {RevealWaitLimitSeconds};
    // Still holding a function means that nothing has closed the reveal yet. Running it also
    // empties the holder, so a late closing callback from the reward flow has no effect.
    if (auto run = *finish) {
        Log()->Warn("The reward reveal did not close in time: the end-of-game screen goes on");
        run();
    }
}

// --- Presentation settings

void PVPGameConsequenceViewModelVeoV2::ApplyPresentationSettings()
{
    // The order decides when more than one test holds: high rollers goes before tree climb, and
    // tree climb before a local game. A game matching none of them keeps the PvP look.
    HeadToHeadType type = HeadToHeadType::PvP;
    if (IsHighRollersGame())
        type = HeadToHeadType::HighRollers;
    else if (IsTreeClimb())
        type = HeadToHeadType::PrizeClimb;
    else if (IsLocalGame())
        type = HeadToHeadType::LocalPassAndPlay;
    auto config = CommonServiceFactory::GetService<HeadToHeadConfigService>().HeadToHeadGameConfig(type);
    // The override is laid over the default configuration and applies to tree climb alone, when
    // both the manager and the hook exist; if the hook returns nothing, the default stays.
    if (type == HeadToHeadType::PrizeClimb && _treeClimbManager && shell::SplashSeams::TreeClimbHeadToHeadOverride)
        if (auto overrideConfig = shell::SplashSeams::TreeClimbHeadToHeadOverride())
            config = Helpers::ConstructConfigFromDefaultAndOverride(config.get(), overrideConfig.get());
    _headToHeadConfig = std::move(config);
    // Dropped before loading, so a blade without a pattern, or one whose image does not arrive,
    // does not keep the sprite of the previous game.
    _playerBladePatternSprite = nullptr;
    _opponentBladePatternSprite = nullptr;
    if (_headToHeadConfig) {
        LoadBladePattern(_headToHeadConfig->PlayerBlade, &PVPGameConsequenceViewModelVeoV2::_playerBladePatternSprite,
            "PlayerBladePatternSprite");
        LoadBladePattern(_headToHeadConfig->OpponentBlade,
            &PVPGameConsequenceViewModelVeoV2::_opponentBladePatternSprite, "OpponentBladePatternSprite");
    }
    // The gradients are read from _headToHeadConfig, so they are announced after it has been
    // replaced. The pattern sprites announce themselves when their images arrive.
    RaisePropertyChanged("PlayerBladeColorGradient", BoxedMap(PlayerBladeColorGradient()));
    RaisePropertyChanged("PlayerBladeImageColorGradient", BoxedMap(PlayerBladeImageColorGradient()));
    RaisePropertyChanged("OpponentBladeColorGradient", BoxedMap(OpponentBladeColorGradient()));
    RaisePropertyChanged("OpponentBladeImageColorGradient", BoxedMap(OpponentBladeImageColorGradient()));
    RaisePropertyChanged("UITrayGradient", BoxedMap(UITrayGradient()));
}

// The member pointer tells one shared loader which of the two sprites to fill, and propertyName
// must name the property bound to that same member.
void PVPGameConsequenceViewModelVeoV2::LoadBladePattern(const std::optional<HeadToHeadImageBlockConfig>& blade,
    std::shared_ptr<uikit::Sprite> PVPGameConsequenceViewModelVeoV2::*into, const char* propertyName)
{
    if (!_textureManager || !blade || !blade->Image || !blade->Image->FileUri || blade->Image->FileUri->empty())
        return;
    // The texture manager fetches https and cached addresses only; anything else answers none.
    _textureManager->GetSprite(*blade->Image->FileUri, this, false,
        [weak = WeakV2(), generation = std::weak_ptr<int>(_generation), current = *_generation, into, propertyName](
            std::shared_ptr<uikit::Sprite> sprite) {
            auto self = weak.lock();
            auto alive = generation.lock();
            // An image may arrive after the screen has closed or reopened for another game; the
            // generation test keeps it from overwriting the newer blade. A null sprite leaves the
            // member empty.
            if (!self || !alive || *alive != current || !sprite)
                return;
            (*self).*into = std::move(sprite);
            self->RaisePropertyChanged(propertyName, engine::Value::Boxed((*self).*into));
        });
}

HeadToHeadColorMap PVPGameConsequenceViewModelVeoV2::PlayerBladeColorGradient() const
{
    // The pointer is null when no configuration has been applied, so this helper and those called
    // by the other gradient getters must be able to take null.
    return Helpers::GetPlayerBladeColor(_headToHeadConfig.get());
}

HeadToHeadColorMap PVPGameConsequenceViewModelVeoV2::OpponentBladeColorGradient() const
{
    return Helpers::GetOpponentBladeColor(_headToHeadConfig.get(), engine::Color {1, 1, 1, 1});
}

HeadToHeadColorMap PVPGameConsequenceViewModelVeoV2::PlayerBladeImageColorGradient() const
{
    return Helpers::GetPlayerBladeImageColor(
        _headToHeadConfig.get(), engine::Color {1, 1, 1, 1}, engine::Color {0, 0, 0, 0});
}

HeadToHeadColorMap PVPGameConsequenceViewModelVeoV2::OpponentBladeImageColorGradient() const
{
    return Helpers::GetOpponentBladeImageColor(
        _headToHeadConfig.get(), engine::Color {1, 1, 1, 1}, engine::Color {0, 0, 0, 0});
}

HeadToHeadColorMap PVPGameConsequenceViewModelVeoV2::UITrayGradient() const
{
    return Helpers::GetTrayColor(_headToHeadConfig.get());
}

// --- Leaving for a gameboard

void PVPGameConsequenceViewModelVeoV2::OnRootViewChanged(const RootViewChangedEvent& event)
{
    // Only a gameboard as the new view sends this screen away; any other root view leaves it in
    // place.
    if (!dynamic_cast<CommonGameboardViewModel*>(event.NewView))
        return;
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // A screen that has already left the stack must not be removed and transitioned out again.
    // Leaving this way bypasses Dismiss, so the GameOverAcceptedEvent raised there is not sent
    // from here.
    if (!stack || !stack->IsViewInStack(this))
        return;
    stack->Remove(this, false);
    TransitionOut(false);
}

} // namespace ruvo::ui
