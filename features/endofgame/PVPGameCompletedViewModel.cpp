/*
 * Computes what the end-of-game screen of a head-to-head game shows, from scores and rewards to
 * names, pictures and the win streak, and runs the rematch. Getters work from the game, the reward
 * context and the statistics at each read, and fall back to zero, false or an empty text when
 * these are absent. Setters store a value and then raise a change under the name published by
 * Register, so the two must agree. Replies that arrive later hold the screen weakly and check that
 * it still exists. A rematch sets IsRequestingRematch, which blocks another until the running one
 * clears it.
 */
#include "features/endofgame/PVPGameCompletedViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringExtensions.h"
#include "core/common/errors/Errors.h"
#include "core/games/EndGameRewardContext.h"
#include "core/games/GameDto.h"
#include "core/games/GameExtensions.h"
#include "core/games/GameGetResponse.h"
#include "core/social/DazuPvPStatisticsDocument.h"
#include "features/highrollers/IPVPWageringManager.h"
#include "features/messaging/UserDataService.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/Reflection.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/theming/ITextureManager.h"

#include <cstdlib>
#include <utility>

namespace ruvo::ui {
namespace {

auto Log()
{
    return LogManager::Instance().GetLogger("PVPGameCompletedViewModel");
}

// An empty display name counts as missing, so the account name takes its place; with neither the
// result is empty.
std::string PreferredName(const PlayerDto& player)
{
    if (player.DisplayName && !player.DisplayName->empty())
        return *player.DisplayName;
    return player.Name.value_or("");
}

std::string LevelText(std::int32_t level)
{
    // The format "n0" gives group separators and no decimals: 1234 reads 1,234 in an English
    // culture.
    return StringExtensions::GetLocalizedNumberSeparators(
        FormatArg(level), LocalizationManager::CurrentLanguageCode(), LocalizationManager::CurrentCulture(), "n0");
}

std::string Text(const char* key, const char* english, const char* comment)
{
    // The English text serves twice, as the default given to the lookup and as the result if the
    // lookup still returns nothing, so callers get a text either way.
    return LocalizationManager::GetString(key, std::string(english), std::string(comment)).value_or(english);
}

} // namespace

void PVPGameCompletedViewModel::Register(engine::TypeRegistry& registry)
{
    // The base type is needed for the definition below, and another derived screen may have
    // registered it already, hence the check.
    if (!registry.Find(typeid(GameConsequenceViewModel)))
        GameConsequenceViewModel::Register(registry);
    using P = PVPGameCompletedViewModel;
    // Views bind by these strings, and RaiseCurrentValue finds getters by them. Renaming one here
    // means renaming it in the views and in the raise calls as well.
    registry.Define<P, GameConsequenceViewModel>("PVPGameCompletedViewModel")
        .Method("Rematch", &P::Rematch)
        .Property("IsRequestingRematch", &P::IsRequestingRematch)
        .Property("PlayerProfilePicture", &P::PlayerProfilePicture)
        .Property("OpponentProfilePicture", &P::OpponentProfilePicture)
        .Property("PlayerName", &P::PlayerName)
        .Property("OpponentName", &P::OpponentName)
        .Property("OpponentNameWithPresence", &P::OpponentNameWithPresence)
        .Property("OpponentLevelInt", &P::OpponentLevelInt)
        .Property("OpponentLevel", &P::OpponentLevel)
        .Property("TotalPlayerScore", &P::TotalPlayerScore)
        .Property("TotalOpponentScore", &P::TotalOpponentScore)
        .Property("ScratchersRewardAmount", &P::ScratchersRewardAmount)
        .Property("OpponentRewardAmount", &P::OpponentRewardAmount)
        .Property("OpponentWonDiamonds", &P::OpponentWonDiamonds)
        .Property("OpponentWonScratchers", &P::OpponentWonScratchers)
        .Property("OpponentWonRewards", &P::OpponentWonRewards)
        .Property("PlayerDefendingChamp", &P::PlayerDefendingChamp)
        .Property("OpponentDefendingChamp", &P::OpponentDefendingChamp)
        .Property("PlayerDefendingChampStreak", &P::PlayerDefendingChampStreak)
        .Property("DefendingChampTexture", &P::DefendingChampTexture)
        .Property("ShowBonusDiamondsBanner", &P::ShowBonusDiamondsBanner)
        .Property("DevicePlayerWonDiamonds", &P::DevicePlayerWonDiamonds)
        .Property("DevicePlayerRewardAmount", &P::DevicePlayerRewardAmount)
        .Property("DevicePlayerWonScratchers", &P::DevicePlayerWonScratchers)
        .Property("DevicePlayerWonExtraRewards", &P::DevicePlayerWonExtraRewards)
        .Property("ExtraRewardAmount", &P::ExtraRewardAmount)
        .Property("DevicePlayerWonRewards", &P::DevicePlayerWonRewards)
        .Property("DevicePlayerLevelInt", &P::DevicePlayerLevelInt)
        .Property("DevicePlayerLevel", &P::DevicePlayerLevel)
        .Property("NumPlayerWins", &P::NumPlayerWins)
        .Property("NumOpponentWins", &P::NumOpponentWins);
}

void PVPGameCompletedViewModel::Start()
{
    GameConsequenceViewModel::Start();
    // A version update changes no field of this class, so the name has to be announced explicitly
    // for bound views to read it again.
    RegisterVersionChangeHandler([this](const VersionUpdatedEvent&) { RaiseCurrentValue("OpponentNameWithPresence"); });
}

std::weak_ptr<PVPGameCompletedViewModel> PVPGameCompletedViewModel::Weak()
{
    // Needs the screen to be owned by a shared_ptr already; shared_from_this throws otherwise, for
    // example in a constructor. Callbacks keep the weak result, so a slow reply doesn't keep a
    // closed screen alive.
    return std::static_pointer_cast<PVPGameCompletedViewModel>(shared_from_this());
}

// --- Scores and rewards

std::int32_t PVPGameCompletedViewModel::CoinRewardOf(
    const EndGameRewardContext* context, const GameDto& game, std::int32_t userId)
{
    // Winning bonus plus RewardAmount x Multiplier for each full Threshold of score. With
    // threshold 100, amount 5, multiplier 2 and bonus 10, a winner with 250 points gets 10 + 5 x 2
    // x 2 = 30, a loser with 99 points 0.
    if (!context)
        return 0;
    const std::int32_t bonus = game.WinningPlayerId && *game.WinningPlayerId == userId ? context->WinningBonus : 0;
    // Player2 is taken whenever Player1 doesn't match, without comparing its id, so the caller
    // must pass the id of one of the two players.
    const PlayerDto* player = game.Player1 && game.Player1->UserId == userId ? game.Player1.get() : game.Player2.get();
    if (!player)
        return bonus;
    // Integer division drops an unfinished step, 250 / 100 being 2. A threshold of zero yields no
    // score reward rather than a division by zero.
    const std::int32_t scoreTerm = context->Threshold == 0 ? 0 : player->Score / context->Threshold;
    return bonus + context->RewardAmount * context->Multiplier * scoreTerm;
}

PVPGameCompletedViewModel::ChampTrophy PVPGameCompletedViewModel::TrophyFor(std::int32_t streak)
{
    // Three or more wins give gold, exactly two silver, and everything below that bronze,
    // including 0.
    if (streak >= 3)
        return ChampTrophy::Gold;
    return streak == 2 ? ChampTrophy::Silver : ChampTrophy::Bronze;
}

std::int32_t PVPGameCompletedViewModel::TotalPlayerScore() const
{
    const auto device = DevicePlayer();
    return _game && device ? device->Score : 0;
}

std::int32_t PVPGameCompletedViewModel::TotalOpponentScore() const
{
    const auto opponent = OpponentPlayer();
    return _game && opponent ? opponent->Score : 0;
}

std::int32_t PVPGameCompletedViewModel::ScratchersRewardAmount() const
{
    return _game && _endGameRewardContext ? GameExtensions::ComputeScratchersRewardAmount(_endGameRewardContext.get())
                                          : 0;
}

std::int32_t PVPGameCompletedViewModel::OpponentRewardAmount() const
{
    const auto opponent = OpponentPlayer();
    // The opponent's reward is recomputed from the score, whereas the device player's is read
    // ready-made from the context in DevicePlayerRewardAmount.
    return _game && opponent ? CoinRewardOf(_endGameRewardContext.get(), *_game, opponent->UserId) : 0;
}

bool PVPGameCompletedViewModel::OpponentWonDiamonds() const
{
    // CoinRewardOf knows only amounts, so the context's commodity key decides whether that amount
    // is diamonds.
    return _endGameRewardContext && _endGameRewardContext->CommodityKey == "DiamondDazu" && OpponentRewardAmount() > 0;
}

bool PVPGameCompletedViewModel::OpponentWonScratchers() const
{
    return DevicePlayerWonGame() && ScratchersRewardAmount() > 0;
}

bool PVPGameCompletedViewModel::PlayerDefendingChamp() const
{
    // The sign of the streak tells who is the champion: positive for the device player, negative
    // for the opponent. At 0 or without statistics neither is.
    return _pvpStatsData && _pvpStatsData->WinLossStreak > 0;
}

bool PVPGameCompletedViewModel::OpponentDefendingChamp() const
{
    return _pvpStatsData && _pvpStatsData->WinLossStreak < 0;
}

std::int32_t PVPGameCompletedViewModel::PlayerDefendingChampStreak() const
{
    // The length is given without its sign, so it also serves the opponent's streak: -3 gives 3.
    return _pvpStatsData ? std::abs(_pvpStatsData->WinLossStreak) : 0;
}

PVPGameCompletedViewModel::SpritePtr PVPGameCompletedViewModel::DefendingChampTexture() const
{
    // The three sprites are built on the first read and then shared by all screens, so repeated
    // reads return the same object and create no new textures.
    static const SpritePtr gold
        = scenes::GradientSprite({1.0f, 0.86f, 0.35f, 1}, {0.85f, 0.62f, 0.10f, 1}, "DefendingChampGold");
    static const SpritePtr silver
        = scenes::GradientSprite({0.92f, 0.93f, 0.95f, 1}, {0.62f, 0.65f, 0.70f, 1}, "DefendingChampSilver");
    static const SpritePtr bronze
        = scenes::GradientSprite({0.90f, 0.62f, 0.40f, 1}, {0.62f, 0.38f, 0.20f, 1}, "DefendingChampBronze");
    switch (DefendingChampTrophy()) {
    case ChampTrophy::Gold:
        return gold;
    case ChampTrophy::Silver:
        return silver;
    case ChampTrophy::Bronze:
        // Bronze leaves the switch for the return below, which also gives a result for a value
        // outside the listed cases.
        break;
    }
    return bronze;
}

bool PVPGameCompletedViewModel::ShowBonusDiamondsBanner() const
{
    const auto device = DevicePlayer();
    if (!_game || !device || !_endGameRewardContext)
        return false;
    // Reaching the threshold is enough here, a score equal to it included, but only a multiplier
    // above 1 makes it a bonus. Failing that, the banner still shows for a win with a winning
    // bonus: a winner with multiplier 1 and bonus 10 sees it.
    if (device->Score >= _endGameRewardContext->Threshold && _endGameRewardContext->Multiplier > 1)
        return true;
    return _game->WinningPlayerId && *_game->WinningPlayerId == device->UserId
        && _endGameRewardContext->WinningBonus > 0;
}

std::int32_t PVPGameCompletedViewModel::DevicePlayerRewardAmount() const
{
    return _game && _endGameRewardContext ? _endGameRewardContext->EndGameReward : 0;
}

bool PVPGameCompletedViewModel::DevicePlayerWonExtraRewards() const
{
    // The conditional produces a temporary, which the const reference keeps alive to the end of
    // the function. Both the adjustments and their list may be missing.
    const auto& extra = _endGameRewardContext ? _endGameRewardContext->PvPAdditionalRewards : nullptr;
    return extra && extra->Adjustments && !extra->Adjustments->empty();
}

std::int32_t PVPGameCompletedViewModel::ExtraRewardAmount() const
{
    // This check also guarantees that the context, the list and its first element exist for the
    // line below.
    if (!DevicePlayerWonExtraRewards())
        return 0;
    const auto& first = _endGameRewardContext->PvPAdditionalRewards->Adjustments->front();
    // Only the first adjustment counts towards the amount. A null entry gives 0, even though
    // DevicePlayerWonExtraRewards is true for it.
    return first ? static_cast<std::int32_t>(first->Quantity) : 0;
}

bool PVPGameCompletedViewModel::DevicePlayerWonRewards() const
{
    // Any one of the three sources is enough. The extra rewards are tested by their presence and
    // not by their amount.
    return DevicePlayerRewardAmount() > 0 || ScratchersRewardAmount() >= 1 || DevicePlayerWonExtraRewards();
}

std::int32_t PVPGameCompletedViewModel::DevicePlayerLevelInt() const
{
    // The level comes from the awards service and not from the game, so it is available without a
    // game and is 0 while the service isn't registered.
    const auto* awards = CommonServiceFactory::GetServiceIfExists<IAwardsLevel>();
    return awards ? awards->Level() : 0;
}

std::string PVPGameCompletedViewModel::DevicePlayerLevel() const
{
    return LevelText(DevicePlayerLevelInt());
}

std::int32_t PVPGameCompletedViewModel::OpponentLevelInt() const
{
    const auto opponent = OpponentPlayer();
    return _game && opponent ? opponent->Level : 0;
}

std::string PVPGameCompletedViewModel::OpponentLevel() const
{
    return LevelText(OpponentLevelInt());
}

void PVPGameCompletedViewModel::SetNumPlayerWins(std::int32_t wins)
{
    // The field is stored before the change is raised, so that a listener which reads the property
    // back gets the new value.
    _numPlayerWins = wins;
    RaisePropertyChanged("NumPlayerWins", wins);
}

void PVPGameCompletedViewModel::SetNumOpponentWins(std::int32_t wins)
{
    _numOpponentWins = wins;
    RaisePropertyChanged("NumOpponentWins", wins);
}

void PVPGameCompletedViewModel::SetPvpStats(std::shared_ptr<DazuPvPStatisticsDocument> stats)
{
    // Four properties are derived from this one field, so all four are announced after it is
    // stored. Null statistics are accepted and reset them to no champion and a streak of 0.
    _pvpStatsData = std::move(stats);
    for (const char* name :
        {"PlayerDefendingChamp", "OpponentDefendingChamp", "DefendingChampTexture", "PlayerDefendingChampStreak"})
        RaiseCurrentValue(name);
}

// --- Names and pictures

std::string PVPGameCompletedViewModel::PlayerName() const
{
    if (!_game)
        return "";
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    // The signed-in user's current name wins over the copy in the game. Once a user exists, the
    // game's copy is not consulted, even if both of the user's names are empty.
    if (users && users->User()) {
        const auto& user = *users->User();
        if (user.DisplayName && !user.DisplayName->empty())
            return *user.DisplayName;
        return user.Name.value_or("");
    }
    const auto device = DevicePlayer();
    return device ? device->DisplayName.value_or("") : "";
}

std::string PVPGameCompletedViewModel::OpponentName() const
{
    const auto opponent = OpponentPlayer();
    if (!_game || !opponent)
        return "";
    const auto name = PreferredName(*opponent);
    // The substitution may return nothing, in which case the name is shown as it is.
    return LocalizationManager::SwapSearchingText(name).value_or(name);
}

std::string PVPGameCompletedViewModel::OpponentNameWithPresence() const
{
    // The presence sprite tags come with the profile screens; until then the name stands alone.
    return OpponentName();
}

void PVPGameCompletedViewModel::SetIsRequestingRematch(bool requesting)
{
    _isRequestingRematch = requesting;
    RaisePropertyChanged("IsRequestingRematch", requesting);
}

void PVPGameCompletedViewModel::SetPlayerProfilePicture(SpritePtr picture)
{
    _playerProfilePicture = std::move(picture);
    RaiseCurrentValue("PlayerProfilePicture");
}

void PVPGameCompletedViewModel::SetOpponentProfilePicture(SpritePtr picture)
{
    _opponentProfilePicture = std::move(picture);
    RaiseCurrentValue("OpponentProfilePicture");
}

void PVPGameCompletedViewModel::RaiseCurrentValue(std::string_view propertyName)
{
    // Looks up the getter by the object's real type, so a derived screen has to be registered
    // itself. An unregistered type or unknown name still raises the change, but with an empty
    // value.
    const engine::TypeInfo* type = engine::TypeRegistry::Shared().Find(typeid(*this));
    const engine::PropertyInfo* property = type ? type->FindProperty(propertyName) : nullptr;
    RaisePropertyChanged(propertyName, property ? property->Get(*this) : engine::Value {});
}

void PVPGameCompletedViewModel::LoadImages()
{
    // The two pictures load independently, so one missing or failing picture doesn't hold up the
    // other.
    LoadPicture(DevicePlayer(), true);
    LoadPicture(OpponentPlayer(), false);
}

void PVPGameCompletedViewModel::LoadPicture(const std::shared_ptr<PlayerDto>& player, bool forDevicePlayer)
{
    // Without a player or picture address, or while the screen is inactive, nothing is requested
    // and the present picture stays.
    if (!player || !player->PictureUrlMedium || player->PictureUrlMedium->empty() || !IsActiveAndEnabled())
        return;
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures)
        return;
    textures->GetSprite(*player->PictureUrlMedium, this, false, [weak = Weak(), forDevicePlayer](SpritePtr sprite) {
        // The answer may come after the screen has closed. The lock covers a freed object, and the
        // destroyed mark one that something else still holds. A null sprite leaves the present
        // picture in place.
        auto self = weak.lock();
        if (!self || !sprite || self->IsMarkedDestroyed())
            return;
        if (forDevicePlayer)
            self->SetPlayerProfilePicture(std::move(sprite));
        else
            self->SetOpponentProfilePicture(std::move(sprite));
    });
}

// --- Rematch

void PVPGameCompletedViewModel::Rematch(bool isHighRollersV2Game, bool useSuggestedTier)
{
    if (!_game)
        return;
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    // A Player2 id of -1 takes a path of its own: no opponent is asked, IsRequestingRematch isn't
    // touched, and the screen moves out once the games manager has been told to open a game.
    if (_game->Player2 && _game->Player2->UserId == -1) {
        if (!games)
            return;
        if (games->CurrentGameBoardMode() == GamesManager::GameboardMode::legacyGameboard) {
            Log()->Error("Legacy gameboard is no longer supported");
            return;
        }
        games->TryToOpenGame(std::string());
        TransitionOut(false);
        return;
    }
    // A second press while a request runs is ignored. From the next line on, each path has to
    // clear the flag again, or the button stays blocked for this screen.
    if (_isRequestingRematch)
        return;
    SetIsRequestingRematch(true);
    if (isHighRollersV2Game) {
        auto* wagering = CommonServiceFactory::GetSeam<IPVPWageringManager>();
        if (!wagering) {
            SetIsRequestingRematch(false);
            return;
        }
        // The start context is set before the procedure begins, so that it is in place when the
        // rematch starts.
        wagering->SetStartContext(StartContext::EndOfGameWager);
        wagering->StartRematchProcedure(
            OpponentPlayer(), _game->PvPWageringTier, {}, {}, useSuggestedTier, [weak = Weak()] {
                // The only place that clears the flag once the wagering service has taken over, so
                // the flag stays set until the service runs this last callback.
                if (auto self = weak.lock())
                    self->SetIsRequestingRematch(false);
            });
        return;
    }
    RequestHeadToHeadRematch();
}

void PVPGameCompletedViewModel::RequestHeadToHeadRematch()
{
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    const auto opponent = OpponentPlayer();
    // Nothing has been sent yet, so clearing the flag is all that has to be undone.
    if (!routes || !opponent) {
        SetIsRequestingRematch(false);
        return;
    }
    // Held by the reply; released with it on every outcome, also when the screen has gone.
    auto busy = std::make_shared<IndeterminateOperationPopup>(true);
    auto request = routes->CreatePvpPalloGame(opponent->UserId, StartContext::PostGameRematch, false,
        [weak = Weak(), busy, opponentName = opponent->DisplayName.value_or("")](
            const Response<GameGetResponse>& reply) {
            // Ends the request: releases the spinner, then clears the flag if the screen still
            // exists. The reply handler must call it before each return. Capturing by reference is
            // fine because it runs only inside this handler.
            auto finish = [&] {
                busy->ReleaseReservation();
                if (auto self = weak.lock())
                    self->SetIsRequestingRematch(false);
            };
            auto self = weak.lock();
            if (reply.Error) {
                // The block is recognised by its error code and gets a message of its own; all
                // other errors share the general "Game Not Found" alert.
                if (reply.Error->ErrorCode == Errors::Games::UserHasBlockedYou()->ErrorCode) {
                    AlertEvent alert;
                    alert.Title = Text("CannotPlayBlockedTitle", "Blocked Request", "");
                    // The name replaces the "~": for Ana the text reads "Ana has blocked game
                    // requests from you." It was copied when the request was made, so the alert
                    // doesn't need the screen.
                    alert.Message = StringExtensions::LeanFormatValues(
                        Text("CannotPlayBlockedMessage", "~ has blocked game requests from you.", ""), opponentName);
                    DomainEvents::Raise(alert);
                } else {
                    AlertEvent alert;
                    alert.IsError = true;
                    alert.Title = Text("GameNotFoundErrorTitle", "Game Not Found", "");
                    alert.Message = Text("GameNotFoundErrorMessage",
                        "We could not find a game at this time. Please try again in a moment.", "");
                    DomainEvents::Raise(alert);
                }
                finish();
                return;
            }
            // Each link is checked before the id is read below; a reply without an error may still
            // lack the game or its id.
            if (!reply.Data || !reply.Data->Game || !reply.Data->Game->GameId) {
                Log()->Error("Got response with null data");
                finish();
                return;
            }
            auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
            if (!games) {
                finish();
                return;
            }
            // The creation reply supplies only the id used here; the complete game is fetched
            // before it is opened. The callback captures the weak pointer alone, so neither the
            // screen nor the spinner is held during the download.
            games->DownloadGame(*reply.Data->Game->GameId,
                [weak](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& downloaded) {
                    auto self = weak.lock();
                    // These alerts are raised as domain events, so the player sees the failure
                    // even if this screen is already closed.
                    if (error || !downloaded || !downloaded->Game) {
                        AlertEvent alert;
                        alert.IsError = true;
                        alert.Title = LocalizationManager::GetString("OpenGameErrorTitle").value_or("");
                        alert.Message = LocalizationManager::GetString("OpenGameErrorMessage").value_or("");
                        DomainEvents::Raise(alert);
                        return;
                    }
                    // Looked up again instead of capturing the earlier pointer, since the service
                    // may have been unregistered by the time the download ends.
                    auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>();
                    if (!manager)
                        return;
                    if (manager->CurrentGameBoardMode() == GamesManager::GameboardMode::legacyGameboard) {
                        Log()->Error("Legacy gameboard is no longer supported");
                        return;
                    }
                    // The screen is popped only if it still exists, and before the game opens, so
                    // that the pop can't remove what the opening puts on the stack. If the screen
                    // has gone, the game is opened all the same.
                    if (self && !self->IsMarkedDestroyed()) {
                        if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
                            stack->Pop();
                    }
                    manager->TryToOpenGame(downloaded, {}, false);
                });
            // Runs as soon as the download has been started and doesn't wait for its result, so
            // the spinner is released and the flag cleared by then.
            finish();
        });
    // The request is queued last, when its reply handler is complete. From here on, the handler is
    // responsible for releasing the spinner and the flag.
    NetworkService::QueueNetworkRequest(request);
}

void PVPGameCompletedViewModel::ShowRematchError(const ErrorPtr&)
{ }

} // namespace ruvo::ui
