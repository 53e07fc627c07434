/*
 * Gives each lobby test a world of its own with fakes in the service registry, real view models
 * from the loaded scenes, and recorders of what those view models announce. SetUp registers types,
 * fakes and components; the test then adjusts the fakes and calls Load, which starts the manager,
 * loads both scenes and fills Root, Lobby and Turns. After that Add feeds game summaries into the
 * manager, and the two Announcements members show which properties were raised.
 */
#pragma once

// Shared support of the lobby tests (included by *Test.cpp only): the games manager over the scripted exchange, the
// root screen's scene with the main lobby's scene docked into its home page, the central timer and the navigation
// stack, with fakes for the onboarding, the live-event marquees and the commodity art. Load() brings the scenes in;
// a test sets up the fakes before.

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/ICommodityAssetManager.h"
#include "features/events/IEventMarquees.h"
#include "features/lobby/LobbyScenes.h"
#include "features/lobby/MainLobbyViewModel.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/presentation/DazuSkin.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ToolkitTypes.h"
#include "services/account/AuthenticationManager.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/ShellTypes.h"
#include "ui/transitions/TransitionCurves.h"
#include "ui/widgets/CentralTimer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::lobbytest {

class FakeMarquees final : public IEventMarquees {
public:
    // HasMarquees reads this on each call, so a change made by a test counts from the next
    // question on.
    bool Marquees = true;
    bool HasMarquees() const override { return Marquees; }
};

// Answers each skin request when the test says so, in order.
class FakeCommodityAssets final : public ICommodityAssetManager {
public:
    // AnswerNext shortens Pending but leaves Requested alone, so a test can still check which
    // skins were asked for after they are answered.
    std::vector<std::string> Requested;
    std::vector<std::function<void(std::shared_ptr<DazuSkin>)>> Pending;
    // The handler is parked and not called here, which lets a test look at the code while it still
    // waits for its skin.
    void GetDazuSkinTexture(
        const std::string& skin, bool, std::function<void(std::shared_ptr<DazuSkin>)> handler) override
    {
        Requested.push_back(skin);
        Pending.push_back(std::move(handler));
    }
    // Needs at least one request in Pending, because front() of an empty vector is undefined.
    // Without an argument it answers with the default skin.
    void AnswerNext(std::shared_ptr<DazuSkin> skin = DazuSkin::GetDefault())
    {
        auto handler = std::move(Pending.front());
        // The handler is moved out and its slot erased before the call. A handler that asks for
        // another skin pushes to Pending, which may reallocate the vector, so it must not run from
        // inside it.
        Pending.erase(Pending.begin());
        handler(std::move(skin));
    }
};

// Records what a view model announces, by name.
class Announcements final : public IViewModelListener {
public:
    std::vector<std::string> Names;
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& tag, const engine::Value&) override { Triggers.push_back(tag); }
    // A raise that carries no name leaves no entry, so Count cannot see it.
    void OnRaisePropertyChanged(std::optional<std::string_view> name, const engine::Value&) override
    {
        if (name)
            Names.emplace_back(*name);
    }
    // Names keeps duplicates in the order they came: a property raised twice counts 2. Clear Names
    // before an action to count that action alone.
    std::size_t Count(const std::string& name) const
    {
        return static_cast<std::size_t>(std::count(Names.begin(), Names.end(), name));
    }
    std::vector<std::string> Triggers;
};

class LobbyFixture : public gamestest::GamesManagerFixture {
protected:
    // The base runs first, since the components below are added to its World(). Types and fakes go
    // in before Load brings in a scene that needs them. The onboarding fake is left out here;
    // Load(true) registers it.
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        TandriApplication::Instance();
        CommonServiceFactory::Register<IEventMarquees>(Marquees);
        CommonServiceFactory::Register<ICommodityAssetManager>(Assets);
        CommonServiceFactory::Register<IEventManager>(Events);
        auto& singletons = World().CreateGameObject("LobbySingletons");
        Stack = &singletons.AddComponent<RootViewStack>();
        Timer = &singletons.AddComponent<CentralTimer>();
        Authentication = &singletons.AddComponent<AuthenticationManager>();
        Authentication->SetEnabled(false);
        TransitionCurves::RegisterDefaults(World().GetResources());
        OrvantaServices::IsInitialized = true;
    }

    // The base tears down first, while the fakes are still registered for whatever its teardown
    // calls. The onboarding service is unregistered whether or not Load registered it.
    void TearDown() override
    {
        GamesManagerFixture::TearDown();
        OrvantaServices::IsInitialized = false;
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<IEventMarquees>();
        CommonServiceFactory::Unregister<ICommodityAssetManager>();
        CommonServiceFactory::Unregister<IEventManager>();
        TandriApplication::ResetAfterShutdown();
        DomainEvents::ShutDown();
    }

    // The games manager, the root screen on the main canvas, then the lobby docked into its home page.
    void Load(bool withOnboarding = false)
    {
        // Registered before the manager starts and the scenes load, so that their start-up code
        // can already find it.
        if (withOnboarding)
            CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
        StartManager();
        Settle();
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        auto& canvas = scenes::AddScreenCanvas(World(), "Main Canvas", 0);
        scenes::AddRect(World(), canvas.GetGameObject(), "Root", scenes::Stretch())
            .AddComponent<shell::LoadDestination>()
            ._placementTag
            = "Root";
        scenes::GameScenes::Register(World());
        // The root scene gets its steps before the lobby's scene is loaded, because the lobby
        // docks into a page that the root screen brings.
        World().LoadScene(scenes::SceneNames::Root, engine::LoadSceneMode::Additive);
        Step(3);
        World().LoadScene(LobbyScenes::MainLobbyScene, engine::LoadSceneMode::Additive);
        Step(3);
        Root = ApplicationRootViewModelVeo::Instance();
        Lobby = CommonServiceFactory::GetServiceIfExists<MainLobbyViewModel>();
        Turns = CommonServiceFactory::GetServiceIfExists<TurnsModuleViewModel>();
        // A failed ASSERT_NE returns from Load alone; the test's body goes on, with the listeners
        // not attached.
        ASSERT_NE(Root, nullptr);
        ASSERT_NE(Lobby, nullptr);
        ASSERT_NE(Turns, nullptr);
        // Attached after loading, so announcements made while the scenes came up are not recorded.
        Turns->AddListener(Listener);
        Lobby->AddListener(LobbyListener);
    }

    // The minutes count from the Unix epoch: 5 gives a last move at 00:05 UTC on the first day of
    // 1970, and a larger number is a later move. With no minutes the date stays as ServerSummary
    // made it. The returned object is the one handed to the manager.
    std::shared_ptr<GameInfoDto> Add(
        std::string id, GameStatus status, bool yourTurn, std::optional<int> minutes, std::string opponent = "opponent")
    {
        auto summary = std::make_shared<GameInfoDto>(gamestest::ServerSummary(std::move(id), status, yourTurn));
        summary->OpponentName = std::move(opponent);
        if (minutes)
            summary->LastMoveDate
                = DateTime(DateTime::UnixEpochTicks + *minutes * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
        Manager().UpdateGameSummary(summary);
        return summary;
    }

    // A screen of that class pushed over the root without a transition (isolated: the root stays on beneath it).
    template<class V> V& PushScreen(const char* name, bool isolated = false)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        // Switched off before V is added, so the screen is inactive until the stack takes it.
        object.SetActive(false);
        auto& screen = object.AddComponent<V>();
        Stack->PushWithoutTransition(&screen, true, {}, isolated);
        return screen;
    }

    // The registry is given these same objects, so a test can change a fake through its member
    // after registration. The test framework builds a new fixture for each test, and with it new
    // fakes.
    std::shared_ptr<testing::FakeOnboardingManager> Onboarding = std::make_shared<testing::FakeOnboardingManager>();
    std::shared_ptr<FakeMarquees> Marquees = std::make_shared<FakeMarquees>();
    std::shared_ptr<FakeCommodityAssets> Assets = std::make_shared<FakeCommodityAssets>();
    std::shared_ptr<gamestest::FakeEventManager> Events = std::make_shared<gamestest::FakeEventManager>();
    // None of these pointers owns its object. The first three are set in SetUp, the others in
    // Load, and they are null before that.
    RootViewStack* Stack = nullptr;
    CentralTimer* Timer = nullptr;
    AuthenticationManager* Authentication = nullptr;
    ApplicationRootViewModelVeo* Root = nullptr;
    MainLobbyViewModel* Lobby = nullptr;
    TurnsModuleViewModel* Turns = nullptr;
    Announcements Listener;
    Announcements LobbyListener;
};

} // namespace ruvo::ui::lobbytest
