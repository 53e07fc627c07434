/*
 * Builds the lobby's rematch rows from the server's list, split into online and offline, with
 * suggested users beside them. Once services, player and wagering are ready, the lists saved
 * earlier are read from local storage, and only when the three reads have answered is the fresh
 * list requested. The reply is stored, turned into rows as soon as the suggestions allow, saved
 * for the next start and announced through OnRematchListRefreshed. Separately, a matching deep
 * link opens the rematch screen through OpenRematchPallos.
 */
#include "game/manager/RematchListManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "services/core/DomainEvents.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/notifications/DeepLinkEvents.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("RematchListManager");
}

std::string PathOf(const char* fileName)
{
    return IOUtility::PersistentDataPath() + "/" + fileName;
}

// A missing entry or missing presence counts as offline, as does any status other than Green.
bool IsOnline(const PalloListItem* pallo)
{
    return pallo && pallo->Presence && pallo->Presence->Status == PresenceStatus::Green;
}

bool EqualsIgnoringCase(std::string_view x, std::string_view y)
{
    // The size check comes first because this form of std::equal reads as many characters of y as
    // x has. The casts are needed because tolower is undefined for negative char values.
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The host and path of "scheme://host/path?query#fragment"; both empty when there is no "://".
std::pair<std::string_view, std::string_view> HostAndPath(std::string_view uri)
{
    const auto scheme = uri.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    auto rest = uri.substr(scheme + 3);
    // The query and fragment are cut before the slash is looked for; otherwise the slash in
    // "host?next=/x" would be taken for the start of a path. Here the host is "host" and the path
    // empty.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) {
        return {rest, {}};
    }
    return {rest.substr(0, slash), rest.substr(slash)};
}

} // namespace

void RematchListManager::Awake()
{
    auto handler = DomainEvents::RegisterDomainEventHandler<DeepLinkRequestedEvent>(
        [this](const DeepLinkRequestedEvent& event) { HandleDeepLink(event); });
    // The closure keeps the handler, which is what unregistering asks for, so OnDestroy only has
    // to call it.
    _unregisterDeepLink = [handler] { DomainEvents::UnregisterDomainEventHandler<DeepLinkRequestedEvent>(*handler); };
}

void RematchListManager::Start()
{
    CommonServiceFactory::Register<RematchListManager>(
        std::shared_ptr<RematchListManager>(this, [](RematchListManager*) {}));
    StartCoroutine(StartRoutine());
}

void RematchListManager::OnDestroy()
{
    *_alive = false;
    if (_unregisterDeepLink) {
        // The member is emptied before the call, so the handler is unregistered at most once.
        std::exchange(_unregisterDeepLink, nullptr)();
    }
    // Another instance may have registered itself since; its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<RematchListManager>() == this) {
        CommonServiceFactory::Unregister<RematchListManager>();
    }
}

engine::Routine RematchListManager::StartRoutine()
{
    while (!GamesManager::ServicesAndPlayerReady()) {
        co_await engine::WaitForNextFrame {};
    }
    while (true) {
        // Looked up again in each frame, because the service may appear only during the wait.
        const auto* wagering = CommonServiceFactory::GetSeam<IPVPWageringManager>();
        if (wagering && wagering->IsPvpWageringReady()) {
            break;
        }
        co_await engine::WaitForNextFrame {};
    }
    ReadCachedLists();
    // Set once the reads have been started; their answers may still be outstanding.
    _isReady = true;
}

void RematchListManager::ReadCachedLists()
{
    // Must equal the number of reads below, and is set before the first of them so that an
    // immediate answer cannot reach zero early. It runs 3, 2, 1, 0, and the last answer, whichever
    // file it belongs to, sends the request.
    _cachedReadsPending = 3;
    const auto answered = [this] {
        if (--_cachedReadsPending == 0) {
            RefreshRematchGameList();
        }
    };
    const auto alive = std::weak_ptr<bool>(_alive);
    LocalStorage::GetListAsync<RematchListItemData>(
        PathOf(OnlinePallosFileName), [this, alive, answered](std::optional<Rows> rows) {
            if (alive.expired()) {
                return;
            }
            // A missing or empty file leaves the list as it is, but still counts as an answer, so
            // a first start without saved lists goes on to the server as well.
            if (rows && !rows->empty()) {
                _onlinePallos = std::move(*rows);
            }
            _onlineNonFamilyMemberPallos = WithoutFamilyMembers(_onlinePallos);
            answered();
        });
    LocalStorage::GetListAsync<PalloListItem>(
        PathOf(SuggestedPallosFileName), [this, alive, answered](std::optional<Pallos> pallos) {
            if (alive.expired()) {
                return;
            }
            if (pallos && !pallos->empty()) {
                _suggestedPallos = std::move(*pallos);
            }
            answered();
        });
    LocalStorage::GetListAsync<RematchListItemData>(
        PathOf(OfflinePallosFileName), [this, alive, answered](std::optional<Rows> rows) {
            if (alive.expired()) {
                return;
            }
            if (rows && !rows->empty()) {
                _offlinePallos = std::move(*rows);
            }
            _offlineNonFamilyMemberPallos = WithoutFamilyMembers(_offlinePallos);
            answered();
        });
}

void RematchListManager::RefreshRematchGameList()
{
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    if (!routes) {
        return;
    }
    auto request = routes->GetRematchGameList(
        [this, alive = std::weak_ptr<bool>(_alive)](const Response<PalloRematchsSummaryListResponse>& reply) {
            if (!alive.expired()) {
                HandleRematchList(reply);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

void RematchListManager::HandleRematchList(const Response<PalloRematchsSummaryListResponse>& reply)
{
    if (reply.Error) {
        Log()->Warn("Error in response for GetRematchGameList");
        return;
    }
    if (!reply.Data) {
        return;
    }
    // Cleared only after a usable reply: on an error or without data the lists shown so far stay.
    _palloRematchList.clear();
    for (const auto& summary : reply.Data->Pallos.value_or(std::vector<std::shared_ptr<PalloRematchSummary>> {})) {
        if (summary) {
            _palloRematchList.push_back(summary);
        }
    }
    // The build may wait several frames, so saving and announcing are left to its completion; done
    // here they would see the old rows.
    StartCoroutine(BuildLobbyLists([this] {
        SaveLists();
        if (OnRematchListRefreshed) {
            OnRematchListRefreshed();
        }
    }));
}

engine::Routine RematchListManager::BuildLobbyLists(std::function<void()> completion)
{
    // Waits for the suggestions only where a suggestions service exists: without one the lists have none.
    while (true) {
        const auto* suggestions = CommonServiceFactory::GetServiceIfExists<ISuggestedUsers>();
        if (!suggestions || suggestions->HasReceivedSuggestedUsers()) {
            break;
        }
        co_await engine::WaitForNextFrame {};
    }
    _onlinePallos.clear();
    _offlinePallos.clear();
    // Read after the wait, so a reply that arrived in the meantime is the one that gets built.
    for (const auto& summary : _palloRematchList) {
        (IsOnline(summary->Pallo.get()) ? _onlinePallos : _offlinePallos).push_back(RowOf(*summary));
    }
    _onlineNonFamilyMemberPallos = WithoutFamilyMembers(_onlinePallos);
    // Needs the online lists finished, because the number of suggestions depends on how many
    // online rows are shown.
    BuildSuggestions();
    // Most recent first; rows without a time (no plain game) keep their order after the others.
    std::stable_sort(_offlinePallos.begin(), _offlinePallos.end(), [](const auto& x, const auto& y) {
        const bool xHas = x.GameSummary && x.GameSummary->LastPlayedAt;
        const bool yHas = y.GameSummary && y.GameSummary->LastPlayedAt;
        if (xHas != yHas) {
            return xHas;
        }
        // Either both rows have a time here or neither has. Checking xHas guards the dereference
        // and makes two rows without a time equal, which keeps their order.
        return xHas && *x.GameSummary->LastPlayedAt > *y.GameSummary->LastPlayedAt;
    });
    // Filtered after the sort, so the copy takes over the sorted order.
    _offlineNonFamilyMemberPallos = WithoutFamilyMembers(_offlinePallos);
    completion();
}

RematchListItemData RematchListManager::RowOf(const PalloRematchSummary& summary) const
{
    RematchListItemData row;
    row.Pallo = summary.Pallo;
    for (const auto& game : summary.Games.value_or(std::vector<std::shared_ptr<GameRematchSummary>> {})) {
        // The first game without a tier key wins. A summary holding only games with keys gives a
        // row without GameSummary, which the offline sort puts after the rows with a time.
        if (game && (!game->TierKey || game->TierKey->empty())) {
            row.GameSummary = game;
            break;
        }
    }
    return row;
}

void RematchListManager::BuildSuggestions()
{
    const auto* service = CommonServiceFactory::GetSeam<ISuggestedUsers>();
    auto suggestions = service ? service->SuggestedUsersAsPallos() : std::vector<std::shared_ptr<PalloListItem>> {};
    if (suggestions.empty()) {
        _suggestedPallos.clear();
        Log()->Warn("Could not get suggested users for rematch screen.");
        return;
    }
    // Works on a copy, so that the ids from the rematch list added below do not stay in
    // _playedUsers.
    std::set<std::int32_t> known = _playedUsers;
    for (const auto& summary : _palloRematchList) {
        if (summary->Pallo) {
            known.insert(summary->Pallo->Id);
        }
    }
    Pallos kept;
    for (const auto& suggestion : suggestions) {
        if (suggestion && !known.contains(suggestion->Id)) {
            kept.push_back(*suggestion);
        }
    }
    const std::size_t shownOnline = OnlinePallos().size();
    const std::size_t amount
        = shownOnline < SuggestedPallosThreshold ? SuggestedPallosLargeAmount : SuggestedPallosSmallAmount;
    if (kept.size() > amount) {
        kept.resize(amount);
    }
    _suggestedPallos = std::move(kept);
}

RematchListManager::Rows RematchListManager::WithoutFamilyMembers(const Rows& rows) const
{
    const auto* family = CommonServiceFactory::GetSeam<IFamilyMembership>();
    // Without family details the result is empty, not the full list, so an empty result does not
    // mean that every row was a family member.
    if (!family || !family->HasFamilyDetails() || rows.empty()) {
        return {};
    }
    Rows kept;
    for (const auto& row : rows) {
        // A row without a Pallo cannot be matched against the family and is kept.
        if (!row.Pallo || !family->IsUserInFamily(row.Pallo->Id)) {
            kept.push_back(row);
        }
    }
    return kept;
}

void RematchListManager::SaveLists() const
{
    // Only the unfiltered lists are stored; ReadCachedLists derives the ones without family
    // members again, since the family may have changed.
    LocalStorage::SaveListAsync(PathOf(OnlinePallosFileName), _onlinePallos, nullptr);
    LocalStorage::SaveListAsync(PathOf(SuggestedPallosFileName), _suggestedPallos, nullptr);
    LocalStorage::SaveListAsync(PathOf(OfflinePallosFileName), _offlinePallos, nullptr);
}

void RematchListManager::AddPlayerToPlayedUserList(std::int32_t playerId)
{
    // Takes effect the next time suggestions are built; adding the same id twice changes nothing.
    _playedUsers.insert(playerId);
}

void RematchListManager::OpenRematchPallos(std::function<void()> beforePush, bool cleanStack)
{
    auto* screens = CommonServiceFactory::GetSeam<IGamesManagerScreens>();
    if (!screens) {
        Log()->Warn("No screens to show the rematch list on");
        return;
    }
    // The callback owns beforePush and cleanStack, so it still works if the screen finishes
    // loading after this method has returned.
    screens->LoadRematchListScreen([beforePush = std::move(beforePush), cleanStack](
                                       IRematchListScreen& screen) { screen.Show(beforePush, cleanStack); });
}

void RematchListManager::HandleDeepLink(const DeepLinkRequestedEvent& event)
{
    // Both parts are views into the event's URI and must not be kept beyond this call.
    const auto [host, path] = HostAndPath(event.Uri);
    if (!EqualsIgnoringCase(host, DeepLinkHost) || !EqualsIgnoringCase(path, DeepLinkPath)) {
        return;
    }
    if (auto* screens = CommonServiceFactory::GetSeam<IGamesManagerScreens>()) {
        // The open views are removed before the rematch screen is requested, so that the removal
        // cannot take the new screen with it.
        screens->RemoveAllUnspecifiedViews();
    }
    OpenRematchPallos(nullptr, true);
}

} // namespace ruvo
