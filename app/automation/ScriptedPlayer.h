#pragma once

// The scripted player of headless developer runs: it plays the device player's games as a person
// would, through the same services and the same gameboard the screens drive (accept the consent notice
// of a first launch, create the account, wait for the session, start games, open each game whose turn
// is ours, roll, hold, roll again, choose a cell, submit), and writes one line per event on its output:
//
//   ready NAME ID                                    the account is logged in and the session is open
//   resumed NAME started S finished F                it goes on with a run an earlier process left
//   started GAME against NAME                        a game it challenged is on the server
//   continuing GAME against NAME                     a game of its run still open on the server
//   submitting GAME N NAME                           the turn is on its way
//   turn GAME N NAME roll D,D,D,D,D [keep D,... roll D,D,D,D,D]... cell C score S [bonus B]
//                                                    the turn applied: N counts the game's turns in
//                                                    play order, each roll's five dice, the dice kept
//                                                    for the next roll, the cell and its score; bonus:
//                                                    the five-of-a-kind bonus the cell holds on top
//   sheet GAME NAME c1,...,c13 total T               a finished game's sheets (ours and the opponent's)
//   result GAME won|lost|tied against NAME           how a finished game ended for us
//   done NAME GAMES                                  every game it was asked for is over
//   failed REASON                                    it gave up (then the run's exit status is 1)
//
// The opponent's move is looked for as soon as the games manager announces it (GameDataUpdateEvent, after a push), and
// otherwise at the lobby's refresh interval. Games against one opponent are played one after the other: the server
// refuses a second open game between the same two players. The run's progress (the games started, seen and finished) is
// kept in the preferences after every change, so that a process killed mid-run and started again with the same options
// goes on where it stopped; a finished run clears it.
//
// Developer builds only. Main thread; one per process.

#include "platform/engine/Component.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {
class Gameboard;
class GamesManager;
class IGameboardService;
struct GameDto;
struct GameGetResponse;
} // namespace ruvo

namespace ruvo::app {

class HeadlessGameboardScreen;
class HeadlessPregame;

struct ScriptedPlayerOptions {
    std::string Account;
    // The player to start games against; empty: it only answers games others start.
    std::string Challenge;
    // How many games to finish (and, with Challenge, to start), in all, a restarted run included.
    int Games = 1;
    // How often the games list is asked for while nothing is ours to play (the lobby's refresh, the fallback for
    // an opponent's move that no push announces); zero: never.
    std::chrono::milliseconds ListRefresh {500};
    // Give up when nothing moves for this long (a lost server, an opponent that stopped).
    std::chrono::seconds StallLimit {180};
};

class ScriptedPlayer final : public engine::Component {
public:
    enum class Phase { WaitingForServices, CreatingAccount, WaitingForSession, Playing, Done, Failed };

    void Configure(ScriptedPlayerOptions options, std::ostream& out);
    Phase CurrentPhase() const { return _phase; }
    bool Failed() const { return _phase == Phase::Failed; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Restore();
    void Store();
    void Synchronise(GamesManager& games, std::function<void()> then);
    void Adopt(GamesManager& games);
    void StartGames(GamesManager& games);
    void LookForWork(GamesManager& games);
    void Open(GamesManager& games, const std::string& gameId);
    void OpenDownloaded(const std::string& gameId, const std::shared_ptr<GameGetResponse>& response);
    void PlayStep(Gameboard& board);
    void RecordRolls(const Gameboard& board);
    void Finish(const std::shared_ptr<GameGetResponse>& response);
    void Fail(const std::string& reason);
    void Progress() { _lastProgress = std::chrono::steady_clock::now(); }
    void Emit(const std::string& line);
    void KeepTheBoardsScenesOut();

    ScriptedPlayerOptions _options;
    std::ostream* _out = nullptr;
    Phase _phase = Phase::WaitingForServices;
    bool _requestInFlight = false;
    // The games list was synchronised since this process started and the run's open games adopted.
    bool _adopted = false;
    bool _boardScenesFiltered = false;
    // Games this run started, games seen (ours to finish) and those already reported over.
    std::set<std::string> _started;
    std::set<std::string> _games;
    std::set<std::string> _finished;
    // The game on the board and the state of its turn.
    std::string _openGame;
    std::chrono::steady_clock::time_point _openedAt;
    bool _submitted = false;
    int _submittedCell = 0;
    // Set after each submission: the list is synchronised again before any game is opened, so that a
    // summary from before the turn does not reopen the game.
    bool _needsSync = false;
    std::chrono::steady_clock::time_point _submittedAt;
    std::optional<std::chrono::steady_clock::time_point> _overdueSince;
    std::string _turnLine;
    // The turn in progress as the record shows it: "roll ..." and "keep ..." in order.
    std::vector<std::string> _turnRecord;
    int _rollsRecorded = 0;
    std::chrono::steady_clock::time_point _nextRefresh;
    std::shared_ptr<HeadlessGameboardScreen> _screen;
    std::shared_ptr<HeadlessPregame> _pregame;
    std::chrono::steady_clock::time_point _lastProgress = std::chrono::steady_clock::now();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::function<void()> _unregisterUpdates;
    // The games the games manager downloaded on a push, as the server had them then, by id: the next opening of
    // the game takes its copy instead of asking again.
    std::map<std::string, std::shared_ptr<GameDto>> _pushedGames;
};

} // namespace ruvo::app
