#pragma once

// Test doubles of the gameboard services' neighbours (included by *Test.cpp only): a factory that
// builds classic boards, the screens, the pre-game intro, the loading splash, the navigation stack and
// a presenter that records alerts, the busy spinner and the root screen's input block.

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/gameboard/IGameboardFactory.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::testing_gameboard {

// Builds a classic board for any game, with a submitter that contacts nobody.
class FakeGameboardFactory final : public IGameboardFactory {
public:
    std::shared_ptr<Gameboard> CreateGameboard(std::shared_ptr<ruvo::GameData> gameData) override
    {
        return CreateGameboard(std::move(gameData), nullptr);
    }
    std::shared_ptr<Gameboard> CreateGameboard(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> eventData) override
    {
        Created.push_back(gameData ? gameData->GameId().value_or("") : "");
        EventData.push_back(eventData);
        auto rolls = std::make_shared<OnlineGameRollService>();
        rolls->NumberOfDazuToRoll(5);
        return std::make_shared<StaticGameboard>(
            std::move(gameData), std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(), rolls);
    }
    std::vector<std::string> Created;
    std::vector<std::shared_ptr<ruvo::GameEventData>> EventData;
};

template<class Base> class FakeScreenOf : public Base {
public:
    bool IsTransitioning() const override { return Transitioning; }
    bool TransitionSegueComplete() const override { return Shows > 0; }
    void SetData(const GameboardScreenData& data) override { Data = data; }
    void Show(bool, bool, bool, bool didShowSplashScreen) override
    {
        ++Shows;
        ShownBehindSplash = didShowSplashScreen;
    }

    bool Transitioning = false;
    int Shows = 0;
    bool ShownBehindSplash = false; // of the last Show
    GameboardScreenData Data;
};
using FakeDynamicScreen = FakeScreenOf<IDynamicGameboardScreen>;

class FakeClassicScreen final : public FakeScreenOf<IClassicGameboardScreen> {
public:
    bool IsTransitioningToNewGame() const override { return ToNewGame; }
    bool ToNewGame = false;
};

// Runs the show action at once unless told to hang (an intro that never puts the board up).
class FakePregame final : public IPregameAnimationService {
public:
    bool IsTransitioning() const override { return Transitioning; }
    void SetIsTransitioning(bool transitioning) override { Transitioning = transitioning; }
    void RunTransitionAnimation(PregameTransition transition) override
    {
        ++Runs;
        if (Hang) {
            return;
        }
        transition.ShowAction(true, false);
        Transitioning = false;
    }
    bool ShouldShowPregameAnim(const ruvo::GameData&, bool) const override { return PlaysIntro; }
    bool Transitioning = false;
    bool Hang = false;
    bool PlaysIntro = false;
    int Runs = 0;
};

// Records what it is asked to show; the test decides when the splash is up (Complete).
class FakeSplash final : public IGameboardSplash {
public:
    bool FakeGameboardDownload() const override { return FakeDownload; }
    void ShowSplash(GameboardSplashRequest request, bool isPush) override
    {
        Shown.push_back(std::move(request));
        Pushed.push_back(isPush);
    }
    void RemoveSplashImmediately() override { ++Removed; }
    void Complete() const { Shown.back().OnDownloadAndTransitionComplete(); }

    bool FakeDownload = false;
    std::vector<GameboardSplashRequest> Shown;
    std::vector<bool> Pushed;
    int Removed = 0;
};

class FakeEntryPresenter final : public IGameEntryPresenter {
public:
    void ShowAlert(GameEntryAlert alert) override { Alerts.push_back(std::move(alert)); }
    void BeginBusy() override { ++Busy; }
    void EndBusy() override { --Busy; }
    void BlockRootInput(bool block) override { InputBlocked = block; }

    std::vector<GameEntryAlert> Alerts;
    int Busy = 0;
    bool InputBlocked = false;
};

class FakeNavigation final : public IGameboardNavigation {
public:
    bool IsOnTop(const IGameboardScreen* screen) const override { return screen == Top; }
    void Pop() override { ++Pops; }
    void PopToRoot() override { ++PopsToRoot; }
    bool IsRootReady() const override { return RootReady; }
    bool IsScratcherLobbyInStack() const override { return ScratcherLobby; }
    bool IsRedeemingScratcher() const override { return Redeeming; }

    const IGameboardScreen* Top = nullptr;
    int Pops = 0;
    int PopsToRoot = 0;
    bool RootReady = true;
    bool ScratcherLobby = false;
    bool Redeeming = false;
};

// Registers the doubles for a test and takes them away again.
struct GameboardServiceDoubles {
    GameboardServiceDoubles()
    {
        CommonServiceFactory::Register<IDynamicGameboardScreen>(Screen);
        CommonServiceFactory::Register<IPregameAnimationService>(Pregame);
        CommonServiceFactory::Register<IGameEntryPresenter>(Presenter);
        CommonServiceFactory::Register<IGameboardNavigation>(Navigation);
    }
    ~GameboardServiceDoubles()
    {
        CommonServiceFactory::Unregister<IDynamicGameboardScreen>();
        CommonServiceFactory::Unregister<IClassicGameboardScreen>();
        CommonServiceFactory::Unregister<IPregameAnimationService>();
        CommonServiceFactory::Unregister<IGameEntryPresenter>();
        CommonServiceFactory::Unregister<IGameboardNavigation>();
        CommonServiceFactory::Unregister<IGameboardSplash>();
    }
    std::shared_ptr<FakeGameboardFactory> Factory = std::make_shared<FakeGameboardFactory>();
    std::shared_ptr<FakeDynamicScreen> Screen = std::make_shared<FakeDynamicScreen>();
    std::shared_ptr<FakePregame> Pregame = std::make_shared<FakePregame>();
    std::shared_ptr<FakeEntryPresenter> Presenter = std::make_shared<FakeEntryPresenter>();
    std::shared_ptr<FakeNavigation> Navigation = std::make_shared<FakeNavigation>();
    // Not registered unless a test registers it: without a splash, boards load as they always did.
    std::shared_ptr<FakeSplash> Splash = std::make_shared<FakeSplash>();
};

} // namespace ruvo::testing_gameboard
