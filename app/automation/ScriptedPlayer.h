#pragma once

// The scripted player of headless developer runs: it plays the device player's games as a person
// would, through the same services and the same gameboard the screens drive (accept the consent notice
// of a first launch, create the account, wait for the session, start games, open each game whose turn
// is ours, roll, hold, roll again, choose a cell, submit), and writes one line per event on its output:
//
//   ready NAME ID                                    the account is logged in and the session is open
//   started GAME against NAME                        a game it challenged is on the server
//   turn GAME N NAME dice d1,d2,d3,d4,d5 cell C score S
//   sheet GAME NAME c1,...,c13 total T               a finished game's sheets (ours and the opponent's)
//   done NAME GAMES                                  every game it was asked for is over
//   failed REASON                                    it gave up (then the run's exit status is 1)
//
// Developer builds only. Main thread; one per process.

#include "platform/engine/Component.h"

#include <chrono>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ruvo {
class Gameboard;
class GamesManager;
class IGameboardService;
struct GameGetResponse;
} // namespace ruvo

namespace ruvo::app {

class HeadlessGameboardScreen;
class HeadlessPregame;

struct ScriptedPlayerOptions {
    std::string Account;
    // The player to start games against; empty: it only answers games others start.
    std::string Challenge;
    // How many games to finish (and, with Challenge, to start).
    int Games = 1;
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
    void StartGames(GamesManager& games);
    void LookForWork(GamesManager& games);
    void Open(GamesManager& games, const std::string& gameId);
    void PlayStep(Gameboard& board);
    void Finish(const std::shared_ptr<GameGetResponse>& response);
    void Fail(const std::string& reason);
    void Progress() { _lastProgress = std::chrono::steady_clock::now(); }
    void Emit(const std::string& line);

    ScriptedPlayerOptions _options;
    std::ostream* _out = nullptr;
    Phase _phase = Phase::WaitingForServices;
    bool _requestInFlight = false;
    int _gamesStarted = 0;
    // Games seen (ours to finish) and those already reported over.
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
    std::string _turnLine;
    std::chrono::steady_clock::time_point _nextRefresh;
    std::shared_ptr<HeadlessGameboardScreen> _screen;
    std::shared_ptr<HeadlessPregame> _pregame;
    std::chrono::steady_clock::time_point _lastProgress = std::chrono::steady_clock::now();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::app
