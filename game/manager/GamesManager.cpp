/*
 * Keeps games in maps by game id and in list files: summaries, local games, rolls, turn records
 * and nudge statuses. Start waits frame by frame until services and player are ready; ReloadData
 * then begins the file reads, and the domain event handlers go in after that. Work on local games,
 * rolls and turn records passes through WhenLoaded, which runs it at once or holds it until the
 * matching flag is up, so older file contents cannot overwrite a newer change. Local games also
 * feed the summaries, so both kinds of game stand in one list.
 */
#include "game/manager/GamesManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/manager/GamesManagerEvents.h"
#include "game/manager/LocalGameDataExtensions.h"
#include "game/model/Game.h"
#include "game/model/TurnData.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserEvents.h"
#include "services/core/DomainEvents.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"

#include <algorithm>
#include <utility>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("GamesManager");
}

// The list comes out in the order of the keys as text, so "-1" is followed by "-10" and not by
// "-2".
template<class T> std::vector<T> Values(const std::map<std::string, T>& map)
{
    std::vector<T> values;
    values.reserve(map.size());
    for (const auto& [id, value] : map) {
        values.push_back(value);
    }
    return values;
}

bool DefaultIsReadyToPlay()
{
    const auto* authentication = AuthenticationManager::Instance();
    return authentication && authentication->IsReadyToPlay();
}

} // namespace

GamesManager::GamesManager() = default;

GamesManager::~GamesManager()
{
    *_alive = false;
}

void GamesManager::Awake()
{
    // The empty deleters leave ownership outside the locator: it holds a plain pointer in the
    // guise of a shared one, and that is why OnDestroy has to take both entries out again.
    CommonServiceFactory::Register<GamesManager>(std::shared_ptr<GamesManager>(this, [](GamesManager*) {}));
    CommonServiceFactory::Register<IGameboardGamesManager>(
        std::shared_ptr<IGameboardGamesManager>(this, [](IGameboardGamesManager*) {}));
}

void GamesManager::Start()
{
    StartCoroutine(StartRoutine());
}

void GamesManager::OnDestroy()
{
    *_alive = false;
    for (const auto& unregister : _unregisterHandlers) {
        unregister();
    }
    _unregisterHandlers.clear();
    // The locator keeps what it was given; a destroyed manager must not stay reachable through it.
    if (CommonServiceFactory::GetServiceIfExists<GamesManager>() == this) {
        CommonServiceFactory::Unregister<GamesManager>();
    }
    // Each entry is compared with this first. If another manager has registered itself meanwhile,
    // its entry must outlast the destruction of this one.
    if (CommonServiceFactory::GetServiceIfExists<IGameboardGamesManager>() == this) {
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
    }
}

void GamesManager::OnApplicationPause(bool paused)
{
    // A return to the foreground before StartRoutine is through is ignored, since ReadSummaries
    // asks for an update itself once the file has been read.
    if (!paused && _isStarted) {
        UpdateGameSummaries(nullptr, true);
    }
}

GamesManager::GameboardMode GamesManager::CurrentGameBoardMode() const
{
    // No tablet of the legacy family runs this client.
    return GameboardMode::newGameboard;
}

bool GamesManager::ServicesAndPlayerReady()
{
    const bool services = AreServicesInitialized ? AreServicesInitialized() : OrvantaServices::IsInitialized;
    return services && (IsReadyToPlay ? IsReadyToPlay() : DefaultIsReadyToPlay());
}

engine::Routine GamesManager::StartRoutine()
{
    RegisterEntryHandlers();
    while (!ServicesAndPlayerReady()) {
        co_await engine::WaitForNextFrame {};
    }
    ReloadData();

    // ReadSummaries lowers _summariesLoaded, so a login that arrives while a reload is under way
    // does not start a second one.
    auto loggedIn = DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>([this](const UserLoggedInEvent&) {
        if (_summariesLoaded) {
            Log()->Info("Reloading games due to login...");
            ReloadData();
        }
    });
    auto updateGames = DomainEvents::RegisterDomainEventHandler<UpdateGamesEvent>(
        [this](const UpdateGamesEvent& event) { UpdateGameSummaries(event.callBack, false); });
    auto trackRoll = DomainEvents::RegisterDomainEventHandler<TrackDevicePlayerRollEvent>(
        [this](const TrackDevicePlayerRollEvent& roll) { HandleTrackDevicePlayerRoll(roll); });
    // The manager lives as long as the process; the handlers go only with it (tests destroy it).
    _unregisterHandlers.push_back([loggedIn, updateGames, trackRoll] {
        DomainEvents::UnregisterDomainEventHandler<UserLoggedInEvent>(*loggedIn);
        DomainEvents::UnregisterDomainEventHandler<UpdateGamesEvent>(*updateGames);
        DomainEvents::UnregisterDomainEventHandler<TrackDevicePlayerRollEvent>(*trackRoll);
    });
    _isStarted = true;
    // A routine of its own, so a wagering manager that appears late, or not at all, does not hold
    // up the start.
    StartCoroutine(RefreshWhenWageringManagerExists());
}

engine::Routine GamesManager::RefreshWhenWageringManagerExists()
{
    while (!CommonServiceFactory::ServiceExists<IPVPWageringManager>()) {
        co_await engine::WaitForNextFrame {};
    }
    RefreshGames(nullptr, true);
}

// One receiver at most gets a roll. An event game without a modes service still falls through to
// the second test, which looks at GameType instead of EventType; a roll that meets neither
// condition is dropped.
void GamesManager::HandleTrackDevicePlayerRoll(const TrackDevicePlayerRollEvent& roll)
{
    const bool eventGame
        = roll.EventType == GameEventType::TournamentsX || roll.EventType == GameEventType::VictoryRush;
    if (auto* modes = CommonServiceFactory::GetServiceIfExists<IGameModesRollTracking>(); eventGame && modes) {
        modes->EventGameTrackIndices(roll);
    } else if (auto* feast = CommonServiceFactory::GetServiceIfExists<IFeastRollTracking>();
               roll.GameType == GameType::FamilyFeast && feast) {
        feast->TrackIndices(roll);
    }
}

// ---- files

std::string GamesManager::PathOf(const char* fileName)
{
    return IOUtility::PersistentDataPath() + "/" + fileName;
}

// With the flag up, op runs before this returns, so a caller's callback may come back
// synchronously; otherwise it comes in a later frame. Callers have to cope with both.
void GamesManager::WhenLoaded(Flag loaded, std::function<void()> op)
{
    if (this->*loaded) {
        op();
        return;
    }
    StartCoroutine(RunWhenLoaded(loaded, std::move(op)));
}

// Both parameters are taken by value: the routine outlives the call that started it, and a
// reference to the caller's function would dangle after the first wait.
engine::Routine GamesManager::RunWhenLoaded(Flag loaded, std::function<void()> op)
{
    while (!(this->*loaded)) {
        co_await engine::WaitForNextFrame {};
    }
    op();
}

void GamesManager::ReloadData()
{
    ReadSummaries();
    ReadLocalGames();
    ReadGameRolls();
    ReadGameTurnDtos();
    ReadNudgeStatuses();
}

// The order is apply, flag, then: work held back by WhenLoaded must find the file's records in the
// map when the flag goes up. A null flag means that nobody waits for this file through WhenLoaded.
template<class E>
void GamesManager::ReadList(
    const char* fileName, Flag loaded, std::function<void(std::vector<E>&)> apply, std::function<void()> then)
{
    if (loaded) {
        this->*loaded = false;
    }
    LocalStorage::GetListAsync<E>(PathOf(fileName),
        [this, alive = std::weak_ptr<bool>(_alive), loaded, apply = std::move(apply), then = std::move(then)](
            std::optional<std::vector<E>> list) {
            // The reader may answer after the manager is gone. Until this test has passed, neither
            // this nor anything reached through it may be touched.
            if (alive.expired()) {
                return;
            }
            if (list) {
                apply(*list);
            }
            // A missing or damaged file leaves the cache as it is, and nothing waits for it forever.
            if (loaded) {
                this->*loaded = true;
            }
            if (then) {
                then();
            }
        });
}

namespace {

// Puts every record that has a key under it; a later record replaces an earlier one.
template<class Map, class List, class Key> void PutAll(Map& map, List& list, Key key)
{
    for (auto& record : list) {
        if (record && record.get()->*key) {
            // std::move is only a cast here; the record is emptied by the assignment itself, after
            // its key has been read. The list is left with null pointers for the records taken
            // over.
            map[*(record.get()->*key)] = std::move(record);
        }
    }
}

} // namespace

void GamesManager::ReadSummaries()
{
    // Cleared before the read, unlike the rolls and turns below, so the list is empty until the
    // file has answered. ReadList gets no flag here and does not raise _summariesLoaded again.
    _summariesLoaded = false;
    _gameSummariesById.clear();
    ReadList<Summary>(
        GameSummariesFileName, nullptr,
        [this](std::vector<Summary>& list) { PutAll(_gameSummariesById, list, &GameInfoDto::GameId); },
        [this] {
            // Also after a missing or damaged file: the synchronisation then asks the server for everything.
            RefreshGames(nullptr, true);
            UpdateGameSummaries(nullptr, true);
            _hasLoadedCachedSumamries = true;
        });
}

void GamesManager::ReadLocalGames()
{
    ReadList<std::shared_ptr<LocalGameData>>(LocalGamesFileName, &GamesManager::_localGamesLoaded,
        [this](std::vector<std::shared_ptr<LocalGameData>>& list) {
            // Not emptied first: a local game held in memory and missing from the file stays.
            PutAll(_localGamesById, list, &LocalGameData::gameIdString);
            UpdateLocalGameCells();
        });
}

void GamesManager::ReadGameRolls()
{
    ReadList<std::shared_ptr<GameRollData>>(
        GameRollsFileName, &GamesManager::_gameRollsLoaded, [this](std::vector<std::shared_ptr<GameRollData>>& list) {
            _gameRollsById.clear();
            PutAll(_gameRollsById, list, &GameRollData::gameId);
        });
}

void GamesManager::ReadGameTurnDtos()
{
    ReadList<std::shared_ptr<GameTurnDto>>(GameTurnDtosFileName, &GamesManager::_gameTurnDtosLoaded,
        [this](std::vector<std::shared_ptr<GameTurnDto>>& list) {
            // A turn without turn data or with an invalid roll is not offered; it stays in the file until the
            // next rewrite.
            std::erase_if(list, [](const auto& turn) {
                return !turn || !turn->turnDataDto || !TurnData::ValidTurnDataDto(*turn->turnDataDto);
            });
            _gameTurnDtosById.clear();
            PutAll(_gameTurnDtosById, list, &GameTurnDto::gameId);
        });
}

// Statuses are held by value, so PutAll with its pointer records does not fit. The loop keeps the
// same rules: entries without an id are skipped and a later one replaces an earlier one.
void GamesManager::ReadNudgeStatuses()
{
    ReadList<GameNudgeStatus>(GameNudgeStatusesFileName, nullptr, [this](std::vector<GameNudgeStatus>& list) {
        _gameNudgeStatuses.clear();
        for (auto& status : list) {
            if (status.GameId) {
                _gameNudgeStatuses[*status.GameId] = std::move(status);
            }
        }
    });
}

void GamesManager::UpdateLocalGameCells()
{
    for (const auto& [id, record] : _localGamesById) {
        UpdateGameSummary(LocalGameDataExtensions::GenerateGameSummary(*record));
    }
}

// Writes the whole list, as do the other three savers. Values takes its copy of the map before the
// write begins, so an entry added or erased afterwards waits for the next save.
void GamesManager::SaveSummaries() const
{
    LocalStorage::SaveListAsync(PathOf(GameSummariesFileName), Values(_gameSummariesById), nullptr);
}

void GamesManager::SaveLocalGames() const
{
    LocalStorage::SaveListAsync(PathOf(LocalGamesFileName), Values(_localGamesById), nullptr);
}

void GamesManager::SaveGameRolls() const
{
    LocalStorage::SaveListAsync(PathOf(GameRollsFileName), Values(_gameRollsById), nullptr);
}

void GamesManager::SaveGameTurnDtos() const
{
    LocalStorage::SaveListAsync(PathOf(GameTurnDtosFileName), Values(_gameTurnDtosById), nullptr);
}

// ---- caches

GamesManager::SummaryList GamesManager::GameSummaries() const
{
    return Values(_gameSummariesById);
}

void GamesManager::GetLocalGame(const std::string& gameId, std::function<void(std::shared_ptr<Game>)> callback)
{
    WhenLoaded(&GamesManager::_localGamesLoaded, [this, gameId, callback = std::move(callback)] {
        std::shared_ptr<Game> game;
        if (auto found = _localGamesById.find(gameId); !gameId.empty() && found != _localGamesById.end()) {
            game = LocalGameDataExtensions::GenerateLocalGameFromData(*found->second);
        } else {
            // The new game has a fresh id, not the one asked for.
            const auto fresh = LocalGameDataExtensions::PrepareLocalGame(*this);
            game = std::make_shared<Game>(&fresh, nullptr, nullptr);
            UpdateGameSummary(*game);
        }
        if (callback) {
            callback(std::move(game));
        }
    });
}

void GamesManager::GetGameRollsData(
    const std::string& gameId, std::function<void(std::shared_ptr<GameRollData>)> callback)
{
    if (!callback) {
        return;
    }
    // Answered with null without waiting for the file. An unknown id also gives null, after the
    // load; nothing is created here, unlike in GetLocalGame.
    if (gameId.empty()) {
        callback(nullptr);
        return;
    }
    WhenLoaded(&GamesManager::_gameRollsLoaded, [this, gameId, callback = std::move(callback)] {
        const auto found = _gameRollsById.find(gameId);
        callback(found == _gameRollsById.end() ? nullptr : found->second);
    });
}

void GamesManager::GetGameTurnDto(const std::string& gameId, std::function<void(std::shared_ptr<GameTurnDto>)> callback)
{
    if (!callback) {
        return;
    }
    if (gameId.empty()) {
        callback(nullptr);
        return;
    }
    WhenLoaded(&GamesManager::_gameTurnDtosLoaded, [this, gameId, callback = std::move(callback)] {
        const auto found = _gameTurnDtosById.find(gameId);
        callback(found == _gameTurnDtosById.end() ? nullptr : found->second);
    });
}

void GamesManager::UpdateCachedLocalGame(const GameDto& game, bool forfeit)
{
    if (!game.GameId || game.GameId->empty()) {
        return;
    }
    // The record is taken now: the caller goes on changing its game.
    auto record = LocalGameDataExtensions::Create(game);
    if (forfeit) {
        // Create has already told whether the resigning player was player 1, the device user.
        record->wasForfiet = true;
    }
    // The read does not clear this map but does replace records with the same id. Stored too
    // early, a new "-3" would be overwritten by the older "-3" from the file.
    WhenLoaded(&GamesManager::_localGamesLoaded, [this, record = std::move(record)] {
        _localGamesById[*record->gameIdString] = record;
        SaveLocalGames();
        UpdateGameSummary(LocalGameDataExtensions::GenerateGameSummary(*record));
    });
}

void GamesManager::UpdateCachedGameRolls(std::shared_ptr<GameRollData> rolls)
{
    if (!rolls || !rolls->gameId || rolls->gameId->empty()) {
        return;
    }
    // Waiting matters even more here, as the read clears the whole map: rolls stored before it
    // ended would vanish.
    WhenLoaded(&GamesManager::_gameRollsLoaded, [this, rolls = std::move(rolls)] {
        _gameRollsById.erase(*rolls->gameId);
        _gameRollsById[*rolls->gameId] = rolls;
        SaveGameRolls();
    });
}

void GamesManager::UpdateCachedGameTurnDtos(std::shared_ptr<GameTurnDto> gameTurnDto)
{
    if (!gameTurnDto || !gameTurnDto->gameId || gameTurnDto->gameId->empty()) {
        return;
    }
    WhenLoaded(&GamesManager::_gameTurnDtosLoaded, [this, gameTurnDto = std::move(gameTurnDto)] {
        _gameTurnDtosById[*gameTurnDto->gameId] = gameTurnDto;
        SaveGameTurnDtos();
    });
}

void GamesManager::RemoveCachedGameRolls(const std::string& gameId)
{
    if (gameId.empty()) {
        return;
    }
    // An erase done too early would be undone by the read, which would bring the rolls back from
    // the file.
    WhenLoaded(&GamesManager::_gameRollsLoaded, [this, gameId] {
        _gameRollsById.erase(gameId);
        SaveGameRolls();
    });
}

void GamesManager::RemoveCachedGameTurnDtos(const std::string& gameId)
{
    if (gameId.empty()) {
        return;
    }
    WhenLoaded(&GamesManager::_gameTurnDtosLoaded, [this, gameId] {
        _gameTurnDtosById.erase(gameId);
        SaveGameTurnDtos();
    });
}

// Either source can hold an id. GetLocalGame enters a new game's summary without storing a record
// itself, so looking at the records alone could miss a game that has just been created. An id
// found in neither is free.
bool GamesManager::IsOpenLocalGameId(const std::string& gameId) const
{
    const auto record = _localGamesById.find(gameId);
    if (record != _localGamesById.end() && !record->second->isGameOver) {
        return true;
    }
    const auto summary = _gameSummariesById.find(gameId);
    return summary != _gameSummariesById.end() && !summary->second->IsGameOver();
}

// Ids run "-1" to "-20" and then start again at "-1", but an id is handed out again only when no game
// still being played holds it: a finished local game may be replaced, a live one never. When all twenty
// ids hold live games the ids go on below "-20" (the first one without a live game), so a new game never
// overwrites one that is still being played.
std::string GamesManager::GetNextLocalGameID()
{
    auto& preferences = GetWorld().GetPreferences();
    std::int32_t candidate = preferences.GetInt(localGameLatestIdPrefsKey, 0);
    std::optional<std::int32_t> chosen;
    for (std::int32_t tried = 0; tried < _maxLocalSavedGames && !chosen; ++tried) {
        // From -5 this goes to -6. From -20 it would reach -21, which is below the limit, so it
        // starts again at -1; a stored id below -20 ends there too.
        candidate = candidate - 1 < -_maxLocalSavedGames ? -1 : candidate - 1;
        if (!IsOpenLocalGameId(std::to_string(candidate))) {
            chosen = candidate;
        }
    }
    if (!chosen) {
        candidate = -_maxLocalSavedGames - 1;
        while (IsOpenLocalGameId(std::to_string(candidate))) {
            --candidate;
        }
        chosen = candidate;
    }
    // Stored before the id is handed out, so the next call goes on from here even if this game is
    // never saved.
    preferences.SetInt(localGameLatestIdPrefsKey, *chosen);
    preferences.Save();
    return std::to_string(*chosen);
}

} // namespace ruvo
