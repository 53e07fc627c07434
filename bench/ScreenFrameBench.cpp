// The frame cost of the game's own screens, built by their scene builders over the fixtures their screenshot tests
// use, on the phone-shaped window (540 x 960 at 320 dpi, the desktop window's default): the main lobby with 50 game
// cells (25 of them in the your-turn list, 25 in the their-turn list) and the gameboard mid-turn (the dice rolled,
// a pending score on a cell). Each frame is one World::Step on the fake clock, advanced by 1/60 s, so the screens'
// timers and tweens run as they do at 60 frames a second. The argument picks the back end: 0 the null back end
// (the UI update alone: view models, bindings, layout, meshes and the draw list), 1 the software back end (the same,
// then the draw list rasterised into the screen's pixels). Counters per frame: meshes built, layout roots laid out,
// draw lists made and frames rasterised.
#include "features/gameboard/DynamicGameboardScene.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/lobby/GameCellViewModelVeo.h"
#include "features/lobby/LobbyTestSupport.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/network/ServerDateTime.h"
#include "ui/framework/startup/CameraManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

constexpr uikit::ScreenFacts PhoneWindow {540, 960, 320, uikit::ScreenOrientation::Portrait, {0, 0, 540, 960}};

// The software back end, or none (the null back end).
std::shared_ptr<uikit::SoftwareRenderBackend> SoftwareOrNull(bool software)
{
    return software ? std::make_shared<uikit::SoftwareRenderBackend>() : nullptr;
}

std::uint64_t Rasterised(const uikit::SoftwareRenderBackend* backend)
{
    return backend ? backend->DrawnFrames() : 0;
}

class WorkCount {
public:
    void Start(const uikit::UiSystem& ui, const uikit::SoftwareRenderBackend* backend)
    {
        const auto& registry = ui.Registry();
        _start = {registry.MeshBuilds(), registry.LayoutRebuilds(), registry.DrawListBuilds(), Rasterised(backend)};
    }
    void Report(benchmark::State& state, const uikit::UiSystem& ui, const uikit::SoftwareRenderBackend* backend) const
    {
        const auto& registry = ui.Registry();
        const double frames = static_cast<double>(state.iterations());
        state.counters["meshes"] = static_cast<double>(registry.MeshBuilds() - _start[0]) / frames;
        state.counters["layouts"] = static_cast<double>(registry.LayoutRebuilds() - _start[1]) / frames;
        state.counters["lists"] = static_cast<double>(registry.DrawListBuilds() - _start[2]) / frames;
        state.counters["rasterised"] = static_cast<double>(Rasterised(backend) - _start[3]) / frames;
    }

private:
    std::array<std::uint64_t, 4> _start {};
};

// ---- the main lobby

class LobbyOf50 final : public lobbytest::LobbyFixture {
public:
    static constexpr int Games = 50;

    explicit LobbyOf50(bool software)
        : Backend(SoftwareOrNull(software))
    {
        SetUp();
        ServerClock::Reset(DateTime(DateTime::UnixEpochTicks + 2000 * TimeSpan::TicksPerMinute, DateTimeKind::Utc));
        Ui = std::make_unique<uikit::UiSystem>(World(), Backend);
        Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
        Load(true);
        for (int i = 0; i < Games; ++i) {
            const bool yours = i % 2 == 0;
            Summaries.push_back(Add(std::to_string(i + 1), GameStatus::Playing, yours, 1990 - i,
                std::string(yours ? "Marla " : "Tobin ") + std::to_string(i + 1)));
        }
        Manager().OnPropertyChanged.Invoke(GamesManager::GamesPropertyName);
        AdvanceTime(3); // the dice have grown, the lists are shown and the stale lists announced
        for (auto* card : World().FindObjectsOfType<GameCellViewModelVeo>())
            if (card->GetGameObject().ActiveInHierarchy())
                ++Shown;
        Module = World().FindObjectOfType<TurnsModuleViewModel>()->GetGameObject().GetComponent<uikit::RectTransform>();
        Work.Start(*Ui, Backend.get());
    }
    ~LobbyOf50() override { TearDown(); }
    using LobbyFixture::Manager;

    void Frame() { StepFrames(1); }

    uikit::ScopedScreen ScreenSize {PhoneWindow};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend;
    std::unique_ptr<uikit::UiSystem> Ui;
    std::vector<std::shared_ptr<GameInfoDto>> Summaries;
    uikit::RectTransform* Module = nullptr;
    int Shown = 0;
    WorkCount Work;

private:
    void TestBody() override { }
};

void Report(benchmark::State& state, LobbyOf50& lobby)
{
    lobby.Work.Report(state, *lobby.Ui, lobby.Backend.get());
    state.counters["cells_shown"] = lobby.Shown;
}

void LobbyFrameWithNoChange(benchmark::State& state)
{
    LobbyOf50 lobby(state.range(0) != 0);
    for (auto _ : state)
        lobby.Frame();
    Report(state, lobby);
}
BENCHMARK(LobbyFrameWithNoChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One card's view model is given its game again, a new record with another opponent name: one text of one cell
// changes.
void LobbyFrameWithOneCardChanged(benchmark::State& state)
{
    LobbyOf50 lobby(state.range(0) != 0);
    auto* card = lobby.World().FindObjectsOfType<GameCellViewModelVeo>().front();
    const GameInfoDto game = *lobby.Summaries[0];
    int round = 0;
    for (auto _ : state) {
        auto summary = std::make_shared<GameInfoDto>(game);
        summary->OpponentName = "Marla " + std::to_string(++round % 100);
        card->SetData(engine::Value::Boxed(summary));
        lobby.Frame();
    }
    Report(state, lobby);
}
BENCHMARK(LobbyFrameWithOneCardChanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The games manager announces its games after one game's summary changed (its opponent's name), as it does after
// every synchronisation that brought a change: the turns module sorts its lists again and the lists' bindings get
// them.
void LobbyFrameWithGamesAnnounced(benchmark::State& state)
{
    LobbyOf50 lobby(state.range(0) != 0);
    auto summary = std::make_shared<GameInfoDto>(*lobby.Summaries[0]);
    int round = 0;
    for (auto _ : state) {
        summary->OpponentName = "Marla " + std::to_string(++round % 100);
        lobby.Manager().UpdateGameSummary(std::make_shared<GameInfoDto>(*summary));
        lobby.Manager().OnPropertyChanged.Invoke(GamesManager::GamesPropertyName);
        lobby.Frame();
    }
    Report(state, lobby);
}
BENCHMARK(LobbyFrameWithGamesAnnounced)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The turn cards move a little every frame, down and back, as a scroll view moves its content (the lobby's scene
// places its two lists in one container, which moves here).
void LobbyFrameWhileScrolling(benchmark::State& state)
{
    LobbyOf50 lobby(state.range(0) != 0);
    const auto start = lobby.Module->AnchoredPosition();
    int step = 0;
    for (auto _ : state) {
        const int phase = ++step % 200;
        const float offset = static_cast<float>(phase < 100 ? phase : 200 - phase) * 4.0f;
        lobby.Module->SetAnchoredPosition({start.X, start.Y + offset});
        lobby.Frame();
    }
    Report(state, lobby);
}
BENCHMARK(LobbyFrameWhileScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- the gameboard mid-turn

class BoardMidTurn final : public testing_look::LookFixture {
public:
    explicit BoardMidTurn(bool software)
        : Backend(SoftwareOrNull(software))
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        auto& canvas = scenes::AddScreenCanvas(World(), "GameboardCanvas", 0);
        Screen = &BuildDynamicGameboardScreen(World(), canvas.GetGameObject());
        StepFrames(1);
        engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded");
        OpenScripted(35);
        Screen->SetData(GameboardScreenData(Board, Board->GameData()->GameType(), Board->EventType()));
        Screen->Show(true, false, false, false);
        StepFrames(3);
        DomainEvents::Raise(GameboardRefreshEvent {Board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
        StepFrames(1);
        Board->Roll();
        auto* cell = Screen->GetGameObject().Find("Board/TwoColumnLayout/Sheet/Cell1_0");
        cell->GetComponent<GameboardCategoryCellViewModel>()->OnScoreCellClick(); // a pending score
        StepFrames(180); // the roll's and the board's animations end
        Work.Start(Ui, Backend.get());
    }
    using LookFixture::Board;

    void Frame() { StepFrames(1); }

    uikit::ScopedScreen ScreenSize {PhoneWindow};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend;
    uikit::UiSystem Ui {World(), Backend};
    DynamicGameboardViewModel* Screen = nullptr;
    WorkCount Work;

private:
    void TestBody() override { }
};

void GameboardFrameWithNoChange(benchmark::State& state)
{
    BoardMidTurn board(state.range(0) != 0);
    for (auto _ : state)
        board.Frame();
    board.Work.Report(state, board.Ui, board.Backend.get());
}
BENCHMARK(GameboardFrameWithNoChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The player taps one free cell, then another, in turn: the pending score moves between two cells every frame.
void GameboardFrameWithPendingScoreMoved(benchmark::State& state)
{
    BoardMidTurn board(state.range(0) != 0);
    auto& sheet = *board.Screen->GetGameObject().Find("Board/TwoColumnLayout/Sheet");
    auto* threeOfAKind = sheet.Find("Cell1_0")->GetComponent<GameboardCategoryCellViewModel>();
    auto* fourOfAKind = sheet.Find("Cell1_1")->GetComponent<GameboardCategoryCellViewModel>();
    bool first = false;
    for (auto _ : state) {
        first = !first;
        (first ? fourOfAKind : threeOfAKind)->OnScoreCellClick();
        board.Frame();
    }
    board.Work.Report(state, board.Ui, board.Backend.get());
}
BENCHMARK(GameboardFrameWithPendingScoreMoved)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ruvo::ui
