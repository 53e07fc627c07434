/*
 * Exercises the application host and the services attached to it: creation and loss of the single
 * host, the activator's list, deferred and retried work, the culling pass, pointer input and
 * toasts. The host is reached through static functions, so its state would carry over from one
 * test to the next if the fixture did not reset it. Time is driven by hand: StepFrames runs
 * frames, AdvanceTime lets seconds pass, and checks sit on both sides of a deadline. Reading
 * Instance() has an effect of its own, because the first read builds the host and a read after its
 * destruction gives an inert stub.
 */
#include "ui/framework/viewmodel/TandriApplication.h"

#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/Activator.h"
#include "ui/framework/segues/SegueManager.h"
#include "ui/framework/segues/SegueTestSupport.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class TandriApplicationTest : public ruvo::testing::EngineFixture {
protected:
    // Resets both before and after a test, so a test starts without a host whatever ran earlier
    // and leaves no "already shut down" state behind for others.
    TandriApplicationTest() { TandriApplication::ResetAfterShutdown(); }
    ~TandriApplicationTest() override { TandriApplication::ResetAfterShutdown(); }

    // Counts through the world and not through Instance(), because a read of Instance() can itself
    // create the host that is being counted.
    std::size_t HostObjects() { return World().FindObjectsOfType<TandriApplication>(true).size(); }
};

// The view model of a toast template: a registered, settable "Text".
class TextToastModel final : public ViewModel {
public:
    std::string Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The registry is shared by the whole process, so each type is defined only if it is not there
    // yet. ViewModel has to come first because TextToastModel names it as its base.
    static void Register()
    {
        auto& registry = engine::TypeRegistry::Shared();
        if (!registry.Find(typeid(ViewModel)))
            ViewModel::Register(registry);
        if (!registry.Find(typeid(TextToastModel)))
            registry.Define<TextToastModel, ViewModel>("TextToastModel")
                .Property("Text", &TextToastModel::Text, &TextToastModel::SetText);
    }

private:
    std::string _text;
};

TEST_F(TandriApplicationTest, TheFirstReadCreatesOneHostWithItsFiveComponents)
{
    // This check has to come before the first Instance() call, which makes the host active.
    EXPECT_FALSE(TandriApplication::IsActive());
    auto first = TandriApplication::Instance();
    auto second = TandriApplication::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(HostObjects(), 1u);
    auto* host = World().FindObjectOfType<TandriApplication>(true);
    const auto& components = host->GetGameObject().Components();
    ASSERT_EQ(components.size(), 5u);
    EXPECT_EQ(host->GetGameObject().Name(), "TandriApplication");
    EXPECT_NE(dynamic_cast<TandriApplication*>(components[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Activator*>(components[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<Toaster*>(components[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<SegueManager*>(components[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<TandriInput*>(components[4].get()), nullptr);
    // The cast to the interface matters: a component with several bases can have a different
    // address for each, so the pointers are compared as IActivator.
    EXPECT_EQ(first->GetActivator().get(), static_cast<IActivator*>(host->GetComponent<Activator>()));
    first->Init(); // repeatable
    EXPECT_EQ(host->GetGameObject().Components().size(), 5u);
    EXPECT_EQ(host->GetGameObject().GetScene(), World().PersistentScene());
    EXPECT_TRUE(TandriApplication::IsActive());
}

TEST_F(TandriApplicationTest, AHostPlacedInASceneIsTheInstanceAtOnce)
{
    auto& placed = World().CreateGameObject("Framework").AddComponent<TandriApplication>();
    EXPECT_TRUE(TandriApplication::IsActive());
    EXPECT_EQ(TandriApplication::Instance().get(), static_cast<ITandriApplication*>(&placed));
    EXPECT_EQ(HostObjects(), 1u);
}

TEST_F(TandriApplicationTest, AfterTheHostIsDestroyedEveryReadIsANewInertHost)
{
    auto host = TandriApplication::Instance();
    auto* component = World().FindObjectOfType<TandriApplication>(true);
    // The test lets go of its own reference first, so what the later reads return does not depend
    // on a handle still held here.
    host.reset();
    World().Destroy(&component->GetGameObject());
    // Destruction is given one frame to take effect before the state is checked.
    StepFrames(1);
    EXPECT_FALSE(TandriApplication::IsActive());
    auto a = TandriApplication::Instance();
    auto b = TandriApplication::Instance();
    EXPECT_NE(a, b);
    EXPECT_NE(dynamic_cast<StubTandriApplication*>(a.get()), nullptr);
    // Even the services of the stub are new on each read, so nothing registered with one of them
    // can be found again through the next.
    EXPECT_NE(a->GetActivator(), a->GetActivator());
    EXPECT_FALSE(a->GetInput()->IsPointerDown());
    EXPECT_EQ(HostObjects(), 0u); // nothing re-created

    // Starting a routine without a host does not throw: the caller gets a coroutine that is not
    // running, and one warning carries the routine's name.
    EXPECT_FALSE(TandriApplication::StartApplicationCoroutine(engine::Routine {}, "Late").IsRunning());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Unable to start the application routine Late"), 1u);

    // A view model destroyed during shutdown does not bring the host back.
    auto& model = World().CreateGameObject("Screen").AddComponent<ViewModel>();
    // Destroy and the later destruction step both pass through LeaveHostServices, which returns
    // early while no host is active and so never reads Instance().
    model.Destroy();
    StepFrames(1);
    EXPECT_EQ(HostObjects(), 0u);
}

TEST_F(TandriApplicationTest, ViewModelsWithManagedActivationJoinAndLeaveTheActivator)
{
    auto& managed = World().CreateGameObject("Managed").AddComponent<ViewModel>();
    managed.managedActivation = true;
    auto& stated = World().CreateGameObject("Stated").AddComponent<ViewModel>();
    stated.activateStates = {"Editing"};
    World().CreateGameObject("Plain").AddComponent<ViewModel>();
    // Registration happens in the view models' Start, which needs a frame to run. The flags are
    // therefore set before this step.
    StepFrames(1);
    auto* activator = World().FindObjectOfType<Activator>(true);
    ASSERT_NE(activator, nullptr);
    EXPECT_EQ(activator->ViewModels(), (std::vector<ViewModel*> {&managed, &stated}));
    // No frame is stepped before the next check: Destroy leaves the activator at once and does not
    // wait for the component to be destroyed.
    managed.Destroy();
    EXPECT_EQ(activator->ViewModels(), (std::vector<ViewModel*> {&stated}));
}

TEST_F(TandriApplicationTest, DeferRunsAtOnceOrWhenThePredicateOrTimeComes)
{
    TandriApplication::Instance();
    int runs = 0;
    // A predicate that is already true runs the action inside the call, so no coroutine is left
    // running.
    EXPECT_FALSE(TandriApplication::Defer([&] { ++runs; }, [] { return true; }).IsRunning());
    EXPECT_EQ(runs, 1);

    bool ready = false;
    auto waiting = TandriApplication::Defer([&] { ++runs; }, [&] { return ready; });
    EXPECT_TRUE(waiting.IsRunning());
    StepFrames(2);
    EXPECT_EQ(runs, 1);
    ready = true;
    StepFrames(1);
    EXPECT_EQ(runs, 2);

    TandriApplication::Defer([&] { ++runs; }, 1.0);
    TandriApplication::Defer(nullptr, 0.5); // no action: waits and does nothing
    // At 0.9 s the 0.5 s wait with the null action has already ended without changing the count.
    // The further 0.2 s brings the total to 1.1 s and passes the 1.0 s deadline.
    AdvanceTime(0.9);
    EXPECT_EQ(runs, 2);
    AdvanceTime(0.2);
    EXPECT_EQ(runs, 3);

    int unloaded = 0;
    // The unload is put off by more than one frame but by no more than a further 0.2 s.
    TandriApplication::ScheduleUnloadResources([&] { ++unloaded; });
    StepFrames(1);
    EXPECT_EQ(unloaded, 0);
    AdvanceTime(0.2);
    EXPECT_EQ(unloaded, 1);

    engine::Coroutine held;
    int restarts = 0;
    auto forever = [&]() -> engine::Routine {
        ++restarts;
        while (true)
            co_await engine::WaitForNextFrame {};
    };
    TandriApplication::StartOrRestartApplicationCoroutine(held, forever());
    // Keeps a handle to the first run, because the restart overwrites held and the old run could
    // not be checked otherwise.
    engine::Coroutine first = held;
    TandriApplication::StartOrRestartApplicationCoroutine(held, forever());
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(held.IsRunning());
    // Two without a frame in between: each body has already run as far as its first wait.
    EXPECT_EQ(restarts, 2);
}

TEST_F(TandriApplicationTest, RetryWaitsLongerAfterEachTimeOutAndStopsAtTheLimitOrAValidResult)
{
    TandriApplication::Instance();
    struct Case {
        const char* What;
        int MaxAttempts;
        std::function<void(const int&, std::function<void(int)>)> Operation;
        double Seconds; // time to run
        int Attempts;
        std::optional<int> Finished;
    };
    std::vector<double> startedAt;
    std::vector<double> neverCompleting;
    auto now = [&] { return World().GetTime().UnscaledTime(); };
    const std::vector<Case> cases {
        {"valid at once", 5, [&](const int& p, std::function<void(int)> done) { done(p * 2); }, 0.1, 1, 42},
        {"never completes", 5, [&](const int&, std::function<void(int)>) { startedAt.push_back(now()); }, 80, 5, 0},
        {"a limit of 0 still makes one attempt", 0, [&](const int&, std::function<void(int)>) {}, 10, 1, 0},
        {"a limit of 1 makes one attempt", 1, [&](const int&, std::function<void(int)> done) { done(-1); }, 10, 1, -1},
    };
    for (const auto& c : cases) {
        int attempts = 0;
        // An optional tells "never reported" apart from a reported 0, which is what the cases that
        // time out expect.
        std::optional<int> finished;
        startedAt.clear();
        TandriApplication::RetryOperation<int, int>(
            21,
            [&](const int& p, std::function<void(int)> done) {
                ++attempts;
                c.Operation(p, std::move(done));
            },
            [](const int& result) { return result == 42; }, [&](const int& result) { finished = result; },
            c.MaxAttempts, 1.0);
        // The second case starts its attempts at about 0, 4, 11, 24 and 37 s, so 80 s also covers
        // the wait after the last one.
        AdvanceTime(c.Seconds);
        EXPECT_EQ(attempts, c.Attempts) << c.What;
        EXPECT_EQ(finished, c.Finished) << c.What;
        // Only the never-completing case makes five attempts. Its start times are saved here
        // because the next case clears startedAt.
        if (c.Attempts == 5)
            neverCompleting = startedAt;
    }
    // Time-outs of 3, 6, 12, 12 seconds, each followed by the retry delay of 1 s.
    startedAt = neverCompleting;
    ASSERT_EQ(startedAt.size(), 5u);
    const double expectedGaps[] {4, 7, 13, 13};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(startedAt[i + 1] - startedAt[i], expectedGaps[i], 0.1) << i;
}

TEST_F(TandriApplicationTest, TheCullingPassRunsAtTheEndOfEveryFrameOverItsList)
{
    auto host = TandriApplication::Instance();
    auto* component = World().FindObjectOfType<TandriApplication>(true);
    auto& a = World().CreateGameObject("A").AddComponent<ViewModel>();
    auto& b = World().CreateGameObject("B").AddComponent<ViewModel>();
    host->AddCullingViewModel(&a);
    host->AddCullingViewModel(&b);
    // The same view model is added twice on purpose. The list a, b, a becomes b, a after one
    // removal: duplicates are kept, and a removal takes out the first match only.
    host->AddCullingViewModel(&a);
    host->RemoveCullingViewModel(&a);
    EXPECT_EQ(component->CullingViewModels(), (std::vector<ViewModel*> {&b, &a}));
    StepFrames(1);
    // The number of passes so far is taken as a baseline, so the next check shows exactly one pass
    // for each of two frames.
    const auto passes = component->CullingPasses();
    EXPECT_GE(passes, 1u);
    StepFrames(2);
    EXPECT_EQ(component->CullingPasses(), passes + 2);
}

TEST_F(TandriApplicationTest, PointerInputPrefersTheMouseAndRemembersTheLastSingleTouch)
{
    auto& input = World().CreateGameObject("Input").AddComponent<TandriInput>();
    TandriInput::PointerSnapshot now;
    // The source reads now by reference, so later assignments reach the input without setting
    // Source again.
    input.Source = [&] { return now; };
    now.Touches = {{10, 20}};
    StepFrames(1);
    EXPECT_TRUE(input.IsPointerDown());
    // Two touches do not count as a pointer press, and the position stays at (10, 20) from the
    // earlier single touch.
    now.Touches = {{10, 20}, {50, 60}};
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_EQ(input.PointerPos(), (engine::Vector2 {10, 20}));
    now = {true, true, {5, 6}, {}};
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_EQ(input.PointerPos(), (engine::Vector2 {5, 6}));
}

TEST_F(TandriApplicationTest, ToastsStackUpwardsAndExpireAfterFiveSeconds)
{
    World().GetResources().Add(Toaster::TemplateResource,
        std::make_shared<engine::TemplateAsset>(
            Toaster::TemplateResource, [](engine::World&, engine::GameObject& root) {
                auto& rect = root.AddComponent<uikit::RectTransform>();
                rect.SetAnchorMin({0.5f, 0});
                rect.SetAnchorMax({0.5f, 0});
                rect.SetSizeDelta({200, 40});
            }));
    uikit::testing::AddCanvas(World());
    auto host = TandriApplication::Instance();
    auto toaster = host->GetToaster();
    toaster->ShowToast("one");
    toaster->ShowToast("two");
    auto* toasterComponent = World().FindObjectOfType<Toaster>(true);
    EXPECT_EQ(toasterComponent->ActiveToasts(), 2);
    auto rects = World().FindObjectsOfType<uikit::RectTransform>(true);
    std::vector<float> heights;
    // Rectangles without a parent, such as the canvas root, are left out so that just the two
    // toasts are measured.
    for (auto* rect : rects)
        if (rect->GetGameObject().Parent())
            heights.push_back(rect->Position().Y);
    ASSERT_EQ(heights.size(), 2u);
    // Each toast is 40 high, so a gap of 4 puts their positions 44 apart.
    EXPECT_NEAR(heights[1] - heights[0], 44, 0.01); // 4 units apart
    AdvanceTime(5.1);
    EXPECT_EQ(toasterComponent->ActiveToasts(), 0);
}

TEST_F(TandriApplicationTest, AToastTransitionsInWithItsSegueAndOutBeforeItIsDestroyed)
{
    TextToastModel::Register();
    World().GetResources().Add(Toaster::TemplateResource,
        std::make_shared<engine::TemplateAsset>(
            Toaster::TemplateResource, [](engine::World&, engine::GameObject& root) {
                root.AddComponent<uikit::RectTransform>().SetSizeDelta({200, 40});
                root.AddComponent<TextToastModel>();
                // A segue of one second makes both transitions long enough to be observed between
                // time steps.
                root.AddComponent<testing::TimedSegue>().segueTime = 1;
            }));
    uikit::testing::AddCanvas(World());
    TandriApplication::Instance()->GetToaster()->ShowToast("Saved");
    auto* toaster = World().FindObjectOfType<Toaster>(true);
    auto* model = World().FindObjectOfType<TextToastModel>(true);
    ASSERT_NE(model, nullptr);
    // A handle turns false once its object is destroyed, so the end of the toast can be checked
    // without touching a dead pointer.
    const engine::Handle<engine::GameObject> toast(&model->GetGameObject());
    EXPECT_EQ(model->Text(), "Saved");
    StepFrames(2);
    EXPECT_TRUE(model->IsTransitioning()); // coming in
    AdvanceTime(1.2);
    EXPECT_FALSE(model->IsTransitioning());

    AdvanceTime(3.9); // 5.1 s after it was shown: going out, not gone
    // Stops the test if the toast is already gone, since the next line uses the raw model pointer.
    ASSERT_TRUE(toast);
    EXPECT_TRUE(model->IsTransitioning());
    // A toast still counts as active while it is going out.
    EXPECT_EQ(toaster->ActiveToasts(), 1);
    // About 6.3 s after it was shown, the one-second way out that began at about 5 s is over.
    AdvanceTime(1.2);
    StepFrames(1);
    EXPECT_FALSE(toast);
    EXPECT_EQ(toaster->ActiveToasts(), 0);
}

} // namespace
} // namespace ruvo::ui
