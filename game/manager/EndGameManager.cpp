/*
 * Takes a finished game through its reward cards, the crediting of its rewards and a possible
 * rematch. HandleGameOver comes first, since it drops the rewards of the game before;
 * HandlePvpRewards then stores the new ones and builds the cards, and ApplyRewards uses the stored
 * game and rewards. Applying waits for both local files. The callbacks of file reads, claims and
 * requests hold a weak pointer to _alive and do nothing once the manager object is gone.
 */
#include "game/manager/EndGameManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/games/GameExtensions.h"
#include "core/games/StartContext.h"
#include "core/wire/WireEnum.h"
#include "game/gameboard/GameboardCollaborators.h"
#include "game/manager/EndOfGameRewardFactory.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/economy/InventoryService.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("EndGameManager");
}

std::string PathOfAppliedGames()
{
    return IOUtility::PersistentDataPath() + "/" + EndGameManager::GrantedRewardsFileName;
}

std::string PathOfOwedClaims()
{
    return IOUtility::PersistentDataPath() + "/" + EndGameManager::OwedClaimsFileName;
}

// Appends the id unless it is there; the oldest go first beyond the bound.
void Remember(std::vector<std::string>& ids, const std::string& id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
    // With the bound of 500, a 501st id pushes out the one at the front. An id that is already
    // present keeps its old place and does not become newer.
    while (ids.size() > EndGameManager::MaxRememberedGames) {
        ids.erase(ids.begin());
    }
}

} // namespace

void EndGameManager::Awake()
{
    // The empty deleter leaves the component's lifetime to the engine; the locator's pointer must
    // not delete it.
    CommonServiceFactory::Register<EndGameManager>(std::shared_ptr<EndGameManager>(this, [](EndGameManager*) {}));
    ReadAppliedGames();
}

void EndGameManager::Start()
{
    StartCoroutine(StartRoutine());
    StartCoroutine(ClaimOwedWhenReady());
}

void EndGameManager::OnDestroy()
{
    *_alive = false;
    // Unregisters only itself, so the entry of another manager registered since then survives.
    if (CommonServiceFactory::GetServiceIfExists<EndGameManager>() == this) {
        CommonServiceFactory::Unregister<EndGameManager>();
    }
}

engine::Routine EndGameManager::StartRoutine()
{
    // Game types not listed here count as inactive, and until this routine runs that holds for
    // every type.
    NewEogoFeatureActivation = {{GameType::PvP, true}};
    // The two services may be registered later than this component, so they are looked up again
    // once per frame until both are found.
    while (!_rewardFactory || !_eventManager) {
        if (!_rewardFactory) {
            _rewardFactory = CommonServiceFactory::GetServiceIfExists<EndOfGameRewardFactory>();
        }
        if (!_eventManager) {
            _eventManager = CommonServiceFactory::GetServiceIfExists<IEventManager>();
        }
        if (_rewardFactory && _eventManager) {
            break;
        }
        co_await engine::WaitForNextFrame {};
    }
}

void EndGameManager::ReadAppliedGames()
{
    LocalStorage::GetListAsync<std::string>(
        PathOfAppliedGames(), [this, alive = std::weak_ptr<bool>(_alive)](std::optional<std::vector<std::string>> ids) {
            if (alive.expired()) {
                return;
            }
            // A missing or damaged file means nothing applied on this device yet; the ids applied while it
            // was being read stay and come last (newest).
            std::vector<std::string> order = ids.value_or(std::vector<std::string> {});
            for (const auto& id : _appliedOrder) {
                if (std::find(order.begin(), order.end(), id) == order.end()) {
                    order.push_back(id);
                }
            }
            _appliedOrder = std::move(order);
            // The set is rebuilt from the merged list so that both hold the same ids; the set
            // answers lookups and the list knows which id is oldest.
            _appliedGameIds = {_appliedOrder.begin(), _appliedOrder.end()};
            // The two reads may end in either order: the first takes the counter from 2 to 1 and
            // leaves the flag false, the second takes it to 0 and sets it. A failed read counts
            // too, so applying is not held up by a missing file.
            _appliedGamesLoaded = --_filesToRead == 0;
        });
    LocalStorage::GetListAsync<std::string>(
        PathOfOwedClaims(), [this, alive = std::weak_ptr<bool>(_alive)](std::optional<std::vector<std::string>> ids) {
            if (alive.expired()) {
                return;
            }
            // A missing or damaged file owes nothing; claims owed meanwhile cannot exist, since applying waits
            // for both files.
            _owedClaims = ids.value_or(std::vector<std::string> {});
            _appliedGamesLoaded = --_filesToRead == 0;
        });
}

bool EndGameManager::OwesClaim(const std::string& gameId) const
{
    return std::find(_owedClaims.begin(), _owedClaims.end(), gameId) != _owedClaims.end();
}

engine::Routine EndGameManager::ClaimOwedWhenReady()
{
    // Claims that failed before the last exit are tried again once the files are read and the inbox exists.
    while (!_appliedGamesLoaded || !CommonServiceFactory::GetServiceIfExists<IRewardInbox>()) {
        co_await engine::WaitForNextFrame {};
    }
    // Loops over a copy, because a claim confirmed during the call would erase its id from
    // _owedClaims in the middle of the loop.
    const auto owed = _owedClaims;
    for (const auto& gameId : owed) {
        Claim(gameId);
    }
}

void EndGameManager::Claim(const std::string& gameId)
{
    auto* inbox = CommonServiceFactory::GetServiceIfExists<IRewardInbox>();
    // The inbox is tested first, so without one the id is not marked as in flight. The insert
    // fails when a claim for this game is already on its way, which keeps two from running at
    // once.
    if (!inbox || !_claimsInFlight.insert(gameId).second) {
        return; // still owed: the next start or the next apply of this game tries again
    }
    inbox->ClaimRewardsForGameId(gameId, [this, alive = std::weak_ptr<bool>(_alive), gameId](bool claimed) {
        if (alive.expired()) {
            return;
        }
        // Released on success and failure alike; otherwise a failed claim could not be tried again
        // before a restart.
        _claimsInFlight.erase(gameId);
        if (claimed) {
            ForgetClaim(gameId);
        } else {
            // The id stays in the owed list and its file, which is what makes the later attempt
            // possible.
            Log()->Warn("The reward claim of game " + gameId + " failed; it is tried again later");
        }
    });
}

void EndGameManager::ForgetClaim(const std::string& gameId)
{
    const auto found = std::find(_owedClaims.begin(), _owedClaims.end(), gameId);
    // The id may be gone already, pushed out by the bound; the file then needs no new write.
    if (found == _owedClaims.end()) {
        return;
    }
    _owedClaims.erase(found);
    LocalStorage::SaveListAsync(PathOfOwedClaims(), _owedClaims, nullptr);
}

bool EndGameManager::IsLocalGame() const
{
    return FinishedGame && FinishedGame->Player2 && FinishedGame->Player2->UserId == -1;
}

bool EndGameManager::IsGameUnclaimed() const
{
    if (!FinishedGame || !_eventManager) {
        return true;
    }
    return _eventManager->IsUnclaimedGame(FinishedGame->GameId.value_or(""));
}

void EndGameManager::HandleGameOver(std::shared_ptr<GameDto> game)
{
    FinishedGame = std::move(game);
    const auto userId = ILoggedInUser::Current();
    DevicePlayer = FinishedGame ? GameExtensions::GetDevicePlayer(FinishedGame.get(), userId) : nullptr;
    OpponentPlayer = FinishedGame ? GameExtensions::GetOpponentPlayer(FinishedGame.get(), userId) : nullptr;
    // Otherwise ApplyRewards could credit the previous game's rewards under the new game's id.
    _finishedRewards = nullptr;
}

void EndGameManager::HandlePvpRewards(std::shared_ptr<EndGameRewardsDto> rewards)
{
    // Cleared before any early return, so the cards of an earlier game never remain.
    RewardCardsData.clear();
    SummaryCardData.reset();
    // Stored even when no cards are built below, because crediting the rewards does not depend on
    // showing them.
    _finishedRewards = rewards;
    // A game already claimed loses its cards only in multi-card mode; with a single card the
    // earnings are still shown.
    if ((!IsGameUnclaimed() && IsMultiCardDisplay) || !rewards) {
        return;
    }
    // StartRoutine may not have found the factory yet, so it is looked up once more here.
    if (!_rewardFactory) {
        _rewardFactory = CommonServiceFactory::GetServiceIfExists<EndOfGameRewardFactory>();
    }
    if (!_rewardFactory) {
        return;
    }
    const auto add = [this, &rewards](RewardSource source) {
        // The factory may return no card for a source; that source is then left out.
        if (auto card = _rewardFactory->CreateRewardCardData(source, *rewards)) {
            RewardCardsData.push_back(std::move(*card));
        }
    };
    if (rewards->PvPRewards) {
        add(RewardSource::PvpEarnings);
    }
    // Single-card mode ends here, with at most the earnings card and no summary.
    if (!IsMultiCardDisplay) {
        return;
    }
    if (rewards->RivalryRewards) {
        add(RewardSource::Rivalries);
    }
    if (rewards->MazeCurrencyRewards) {
        add(RewardSource::MazeCurrency);
    }
    if (rewards->GiftingGameRewards) {
        add(RewardSource::GiftingGame);
    }
    if (rewards->Summary) {
        // Kept apart from RewardCardsData, so code that walks the cards does not meet the summary
        // among them.
        SummaryCardData = _rewardFactory->CreateRewardCardData(RewardSource::Summary, *rewards);
    }
}

void EndGameManager::ApplyRewards()
{
    if (_appliedGamesLoaded) {
        Apply();
        return;
    }
    // Until the file of applied games is read it cannot tell whether this game was paid already.
    if (!_applyPending) {
        // Several calls before the files are read share one waiting routine and so lead to one
        // Apply.
        _applyPending = true;
        StartCoroutine(ApplyWhenLoaded());
    }
}

engine::Routine EndGameManager::ApplyWhenLoaded()
{
    while (!_appliedGamesLoaded) {
        co_await engine::WaitForNextFrame {};
    }
    _applyPending = false;
    Apply();
}

void EndGameManager::Apply()
{
    if (auto* scratchers = CommonServiceFactory::GetServiceIfExists<IScratchersManager>()) {
        scratchers->UpdateScratchers();
    }
    const std::string gameId = FinishedGame ? FinishedGame->GameId.value_or("") : "";
    // A game without an id cannot be recorded, so it is neither credited nor claimed; only the
    // refreshes before and after this block run for it.
    if (!gameId.empty() && !_appliedGameIds.contains(gameId)) {
        // Recorded (and its file write queued) before the inventory changes, so that a second end of the
        // same game never pays again, whatever happens after this point. The claim is owed from the same
        // moment, until the inbox confirms it.
        _appliedGameIds.insert(gameId);
        _appliedOrder.push_back(gameId);
        // The set and the list are trimmed together. An id that drops out here no longer counts as
        // applied.
        while (_appliedOrder.size() > MaxRememberedGames) {
            _appliedGameIds.erase(_appliedOrder.front());
            _appliedOrder.erase(_appliedOrder.begin());
        }
        LocalStorage::SaveListAsync(PathOfAppliedGames(), _appliedOrder, nullptr);
        Remember(_owedClaims, gameId);
        LocalStorage::SaveListAsync(PathOfOwedClaims(), _owedClaims, nullptr);
        // A game without stored rewards is still recorded and claimed, since its inbox entry does
        // not depend on them.
        if (_finishedRewards) {
            GrantDirectRewards(*_finishedRewards);
        }
        // Comes after the owed id is stored, so a claim that fails, or finds no inbox, is still
        // known to be owed.
        Claim(gameId);
    } else if (!gameId.empty()) {
        Log()->Info("The rewards of game " + gameId + " were applied already");
        // A repeated end credits nothing, but it is a chance to retry a claim that was not
        // confirmed.
        if (OwesClaim(gameId)) {
            Claim(gameId);
        }
    }
    // Runs on every path, also for a repeated end or a game without an id.
    if (auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>()) {
        games->RefreshGames(nullptr, true);
    }
}

void EndGameManager::GrantDirectRewards(const EndGameRewardsDto& rewards) const
{
    auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    if (!inventory) {
        return;
    }
    // Per commodity, in the order first met; the parts that went to the reward inbox come with the claim,
    // and the summary repeats the others.
    std::vector<std::pair<std::string, std::int64_t>> totals;
    for (const auto& part : rewards.AllRewards()) {
        if (!part || !part->Rewards || (part->RewardInboxId && !part->RewardInboxId->empty())) {
            continue;
        }
        for (const auto& item : *part->Rewards) {
            if (!item.CommodityKey || item.CommodityKey->empty()) {
                continue;
            }
            // A linear search over a vector keeps the commodities in the order first met.
            // Quantities of 5 and 7 for one key in two parts become a single adjustment of 12.
            auto found = std::find_if(
                totals.begin(), totals.end(), [&item](const auto& total) { return total.first == *item.CommodityKey; });
            if (found == totals.end()) {
                totals.emplace_back(*item.CommodityKey, item.Quantity);
            } else {
                found->second += item.Quantity;
            }
        }
    }
    for (const auto& [key, total] : totals) {
        // Tested on the sum, not on each item: 5 and -8 give -3, and the commodity is skipped.
        if (total <= 0) {
            continue; // a grant never takes anything away
        }
        // The inventory takes 32 bits, so the sum is capped before the cast. Two parts of
        // 2,000,000,000 add up to 4,000,000,000 and are credited as 2,147,483,647 instead of
        // wrapping to a negative number.
        const auto quantity
            = static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
        // A failure concerns one commodity only; it is logged and the rest are still credited.
        if (auto error = inventory->AdjustInventoryLocally(key, quantity)) {
            Log()->Warn("Could not add the end-of-game reward " + key + ": " + error->ToString());
        }
    }
}

void EndGameManager::PvpRematch()
{
    // Ignores further taps while a request is under way, so that one rematch does not create two
    // games.
    if (_isRequestingRematch) {
        return;
    }
    if (!OpponentPlayer) {
        Log()->Warn("No opponent to rematch");
        return;
    }
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    if (!routes) {
        return;
    }
    // Set only after the checks above, as an early return brings no reply that would clear it.
    _isRequestingRematch = true;
    auto request = routes->CreatePvpPalloGame(OpponentPlayer->UserId, StartContext::PostGameRematch, false,
        [this, alive = std::weak_ptr<bool>(_alive)](const Response<GameGetResponse>& reply) {
            if (!alive.expired()) {
                HandleRematchReply(reply.Error, reply.Data);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

void EndGameManager::HandleRematchReply(const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& data)
{
    // Cleared before the outcome is looked at, so each path below leaves the rematch available
    // again.
    _isRequestingRematch = false;
    if (!error && data) {
        auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
        // Without an id there is nothing to download, so a successful reply that lacks one ends in
        // the same alert as a failed download.
        if (!data->Game || !data->Game->GameId || !games) {
            ShowError("OpenGameErrorTitle", "OpenGameErrorTitle", "OpenGameErrorMessage", "OpenGameErrorMessage");
            return;
        }
        // The game is fetched again by its id, and OpenGame receives that download, not the reply
        // that created it.
        games->DownloadGame(*data->Game->GameId,
            [this, alive = std::weak_ptr<bool>(_alive)](
                const ErrorPtr& downloadError, const std::shared_ptr<GameGetResponse>& downloaded) {
                if (alive.expired()) {
                    return;
                }
                if (downloadError || !downloaded || !downloaded->Game) {
                    ShowError(
                        "OpenGameErrorTitle", "OpenGameErrorTitle", "OpenGameErrorMessage", "OpenGameErrorMessage");
                    return;
                }
                // Looked up again, since the download ends later and the pointer found before it
                // may no longer be valid.
                auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>();
                if (manager && manager->CurrentGameBoardMode() == GamesManager::GameboardMode::legacyGameboard) {
                    Log()->Error("Legacy gameboard is no longer supported");
                } else if (OpenGame) {
                    OpenGame(downloaded);
                }
            });
        return;
    }
    // Compared by code, because the received error is a different object from the one the
    // catalogue returns.
    if (error && error->ErrorCode == Errors::Games::UserHasBlockedYou()->ErrorCode) {
        std::string message
            = EndOfGameRewardFactory::Text("CannotPlayBlockedMessage", "~ has blocked game requests from you.");
        const std::string name = OpponentPlayer ? OpponentPlayer->DisplayName.value_or("") : "";
        // The first ~ stands for the opponent's display name: "~ has blocked" becomes "Player7 has
        // blocked". A text without the mark stays unchanged, and a missing name leaves the slot
        // empty.
        if (const auto slot = message.find('~'); slot != std::string::npos) {
            message.replace(slot, 1, name);
        }
        // The empty message key tells ShowError to use the text as it is; looking it up again
        // would lose the inserted name.
        ShowError("CannotPlayBlockedTitle", "Blocked Request", "", message);
        return;
    }
    // Covers every other error, and also a reply with neither an error nor data.
    ShowError("GameNotFoundErrorTitle", "Game Not Found", "GameNotFoundErrorMessage",
        "We could not find a game at this time. Please try again in a moment.");
}

void EndGameManager::ShowError(const std::string& titleKey, const std::string& title, const std::string& messageKey,
    const std::string& message) const
{
    const std::string titleText = EndOfGameRewardFactory::Text(titleKey, title);
    const std::string messageText = messageKey.empty() ? message : EndOfGameRewardFactory::Text(messageKey, message);
    // Without a presenter the text goes to the log, so the error still leaves a trace.
    if (auto* presenter = CommonServiceFactory::GetServiceIfExists<IGameboardPresenter>()) {
        presenter->ShowAlert(titleText, messageText);
    } else {
        Log()->Warn(titleText + ": " + messageText);
    }
}

void EndGameManager::OpenScratchersOverlay()
{
    if (auto* scratchers = CommonServiceFactory::GetServiceIfExists<IScratchersManager>()) {
        scratchers->PresentScratcherOrStore(false, std::nullopt, true);
    }
}

bool EndGameManager::IsNewEogoActive(GameType gameType)
{
    const auto* manager = CommonServiceFactory::GetServiceIfExists<EndGameManager>();
    if (!manager) {
        return false;
    }
    // Uses find because operator[] would insert a missing type and cannot be called on a const
    // manager.
    const auto found = manager->NewEogoFeatureActivation.find(gameType);
    return found != manager->NewEogoFeatureActivation.end() && found->second;
}

std::vector<std::string> EndGameManager::ToggleEogoAutoComplete()
{
    std::vector<std::string> names;
    // The names come from the wire table of the enum, so a type without an entry there is not
    // offered here.
    for (const auto& entry : wire::EnumTraitsOf<GameType>.Values) {
        names.emplace_back(entry.Name);
    }
    return names;
}

} // namespace ruvo
