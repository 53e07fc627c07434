/*
 * Steps a World frame by frame and compares the callbacks its components receive, kept as strings
 * in a shared journal, with the exact order expected. Many tests build objects, clear the journal
 * to drop the setup callbacks, act and then step frames, so moving a step across the clear changes
 * the expected list. Time mostly comes from a clock the tests advance themselves, which lets
 * durations be compared within tiny tolerances; one test waits on the real clock. Some tests
 * create worlds of their own to check teardown, wakes from another thread and state kept per
 * world.
 */
#include "platform/engine/World.h"

#include "testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ruvo::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// Writes "<tag>.<callback>" into a shared journal; hooks let a test act inside a callback.
class Recorder : public Component {
public:
    // The journal is held by reference, so it must outlive the last callback, including those of a
    // world's teardown.
    Recorder(Journal& journal, std::string tag)
        : _journal(journal)
        , _tag(std::move(tag))
    { }
    // Hooks start empty and are tested before the call. They run after the callback's own note, so
    // whatever a hook causes appears in the journal behind that note.
    std::function<void()> OnUpdate;
    std::function<void()> OnAwake;
    std::function<void()> OnStart;
    // Makes Update throw after its note and before its hook: the journal still shows the attempt,
    // but OnUpdate is skipped.
    bool ThrowInUpdate = false;

protected:
    void Awake() override
    {
        Note("Awake");
        if (OnAwake)
            OnAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override
    {
        Note("Start");
        if (OnStart)
            OnStart();
    }
    void Update() override
    {
        Note("Update");
        if (ThrowInUpdate)
            throw std::runtime_error("update failed");
        if (OnUpdate)
            OnUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Unfocus"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* callback) { _journal.push_back(_tag + "." + callback); }
    Journal& _journal;
    std::string _tag;
};

// Awake and OnEnable run inside AddComponent; Start, Update and LateUpdate in the frame's phases.
class Marker : public Component { };
// Gives lookups a subtype: a search for Marker must also find a Derived, while a search for
// Derived must not find a plain Marker.
class Derived : public Marker { };

class WorldTest : public testing::EngineFixture {
protected:
    Journal journal;
    // On an active object Awake has already run when this returns. OnStart and OnUpdate can still
    // be set on the returned reference, but OnAwake would come too late.
    Recorder& Add(GameObject& object, std::string tag) { return object.AddComponent<Recorder>(journal, tag); }
};

TEST_F(WorldTest, RunsTheLifecycleInItsDocumentedOrder)
{
    auto& object = World().CreateGameObject("A");
    Add(object, "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));

    // Two frames show that Start belongs to the first one alone, while Update and LateUpdate
    // repeat.
    journal.clear();
    StepFrames(2);
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));

    journal.clear();
    // Destroy only marks the object here; its callbacks come in the next frame, which no longer
    // runs Update or LateUpdate on it.
    World().Destroy(&object);
    StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(WorldTest, StartsComponentsCreatedDuringUpdateInTheNextFrameBeforeTheirFirstUpdate)
{
    auto& spawner = Add(World().CreateGameObject("Spawner"), "s");
    spawner.OnUpdate = [&] {
        // The hook runs in both frames; without this condition the second frame would spawn
        // another child and lengthen the list.
        if (World().GetTime().FrameCount() == 1)
            Add(World().CreateGameObject("Child"), "c");
    };
    StepFrames(2);
    // The child wakes in the middle of the spawner's Update, but having missed the Start phase it
    // gets neither Update nor LateUpdate in that frame.
    EXPECT_THAT(journal,
        ElementsAre("s.Awake", "s.OnEnable", "s.Start", "s.Update", "c.Awake", "c.OnEnable", "s.LateUpdate", "c.Start",
            "s.Update", "c.Update", "s.LateUpdate", "c.LateUpdate"));
}

TEST_F(WorldTest, StartsComponentsCreatedInStartInTheSameStartPhase)
{
    auto& first = Add(World().CreateGameObject("First"), "f");
    // The Start phase picks up components added while it runs, so Second starts at once and joins
    // the same frame's Update, unlike a component created during Update.
    first.OnStart = [&] { Add(World().CreateGameObject("Second"), "s"); };
    journal.clear();
    StepFrames(1);
    EXPECT_THAT(journal,
        ElementsAre(
            "f.Start", "s.Awake", "s.OnEnable", "s.Start", "f.Update", "s.Update", "f.LateUpdate", "s.LateUpdate"));
}

TEST_F(WorldTest, DeactivatingAnObjectDisablesItsTreeAndReactivatingEnablesIt)
{
    auto& parent = World().CreateGameObject("Parent");
    auto& child = World().CreateGameObject("Child", &parent);
    Add(parent, "p");
    Add(child, "c");
    StepFrames(1);
    journal.clear();

    // Only the parent's own flag changes. The child keeps ActiveSelf true and is inactive through
    // its parent, which is why reactivating the parent is enough to bring it back.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    StepFrames(1);
    parent.SetActive(true);
    StepFrames(1);
    // The frame stepped while inactive adds nothing, and enabling again does not repeat Awake or
    // Start. The parent is notified before the child in both directions.
    EXPECT_THAT(journal,
        ElementsAre("p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable", "p.Update", "c.Update", "p.LateUpdate",
            "c.LateUpdate"));
}

TEST_F(WorldTest, WakesComponentsOfAnInactiveObjectWhenItFirstBecomesActive)
{
    auto& object = World().CreateGameObject("Sleeper");
    // Must come before the component is added, since AddComponent on an active object would run
    // Awake immediately.
    object.SetActive(false);
    auto& recorder = Add(object, "z");
    StepFrames(1);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    object.SetActive(true);
    StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("z.Awake", "z.OnEnable", "z.Start", "z.Update", "z.LateUpdate"));
}

TEST_F(WorldTest, DisablingAComponentStopsItsUpdatesAndDelaysStartUntilEnabled)
{
    auto& object = World().CreateGameObject("O");
    auto& recorder = Add(object, "r");
    // Awake and OnEnable have already run inside Add, so disabling yields OnDisable at once. Start
    // is still owed and waits for the first frame in which the component is enabled.
    recorder.SetEnabled(false);
    StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable"));

    journal.clear();
    recorder.SetEnabled(true);
    StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(WorldTest, AThrowingCallbackIsLoggedAndTheOtherComponentsStillRun)
{
    auto& failing = Add(World().CreateGameObject("Failing"), "f");
    // The exception ends that one callback: the failing component still gets its LateUpdate in the
    // same frame, and Healthy misses nothing.
    failing.ThrowInUpdate = true;
    Add(World().CreateGameObject("Healthy"), "h");
    journal.clear();
    StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("f.Start", "h.Start", "f.Update", "h.Update", "f.LateUpdate", "h.LateUpdate"));
    // The logged text combines the callback, the object's name and the exception's message.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Update on 'Failing': update failed"), 1u);
}

TEST_F(WorldTest, AwakeSeesEveryComponentAddedInTheSameActivationBatch)
{
    // Keeps what Awake found, so the test can tell whether Awake ran before or after the Marker
    // was added.
    struct Needy : Component {
        Marker* Found = nullptr;
        void Awake() override { Found = GetComponent<Marker>(); }
    };
    auto& object = World().CreateGameObject("Host");
    Needy* needy = nullptr;
    {
        // Awake is held back until this scope closes. Needy is added first on purpose: without the
        // batch its Awake would run inside AddComponent, before there is a Marker to find.
        ActivationBatch batch(World());
        needy = &object.AddComponent<Needy>();
        object.AddComponent<Marker>();
        // Still null because Awake has not run yet, not because the search failed.
        EXPECT_EQ(needy->Found, nullptr);
    }
    EXPECT_NE(needy->Found, nullptr);
}

TEST_F(WorldTest, DestroyDuringUpdateMakesHandlesNullAndEndsCallbacks)
{
    auto& victim = World().CreateGameObject("Victim");
    auto& victimRecorder = Add(victim, "v");
    Handle<GameObject> objectHandle(victim);
    Handle<Recorder> componentHandle(victimRecorder);
    auto& killer = Add(World().CreateGameObject("Killer"), "k");
    StepFrames(1);
    journal.clear();

    // Destroying takes effect in two steps: handles and searches lose the object inside this very
    // call, while OnDisable and OnDestroy wait until after the frame's LateUpdate phase.
    killer.OnUpdate = [&] {
        World().Destroy(&victim);
        EXPECT_TRUE(objectHandle == nullptr);
        EXPECT_TRUE(componentHandle == nullptr);
        EXPECT_EQ(World().Find("Victim"), nullptr);
        EXPECT_EQ(World().FindObjectOfType<Recorder>(), &killer);
    };
    StepFrames(1);
    // Cleared so that the next frame does not destroy the victim a second time through a dangling
    // reference.
    killer.OnUpdate = nullptr;
    StepFrames(1);
    // The victim's Update ran before the killer's in the frame; nothing after its destroy callbacks.
    EXPECT_THAT(journal,
        ElementsAre("v.Update", "k.Update", "k.LateUpdate", "v.OnDisable", "v.OnDestroy", "k.Update", "k.LateUpdate"));
    // A handle whose target is gone throws when dereferenced instead of yielding a bad reference.
    EXPECT_THROW(*objectHandle, std::logic_error);
}

// A component that destroys its own object at once inside its Update is still in the world's list of components
// until the frame ends, so the rest of its Update, the frame and the world's teardown touch no freed memory (the
// sanitizer builds would say so).
TEST_F(WorldTest, AComponentDestroyingItsOwnObjectAtOnceInUpdateOutlivesTheCall)
{
    auto& self = World().CreateGameObject("Self");
    auto& recorder = Add(self, "s");
    Add(World().CreateGameObject("Other"), "o");
    StepFrames(1);
    journal.clear();
    recorder.OnUpdate = [&] {
        // Unlike Destroy, this runs OnDisable and OnDestroy before returning, so "after" lands
        // behind them in the journal. The hook itself belongs to the destroyed recorder, which
        // must stay in memory until the call has unwound.
        World().DestroyImmediate(&self);
        journal.push_back("after");
    };
    StepFrames(2);
    EXPECT_THAT(journal,
        ElementsAre(
            "s.Update", "s.OnDisable", "s.OnDestroy", "after", "o.Update", "o.LateUpdate", "o.Update", "o.LateUpdate"));
}

TEST_F(WorldTest, DestroyingAParentDestroysItsChildren)
{
    auto& parent = World().CreateGameObject("Parent");
    auto& child = World().CreateGameObject("Child", &parent);
    // The middle object has no component, so the grandchild's notes show that destruction passes
    // through objects that have nothing to report.
    auto& grandchild = World().CreateGameObject("Grandchild", &child);
    Add(parent, "p");
    Add(grandchild, "g");
    Handle<GameObject> childHandle(child);
    Handle<GameObject> grandchildHandle(grandchild);
    StepFrames(1);
    journal.clear();

    World().Destroy(&parent);
    // Descendants' handles turn null together with the parent's destruction, before a frame has
    // run.
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(grandchildHandle);
    StepFrames(1);
    // The whole tree is disabled first and destroyed afterwards, parent before grandchild in both
    // passes.
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "g.OnDisable", "p.OnDestroy", "g.OnDestroy"));
    EXPECT_EQ(World().GetActiveScene().RootCount(), 0u);
}

TEST_F(WorldTest, DestroyingOneComponentLeavesTheOthersOnItsObject)
{
    auto& object = World().CreateGameObject("O");
    auto& doomed = Add(object, "d");
    object.AddComponent<Marker>();
    StepFrames(1);
    journal.clear();
    World().Destroy(&doomed);
    // The lookup skips the doomed component at once; its callbacks follow in the next frame.
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("d.OnDisable", "d.OnDestroy"));
    EXPECT_NE(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST_F(WorldTest, DestroysAfterADelayOfScaledTime)
{
    auto& object = World().CreateGameObject("Timed");
    Handle<GameObject> handle(object);
    World().Destroy(&object, 0.5);
    // At 0.4 s the delay of 0.5 s has not passed; the next step brings the total to 0.6 s and the
    // object goes.
    AdvanceTime(0.4);
    EXPECT_TRUE(handle);
    AdvanceTime(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(WorldTest, FindsComponentsByTypeInTheTree)
{
    // The tree is Root with children A and B, and Deep below A. A carries no component and B is
    // inactive, which separates the cases below.
    auto& root = World().CreateGameObject("Root");
    auto& a = World().CreateGameObject("A", &root);
    auto& b = World().CreateGameObject("B", &root);
    auto& deep = World().CreateGameObject("Deep", &a);
    auto& onRoot = root.AddComponent<Marker>();
    auto& onDeep = deep.AddComponent<Derived>();
    auto& onB = b.AddComponent<Marker>();
    b.SetActive(false);

    EXPECT_EQ(root.GetComponent<Marker>(), &onRoot);
    EXPECT_EQ(root.GetComponent<Derived>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Marker>(), &onDeep);
    // B is left out by default because it is inactive; passing true includes it. The walk goes
    // depth first, so Deep comes before B although B was created earlier.
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(), ElementsAre(&onRoot, &onDeep));
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(true), ElementsAre(&onRoot, &onDeep, &onB));
    // Searches towards the parents begin with the object itself, so Deep finds its own component
    // before Root's.
    EXPECT_EQ(deep.GetComponentInParent<Marker>(), &onDeep);
    EXPECT_THAT(deep.GetComponentsInParent<Marker>(), ElementsAre(&onDeep, &onRoot));
    EXPECT_EQ(onDeep.GetComponentInParent<Derived>(), &onDeep);
    EXPECT_EQ(World().FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(World().FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(World().FindObjectOfType<Derived>(), &onDeep);
    // The path is relative to the object searched from and does not contain its own name.
    EXPECT_EQ(root.Find("A/Deep"), &deep);
    EXPECT_EQ(root.Find("A/Missing"), nullptr);
}

TEST_F(WorldTest, ReparentingChangesActivityAndRefusesCycles)
{
    auto& inactive = World().CreateGameObject("Inactive");
    inactive.SetActive(false);
    auto& mover = World().CreateGameObject("Mover");
    Add(mover, "m");
    journal.clear();
    mover.SetParent(&inactive);
    EXPECT_FALSE(mover.ActiveInHierarchy());
    EXPECT_THAT(journal, ElementsAre("m.OnDisable"));
    // Mover already sits below Inactive, so this would close a loop. The call throws and the tree
    // stays usable, as the next step shows.
    EXPECT_THROW(inactive.SetParent(&mover), std::logic_error);
    // A null parent makes the object a root again, and its activity then depends on its own flag,
    // which was never cleared.
    mover.SetParent(nullptr);
    EXPECT_TRUE(mover.ActiveInHierarchy());
    EXPECT_EQ(mover.GetScene(), World().GetActiveScene());
}

TEST_F(WorldTest, SingleLoadUnloadsOtherScenesButKeepsPersistentObjects)
{
    // The type is written engine::World because inside a fixture test plain World names the
    // fixture's accessor function. The callback builds the scene's content when the scene is
    // loaded.
    World().RegisterScene(
        "Menu", [&](engine::World& world, Scene) { Add(world.CreateGameObject("MenuRoot"), "menu"); });
    World().RegisterScene(
        "Game", [&](engine::World& world, Scene) { Add(world.CreateGameObject("GameRoot"), "game"); });
    auto& host = World().CreateGameObject("Host");
    Add(host, "host");
    // Takes the host out of the scenes that a Single load unloads. It is not counted as a scene
    // either, so SceneCount is 1 at the end.
    World().DontDestroyOnLoad(host);

    Scene menu = World().LoadScene("Menu");
    EXPECT_EQ(menu.Name(), "Menu");
    EXPECT_EQ(World().GetActiveScene(), menu);
    ASSERT_EQ(menu.RootCount(), 1u);
    StepFrames(1);
    journal.clear();

    Scene game = World().LoadScene("Game", LoadSceneMode::Single);
    StepFrames(1);
    EXPECT_FALSE(menu.IsLoaded());
    EXPECT_TRUE(game.IsLoaded());
    EXPECT_EQ(World().SceneCount(), 1u);
    EXPECT_NE(World().Find("Host"), nullptr);
    // Game wakes during LoadScene, before the frame. Menu's component gets no Update in that
    // frame, but its OnDisable and OnDestroy come after the last LateUpdate.
    EXPECT_THAT(journal,
        ElementsAre("game.Awake", "game.OnEnable", "game.Start", "host.Update", "game.Update", "host.LateUpdate",
            "game.LateUpdate", "menu.OnDisable", "menu.OnDestroy"));
}

TEST_F(WorldTest, AsyncLoadsRunInTheNextFrameAndAwakeSeesTheWholeScene)
{
    struct Lookup : Component {
        Marker* Sibling = nullptr;
        // Content is created after Lookup is added, so finding its Marker requires Awake to wait
        // until the scene's callback has finished.
        void Awake() override { Sibling = GetComponentInChildren<Marker>(); }
    };
    Lookup* lookup = nullptr;
    World().RegisterScene("Popup", [&](engine::World& world, Scene) {
        auto& root = world.CreateGameObject("PopupRoot");
        lookup = &root.AddComponent<Lookup>();
        world.CreateGameObject("Content", &root).AddComponent<Marker>();
    });
    auto operation = World().LoadSceneAsync("Popup");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsDone());
    StepFrames(1);
    EXPECT_TRUE(operation->IsDone());
    ASSERT_NE(lookup, nullptr);
    EXPECT_NE(lookup->Sibling, nullptr);
    // The scene that was active before stays loaded next to Popup.
    EXPECT_EQ(World().SceneCount(), 2u);

    auto unload = World().UnloadSceneAsync(World().GetSceneByName("Popup"));
    ASSERT_NE(unload, nullptr);
    StepFrames(1);
    // Searches by type instead of reading lookup, which dangles once its scene is unloaded.
    EXPECT_EQ(World().FindObjectOfType<Lookup>(), nullptr);
    // An unknown name gives a null operation and one logged error; it does not throw.
    EXPECT_EQ(World().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "'Nowhere'"), 1u);
}

TEST_F(WorldTest, DeliversPauseAndFocusAtTheStartOfTheNextFrame)
{
    Add(World().CreateGameObject("Listener"), "l");
    StepFrames(1);
    journal.clear();
    // Both notices are held until the next frame, then delivered ahead of Update in the order they
    // were raised. Update still runs in that frame although the application is paused.
    World().GetApplication().NotifyFocus(false);
    World().GetApplication().NotifyPause(true);
    EXPECT_THAT(journal, IsEmpty());
    StepFrames(1);
    EXPECT_TRUE(World().GetApplication().IsPaused());
    EXPECT_FALSE(World().GetApplication().IsFocused());
    EXPECT_THAT(journal, ElementsAre("l.Unfocus", "l.Pause", "l.Update", "l.LateUpdate"));
}

TEST_F(WorldTest, RunStopsOnQuitDeliversQuitAndSavesPreferences)
{
    auto& quitter = Add(World().CreateGameObject("Q"), "q");
    quitter.OnUpdate = [&] {
        // Quitting does not cut the frame short: the third frame is completed and counted, and the
        // quit callback comes last.
        if (World().GetTime().FrameCount() == 3)
            World().GetApplication().Quit();
    };
    World().GetPreferences().SetInt("Counter", 7);
    auto result = World().Run();
    EXPECT_EQ(result.Frames, 3);
    EXPECT_TRUE(result.QuitRequested);
    EXPECT_EQ(journal.back(), "q.Quit");
    // Paced at the target frame rate on the (fake) clock: three frames of 1/60 s.
    EXPECT_NEAR(World().GetTime().RealtimeSinceStartup(), 3.0 / 60, 1e-6);
}

// The argument is passed by value, so the coroutine keeps its own copy while suspended.
Routine WaitRealtime(double seconds)
{
    co_await WaitForSecondsRealtime {seconds};
}

Routine WaitScaled(double seconds)
{
    co_await WaitForSeconds {seconds};
}

// Without pacing (a host without a display) Run does not spin: after a frame it waits until a routine's time
// comes, work is posted for the main thread, or a frame interval has passed.
TEST_F(WorldTest, RunWithoutPacingWaitsUntilSomethingIsDueAndNoLonger)
{
    using std::chrono::nanoseconds;
    // A target of 0 turns pacing off, so the length of a frame now comes from IdleWait.
    World().GetApplication().SetTargetFrameRate(0);
    EXPECT_EQ(World().IdleWait(), World::MaxIdleFrameWait) << "nothing due";
    const auto before = World().GetTime().RealtimeSinceStartup();
    // With nothing due, three frames wait 16 ms each, 48 ms in total.
    World().Run(3);
    EXPECT_NEAR(World().GetTime().RealtimeSinceStartup() - before, 3 * 0.016, 1e-9) << "a frame interval each";

    // A routine's seconds count from the frame it starts in.
    World().Step();
    auto& host = World().CreateGameObject("Host").AddComponent<Marker>();
    // The wait shrinks from the full interval to the routine's 5 ms, which is 5e6 in nanoseconds.
    auto realtime = host.StartCoroutine(WaitRealtime(0.005));
    EXPECT_NEAR(static_cast<double>(World().IdleWait().count()), 5e6, 1e3) << "the routine's time";
    const auto start = World().GetTime().RealtimeSinceStartup();
    World().Run(3);
    EXPECT_FALSE(realtime.IsRunning()) << "its frame came when it was due";
    const auto elapsed = World().GetTime().RealtimeSinceStartup() - start;
    EXPECT_GE(elapsed, 0.005);
    // At most one 5 ms wait for the routine and two full intervals of 16 ms: 37 ms plus rounding.
    EXPECT_LE(elapsed, 0.005 + 2 * 0.016 + 1e-6) << "no frame waited longer than it had to";

    // Scaled seconds pass at the time scale: 3 ms at half speed are 6 ms.
    World().GetTime().SetTimeScale(0.5);
    auto scaled = host.StartCoroutine(WaitScaled(0.003));
    EXPECT_NEAR(static_cast<double>(World().IdleWait().count()), 6e6, 1e3);
    // At scale 0 the routine's time can never arrive, so it no longer shortens the wait.
    World().GetTime().SetTimeScale(0);
    EXPECT_EQ(World().IdleWait(), World::MaxIdleFrameWait) << "scaled time stands still";
    World().GetTime().SetTimeScale(1);

    World().MainThread().Post([] {});
    EXPECT_EQ(World().IdleWait(), nanoseconds::zero()) << "work for the main thread";
    // The frame runs the posted work; otherwise the wait would stay at zero and Run would spin.
    World().Run(1);
    EXPECT_GT(World().IdleWait(), nanoseconds::zero()) << "the post has run";
}

// The real clock's wait between frames ends when another thread posts work, also when the post came first.
TEST(SystemClockWait, EndsWhenWokenFromAnotherThread)
{
    WorldOptions options;
    options.Preferences = Preferences::InMemory();
    World world(std::move(options));
    // Measures with the steady clock, since the world's wait is real here. The 30 s limit is far
    // above the 20 s bound, so a result below the bound means that the wake ended the wait, even
    // on a slow machine.
    const auto waited = [&world] {
        const auto start = std::chrono::steady_clock::now();
        world.WaitBetweenFrames(std::chrono::seconds(30));
        return std::chrono::steady_clock::now() - start;
    };
    std::thread poster([&world] {
        // Gives the main thread time to enter its wait first. If it is late, the post simply
        // precedes the wait, the case checked again below.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        world.MainThread().Post([] {});
    });
    EXPECT_LT(waited(), std::chrono::seconds(20));
    // The thread uses the world by reference, so it must finish before the world goes; destroying
    // a thread that is still joinable would also terminate the program.
    poster.join();
    world.MainThread().Post([] {});
    EXPECT_LT(waited(), std::chrono::seconds(20)) << "a wake before the wait ends it too";
    world.MainThread().Drain();
}

TEST_F(WorldTest, RunStopsAfterTheRequestedFrames)
{
    auto result = World().Run(5);
    EXPECT_EQ(result.Frames, 5);
    // Reaching the frame limit is reported differently from a quit, so a caller can tell them
    // apart.
    EXPECT_FALSE(result.QuitRequested);
    EXPECT_EQ(World().GetTime().FrameCount(), 5);
}

TEST_F(WorldTest, ScaledTimeStandsStillAtScaleZeroAndUnscaledTimeDoesNot)
{
    StepFrames(1);
    World().GetTime().SetTimeScale(0);
    double scaledBefore = World().GetTime().ScaledTime();
    AdvanceTime(1.0);
    EXPECT_EQ(World().GetTime().ScaledTime(), scaledBefore);
    EXPECT_EQ(World().GetTime().DeltaTime(), 0);
    // Unscaled time includes the first frame of 1/60 s. The tolerance is slightly more than one
    // such frame.
    EXPECT_NEAR(World().GetTime().UnscaledTime(), 1.0 + 1.0 / 60, 0.02);
    EXPECT_THROW(World().GetTime().SetTimeScale(-1), std::invalid_argument);

    // A stall is capped in scaled time, not in unscaled time.
    World().GetTime().SetTimeScale(1);
    // Moves the clock without stepping, so the next Step sees all 5 s as one frame: 1/3 s in
    // scaled time, the full 5 s in unscaled time.
    Clock().AdvanceSeconds(5);
    World().Step();
    EXPECT_NEAR(World().GetTime().DeltaTime(), 1.0 / 3, 1e-9);
    EXPECT_NEAR(World().GetTime().UnscaledDeltaTime(), 5.0, 1e-9);
}

TEST_F(WorldTest, TheSmoothedFrameTimeFollowsTheScaledFrameTimeAFifthAFrame)
{
    FrameInterval = std::chrono::milliseconds(100);
    StepFrames(1);
    EXPECT_NEAR(World().GetTime().SmoothDeltaTime(), 0.1, 1e-12); // the first frame's own
    StepFrames(3);
    EXPECT_NEAR(World().GetTime().SmoothDeltaTime(), 0.1, 1e-12);
    FrameInterval = std::chrono::milliseconds(300); // one slow frame moves it a fifth of the way
    StepFrames(1);
    // 0.1 + (0.3 - 0.1) / 5 = 0.14.
    EXPECT_NEAR(World().GetTime().SmoothDeltaTime(), 0.14, 1e-9);
    FrameInterval = std::chrono::milliseconds(100);
    StepFrames(1);
    // Moves back by the same rule from the smoothed value: 0.14 + (0.1 - 0.14) / 5 = 0.132.
    EXPECT_NEAR(World().GetTime().SmoothDeltaTime(), 0.132, 1e-9);
    World().GetTime().SetTimeScale(0); // scaled: it settles towards 0
    StepFrames(1);
    // With a scaled frame time of 0, four fifths remain: 0.132 * 0.8 = 0.1056.
    EXPECT_NEAR(World().GetTime().SmoothDeltaTime(), 0.1056, 1e-9);
}

TEST_F(WorldTest, PhaseHooksRunInTheirPhaseUntilDisconnected)
{
    // Provides callbacks to place the hooks against: Input comes before Start, EndOfFrame after
    // LateUpdate.
    auto& updater = Add(World().CreateGameObject("U"), "u");
    (void)updater;
    PhaseHook input = World().AddPhaseHook(FramePhase::Input, [&] { journal.push_back("input"); });
    PhaseHook end = World().AddPhaseHook(FramePhase::EndOfFrame, [&] { journal.push_back("end"); });
    journal.clear();
    StepFrames(1);
    // Takes effect from the next frame; the other hook stays connected and keeps running.
    end.Disconnect();
    StepFrames(1);
    EXPECT_THAT(journal,
        ElementsAre("input", "u.Start", "u.Update", "u.LateUpdate", "end", "input", "u.Update", "u.LateUpdate"));
}

TEST_F(WorldTest, TearingDownTheWorldDestroysEverything)
{
    // Declared outside the inner block so that it outlives the harness, whose teardown still
    // writes to it.
    Journal local;
    {
        testing::EngineHarness harness;
        auto& persistent = harness.World().CreateGameObject("Persistent");
        persistent.AddComponent<Recorder>(local, "p");
        harness.World().DontDestroyOnLoad(persistent);
        harness.World().CreateGameObject("Plain").AddComponent<Recorder>(local, "s");
        harness.StepFrames(1);
        local.clear();
    }
    // No frame runs after the clear, so these notes come from teardown itself. The order between
    // the two objects is deliberately left open.
    EXPECT_THAT(local, ::testing::UnorderedElementsAre("p.OnDisable", "p.OnDestroy", "s.OnDisable", "s.OnDestroy"));
}

// Notes the tree notices it hears.
class TreeListener : public Component {
public:
    TreeListener(Journal& journal, std::string tag)
        : _journal(journal)
        , _tag(std::move(tag))
    { }

protected:
    void OnTransformParentChanged() override { _journal.push_back(_tag + ".ParentChanged"); }
    void OnTransformChildrenChanged() override { _journal.push_back(_tag + ".ChildrenChanged"); }

private:
    Journal& _journal;
    std::string _tag;
};

TEST_F(WorldTest, TreeNoticesReachTheObjectsWhoseParentOrChildrenChanged)
{
    GameObject& a = World().CreateGameObject("A");
    GameObject& b = World().CreateGameObject("B");
    a.AddComponent<TreeListener>(journal, "a");
    b.AddComponent<TreeListener>(journal, "b");
    GameObject& child = World().CreateGameObject("Child", &a);
    // Inactive objects hear them too: cached placement must follow the tree while nothing runs.
    child.SetActive(false);
    // Added after the object was placed under A and deactivated, so it hears nothing of either
    // step.
    child.AddComponent<TreeListener>(journal, "child");
    GameObject& second = World().CreateGameObject("Second", &a);
    EXPECT_THAT(journal, ElementsAre("a.ChildrenChanged", "a.ChildrenChanged"));

    journal.clear();
    child.SetParent(&b);
    // One move sends three notices: to the moved object, then its old parent, then its new one.
    // The remaining sibling is not told.
    EXPECT_THAT(journal, ElementsAre("child.ParentChanged", "a.ChildrenChanged", "b.ChildrenChanged"));
    journal.clear();
    // With Child moved away, Second is A's sole child, so nothing changes and no notice is sent.
    second.SetAsFirstSibling();
    EXPECT_THAT(journal, IsEmpty()) << "already first";
    // Creating Third gives the first notice and moving it ahead of Second another. Destroying
    // Second gives the last one, without waiting for a frame.
    World().CreateGameObject("Third", &a).SetAsFirstSibling();
    World().Destroy(&second);
    EXPECT_THAT(journal, ElementsAre("a.ChildrenChanged", "a.ChildrenChanged", "a.ChildrenChanged"));
}

// Per-world state that needs no world to be constructed, in contrast to WorldState, whose
// constructor takes one.
struct Counter {
    int Value = 0;
};
struct WorldState {
    explicit WorldState(World& world)
        : Of(&world)
    { }
    World* Of;
    // Shared by all worlds and left over from earlier runs in the same process, so the test resets
    // it first.
    static inline int Destroyed = 0;
    ~WorldState() { ++Destroyed; }
};

// Asks for its world's state in its callbacks, as the framework's statics do.
class StateUser : public Component {
public:
    std::vector<World*> Seen;

protected:
    void Awake() override { Seen.push_back(World::Current()); }
    void Update() override
    {
        Seen.push_back(World::Current());
        // The value is created on first use and found again on later calls, so it counts the
        // updates of one world.
        ++World::Current()->Context<Counter>().Value;
    }
};

TEST(WorldContext, EachWorldHasItsOwnStateAndItsCodeFindsItsOwnWorld)
{
    WorldState::Destroyed = 0;
    testing::EngineHarness first;
    {
        testing::EngineHarness second;
        EXPECT_EQ(World::Current(), &second.World()) << "outside any frame: the newest world";
        // The second world is current here, yet the component's Awake must see the first, so
        // adding a component switches the current world for the duration of the callback.
        auto& inFirst = first.World().CreateGameObject("A").AddComponent<StateUser>();
        auto& inSecond = second.World().CreateGameObject("B").AddComponent<StateUser>();
        first.StepFrames(3);
        second.StepFrames(1);
        // One entry from Awake and three from Update; the second world has one of each.
        EXPECT_THAT(inFirst.Seen, ElementsAre(&first.World(), &first.World(), &first.World(), &first.World()));
        EXPECT_THAT(inSecond.Seen, ElementsAre(&second.World(), &second.World()));
        EXPECT_EQ(first.World().Context<Counter>().Value, 3);
        EXPECT_EQ(second.World().Context<Counter>().Value, 1);
        EXPECT_EQ(second.World().Context<WorldState>().Of, &second.World()) << "made with its world";
        // FindContext only looks and leaves a missing state missing, while Context creates it.
        EXPECT_EQ(first.World().FindContext<WorldState>(), nullptr);
        {
            // Makes the first world current for this block; leaving the block restores the
            // previous one.
            RunningWorld running(first.World());
            EXPECT_EQ(World::Current(), &first.World());
        }
        EXPECT_EQ(World::Current(), &second.World());
    }
    // Exactly one, because the first world never created this state. With the second world gone,
    // the first becomes current again.
    EXPECT_EQ(WorldState::Destroyed, 1) << "the state goes with its world";
    EXPECT_EQ(World::Current(), &first.World());
}

} // namespace
} // namespace ruvo::engine
