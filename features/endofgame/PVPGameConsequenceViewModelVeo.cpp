/*
 * Runs the full end-of-game screen: a game-over event resets the per-game state, sorts the game
 * into kinds (onboarding bot, tree climb, local, rivalry, wager) and starts the avatar transition.
 * That transition prepares invisible avatar copies, gives them flights to the landing places and
 * only then calls HandlerGameOver, which pushes the screen. Meanwhile the rivalry claim,
 * statistics, tier art and advert settings arrive through callbacks that hold weak handles and
 * announce the properties they change. The kind flags decide which rewards, buttons and way out
 * the screen offers. Landing places must be set before a game over arrives, and leaving stops the
 * running routines and destroys the copies.
 */
#include "features/endofgame/PVPGameConsequenceViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/competitive/PvPWageringTierDto.h"
#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/games/DataTransferObjectShims.h"
#include "core/games/EndGameRewardsDto.h"
#include "core/games/GameDto.h"
#include "core/games/GameExtensions.h"
#include "core/progression/ClaimRewardResponse.h"
#include "core/progression/GrantedRewardDto.h"
#include "core/progression/RewardModel.h"
#include "core/progression/RewardedAdsConfig.h"
#include "core/social/Messaging.h"
#include "core/social/RivalryDto.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/highrollers/IPVPWageringManager.h"
#include "features/highrollers/PvpWageringGameRewards.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/maze/IMazeManager.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/presentation/PreGameAvatarAnimation.h"
#include "features/profile/FirstTimeRivalryViewModel.h"
#include "features/profile/ProfileEvents.h"
#include "features/profile/RivalryManager.h"
#include "features/rewards/FalseCommodityReward.h"
#include "features/rewards/RewardModelExtensions.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/root/HeaderViewModel.h"
#include "features/treeclimb/ITreeClimbManager.h"
#include "features/treeclimb/TreeClimbRewardDoober.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/GameSummaryHelpers.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/sdk/Ads.h"
#include "platform/ui/Canvas.h"
#include "services/account/UserService.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/RewardedAdsBonusService.h"
#include "services/core/DomainEvents.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/ITextureManager.h"
#include "ui/widgets/TransformExtensions.h"
#include "ui/widgets/scroll/Marquee.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {
namespace {

// IsDiamonds compares with this key to keep the commodity out of the reward lists and out of the
// HasRewards test.
constexpr const char* DiamondKey = "DiamondDazu";
constexpr const char* MazeCurrencyKey = "Maze.Currency";

auto Log()
{
    return LogManager::Instance().GetLogger("PVPGameConsequenceViewModelVeo");
}

// The modes that HandleGameOverEvent accepts; for other modes it returns before it touches this
// class's per-game state.
bool OpensThisScreen(GameMode mode)
{
    return mode == GameMode::PvP || mode == GameMode::BossChallenge || mode == GameMode::MasterShowdown
        || mode == GameMode::TreeClimb;
}

// A track of 5 entries with 2 completed gives 3. Without a track the answer is 0.
std::int32_t UncompletedGamesInTrack(const RivalryDto& rivalry)
{
    return rivalry.Track ? static_cast<std::int32_t>(rivalry.Track->size()) - CompletedGamesInTrack(rivalry) : 0;
}

// Copies the item into a RewardModel, so that granted line items and claimed inbox rewards can
// share one list behind the same interface.
std::shared_ptr<ICommodityReward> AsReward(const GrantedLineItemAdjustmentDto& item)
{
    auto reward = std::make_shared<RewardModel>();
    reward->CommodityKey = item.CommodityKey;
    reward->Quantity = item.Quantity;
    reward->Metadata = item.Metadata;
    return reward;
}

// An item without a key does not count as diamonds, so it stays in the lists.
bool IsDiamonds(const std::optional<std::string>& key)
{
    return key && *key == DiamondKey;
}

// A rectangle stretched over its parent would take the size of any other parent it is moved under: it is given
// its present size and place with centred anchors instead.
void KeepSizeOutsideParent(uikit::RectTransform& rect)
{
    // Equal anchors mean that the rectangle does not stretch, so its size already holds under
    // another parent.
    if (rect.AnchorMin() == rect.AnchorMax())
        return;
    // Size and place are read before the anchors change, because changing the anchors alters both.
    const auto size = rect.GetRect();
    const auto world = rect.Position();
    rect.SetAnchorMin({0.5F, 0.5F});
    rect.SetAnchorMax({0.5F, 0.5F});
    // With both anchors on one point the size delta is the size itself. An avatar with a delta of
    // -20 across a parent 200 wide measures 180, so its delta becomes 180.
    rect.SetSizeDelta({size.Width, size.Height});
    TransformExtensions::SetWorldPosition(rect, world);
}

} // namespace

void PVPGameConsequenceViewModelVeo::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(PVPGameConsequenceViewModel)))
        PVPGameConsequenceViewModel::Register(registry);
    FirstTimeRivalryViewModel::Register(registry);
    using P = PVPGameConsequenceViewModelVeo;
    // The names here are the ones that RaiseCurrentValue and RaisePropertyChanged use further
    // down; a renamed property has to change in both places.
    registry.Define<P, PVPGameConsequenceViewModel>("PVPGameConsequenceViewModelVeo")
        .Creatable()
        .Method("RematchOrContinue", &P::RematchOrContinue)
        .Method("Dismiss", &P::Dismiss)
        .Method("OnRewardAppear", &P::OnRewardAppear)
        .Property("IsOnboardingBotGame", &P::IsOnboardingBotGame)
        .Property("IsLocalGame", &P::IsLocalGame)
        .Property("IsTreeClimb", &P::IsTreeClimb)
        .Property("IsTreeClimbReward", &P::IsTreeClimb)
        .Property("IsHighRollersGame", &P::IsHighRollersGame)
        .Property("HasWagerBeenReturned", &P::HasWagerBeenReturned)
        .Property("IsRivalryGame", &P::IsRivalryGame)
        .Property("ShouldShowRewardPage", &P::ShouldShowRewardPage)
        .Property("ShouldShowRivalryPage", &P::ShouldShowRivalryPage)
        .Property("IsStandardPvpGame", &P::IsStandardPvpGame)
        .Property("TreeClimbLogo", &P::TreeClimbLogo)
        .Property("RivalRank", &P::RivalRank)
        .Property("CompleteMoreGamesText", &P::CompleteMoreGamesText)
        .Property("RewardText", &P::RewardText)
        .Property("HasRewards", &P::HasRewards)
        .Property("TopRewards", &P::TopRewards)
        .Property("SecondaryRewards", &P::SecondaryRewards)
        .Property("FirstFiveRewards", &P::FirstFiveRewards)
        .Property("RematchOrContinueText", &P::RematchOrContinueText)
        .Property("ShouldShowWagerButton", &P::ShouldShowWagerButton)
        .Method("WageringRematch", &P::WageringRematch)
        .Property("TopHRRewards", &P::TopHRRewards)
        .Property("SecondaryHRRewards", &P::SecondaryHRRewards)
        .Property("ShowHRRewardScrim", &P::ShowHRRewardScrim)
        .Property("ShowHRDazuBurstAnim", &P::ShowHRDazuBurstAnim)
        .Property("ShowHRRewardBurstAnim", &P::ShowHRRewardBurstAnim)
        .Property("ShowHRTopRewardBurstAnim", &P::ShowHRTopRewardBurstAnim)
        .Property("ShouldShowRematchButton", &P::ShouldShowRematchButton)
        .Property("TierFrameColor", &P::TierFrameColor)
        .Property("TierFrame", &P::TierFrame)
        .Property("TierBanner", &P::TierBanner)
        .Property("AnimationSpeed", &P::AnimationSpeed)
        .Method("RushAnimation", &P::RushAnimation)
        .Method("OnAnimationFinish", &P::OnAnimationFinish);
}

std::weak_ptr<PVPGameConsequenceViewModelVeo> PVPGameConsequenceViewModelVeo::WeakVeo()
{
    return std::static_pointer_cast<PVPGameConsequenceViewModelVeo>(shared_from_this());
}

engine::Value PVPGameConsequenceViewModelVeo::Boxed(const HRRewardCards& cards)
{
    // Each card is copied into an object of its own, so the boxed value does not depend on the
    // caller's vector.
    engine::Sequence items;
    for (const auto& card : cards)
        items.push_back(engine::Value::Boxed(std::make_shared<EOGHRRewardData>(card)));
    return engine::Value(std::move(items));
}

engine::Value PVPGameConsequenceViewModelVeo::Boxed(const RewardList& rewards)
{
    // The rewards themselves are shared, not copied: a box holds the same reward object as the
    // list.
    engine::Sequence items;
    for (const auto& reward : rewards)
        items.push_back(engine::Value::Boxed(reward));
    return engine::Value(std::move(items));
}

// --- Game over

void PVPGameConsequenceViewModelVeo::HandleGameOverEvent(const GameOverEvent& event)
{
    // Returning here also means that the screen is not shown, because the push happens inside the
    // transition started at the end of this method.
    if (!event.GameDto || !OpensThisScreen(event.GameDto->GameMode))
        return;
    // One instance serves successive games, so the earlier game's advert offer, claim flag and
    // badges are dropped before this game's data is read.
    _hasPendingRewardedAdsBonus = false;
    _rewardedAdsBonus = nullptr;
    _waitingOnRivalryRewardsClaim = false;
    _pendingBadgesEarned.clear();
    if (event.RivalryDto) {
        _rivalryDto = event.RivalryDto;
        // May raise the waiting flag, which has to be up before HandlerGameOver starts
        // ApplyRewards; otherwise the inbox claim would not wait for this one.
        ClaimRivalryRewards(event);
    } else {
        _grantedRivalryRewards.clear();
    }
    RequestRivalryStats(event);
    if (_endGameRewards && _endGameRewards->RivalryRewards && _endGameRewards->RivalryRewards->BadgesEarned) {
        // Held back until CheckAndShowRivalryOverlays announces them, after the opening animation
        // or the wager reward sequence.
        for (const auto& [badge, level] : *_endGameRewards->RivalryRewards->BadgesEarned)
            _pendingBadgesEarned[badge] = level;
    }

    const auto& game = *event.GameDto;
    _isOnboardingBotGame = game.StartContext == StartContext::FTUEForcedBotPlayGame;
    _isTreeClimbGame = game.GameMode == GameMode::TreeClimb;
    _isLocalGame = GameExtensions::IsLocalGame(game);
    // Decides both the text of the main button and what RematchOrContinue does: a rematch when
    // true, leaving when false.
    _canHaveRivalry = !_isOnboardingBotGame && !_isTreeClimbGame && !_isLocalGame;
    // A rivalry whose track has no completed game yet does not count, so its overlays are not
    // checked when the animation finishes.
    _isRivalryGame = _canHaveRivalry && _rivalryDto && CompletedGamesInTrack(*_rivalryDto) > 0;
    // A tree climb game stays a tree climb game even when it carries a wagering tier.
    _isHighRollersGame = game.PvPWageringTier != nullptr && !_isTreeClimbGame;
    // Passed on to each wager reward card, so it has to be set before the cards are read.
    _hasWagerBeenReturned = game.Status == GameStatus::Rejected;
    _isRewardedAdsConfigReady = false;
    // Rivalry rewards already granted go into the lists here; those that arrive later are merged
    // by the claim's reply.
    if (_isHighRollersGame)
        BuildWageringRewards(game);

    if (_isTreeClimbGame)
        LoadTreeClimbHeader();
    // Advert settings are asked for just after an accepted PvP game that nobody resigned.
    if (game.GameMode == GameMode::PvP && game.Status != GameStatus::Resigned && game.IsGameAccepted)
        RefreshRewardedAdsConfigs();
    RaiseAllPropertiesChanged();
    // Set before the routine starts, because PrepareHeaderAvatars looks for the opponent's avatar
    // inside this object.
    _initiatedFrom = event.InitiatedFrom;
    _avatarTransition = TandriApplication::StartApplicationCoroutine(AvatarTransition(WeakVeo()), "AvatarTransition");
}

// --- Avatar transition

engine::Routine PVPGameConsequenceViewModelVeo::AvatarTransition(std::weak_ptr<PVPGameConsequenceViewModelVeo> screen)
{
    // The screen is locked afresh for each step and released before each wait, so that the routine
    // does not keep a closed screen alive.
    if (auto self = screen.lock()) {
        self->_isAnimationUnderway = true;
        // A rush during the previous game may have left the speed at 2.
        self->SetAnimationSpeed(1);
    }
    co_await AvatarTransitionAnimation(screen);
    auto self = screen.lock();
    if (!self || self->IsMarkedDestroyed())
        co_return;
    const auto& game = self->_game;
    // The onboarding bot counts as a remote opponent although its user id may not be positive, so
    // its game gets the same trigger as one against a real player.
    const bool remoteOpponent = game
        && ((game->Player2 && game->Player2->UserId > 0) || game->StartContext == StartContext::FTUEForcedBotPlayGame);
    self->RaiseTrigger(remoteOpponent ? "AvatarAnimEnd" : "AvatarAnimEndLocalGame");
    // Gives up the strong handle before the wait; otherwise the routine would own the screen for
    // another frame.
    self.reset();
    co_await engine::WaitForNextFrame {};
    // The copies outlive the trigger by one frame. Clearing the handle then tells the leaving code
    // that no transition is left to stop.
    if (auto again = screen.lock()) {
        again->DestroyTempAvatars();
        again->_avatarTransition = {};
    }
}

engine::Routine PVPGameConsequenceViewModelVeo::AvatarTransitionAnimation(
    std::weak_ptr<PVPGameConsequenceViewModelVeo> screen)
{
    {
        auto self = screen.lock();
        // The screen shows from inside the transition, so without both landing places it is not shown.
        if (!self || !self->_playerAvatarRect || !self->_opponentAvatarRect) {
            Log()->Warn("The end-of-game screen has no avatar landing places: the transition ends");
            co_return;
        }
        // Forgets the last game's avatars. A side for which none is found now stays null and gets
        // no flight.
        self->_playerAvatar = nullptr;
        self->_opponentAvatar = nullptr;
    }
    // The screen is not pushed until this returns, which is why the image waits inside it have
    // limits.
    co_await PrepareHeaderAvatars(screen);
    {
        auto self = screen.lock();
        if (!self || self->IsMarkedDestroyed())
            co_return;
        // These raw pointers are used within this block alone, with no wait in between, so the
        // objects cannot go away under them across a frame.
        const std::pair<engine::GameObject*, uikit::RectTransform*> flights[] = {
            {self->_playerAvatar.Get(), self->_playerAvatarRect.Get()},
            {self->_opponentAvatar.Get(), self->_opponentAvatarRect.Get()},
        };
        for (const auto& [avatar, target] : flights) {
            // A missing avatar skips its own flight; the other one still flies and the screen
            // still shows.
            if (!avatar)
                continue;
            auto& flight = avatar->AddComponent<PreGameAvatarAnimation>();
            flight.AddAnimationStep({target, self->_avatarAnimDuration, self->_avatarAnimDelay});
        }
        // This is the push. The wager flag passed along keeps a wager game from being hidden from
        // the game list.
        self->HandlerGameOver(self->_isHighRollersGame);
    }
    // The event goes out two frames after the flights were added and the screen was pushed, not in
    // the same frame.
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitForNextFrame {};
    double wait = 0;
    {
        auto self = screen.lock();
        if (!self || self->IsMarkedDestroyed())
            co_return;
        DomainEvents::Raise(PreGameAvatarAnimationEvent(AnimationType::EndOfGame));
        // Copied out so that the wait below needs no hold on the screen.
        wait = self->_waitForSeconds;
    }
    co_await engine::WaitForSeconds {wait};
}

// The board's avatars at once when its screen shows; else the header's (and the opened cell's), over frames.
engine::Routine PVPGameConsequenceViewModelVeo::PrepareHeaderAvatars(
    std::weak_ptr<PVPGameConsequenceViewModelVeo> screen)
{
    // A handle, not a pointer, because the widget may be destroyed during the frames this routine
    // waits; it is read again after each wait.
    engine::Handle<AvatarViewModelVeo> headerWidget;
    {
        auto self = screen.lock();
        if (!self)
            co_return;
        const auto* boards = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
        auto* board = boards ? dynamic_cast<engine::Component*>(boards->GameboardViewModel()) : nullptr;
        // The board's avatars are used just when the board is visible; a board that exists but is
        // inactive falls through to the header.
        if (board && board->GetGameObject().ActiveInHierarchy()) {
            self->PrepareGameboardAvatars();
            co_return;
        }
        const auto* header = CommonServiceFactory::GetServiceIfExists<HeaderViewModel>();
        // Without a header widget there is nothing to copy or size from. The routine ends with no
        // avatars, and the caller shows the screen without flights.
        headerWidget = header ? header->GetGameObject().GetComponentInChildren<AvatarViewModelVeo>(true) : nullptr;
        if (!headerWidget)
            co_return;
    }

    // The tutorial board's two landing markers, when it is open.
    std::optional<uikit::Vector3> playerPlace;
    std::optional<uikit::Vector3> opponentPlace;
    if (const auto* tutorial = CommonServiceFactory::GetServiceIfExists<TutorialNewGameboardViewModelVeo>()) {
        const auto markers = tutorial->GetGameObject().GetComponentsInChildren<PreGameAvatarLandingTarget>(true);
        // The order of the markers matters: the first is the player's place and the second the
        // opponent's. With fewer than two, neither place is set and the avatars stay where they
        // were made.
        if (markers.size() >= 2) {
            playerPlace = uikit::Transform::Of(markers[0]->GetGameObject())->Position();
            opponentPlace = uikit::Transform::Of(markers[1]->GetGameObject())->Position();
        }
    }
    // Shifts an avatar to a world position through its anchored position. Both points are taken
    // into the parent's space and the difference is added: anchored X 30, target 120 and present
    // place 100 give 50. A missing avatar, place or parent leaves things unchanged.
    auto moveTo = [](engine::GameObject* avatar, const std::optional<uikit::Vector3>& place) {
        auto* rect = avatar ? uikit::RectTransform::Of(*avatar) : nullptr;
        auto* parent = rect ? rect->ParentTransform() : nullptr;
        if (!rect || !place || !parent)
            return;
        const auto target = parent->InverseTransformPoint(*place);
        const auto here = parent->InverseTransformPoint(rect->Position());
        const auto anchored = rect->AnchoredPosition();
        rect->SetAnchoredPosition({anchored.X + target.X - here.X, anchored.Y + target.Y - here.Y});
    };

    // The player: the header widget's avatar object, copied; without one a fresh widget shows the logged-in user.
    engine::Handle<AvatarViewModelVeo> fresh;
    {
        auto self = screen.lock();
        auto* widget = headerWidget.Get();
        if (!self || !widget)
            co_return;
        // The avatar object exists once the widget has made one; copying it needs no download, so
        // this path has no wait.
        if (auto* avatar = widget->InstantiatedAvatar()) {
            auto* copy = self->CopyAvatar(*avatar);
            moveTo(copy, playerPlace);
            self->_playerAvatar = copy;
        } else {
            fresh = self->FreshAvatarWidget(*widget, "DeviceAvatar-TEMP");
        }
    }
    // A new widget gets a frame before it is handed its player.
    if (fresh) {
        co_await engine::WaitForNextFrame {};
        {
            auto self = screen.lock();
            auto* widget = fresh.Get();
            if (!self || !widget)
                co_return;
            const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
            // Without a user the widget is given no player and the transition goes on with what it
            // shows.
            if (users && users->User())
                widget->SetPlayer(std::make_shared<PlayerDtoClientPlayerData>(
                    DataTransferObjectShims::DeviceUserInfoToPlayerDto(users->User().get(), std::nullopt)));
        }
        co_await WaitForFetchedImages(fresh);
        // The screen, the new widget and the header widget may each have gone during the image
        // waits, so all three are looked up again.
        auto self = screen.lock();
        auto* widget = fresh.Get();
        if (!self || !widget || !headerWidget)
            co_return;
        // An offset of 0 lays the new avatar exactly over the header's; the tutorial marker, when
        // there is one, then moves it.
        self->PlaceFreshAvatar(*widget, *headerWidget, 0);
        moveTo(widget->InstantiatedAvatar(), playerPlace);
        self->_playerAvatar = widget->InstantiatedAvatar();
    }

    // The opponent: the avatar object of the cell the game was opened from, else a fresh widget entering from the
    // right.
    fresh = nullptr;
    {
        auto self = screen.lock();
        auto* widget = headerWidget.Get();
        if (!self || !widget)
            co_return;
        if (auto* initiating = self->_initiatedFrom.Get()) {
            // The search includes inactive children, and the first widget that already has an
            // avatar object wins. That ends the routine, since the player's side is done by now.
            for (auto* cellWidget : initiating->GetComponentsInChildren<AvatarViewModelVeo>(true)) {
                if (auto* avatar = cellWidget->InstantiatedAvatar()) {
                    auto* copy = self->CopyAvatar(*avatar);
                    moveTo(copy, opponentPlace);
                    self->_opponentAvatar = copy;
                    co_return;
                }
            }
        }
        fresh = self->FreshAvatarWidget(*widget, "OpponentAvatar-TEMP");
    }
    co_await engine::WaitForNextFrame {};
    {
        auto self = screen.lock();
        auto* widget = fresh.Get();
        if (!self || !widget)
            co_return;
        widget->SetIsProfileMasked(false);
        // Without an opponent in the game the widget is given no player, but it is still placed
        // and flown.
        if (const auto opponent = self->OpponentPlayer())
            widget->SetPlayer(std::make_shared<PlayerDtoClientPlayerData>(opponent));
    }
    co_await WaitForFetchedImages(fresh);
    auto self = screen.lock();
    auto* widget = fresh.Get();
    if (!self || !widget || !headerWidget)
        co_return;
    const auto* root = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    // The offset of one canvas width starts the avatar off the right edge: on a canvas 1080 wide,
    // a header at -400 from the centre gives 680, past the edge at 540. Without the canvas service
    // the offset is 0.
    self->PlaceFreshAvatar(*widget, *headerWidget, root ? root->CoreCanvasSizeDelta().X : 0);
    // With the tutorial board open this replaces the off-screen start by the board's opponent
    // marker.
    moveTo(widget->InstantiatedAvatar(), opponentPlace);
    self->_opponentAvatar = widget->InstantiatedAvatar();
}

// The picture, then the emblem. Each wait is bounded, so that a download that never ends cannot hold the screen
// back; a widget destroyed meanwhile (the screen left) ends the wait at once.
engine::Routine PVPGameConsequenceViewModelVeo::WaitForFetchedImages(engine::Handle<AvatarViewModelVeo> widget)
{
    // The conditions are named locals because a lambda written inside the co_await would be
    // destroyed twice.
    auto pictureFetched = [widget] { return !widget || widget->FinishedFetchingAvatarImage(); };
    if (!co_await engine::WaitUntil(pictureFetched, AvatarFetchWaitLimitSeconds))
        Log()->Warn("The avatar picture did not arrive in time: the transition goes on with the default picture");
    // This wait has a limit of its own, so one avatar can hold the transition for up to twice
    // AvatarFetchWaitLimitSeconds.
    auto emblemFetched = [widget] { return !widget || widget->FinishedFetchingEmblemImage(); };
    if (!co_await engine::WaitUntil(emblemFetched, AvatarFetchWaitLimitSeconds))
        Log()->Warn("The avatar emblem did not arrive in time: the transition goes on without it");
}

void PVPGameConsequenceViewModelVeo::PrepareGameboardAvatars()
{
    const auto* boards = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    auto* board = boards ? dynamic_cast<engine::Component*>(boards->GameboardViewModel()) : nullptr;
    // The search includes inactive children. Without a scores bar no copies are made and the
    // screen shows without flights.
    auto* scores = board ? board->GetGameObject().GetComponentInChildren<GameboardScoresViewModel>(true) : nullptr;
    if (!scores)
        return;
    engine::GameObject* opponent = nullptr;
    // The bar keeps a different avatar object for each kind of game, so the kind decides which one
    // is copied as the opponent.
    if (scores->IsPVP()) {
        opponent = scores->OpponentAvatar();
    } else if (scores->IsTreeClimbGame()) {
        opponent = scores->SoloGameOpponentAvatar();
        // Announced before the avatar is copied at the end of this method, not after.
        scores->RaisePropertyChanged("TreeClimbImage");
    } else {
        // A feast game's avatar is the solo game's one on this bar.
        opponent = scores->IsFeast() ? scores->SoloGameOpponentAvatar() : scores->DMSAvatar();
    }
    // Each side is copied on its own, so a missing avatar on one side does not cost the other its
    // flight.
    if (auto* player = scores->PlayerAvatar())
        _playerAvatar = CopyAvatar(*player);
    if (opponent)
        _opponentAvatar = CopyAvatar(*opponent);
}

engine::GameObject* PVPGameConsequenceViewModelVeo::CopyAvatar(engine::GameObject& avatar)
{
    const auto* root = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    // The copies live on the root canvas; without that service the avatar's own parent serves.
    auto* canvas = root && root->RootCanvas() ? &root->RootCanvas()->GetGameObject() : avatar.Parent();
    // Made under the original's parent first, so that a stretched rectangle still has its true
    // size when KeepSizeOutsideParent reads it. Moving it to the canvas before that step would
    // give it the canvas's size.
    auto& copy = engine::Instantiate(avatar, avatar.Parent());
    if (auto* rect = uikit::RectTransform::Of(copy))
        KeepSizeOutsideParent(*rect);
    // When the canvas is already the parent there is nothing to move.
    if (canvas && copy.Parent() != canvas)
        TransformExtensions::SetParentKeepingWorldPosition(copy, canvas);
    // The original may be inactive, since the avatars are also looked up among inactive children.
    copy.SetActive(true);
    // The copy follows and drives no view model, and stays invisible until its flight starts.
    PreGameAvatarAnimation::StripClone(copy);
    auto* group = copy.GetComponent<uikit::CanvasGroup>();
    // A group copied along with the avatar is reused, and one is added just when there is none.
    if (!group)
        group = &copy.AddComponent<uikit::CanvasGroup>();
    group->Alpha = 0;
    // Listed so that DestroyTempAvatars removes it whichever way the transition ends.
    _tempAvatarClones.emplace_back(&copy);
    return &copy;
}

AvatarViewModelVeo* PVPGameConsequenceViewModelVeo::FreshAvatarWidget(
    const AvatarViewModelVeo& headerWidget, const char* name)
{
    // A widget of its own, made with the header widget's avatar template and kept invisible until the flight.
    const auto* root = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    // Falls back to the header widget's parent when there is no root canvas.
    auto* canvas
        = root && root->RootCanvas() ? &root->RootCanvas()->GetGameObject() : headerWidget.GetGameObject().Parent();
    auto& fresh = GetWorld().CreateGameObject(name, canvas);
    fresh.AddComponent<uikit::RectTransform>();
    fresh.AddComponent<uikit::CanvasGroup>().Alpha = 0;
    // The widget's whole object is listed for removal, so the avatar it makes inside itself goes
    // with it.
    _tempAvatarClones.emplace_back(&fresh);
    auto& widget = fresh.AddComponent<AvatarViewModelVeo>();
    // The template arrives after the component has been added; the callers let a frame pass before
    // they give the widget a player.
    widget.AvatarPrefab = headerWidget.AvatarPrefab;
    return &widget;
}

void PVPGameConsequenceViewModelVeo::PlaceFreshAvatar(
    AvatarViewModelVeo& widget, const AvatarViewModelVeo& headerWidget, float offsetX)
{
    auto* rect = uikit::RectTransform::Of(widget.GetGameObject());
    const auto* header = uikit::RectTransform::Of(headerWidget.GetGameObject());
    if (!rect || !header)
        return;
    // The avatar is made square from the header's width alone, so a header of 96 by 80 gives 96 by
    // 96.
    const float side = header->GetRect().Width;
    rect->SetSizeDelta({side, side});
    // A rectangle is placed by its anchored position: move it by the distance to the target in its parent's space.
    const auto world = header->Position();
    auto* parent = rect->ParentTransform();
    // Depth is dropped so that the avatar lies in the canvas plane. Without a parent, world and
    // local coordinates are taken as the same.
    auto target = parent ? parent->InverseTransformPoint({world.X, world.Y, 0}) : uikit::Vector3 {world.X, world.Y, 0};
    // The offset is added in the parent's units, after the conversion, so it matches the canvas
    // width that the caller passes.
    target.X += offsetX;
    const auto here = parent ? parent->InverseTransformPoint(rect->Position()) : rect->Position();
    const auto anchored = rect->AnchoredPosition();
    rect->SetAnchoredPosition({anchored.X + target.X - here.X, anchored.Y + target.Y - here.Y});
    // The anchored position sets X and Y only, so depth is cleared separately.
    auto local = rect->LocalPosition();
    local.Z = 0;
    rect->SetLocalPosition(local);
    rect->SetLocalScale({1, 1, 1});
    widget.SetIsVisible(false);
    // The flight copies the avatar object above everything: it keeps the widget's size there.
    if (auto* avatar = widget.InstantiatedAvatar())
        if (auto* avatarRect = uikit::RectTransform::Of(*avatar))
            KeepSizeOutsideParent(*avatarRect);
}

void PVPGameConsequenceViewModelVeo::DestroyTempAvatars()
{
    // An object may already have gone with its parent, in which case its handle reads null.
    // Emptying the list makes repeated calls harmless, which matters because the transition's end,
    // leaving and destruction each call this.
    for (const auto& clone : _tempAvatarClones)
        if (auto* object = clone.Get())
            object->GetWorld().Destroy(object);
    _tempAvatarClones.clear();
}

std::vector<engine::GameObject*> PVPGameConsequenceViewModelVeo::TempAvatarClones() const
{
    std::vector<engine::GameObject*> alive;
    // Objects already marked destroyed are left out even while their handles still resolve.
    for (const auto& clone : _tempAvatarClones)
        if (auto* object = clone.Get(); object && !object->IsDestroyed())
            alive.push_back(object);
    return alive;
}

void PVPGameConsequenceViewModelVeo::SetAnimationSpeed(float speed)
{
    // An unchanged speed announces nothing, so repeated taps on rush do not disturb the bindings.
    if (speed == _animationSpeed)
        return;
    _animationSpeed = speed;
    RaisePropertyChanged("AnimationSpeed", engine::Value(_animationSpeed));
}

void PVPGameConsequenceViewModelVeo::RushAnimation()
{
    // Rushing works between the start of the avatar transition and OnAnimationFinish; outside that
    // span a tap leaves the speed at 1.
    if (_isAnimationUnderway)
        SetAnimationSpeed(2);
}

void PVPGameConsequenceViewModelVeo::OnAnimationFinish()
{
    _isAnimationUnderway = false;
    SetAnimationSpeed(1);
    // A wager game still has its reward cards to play, so its overlays wait for the event that
    // ends that sequence.
    if (_isRivalryGame && !_isHighRollersGame)
        CheckAndShowRivalryOverlays();
}

void PVPGameConsequenceViewModelVeo::CheckAndShowRivalryOverlays()
{
    if (auto* firstTime = GetGameObject().GetComponentInChildren<FirstTimeRivalryViewModel>(true)) {
        // The overlay decides from this data whether it should show, so it is handed over before
        // the question.
        firstTime->SetData(_rivalryDto);
        if (firstTime->ShouldShowFirstTimeRivalryOverlay())
            if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
                stack->Push(firstTime, true, true);
    }
    // The map is emptied before the events go out, so a second call, or one made from inside a
    // handler, does not announce the same badges again.
    const auto badges = std::exchange(_pendingBadgesEarned, {});
    for (const auto& [badge, level] : badges)
        DomainEvents::Raise(RivalryBadgeEarnedEvent {RivalryBadge::GetTypeByString(badge), level});
}

void PVPGameConsequenceViewModelVeo::SetAvatarLandingPlaces(
    uikit::RectTransform* player, uikit::RectTransform* opponent)
{
    // Both places must be set before a game over arrives: without either one the transition ends
    // and the screen is not shown.
    _playerAvatarRect = player;
    _opponentAvatarRect = opponent;
}

void PVPGameConsequenceViewModelVeo::SetAvatarTimings(
    float waitForSeconds, float avatarAnimDuration, float avatarAnimDelay)
{
    // The copies are removed one frame after the wait, so it should cover delay plus duration: a
    // delay of 0.2 and a flight of 0.5 need at least 0.7.
    _waitForSeconds = waitForSeconds;
    _avatarAnimDuration = avatarAnimDuration;
    _avatarAnimDelay = avatarAnimDelay;
}

void PVPGameConsequenceViewModelVeo::ClaimRivalryRewards(const GameOverEvent& event)
{
    // Emptied before the early returns, so that a game without a claim does not show the last
    // game's rewards.
    _grantedRivalryRewards.clear();
    const auto& rivalry = event.RewardsDto ? event.RewardsDto->RivalryRewards : nullptr;
    // Without an inbox id the waiting flag stays down and ApplyRewards goes ahead without a pause.
    if (!rivalry || !rivalry->RewardInboxId)
        return;
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    if (!routes)
        return;
    // Raised before the request is queued, so that an answer that comes at once can lower it
    // again.
    _waitingOnRivalryRewardsClaim = true;
    NetworkService::QueueNetworkRequest(routes->ClaimInboxReward(
        *rivalry->RewardInboxId, [weak = WeakVeo()](const Response<ClaimRewardResponse>& reply) {
            auto self = weak.lock();
            if (!self)
                return;
            // A failed claim leaves the granted list empty but still reaches the end of this
            // callback, where the flag is lowered.
            if (reply.Error) {
                Log()->Warn("Error claiming reward: " + reply.Error->Message.value_or(""));
            } else if (reply.Data) {
                self->_grantedRivalryRewards.clear();
                if (reply.Data->RewardsReceived) {
                    for (const auto& reward : *reply.Data->RewardsReceived)
                        if (reward)
                            self->_grantedRivalryRewards.push_back(reward);
                }
                // The wager lists were built before this answer came, so its rewards have to be
                // added to them before the properties are announced.
                if (self->_isHighRollersGame)
                    self->MergeRivalryRewardsIntoWagerRewards();
                self->RaiseAllPropertiesChanged();
            }
            // Lowered last and on failure too, because ApplyRewards holds the game's own inbox
            // claim until it sees this.
            self->_waitingOnRivalryRewardsClaim = false;
        }));
}

void PVPGameConsequenceViewModelVeo::RequestRivalryStats(const GameOverEvent&)
{
    const auto opponent = OpponentPlayer();
    if (!opponent)
        return;
    auto* rivalries = CommonServiceFactory::GetSeam<IRivalryManager>();
    if (!rivalries)
        return;
    // Copied for the callback, because _endGameRewards may belong to a later game by the time the
    // statistics arrive.
    auto badges = _endGameRewards && _endGameRewards->RivalryRewards ? _endGameRewards->RivalryRewards->BadgesEarned
                                                                     : std::nullopt;
    rivalries->GetRivalryStatsAsync(
        std::to_string(opponent->UserId),
        [weak = WeakVeo(), badges](const std::shared_ptr<RivalryStatsResponse>& stats) {
            auto self = weak.lock();
            if (!self || !stats)
                return;
            // The badges this game earned overwrite the reply's entries: with level 1 in the reply
            // and level 2 in the event, the statistics end up with 2.
            if (badges && stats->PlayerStats) {
                if (!stats->PlayerStats->Badges)
                    stats->PlayerStats->Badges.emplace();
                for (const auto& [badge, level] : *badges)
                    (*stats->PlayerStats->Badges)[badge] = level;
            }
            // Each side is optional; a missing one leaves its win count as it was.
            if (stats->PlayerStats)
                self->SetNumPlayerWins(stats->PlayerStats->Wins);
            if (stats->OpponentStats)
                self->SetNumOpponentWins(stats->OpponentStats->Wins);
            self->RaiseAllPropertiesChanged();
        },
        true);
}

void PVPGameConsequenceViewModelVeo::LoadTreeClimbHeader()
{
    auto* treeClimb = CommonServiceFactory::GetSeam<ITreeClimbManager>();
    if (!treeClimb)
        return;
    // This screen is passed as the image's owner, and HandleSegueOutComplete releases the sprite
    // under the same owner. A null image leaves the property alone.
    treeClimb->GetHeaderImage(this, [weak = WeakVeo()](std::shared_ptr<uikit::Sprite> header) {
        if (auto self = weak.lock(); self && header) {
            self->_treeClimbHeader = std::move(header);
            self->RaiseCurrentValue("TreeClimbLogo");
        }
    });
}

void PVPGameConsequenceViewModelVeo::RefreshRewardedAdsConfigs()
{
    auto* bonus = CommonServiceFactory::GetServiceIfExists<ads::RewardedAdsBonusService>();
    if (!bonus)
        return;
    bonus->UpdateConfigs([weak = WeakVeo()](const Response<RewardedAdsConfigResponse>& reply) {
        auto self = weak.lock();
        if (!self)
            return;
        // Set on failure as well: it says that the request was answered, not that new settings
        // arrived.
        self->_isRewardedAdsConfigReady = true;
        if (reply.Error)
            Log()->Warn("Could not update the configs for rewarded ads: " + reply.Error->Message.value_or(""));
        else if (!reply.Data)
            Log()->Warn("Could not update the configs for rewarded ads: Request could not be completed");
    });
}

// --- Names

std::string PVPGameConsequenceViewModelVeo::OutcomeOpponentName() const
{
    if (_isOnboardingBotGame)
        return IOnboardingManager::OnboardingBotName;
    return PVPGameConsequenceViewModel::OutcomeOpponentName();
}

std::string PVPGameConsequenceViewModelVeo::PlayerName() const
{
    if (_isOnboardingBotGame)
        return LocalizationManager::GetString("TutorialDefaultUsername").value_or("");
    return PVPGameConsequenceViewModel::PlayerName();
}

std::string PVPGameConsequenceViewModelVeo::OpponentName() const
{
    if (!_game)
        return "";
    if (_isOnboardingBotGame) {
        // The bot's name goes through the same text swap as a searching label, and stays as it is
        // when the swap gives nothing.
        const auto name = OutcomeOpponentName();
        return LocalizationManager::SwapSearchingText(name).value_or(name);
    }
    return PVPGameConsequenceViewModel::OpponentName();
}

std::string PVPGameConsequenceViewModelVeo::OpponentNameWithPresence() const
{
    return OpponentName();
}

// --- Rivalry

std::int32_t PVPGameConsequenceViewModelVeo::RivalRank() const
{
    return _rivalryDto ? _rivalryDto->Level : 0;
}

std::string PVPGameConsequenceViewModelVeo::CompleteMoreGamesText() const
{
    if (!_rivalryDto)
        return "";
    // With 2 of 5 track games completed, the placeholder becomes 3.
    return LocalizationManager::GetFormattedString("CompleteMoreGamesToStartRivalry",
        std::string("Complete \n{0} more games to earn:"), std::string("End of game screen first time rivalry reward"),
        std::to_string(UncompletedGamesInTrack(*_rivalryDto)))
        .value_or("");
}

std::string PVPGameConsequenceViewModelVeo::RewardText() const
{
    // Only the first bonus is shown, and an empty list or a null first entry gives an empty text.
    if (!_rivalryDto || !_rivalryDto->CompletionBonus || _rivalryDto->CompletionBonus->empty()
        || !_rivalryDto->CompletionBonus->front())
        return "";
    const auto& bonus = *_rivalryDto->CompletionBonus->front();
    // A quantity of 50 gives "50 " and the commodity's name. The name is looked up for a count of
    // 1 whatever the quantity, and the raw key stands in when there is no name.
    return std::to_string(static_cast<std::int32_t>(bonus.Quantity)) + " "
        + CommodityStringHelper::GetCommodityName(bonus.CommodityKey, 1).value_or(bonus.CommodityKey.value_or(""));
}

// --- Rewards

bool PVPGameConsequenceViewModelVeo::HasRewards() const
{
    // These two kinds bring rewards of their own, so the event's lists are not consulted.
    if (_isTreeClimbGame || _isHighRollersGame)
        return true;
    if (!_endGameRewards)
        return false;
    // Reads what the event promised, not what the claim granted, so the answer does not depend on
    // the claim's reply. Both kinds are cast to their common base to share one loop.
    for (const auto& kind : {std::static_pointer_cast<BaseEndGameRewardDto>(_endGameRewards->PvPRewards),
             std::static_pointer_cast<BaseEndGameRewardDto>(_endGameRewards->RivalryRewards)}) {
        if (!kind || !kind->Rewards)
            continue;
        // One item other than diamonds is enough; a game that paid diamonds alone counts as having
        // none.
        for (const auto& item : *kind->Rewards)
            if (!IsDiamonds(item.CommodityKey))
                return true;
    }
    return false;
}

std::shared_ptr<ICommodityReward> PVPGameConsequenceViewModelVeo::TreeClimbScoreReward() const
{
    if (!_game)
        return nullptr;
    const auto* treeClimb = CommonServiceFactory::GetSeam<ITreeClimbManager>();
    const auto climb = treeClimb ? treeClimb->CurrentTreeClimb() : nullptr;
    if (!climb)
        return nullptr;
    std::int32_t points = 0;
    // The outcome picks which of the climb's scores applies. An outcome outside these three has no
    // points, and neither has a score of 0 or less, so both give no reward.
    switch (_game->Outcome) {
    case GameOutcome::Tied:
        points = climb->TieScore;
        break;
    case GameOutcome::Lost:
        points = climb->LossScore;
        break;
    case GameOutcome::Won:
        points = climb->WinScore;
        break;
    default:
        return nullptr;
    }
    if (points <= 0)
        return nullptr;
    return std::make_shared<FalseCommodityReward>(TreeClimbScoreKey, treeClimb->CurrencyIconImage(), points);
}

PVPGameConsequenceViewModelVeo::RewardList PVPGameConsequenceViewModelVeo::CollectRewards() const
{
    RewardList rewards;
    if (_endGameRewards && _endGameRewards->MazeCurrencyRewards && _endGameRewards->MazeCurrencyRewards->Rewards) {
        const auto* maze = CommonServiceFactory::GetSeam<IMazeManager>();
        // Maze currency shows only while its event is running.
        if (maze && maze->IsEventStarted() && !maze->IsEventFinished()) {
            for (const auto& item : *_endGameRewards->MazeCurrencyRewards->Rewards)
                rewards.push_back(AsReward(item));
        }
    }
    if (_endGameRewards && _endGameRewards->PvPRewards && _endGameRewards->PvPRewards->Rewards) {
        for (const auto& item : *_endGameRewards->PvPRewards->Rewards)
            if (!IsDiamonds(item.CommodityKey))
                rewards.push_back(AsReward(item));
    }
    // Empty until the claim has answered; its reply announces the properties again, and the lists
    // are then collected anew with these in them.
    for (const auto& granted : _grantedRivalryRewards)
        if (!IsDiamonds(granted->CommodityKey))
            rewards.push_back(granted);
    if (_isTreeClimbGame)
        if (auto points = TreeClimbScoreReward())
            rewards.push_back(std::move(points));
    return rewards;
}

// Picks a slice of the ranked rewards, the advert offer last. With 7 rewards, index 0 and count 5,
// the result is the top 5, or the top 4 and the advert. With fewer rewards than count, the whole
// list comes back in collection order and index plays no part.
PVPGameConsequenceViewModelVeo::RewardList PVPGameConsequenceViewModelVeo::GameRewardsWithRange(
    int index, bool countTillEnd, int count, bool withAdvertSlot) const
{
    auto rewards = CollectRewards();
    std::optional<sdk::Placement> placement;
    if (withAdvertSlot && _rewardedAdsBonus) {
        placement = ads::AdPlacement::IncentivizedVideoRewardPlacement(
            ads::IncentivizedVideoContext::EndOfGameBonusRewardPvP, AdvertScreenName);
        const auto* adverts = CommonServiceFactory::GetServiceIfExists<sdk::IAdsManager>();
        if (!adverts || !adverts->IsAdLoaded(sdk::AdType::REWARDED)) {
            // The offer is dropped for good, not just for this call: later reads have no advert
            // slot until OfferRewardedAdsBonus is called again.
            _rewardedAdsBonus = nullptr;
            // The platform's advert interface reports skipped banners only; the skipped video is logged.
            Log()->Info("Skipped rewarded video opportunity " + placement->Primary + ": no rewarded video loaded");
        }
        // The advert takes one of the places, so that the total still equals count. Without
        // rewards there is no place to give up and the advert stands alone.
        if (!rewards.empty() && _rewardedAdsBonus)
            --count;
    }
    RewardList range;
    if (!rewards.empty() && static_cast<int>(rewards.size()) >= count) {
        // Equal ranks keep their collection order.
        std::stable_sort(rewards.begin(), rewards.end(), [](const auto& first, const auto& second) {
            return RewardModelExtensions::CompareByCategory(first.get(), second.get()) < 0;
        });
        // Turns the count into the rest of the list: 7 rewards from index 2 leave 5.
        if (countTillEnd)
            count = static_cast<int>(rewards.size()) - index;
        // Both bounds are kept: a slice that runs past the end is cut short, and negative
        // positions are skipped.
        for (int i = index; i < index + count && i < static_cast<int>(rewards.size()); ++i)
            if (i >= 0)
                range.push_back(rewards[static_cast<std::size_t>(i)]);
    } else {
        range = std::move(rewards);
    }
    if (withAdvertSlot && _rewardedAdsBonus && placement) {
        range.push_back(std::make_shared<ads::RewardedAdsCommodityReward>(
            _rewardedAdsBonus->Reward, _rewardedAdsBonus->CtaButtonColor, _hasPendingRewardedAdsBonus, *placement));
    }
    return range;
}

void PVPGameConsequenceViewModelVeo::OfferRewardedAdsBonus(std::shared_ptr<RewardedAdsConfigDto> bonus, bool pending)
{
    _rewardedAdsBonus = std::move(bonus);
    // A pending bonus without an offer makes no sense, so pending stays false when the offer is
    // null.
    _hasPendingRewardedAdsBonus = pending && _rewardedAdsBonus;
    RaiseCurrentValue("FirstFiveRewards");
}

// --- High Rollers rewards

namespace {

std::shared_ptr<RewardModel> CopyReward(const std::optional<std::string>& key, std::int32_t quantity,
    const std::optional<std::map<std::string, std::string>>& metadata)
{
    // A separate copy is needed because MergeRivalryRewardsIntoWagerRewards raises quantities in
    // place; the granted reward it was made from keeps its own amount.
    auto reward = std::make_shared<RewardModel>();
    reward->CommodityKey = key;
    reward->Quantity = quantity;
    reward->Metadata = metadata;
    return reward;
}

} // namespace

void PVPGameConsequenceViewModelVeo::BuildWageringRewards(const GameDto& game)
{
    _wageringTopReward = nullptr;
    _wageringSecondaryRewards.clear();
    const auto items = PvpWageringGameRewards::GetPvPWageringCurrentPlayerGameOverRewards(game);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto reward = CopyReward(items[i].CommodityKey, items[i].Quantity, items[i].Metadata);
        // The first item in the returned order becomes the top reward, before any sorting; the
        // rest are secondary.
        if (i == 0)
            _wageringTopReward = std::move(reward);
        else
            _wageringSecondaryRewards.push_back(std::move(reward));
    }
    for (const auto& granted : _grantedRivalryRewards)
        _wageringSecondaryRewards.push_back(
            CopyReward(granted->GetCommodityKey(), granted->GetQuantity(), granted->GetMetadata()));
    SortWageringSecondaryRewards();
    // A tier without a key gives an empty string, which the art cache compares like any other key.
    _highRollersTierKey = game.PvPWageringTier && game.PvPWageringTier->TierKey ? *game.PvPWageringTier->TierKey : "";
}

void PVPGameConsequenceViewModelVeo::ForgetTierArtOfAnotherTier() const
{
    if (_tierArtKey == _highRollersTierKey)
        return;
    // The new key is stored along with the cleared art, so a late answer for the old tier no
    // longer matches and is ignored.
    _tierArtKey = _highRollersTierKey;
    _tierFrame = nullptr;
    _tierBanner = nullptr;
    _tierFrameAsked = false;
    _tierBannerAsked = false;
}

engine::Color PVPGameConsequenceViewModelVeo::TierFrameColor() const
{
    const auto* assets = CommonServiceFactory::GetServiceIfExists<IPvpWageringAssetsManager>();
    // White stands for no tint, outside wager games and when the asset service is absent.
    if (!_isHighRollersGame || !assets)
        return {1, 1, 1, 1};
    return assets->GetTierFrameColor(_highRollersTierKey);
}

std::shared_ptr<uikit::Sprite> PVPGameConsequenceViewModelVeo::TierFrame() const
{
    auto* assets = CommonServiceFactory::GetServiceIfExists<IPvpWageringAssetsManager>();
    if (!_isHighRollersGame || !assets)
        return nullptr;
    ForgetTierArtOfAnotherTier();
    // Each tier's frame is asked for once. Until it arrives the getter returns whatever is stored,
    // which may be null, and asks no more.
    if (_tierFrameAsked)
        return _tierFrame;
    // Set before the request, so that a getter read while the request is being made does not ask a
    // second time.
    _tierFrameAsked = true;
    // The getter is const, so the handle is to a const object; the callback casts that away to
    // store the frame.
    auto weak = std::weak_ptr<const PVPGameConsequenceViewModelVeo>(
        std::static_pointer_cast<const PVPGameConsequenceViewModelVeo>(shared_from_this()));
    const auto key = _highRollersTierKey;
    _tierFrame = assets->GetTierFrame(key, [weak, key](std::shared_ptr<uikit::Sprite> frame) {
        auto self = std::const_pointer_cast<PVPGameConsequenceViewModelVeo>(weak.lock());
        // Drops an answer that comes after the tier has changed, and one without a picture.
        if (!self || self->_tierArtKey != key || !frame)
            return;
        self->_tierFrame = std::move(frame);
        self->RaisePropertyChanged("TierFrame", engine::Value::Boxed(self->_tierFrame));
        // The colour is announced together with the frame, so that the bindings read both for the
        // same tier.
        self->RaisePropertyChanged("TierFrameColor", engine::Value::Boxed(self->TierFrameColor()));
    });
    return _tierFrame;
}

std::shared_ptr<uikit::Sprite> PVPGameConsequenceViewModelVeo::TierBanner() const
{
    auto* assets = CommonServiceFactory::GetServiceIfExists<IPvpWageringAssetsManager>();
    if (!_isHighRollersGame || !assets)
        return nullptr;
    ForgetTierArtOfAnotherTier();
    // Same scheme as the frame, with a flag of its own, so reading one does not mark the other as
    // asked for.
    if (_tierBannerAsked)
        return _tierBanner;
    _tierBannerAsked = true;
    auto weak = std::weak_ptr<const PVPGameConsequenceViewModelVeo>(
        std::static_pointer_cast<const PVPGameConsequenceViewModelVeo>(shared_from_this()));
    const auto key = _highRollersTierKey;
    _tierBanner = assets->GetNewTierBanner(key, [weak, key](std::shared_ptr<uikit::Sprite> banner) {
        auto self = std::const_pointer_cast<PVPGameConsequenceViewModelVeo>(weak.lock());
        if (!self || self->_tierArtKey != key || !banner)
            return;
        self->_tierBanner = std::move(banner);
        self->RaisePropertyChanged("TierBanner", engine::Value::Boxed(self->_tierBanner));
    });
    return _tierBanner;
}

void PVPGameConsequenceViewModelVeo::MergeRivalryRewardsIntoWagerRewards()
{
    // Each granted reward takes one of three ways. With 50 of its key among the secondary rewards,
    // a grant of 10 makes 60. Failing that, it becomes a new secondary entry, unless its sort
    // order equals the top reward's, in which case the top quantity grows.
    for (const auto& granted : _grantedRivalryRewards) {
        const auto& key = granted->GetCommodityKey();
        auto same = std::find_if(_wageringSecondaryRewards.begin(), _wageringSecondaryRewards.end(),
            [&key](const auto& reward) { return reward->CommodityKey == key; });
        if (same != _wageringSecondaryRewards.end()) {
            (*same)->Quantity += granted->GetQuantity();
        } else if (!_wageringTopReward
            || RewardModelExtensions::SortOrder(key)
                != RewardModelExtensions::SortOrder(_wageringTopReward->CommodityKey)) {
            _wageringSecondaryRewards.push_back(CopyReward(key, granted->GetQuantity(), granted->GetMetadata()));
        } else {
            _wageringTopReward->Quantity += granted->GetQuantity();
        }
    }
    SortWageringSecondaryRewards();
}

void PVPGameConsequenceViewModelVeo::SortWageringSecondaryRewards()
{
    std::stable_sort(
        _wageringSecondaryRewards.begin(), _wageringSecondaryRewards.end(), [](const auto& first, const auto& second) {
            return RewardModelExtensions::CompareByCategory(first.get(), second.get()) < 0;
        });
    // TopHRRewardCards turns this count into the top card's delay, so it has to be renewed each
    // time the list changes.
    _secondaryRewardCount = _wageringSecondaryRewards.size();
}

PVPGameConsequenceViewModelVeo::HRRewardCards PVPGameConsequenceViewModelVeo::SecondaryHRRewardCards() const
{
    HRRewardCards cards;
    // The list is ranked best first, so reversing it plays the lowest first and leads up to the
    // top reward.
    std::vector<std::shared_ptr<RewardModel>> reversed(
        _wageringSecondaryRewards.rbegin(), _wageringSecondaryRewards.rend());
    for (std::size_t i = 0; i < _secondaryRewardCount && i < reversed.size(); ++i) {
        // Cards follow one another by one animation plus a pause: if those were 0.5 and 0.25
        // seconds, the cards would start at 0, 0.75 and 1.5.
        cards.push_back({(RewardAnimationDuration + kAnimationSeperationDuration) * static_cast<double>(i), reversed[i],
            false, _tweeningAnimationParent, RewardAnimationDuration, _hasWagerBeenReturned});
    }
    _wageringSecondaryRewardsData = cards;
    return cards;
}

PVPGameConsequenceViewModelVeo::HRRewardCards PVPGameConsequenceViewModelVeo::TopHRRewardCards() const
{
    HRRewardCards cards {
        {(RewardAnimationDuration + kAnimationSeperationDuration) * static_cast<double>(_secondaryRewardCount),
            _wageringTopReward, true, _tweeningAnimationParent, TopRewardAnimationDuration, _hasWagerBeenReturned}};
    _wageringTopRewardData = cards;
    return cards;
}

void PVPGameConsequenceViewModelVeo::SetTweeningAnimationParent(uikit::RectTransform* parent)
{
    _tweeningAnimationParent = engine::Handle<uikit::RectTransform>(parent);
}

void PVPGameConsequenceViewModelVeo::SetRewardCarousel(Marquee* carousel)
{
    _rewardCarousel = engine::Handle<Marquee>(carousel);
}

// The flag and the name must belong to the same property, since the name decides which value is
// read back and announced. An unchanged flag announces nothing.
void PVPGameConsequenceViewModelVeo::SetHRFlag(bool& flag, const char* name, bool value)
{
    if (flag == value)
        return;
    flag = value;
    RaiseCurrentValue(name);
}

void PVPGameConsequenceViewModelVeo::ResetHRFlags()
{
    SetHRFlag(_showHRRewardScrim, "ShowHRRewardScrim", false);
    SetHRFlag(_showHRDazuBurstAnim, "ShowHRDazuBurstAnim", false);
    SetHRFlag(_showHRRewardBurstAnim, "ShowHRRewardBurstAnim", false);
    SetHRFlag(_showHRTopRewardBurstAnim, "ShowHRTopRewardBurstAnim", false);
}

void PVPGameConsequenceViewModelVeo::OnPlayHRRewardAnimation(const PlayHRRewardAnimation& event)
{
    // The handler is registered for the object's whole life, so events also reach it while the
    // screen is hidden.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    _rewardsAnimationRoutine = StartCoroutine(HRRewardEffects(event.IsTopReward, event.IsBonusRollReward));
}

engine::Routine PVPGameConsequenceViewModelVeo::HRRewardEffects(bool isTopReward, bool isBonusRollReward)
{
    // The burst comes a fixed share into the card's animation; the flags go off when the animation ends.
    const double duration = isTopReward ? TopRewardAnimationDuration : RewardAnimationDuration;
    // The scrim comes up at once and just for the top reward; the burst follows later.
    if (isTopReward)
        SetHRFlag(_showHRRewardScrim, "ShowHRRewardScrim", true);
    // The two waits add up to the card's duration: with a duration of 1 second and a share of 0.4,
    // the burst comes at 0.4 and the flags go off 0.6 later.
    co_await engine::WaitForSeconds {duration * kAnimationExplosionRatioDelay};
    // One burst and one sound per card. The bonus roll matters for the top reward only; a
    // secondary card takes the last branch whatever that flag says.
    if (isTopReward && isBonusRollReward) {
        SetHRFlag(_showHRDazuBurstAnim, "ShowHRDazuBurstAnim", true);
        RaiseTrigger("BonusRollRewardSound");
    } else if (isTopReward) {
        SetHRFlag(_showHRTopRewardBurstAnim, "ShowHRTopRewardBurstAnim", true);
        RaiseTrigger("TopRewardSound");
    } else {
        SetHRFlag(_showHRRewardBurstAnim, "ShowHRRewardBurstAnim", true);
        RaiseTrigger("OtherRewardSound");
    }
    co_await engine::WaitForSeconds {duration * (1 - kAnimationExplosionRatioDelay)};
    ResetHRFlags();
}

void PVPGameConsequenceViewModelVeo::Start()
{
    PVPGameConsequenceViewModel::Start();
    // The handlers capture this object directly, so they must be removed before it goes; OnDestroy
    // does that through the list filled here.
    auto play = DomainEvents::RegisterDomainEventHandler<PlayHRRewardAnimation>(
        std::function<void(const PlayHRRewardAnimation&)>(
            [this](const PlayHRRewardAnimation& event) { OnPlayHRRewardAnimation(event); }));
    _unsubscribe.push_back([play] { DomainEvents::UnregisterDomainEventHandler<PlayHRRewardAnimation>(*play); });
    auto finished = DomainEvents::RegisterDomainEventHandler<EOGRewardSequenceFinishEvent>(
        std::function<void(const EOGRewardSequenceFinishEvent&)>([this](const EOGRewardSequenceFinishEvent&) {
            // For wager games this takes the place of the check that OnAnimationFinish leaves out,
            // and the carousel can be scrolled by hand again.
            CheckAndShowRivalryOverlays();
            if (auto* carousel = _rewardCarousel.Get())
                carousel->SetDisableManualScrolling(false);
        }));
    _unsubscribe.push_back(
        [finished] { DomainEvents::UnregisterDomainEventHandler<EOGRewardSequenceFinishEvent>(*finished); });
}

void PVPGameConsequenceViewModelVeo::OnDestroy()
{
    // The application runs this routine, not the screen, so it has to be stopped explicitly.
    if (_avatarTransition.IsRunning())
        TandriApplication::StopApplicationCoroutine(_avatarTransition, "AvatarTransition");
    DestroyTempAvatars();
    // Done before the parent's clean-up, while the members that the handlers use still exist.
    for (auto& unsubscribe : _unsubscribe)
        unsubscribe();
    _unsubscribe.clear();
    PVPGameConsequenceViewModel::OnDestroy();
}

void PVPGameConsequenceViewModelVeo::HandleSegueInComplete()
{
    PVPGameConsequenceViewModel::HandleSegueInComplete();
    // The player cannot scroll the rewards while the cards play; the sequence's finishing event
    // lifts the lock.
    if (_isHighRollersGame)
        if (auto* carousel = _rewardCarousel.Get())
            carousel->SetDisableManualScrolling(true);
}

bool PVPGameConsequenceViewModelVeo::ShouldShowRematchButton() const
{
    if (!_isHighRollersGame)
        return true;
    const auto* wagering = CommonServiceFactory::GetServiceIfExists<IPVPWageringManager>();
    if (!wagering)
        return true;
    // No rematch is offered for a tier that has expired or has no vanity item left for this
    // player.
    if (wagering->CheckTierExpiredOrPlayerHasAllVanityItems(_highRollersTierKey))
        return false;
    // Winning a vanity tier also hides the button; a loss or a tie there keeps it.
    return !(wagering->IsVanityTier(_highRollersTierKey) && _game && _game->Outcome == GameOutcome::Won);
}

void PVPGameConsequenceViewModelVeo::WageringRematch()
{
    auto* wagering = CommonServiceFactory::GetServiceIfExists<IPVPWageringManager>();
    // A suspended player gets the notice in place of the rematch.
    if (wagering && wagering->IsPlayerSuspended()) {
        wagering->DisplayUnusualActivityPopup();
        return;
    }
    Rematch(true, true);
}

// --- Buttons

std::string PVPGameConsequenceViewModelVeo::RematchOrContinueText() const
{
    // The three texts match what the button does in RematchOrContinue: a tree climb game and one
    // that cannot have a rivalry lead out, the rest start a rematch.
    if (_isTreeClimbGame) {
        return LocalizationManager::GetString(
            "ReturnToTreeClimb", std::string("Prize Climb Lobby"), std::string("Returns to tree climb lobby"))
            .value_or("Prize Climb Lobby");
    }
    if (!_canHaveRivalry) {
        return LocalizationManager::GetString(
            "Continue", std::string("Continue"), std::string("Labels the continue button"))
            .value_or("Continue");
    }
    return LocalizationManager::GetString("Rematch", std::string("Rematch"), std::string("Rematch button text"))
        .value_or("Rematch");
}

bool PVPGameConsequenceViewModelVeo::ShouldShowWagerButton() const
{
    if (!_game || _game->GameMode != GameMode::PvP || _isLocalGame || _isHighRollersGame || !_rivalryDto)
        return false;
    const auto* wagering = CommonServiceFactory::GetServiceIfExists<IPVPWageringManager>();
    // Without rivalry data the button is already ruled out above, so the level can be read here.
    if (!wagering || _rivalryDto->Level < wagering->WagerButtonRequiredRivalryLevel())
        return false;
    const auto opponent = OpponentPlayer();
    const auto current = _game->GetCurrentPlayer();
    if (!opponent || !current)
        return false;
    // The lower of the two levels has to meet the requirement: with a requirement of 10, levels 12
    // and 8 give 8 and no button.
    return std::min(opponent->Level, current->Level) >= wagering->XPLevelRequirementForWagering()
        && !wagering->IsPlayerSuspended();
}

void PVPGameConsequenceViewModelVeo::RematchOrContinue()
{
    // A tap during a transition is ignored, so that it cannot start a rematch or a second exit
    // while the screen is moving.
    if (IsTransitioning())
        return;
    // A wager game asks for another wager, without letting the service pick the tier, unlike
    // WageringRematch.
    if (_canHaveRivalry)
        Rematch(_isHighRollersGame, false);
    else
        Dismiss();
}

void PVPGameConsequenceViewModelVeo::OnRewardAppear()
{
    RaiseTrigger("RewardSound");
}

// --- Leaving

void PVPGameConsequenceViewModelVeo::Dismiss()
{
    // Switched off before either way out begins, since the tree climb exit finishes in a later
    // callback.
    SetCanDismiss(false);
    if (_isTreeClimbGame)
        LeaveToTreeClimbLobby();
    else
        LeaveToMainLobby();
}

void PVPGameConsequenceViewModelVeo::LeaveToMainLobby()
{
    if (auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>()) {
        root->PopToMainLobby();
        return;
    }
    // Without the root screen the screen still leaves the stack.
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // Popping is right only when this screen is on top; otherwise it would remove another one, so
    // the screen transitions out by itself.
    if (stack && stack->Current() == this)
        stack->Pop();
    else
        TransitionOut(false);
}

void PVPGameConsequenceViewModelVeo::LeaveToTreeClimbLobby()
{
    auto* treeClimb = CommonServiceFactory::GetSeam<ITreeClimbManager>();
    if (!treeClimb) {
        LeaveToMainLobby();
        return;
    }
    // The lobby opens first and this screen is cleared away in the reply, so a failed push can
    // still fall back to the main lobby.
    treeClimb->OpenTreeClimbLobby([weak = WeakVeo()](bool pushed) {
        auto self = weak.lock();
        if (!self)
            return;
        if (!pushed) {
            self->LeaveToMainLobby();
            return;
        }
        // Runs after the lobby has been pushed and before the score flyer is started.
        if (auto* screens = CommonServiceFactory::GetServiceIfExists<IGamesManagerScreens>())
            screens->RemoveAllUnspecifiedViews();
        self->HandOverScoreReward();
    });
}

void PVPGameConsequenceViewModelVeo::HandOverScoreReward()
{
    // Used here as a test: a game that earned no climb points has nothing to fly.
    if (!TreeClimbScoreReward())
        return;
    auto* doober = GetGameObject().GetComponentInChildren<TreeClimbRewardDoober>(true);
    if (!doober) {
        Log()->Error("TreeClimbRewardDoober component is null");
        return;
    }
    auto* canvas = doober->GetGameObject().GetComponent<uikit::Canvas>();
    // The flyer needs a canvas of its own to be sorted apart from this screen, so one is added
    // when it has none.
    if (!canvas)
        canvas = &doober->GetGameObject().AddComponent<uikit::Canvas>();
    // Without the override the layer name below would have no effect and the flyer would be drawn
    // in its parent's order.
    canvas->OverrideSorting = true;
    canvas->SortingLayerName = "ModalPopup";
    // The climb's lobby screen takes the flyer over once it exists; until then it pops off where it is.
    Log()->Error("TreeClimbV2LobbyContainerViewModel is null");
    doober->StartPopOffTween();
}

void PVPGameConsequenceViewModelVeo::OnWillTransitionOut()
{
    PVPGameConsequenceViewModel::OnWillTransitionOut();
    // A reward effect cut off halfway would not reach its own reset, so the flags are cleared
    // here, after the routine has stopped.
    if (_rewardsAnimationRoutine.IsRunning())
        StopCoroutine(_rewardsAnimationRoutine);
    ResetHRFlags();
    if (_avatarTransition.IsRunning())
        TandriApplication::StopApplicationCoroutine(_avatarTransition, "AvatarTransition");
    // The stopped routine does not reach its own clean-up, so the handle and the avatar copies are
    // dealt with here.
    _avatarTransition = {};
    DestroyTempAvatars();
}

void PVPGameConsequenceViewModelVeo::HandleSegueOutComplete()
{
    // The header is released before the parent's step, which lowers the showing flag and may start
    // the next game. Clearing the pointer keeps a later exit from releasing it twice.
    if (_treeClimbHeader) {
        if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
            textures->ReleaseSprite(_treeClimbHeader, this);
        _treeClimbHeader = nullptr;
    }
    PVPGameConsequenceViewModel::HandleSegueOutComplete();
}

} // namespace ruvo::ui
