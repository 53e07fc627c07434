/*
 * Drives SceneLoader through a simulated engine world: scenes are registered as builder functions,
 * frames and time are stepped by hand, and results are read from the docked children, the journal,
 * the console and the loader's flags. A loader is built with its entries, takes its start pass or
 * a request for a view model, and LoadSource moves the built root under "Content" and reports back
 * to it. The later tests cover the neighbours of that path: bundle artwork that delays a screen,
 * events held until their screen exists, and docking on its own. Much of the state is static or
 * registered process-wide, so the fixture and several tests put it back by hand.
 */
#include "ui/shell/SceneLoader.h"

#include "core/common/messages/users/DeviceUserDto.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "services/device/DeviceQualityManager.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/AssetBundleBindings.h"
#include "ui/framework/bindings/AssetBundleTestSupport.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::shell {
namespace {

// What the scenes did, in order.
std::vector<std::string> journal;

// Hears the messages that docking broadcasts to the content.
class DockingListener final : public engine::Component, public engine::Reflectable {
public:
    void OnLoaded() { journal.push_back("loaded " + Name()); }
    void OnDocked() { journal.push_back("docked " + Name()); }
};

// The class names matter: requests look entries up by class name, so each name must match the
// string in an entry's lazyLoadViewModels exactly.
struct PopupsViewModel final : ui::ViewModel { };
struct StoreViewModel final : ui::ViewModel { };
struct TutorialNewGameboardViewModelVeo final : ui::ViewModel { };
struct GameplayPopupsViewModel final : ui::ViewModel { };
struct BadgesViewModel final : ui::ViewModel { };

// Prepares a lazy screen; waits while asked to.
class PreparingOperation final : public engine::Component, public ISceneInitializationOperation {
public:
    // Static because the operations are created inside scene builders, where a test holds no
    // pointer to them. The counts therefore add up over all instances until the fixture resets
    // them.
    static inline int Initialized = 0, Uninitialized = 0;
    static inline bool KeepWaiting = false;
    void Initialize() override { ++Initialized; }
    void Uninitialize() override { ++Uninitialized; }
    bool ShouldWait() override { return KeepWaiting; }
};

// Gives each test a persistent "Content" object to dock under, and helpers that register scenes,
// build entries and start a loader. Order matters in a test: register the scenes first, then make
// the loader, then step frames.
class SceneLoaderTest : public testing::EngineFixture {
protected:
    SceneLoaderTest()
    {
        journal.clear();
        PreparingOperation::Initialized = PreparingOperation::Uninitialized = 0;
        PreparingOperation::KeepWaiting = false;
        // Docking reaches the listener's methods by name, so they have to be registered with the
        // reflection registry. That registry is shared by the process while this constructor runs
        // for every test, hence the check before defining.
        auto& registry = engine::TypeRegistry::Shared();
        if (!registry.Find(typeid(DockingListener)))
            registry.Define<DockingListener, engine::Reflectable>("DockingListener")
                .Method("OnLoaded", &DockingListener::OnLoaded)
                .Method("OnDocked", &DockingListener::OnDocked);
        // The main hierarchy's placement point (woken with its tag, as a scene is).
        engine::ActivationBatch batch(World());
        auto& main = World().CreateGameObject("Main");
        World().DontDestroyOnLoad(main);
        Destination = &World().CreateGameObject("Content", &main);
        Destination->AddComponent<LoadDestination>()._placementTag = "Content";
    }
    // The hooks and device facts reset here are static and would otherwise carry over into the
    // next test.
    void TearDown() override
    {
        EngineFixture::TearDown();
        SceneLoader::HasFinishedTutorial = nullptr;
        SceneLoader::IsViewInStack = nullptr;
        // The callback added by the first test captures a local by reference, so it must not
        // outlive that test.
        SceneLoader::OnMainScenesLoaded.clear();
        DeviceQualityManager::Reset();
    }

    // A scene whose root docks under "Content" (or stays, with an empty tag) and holds a view model of class V.
    template<class V = void> void AddScene(const std::string& name, std::string tag = "Content")
    {
        // Only stores the builder; the scene is built when something loads it. Name and tag are
        // therefore captured by value, since the caller's strings may be gone by then.
        World().RegisterScene(name, [name, tag](engine::World& world, engine::Scene) {
            journal.push_back("built " + name);
            auto& root = world.CreateGameObject(name);
            root.AddComponent<DockingListener>();
            root.AddComponent<LoadSource>()._placementTag = tag;
            // With V left as void the scene holds no view model, which also serves for a scene
            // that breaks its entry's promise. Otherwise the operation sits on a child, because
            // LoadSource reports the operations found below the view model.
            if constexpr (!std::is_void_v<V>) {
                root.AddComponent<V>();
                world.CreateGameObject("Preparation", &root).AddComponent<PreparingOperation>();
            }
        });
    }

    // Returns a shared entry, so a test can keep its pointer after handing it to MakeLoader, set
    // further options on it and later read the status the loader writes into it.
    static SceneLoader::Entry Entry(std::string scene, int importance, std::string gate = {},
        std::vector<std::string> lazy = {}, bool inverse = false)
    {
        auto entry = std::make_shared<SceneLoadingOptions>();
        entry->sceneName = std::move(scene);
        entry->loadImportance = importance;
        entry->featureGateIdentifier = std::move(gate);
        entry->lazyLoadViewModels = std::move(lazy);
        entry->inverseFeatureGate = inverse;
        return entry;
    }

    SceneLoader& MakeLoader(std::vector<SceneLoader::Entry> entries)
    {
        // The batch holds back activation until the function returns. Without it the loader could
        // wake before scenesToLoad is filled and would work from an empty list.
        engine::ActivationBatch batch(World());
        auto& object = World().CreateGameObject("SceneLoader");
        World().DontDestroyOnLoad(object);
        auto& loader = object.AddComponent<SceneLoader>();
        loader.scenesToLoad = std::move(entries);
        return loader;
    }

    // Docked roots are appended as children, so the child order is the order in which the scenes
    // docked. Comparing the whole list checks both which scenes loaded and in what sequence.
    std::vector<std::string> Docked() const
    {
        std::vector<std::string> names;
        for (auto* child : Destination->Children())
            names.push_back(child->Name());
        return names;
    }

    testing::FeatureSwitch Features {{"Chat", "Store"}};
    engine::GameObject* Destination = nullptr;
};

TEST_F(SceneLoaderTest, MainScenesLoadAndDockInOrderOfImportanceThenByFeature)
{
    // Both rounds expect the same final result and differ only in when it is reached. The
    // threshold is 2, so a fast device loads importance 0 and 1 at once and leaves 2 and 3 to the
    // background pass, while a slow one loads everything at once.
    for (const bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "slow device" : "fast device");
        DeviceQualityManager::SetIsSlowDevice(slow);
        // The previous round ends with Store on, which would close the inverse gate of NoStore, so
        // it has to be off before the loader starts.
        Features.Set("Store", false, false);
        for (const char* name : {"Root", "Header", "LobbyA", "LobbyB", "Chat", "NoStore", "Tablet"})
            AddScene(name);
        auto tablet = Entry("Tablet", 0);
        tablet->loadForScreenSize = SceneScreenSize::LargeScreensOnly;
        // Authored out of order; the two lobbies share an importance and keep their authored order.
        // One entry names a scene that does not exist: it is logged and never counts as loaded.
        auto& loader = MakeLoader({Entry("LobbyA", 2), Entry("Chat", 0, "Chat"), Entry("Header", 1), Entry("LobbyB", 2),
            Entry("Root", 0), Entry("NoStore", 3, "Store", {}, true), tablet, Entry("Gone", 0)});
        int mainLoaded = 0;
        // Assigning the whole list drops the previous round's callback, which refers to a counter
        // that no longer exists.
        SceneLoader::OnMainScenesLoaded = {[&] { ++mainLoaded; }};

        StepFrames(2);
        EXPECT_TRUE(loader.HasLoadedInitialAsyncScenes);
        if (slow)
            EXPECT_EQ(Docked(), (std::vector<std::string> {"Root", "Header", "LobbyA", "LobbyB", "NoStore"}));
        else
            EXPECT_EQ(Docked(), (std::vector<std::string> {"Root", "Header"}));
        // The console is cleared at the end of a round, so this counts one warning per loader and
        // not one over both rounds.
        EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "TutorialNewGameboardViewModelVeo"), 1U)
            << "no scene holds the tutorial board: nothing waits for it";

        StepFrames(8);
        EXPECT_TRUE(loader.MainScenesLoaded);
        EXPECT_TRUE(loader.AllScenesLoaded);
        EXPECT_EQ(mainLoaded, 1);
        EXPECT_EQ(Docked(), (std::vector<std::string> {"Root", "Header", "LobbyA", "LobbyB", "NoStore"}));
        // Of eight entries, Chat is gated off and Tablet is for large screens, which leaves six
        // that pass the load test. Gone is one of the six but has no scene, so five are loaded.
        EXPECT_EQ(loader.LoadedSceneCount(), 5);
        // Sorted, the entries of importance 0 are Chat, Root, Tablet and Gone in authored order.
        // Chat and Tablet fail the load test, so Root is the first scene built.
        EXPECT_EQ(loader.ScenesToLoadCount(), 6);
        // Each scene was built, told it had loaded and docked, in that order; the emptied scenes went.
        EXPECT_EQ(journal.front(), "built Root");
        EXPECT_EQ(journal[1], "loaded Root");
        EXPECT_EQ(journal[2], "docked Root");
        for (const char* name : {"Root", "Header", "LobbyA", "LobbyB", "NoStore"})
            EXPECT_FALSE(World().GetSceneByName(name).IsLoaded()) << name;

        // A gated scene comes with the next features pass; turning the feature off again unloads nothing.
        Features.Set("Chat", true);
        StepFrames(4);
        EXPECT_EQ(Docked().back(), "Chat");
        // Both changes now speak against scenes that are already docked: Chat loses its feature
        // and Store closes the inverse gate of NoStore. The count stays at six, the five main
        // scenes plus Chat.
        Features.Set("Chat", false);
        Features.Set("Store", true);
        StepFrames(4);
        EXPECT_EQ(Docked().size(), 6U);

        // Only one loader may live at a time, so it goes before the next round makes its own.
        World().DestroyImmediate(&loader.GetGameObject());
        // Walks a copy of the child list, because destroying a child changes the list. "Content"
        // outlives the round, so what docked there must be removed by hand.
        for (auto* child : std::vector(Destination->Children()))
            World().DestroyImmediate(child);
        journal.clear();
        Console().Clear();
    }
}

TEST_F(SceneLoaderTest, TheBackgroundPassWaitsForTheTutorialBoardUnlessALoggedInPlayerFinishedIt)
{
    AddScene<TutorialNewGameboardViewModelVeo>("Tutorial");
    AddScene("Lobby");
    // Makes an asynchronous load take four frames, so that after three frames a loader waiting for
    // the tutorial scene can be told from one that went straight on.
    World().SetAsyncSceneFrames(4);
    SceneLoader::HasFinishedTutorial = [] { return true; };
    struct Case {
        const char* Name;
        bool LoggedIn;
        bool Waits;
    };
    // HasFinishedTutorial answers true in both cases, so the login alone decides. Without a user
    // the answer is not relied on and the board is awaited.
    for (const Case c : {Case {"finished, not logged in", false, true}, Case {"finished and logged in", true, false}}) {
        SCOPED_TRACE(c.Name);
        auto users = std::make_shared<UserService>();
        if (c.LoggedIn)
            users->SetUser(std::make_shared<DeviceUserDto>());
        CommonServiceFactory::Register<UserService>(users);
        // The tutorial entry is lazy, so its importance of 0 does not bring it into the start
        // pass. It loads only when the loader itself asks for its view model.
        auto& loader = MakeLoader({Entry("Lobby", 5), Entry("Tutorial", 0, {}, {"TutorialNewGameboardViewModelVeo"})});
        StepFrames(3);
        EXPECT_TRUE(loader.HasLoadedInitialAsyncScenes);
        // After three frames the awaited scene is still loading, so the flag is unset; when
        // nothing is awaited the background pass has already begun. Six more frames are enough for
        // both cases.
        EXPECT_EQ(loader.MainScenesLoaded, !c.Waits);
        StepFrames(6);
        EXPECT_TRUE(loader.MainScenesLoaded);
        EXPECT_EQ(loader.IsSceneLoaded("TutorialNewGameboardViewModelVeo"), c.Waits) << "asked for only when awaited";
        World().DestroyImmediate(&loader.GetGameObject());
        for (auto* child : std::vector(Destination->Children()))
            World().DestroyImmediate(child);
        CommonServiceFactory::Unregister<UserService>();
    }
}

TEST_F(SceneLoaderTest, LazyScreensLoadOnceOnDemandAndEveryRequestEnds)
{
    AddScene<PopupsViewModel>("Popups");
    AddScene("Empty");
    auto popups = Entry("Popups", 9, {}, {"PopupsViewModel"});
    // Makes the loader hold the handler back while the scene's operations ask to wait, up to the
    // default time-out of one second.
    popups->waitForInitialization = true;
    auto& loader = MakeLoader({popups, Entry("Empty", 9, {}, {"StoreViewModel"})});
    std::vector<std::shared_ptr<ui::IndeterminateOperation>> busy;
    std::vector<ui::IndeterminateOperation::Status> busyStates;
    auto busyHandler
        = DomainEvents::RegisterDomainEventHandler<ui::IndeterminateOperationChangedEvent>([&](const auto& e) {
              busy.push_back(e.Operation);
              // The status is copied as each event arrives. Both events carry the same operation
              // object, so reading it afterwards would show Complete twice.
              busyStates.push_back(e.Operation->CurrentStatus);
          });

    // Two requests in one frame: one load, one busy operation, the same view model for both.
    std::vector<PopupsViewModel*> got;
    loader.LoadSceneForViewModel<PopupsViewModel>(
        [&](PopupsViewModel& vm) { got.push_back(&vm); }, SceneLoader::LoadingStyle::BlockInputShowScrim);
    // The second request arrives while the first is still loading and must join it. It asks for no
    // scrim, so the single busy operation comes from the first request.
    loader.LoadSceneForViewModel<PopupsViewModel>([&](PopupsViewModel& vm) { got.push_back(&vm); });
    StepFrames(3);
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "built Popups"), 1);
    ASSERT_EQ(busy.size(), 2U);
    EXPECT_EQ(busy[0], busy[1]);
    EXPECT_EQ(busy[0]->Text, "Please Wait...");
    EXPECT_FALSE(busy[0]->HideVisuals);
    EXPECT_EQ(busyStates,
        (std::vector {ui::IndeterminateOperation::Status::Underway, ui::IndeterminateOperation::Status::Complete}));
    EXPECT_EQ(PreparingOperation::Initialized, 1);
    EXPECT_FALSE(got[0]->GetGameObject().ActiveSelf()) << "hidden until it is shown";
    EXPECT_EQ(got[0]->GetGameObject().Parent(), Destination);

    // Loaded and initialised: the handler runs inside the call.
    int atOnce = 0;
    loader.LoadSceneForViewModel<PopupsViewModel>([&](PopupsViewModel&) { ++atOnce; });
    EXPECT_EQ(atOnce, 1);

    // Off the navigation stack it is uninitialised; asked for again it prepares again, and an operation that
    // never finishes is cut off after the entry's time-out.
    loader.OnViewModelSegueComplete(*got[0]);
    EXPECT_EQ(popups->SceneLoadingStatus, SceneLoadingStatus::LoadedAndNotInitialized);
    EXPECT_EQ(PreparingOperation::Uninitialized, 1);
    PreparingOperation::KeepWaiting = true;
    int again = 0;
    loader.LoadSceneForViewModel<PopupsViewModel>([&](PopupsViewModel&) { ++again; });
    // The time-out is 1.0 second: at 0.9 the handler is still held back, and at 0.9 + 0.2 = 1.1 it
    // runs although the operation keeps asking to wait.
    AdvanceTime(0.9);
    EXPECT_EQ(again, 0);
    AdvanceTime(0.2);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(PreparingOperation::Initialized, 2);

    // Requests that cannot be served end with their failure action and an error.
    int failed = 0;
    // No entry lists this class, so the request fails inside the call and the error can be checked
    // without stepping a frame.
    loader.LoadSceneForViewModel<GameplayPopupsViewModel>([&](auto&) { ADD_FAILURE(); }, {}, [&] { ++failed; });
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                  "No scene found for ViewModel [GameplayPopupsViewModel] - check the inspector setup of SceneLoader"),
        1U);
    // Here an entry does exist, so the failure shows only after the scene has loaded and turned
    // out to lack the view model. That takes frames.
    loader.LoadSceneForViewModel<StoreViewModel>([&](auto&) { ADD_FAILURE(); }, {}, [&] { ++failed; });
    StepFrames(3);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                  "Scene [Empty] was loaded but didn't contain [StoreViewModel] as promised"),
        1U);
    EXPECT_EQ(failed, 2);
    // The handler writes to locals of this test, so it must be removed before they go out of
    // scope.
    DomainEvents::UnregisterDomainEventHandler<ui::IndeterminateOperationChangedEvent>(*busyHandler);
}

TEST_F(SceneLoaderTest, ALazyScreenIsHandedOutOnlyOnceItsBundleArtworkHasArrived)
{
    ui::TandriApplication::ResetAfterShutdown();
    ui::TandriApplication::Instance(); // runs the bindings' first initialisation
    auto bundles = std::make_shared<ui::testing::FakeBundles>();
    bundles->Host = &World().CreateGameObject("BundleHost").AddComponent<ui::testing::HostComponent>();
    // Bundle requests stay pending until DeliverPending is called, which lets the test choose the
    // moment the artwork arrives.
    bundles->Deferred = true;
    bundles->Assets[{"badges", "Badge"}] = std::make_shared<engine::TemplateAsset>(
        "Badge", [](engine::World&, engine::GameObject& root) { root.SetName("BadgeArt"); });
    CommonServiceFactory::Register<IAssetBundleManager>(bundles);
    World().RegisterScene("Badges", [](engine::World& world, engine::Scene) {
        auto& root = world.CreateGameObject("Badges");
        root.AddComponent<LoadSource>()._placementTag = "Content";
        root.AddComponent<BadgesViewModel>();
        auto& art = world.CreateGameObject("Art", &root).AddComponent<ui::AssetBundlePrefabBinding>();
        art._assetBundleName = "badges";
        art._assetName = "Badge";
    });
    auto badges = Entry("Badges", 9, {}, {"BadgesViewModel"});
    badges->waitForInitialization = true;
    // Must be longer than the time advanced below. With the default of one second the two-second
    // wait would end by time-out, and the screen would be handed out without its artwork.
    badges->waitForInitializationTimeout = 30;
    auto& loader = MakeLoader({badges});

    BadgesViewModel* got = nullptr;
    loader.LoadSceneForViewModel<BadgesViewModel>([&](BadgesViewModel& vm) { got = &vm; });
    AdvanceTime(2);
    EXPECT_EQ(got, nullptr) << "the screen waits for its artwork";
    bundles->DeliverPending();
    StepFrames(2);
    ASSERT_NE(got, nullptr);
    auto* art = got->GetGameObject().GetComponentInChildren<ui::AssetBundlePrefabBinding>(true);
    ASSERT_NE(art->SpawnedPrefab(), nullptr);
    EXPECT_EQ(art->SpawnedPrefab()->Name(), "BadgeArt");

    // Put away, it gives the artwork back; asked for again, it waits for the artwork again.
    loader.OnViewModelSegueComplete(*got);
    StepFrames(2);
    // Uninitialising reached the binding, which dropped its spawned object. The screen's own scene
    // content is still there, so the art pointer remains valid.
    EXPECT_EQ(art->SpawnedPrefab(), nullptr);
    got = nullptr;
    loader.LoadSceneForViewModel<BadgesViewModel>([&](BadgesViewModel& vm) { got = &vm; });
    AdvanceTime(1);
    EXPECT_EQ(got, nullptr);
    // A second delivery is needed because the binding asked for the bundle again; the first
    // delivery does not serve the new request.
    bundles->DeliverPending();
    StepFrames(2);
    EXPECT_NE(got, nullptr);
    CommonServiceFactory::Unregister<IAssetBundleManager>();
    ui::TandriApplication::ResetAfterShutdown();
}

TEST_F(SceneLoaderTest, AClosedLazyScreenIsUnloadedOnlyOnALowMemoryDevice)
{
    // Runs the same steps on both sides of the low-memory limit. Only the 1024 round may unload,
    // although the entry allows unloading in both.
    for (const int megabytes : {1024, 2048}) {
        SCOPED_TRACE(megabytes);
        DeviceQualityManager::SetFacts({megabytes, 8, "Phone"});
        const std::string scene = "Store" + std::to_string(megabytes);
        AddScene<StoreViewModel>(scene);
        auto entry = Entry(scene, 9, {}, {"StoreViewModel"});
        entry->unloadOnOutForLowEnd = true;
        auto& loader = MakeLoader({entry});
        // A handle instead of a raw pointer, because the view model may be destroyed during the
        // round; the handle then tests false.
        engine::Handle<ui::ViewModel> store;
        loader.LoadSceneForViewModel<StoreViewModel>([&](StoreViewModel& vm) { store = &vm; });
        StepFrames(3);
        ASSERT_TRUE(store);
        // Shown while in the stack: nothing happens.
        SceneLoader::IsViewInStack = [](const ui::ViewModel&) { return true; };
        loader.OnViewModelSegueComplete(*store);
        EXPECT_EQ(entry->SceneLoadingStatus, SceneLoadingStatus::LoadedAndInitialized);
        // With the hook gone the view model counts as out of the stack, so the same call now
        // uninitialises it and, at 1024, unloads its scene as well.
        SceneLoader::IsViewInStack = nullptr;
        loader.OnViewModelSegueComplete(*store);
        StepFrames(1);
        EXPECT_EQ(static_cast<bool>(store), megabytes == 2048);
        EXPECT_EQ(entry->SceneLoadingStatus,
            megabytes == 2048 ? SceneLoadingStatus::LoadedAndNotInitialized : SceneLoadingStatus::NotLoaded);
        World().DestroyImmediate(&loader.GetGameObject());
        // At 2048 the screen is still docked under "Content", which outlives the round. At 1024
        // the handle is already empty and there is nothing to destroy.
        if (store)
            World().DestroyImmediate(&store->GetGameObject());
    }
}

TEST_F(SceneLoaderTest, TheFirstHeldEventWaitsForItsScreenAndAnUndeliverableOneIsReported)
{
    AddScene<GameplayPopupsViewModel>("GameplayPopups");
    // Three frames of loading leave a gap in which the event can be seen to be held.
    World().SetAsyncSceneFrames(3);
    auto& loader = MakeLoader({Entry("GameplayPopups", 9, {}, {"GameplayPopupsViewModel"})});
    auto& holder = World().CreateGameObject("DomainEventSceneLoader").AddComponent<DomainEventSceneLoader>();
    // Gives the loader and the holder a frame to start before the first event is raised.
    StepFrames(1);
    std::vector<bool> heard;
    auto onFirst = DomainEvents::RegisterDomainEventHandler<FirstQuintaraRolledEvent>(
        [&](const FirstQuintaraRolledEvent& e) { heard.push_back(e.IsTutorial); });
    DomainEvents::Raise(FirstQuintaraRolledEvent {true});
    EXPECT_TRUE(heard.empty()) << "held until the popups screen has loaded";
    // Only the first raise of a type is held. The second overtakes it, which is why the final
    // order is false, then true.
    DomainEvents::Raise(FirstQuintaraRolledEvent {false});
    EXPECT_EQ(heard, std::vector<bool> {false}) << "a second raise goes straight through";
    StepFrames(5);
    EXPECT_EQ(heard, (std::vector<bool> {false, true}));
    EXPECT_TRUE(loader.IsSceneLoaded("GameplayPopupsViewModel"));

    // No scene holds the screen: the hold is reported and the event still arrives.
    World().DestroyImmediate(&loader.GetGameObject());
    int fresh = 0;
    auto onFresh = DomainEvents::RegisterDomainEventHandler<FreshStartEvent>([&](const auto&) { ++fresh; });
    // The hold applies to each event type separately: the first FirstQuintaraRolledEvent is used
    // up, yet this one is held as well. With no loader left the screen cannot come, so the event
    // is released within a frame.
    DomainEvents::Raise(FreshStartEvent {});
    StepFrames(1);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "The first FreshStartEvent was held"), 1U);
    // A host without a display has no screens to miss: the same is one plain line.
    World().GetApplication().SetHasDisplay(false);
    // Uses a type not raised before, since a later raise would pass straight through and log
    // nothing. The error count of 1 is still the one from FreshStartEvent.
    DomainEvents::Raise(ExtraQuintaraRolledEvent {});
    StepFrames(1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "No display: The first "), 1U);
    DomainEvents::UnregisterDomainEventHandler<FirstQuintaraRolledEvent>(*onFirst);
    DomainEvents::UnregisterDomainEventHandler<FreshStartEvent>(*onFresh);
    World().DestroyImmediate(&holder.GetGameObject());
    // Destroying the holder must also take its hook off the event system, or later raises would
    // call into a destroyed component.
    EXPECT_FALSE(DomainEvents::OnFirstRaise());
}

TEST_F(SceneLoaderTest, UndockedContentDrawsThroughTheMainCameraAndDockFollowsTheLayoutOnce)
{
    auto& mainCamera = World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>();
    World().RegisterScene("Overlay", [](engine::World& world, engine::Scene) {
        auto& sceneCamera = world.CreateGameObject("Scene Camera").AddComponent<uikit::Camera>();
        auto& root = world.CreateGameObject("Overlay");
        root.AddComponent<uikit::RectTransform>();
        auto& canvas = root.AddComponent<uikit::Canvas>();
        canvas.RenderMode = uikit::CanvasRenderMode::ScreenSpaceCamera;
        canvas.WorldCamera = engine::Handle<uikit::Camera>(&sceneCamera);
        // No placement tag is set, so the root stays in its own scene, and this flag keeps it
        // active instead of hidden.
        root.AddComponent<LoadSource>()._stayVisibleOnLoad = true;
        auto& docked = world.CreateGameObject("Panel", &root);
        docked.AddComponent<uikit::RectTransform>();
        auto& dock = docked.AddComponent<Dock>();
        dock._anchorMinLandscape = {0.25f, 0};
        dock._anchorMaxLandscape = {0.75f, 1};
    });
    auto scene = World().LoadScene("Overlay", engine::LoadSceneMode::Additive);
    StepFrames(2);
    auto* overlay = World().Find("Overlay");
    ASSERT_NE(overlay, nullptr);
    auto* canvas = overlay->GetComponent<uikit::Canvas>();
    // The scene's own camera is removed on loading, so the canvas has to be pointed at the main
    // camera or it would refer to a destroyed one.
    EXPECT_EQ(canvas->WorldCamera.Get(), &mainCamera);
    EXPECT_EQ(canvas->PlaneDistance, 900);
    EXPECT_EQ(World().Find("Scene Camera"), nullptr);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_TRUE(scene.IsLoaded()) << "content that did not dock keeps its scene";

    auto* panel = uikit::RectTransform::Of(*World().Find("Overlay")->Find("Panel"));
    ASSERT_NE(overlay->Find("Panel")->GetComponent<Dock>(), nullptr);
    // A size that docking would not leave behind. The first landscape event sets it to zero, and
    // putting it back before the second shows whether the layout is applied again.
    panel->SetSizeDelta({10, 10});
    DomainEvents::Raise(ScreenLayoutChangedEvent {true, 2000, 1000, 7});
    EXPECT_EQ(panel->AnchorMin(), (uikit::Vector2 {0.25f, 0}));
    EXPECT_EQ(panel->SizeDelta(), (uikit::Vector2 {0, 0}));
    panel->SetSizeDelta({10, 10});
    DomainEvents::Raise(ScreenLayoutChangedEvent {true, 2000, 1000, 7});
    EXPECT_EQ(panel->SizeDelta(), (uikit::Vector2 {10, 10})) << "the second landscape event changes nothing";
    DomainEvents::Raise(ScreenLayoutChangedEvent {false, 1000, 2000, 7});
    EXPECT_EQ(panel->AnchorMin(), (uikit::Vector2 {0.5f, 0.5f})) << "back to the anchors it started with";

    // Docked content whose scene still holds other roots leaves that scene loaded.
    World().RegisterScene("Shared", [](engine::World& world, engine::Scene) {
        world.CreateGameObject("Shared").AddComponent<LoadSource>()._placementTag = "Content";
        // This second root does not dock, so the scene is not empty after "Shared" has moved out
        // and must not be unloaded.
        world.CreateGameObject("Other root");
    });
    auto shared = World().LoadScene("Shared", engine::LoadSceneMode::Additive);
    StepFrames(2);
    EXPECT_EQ(Docked(), std::vector<std::string> {"Shared"});
    EXPECT_TRUE(shared.IsLoaded());

    // Prewarmed content stays active for its first frame, then hides; its emptied scene goes after that.
    World().RegisterScene("Warm", [](engine::World& world, engine::Scene) {
        auto& source = world.CreateGameObject("Warm").AddComponent<LoadSource>();
        source._placementTag = "Content";
        source._prewarm = true;
    });
    auto warm = World().LoadScene("Warm", engine::LoadSceneMode::Additive);
    // Found without stepping a frame: the content docks during the load call itself, and only
    // hiding it and unloading the scene come later.
    auto* content = Destination->Find("Warm");
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->ActiveSelf());
    StepFrames(1);
    EXPECT_TRUE(content->ActiveSelf()) << "warming up";
    StepFrames(2);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(warm.IsLoaded());
}

} // namespace
} // namespace ruvo::shell
