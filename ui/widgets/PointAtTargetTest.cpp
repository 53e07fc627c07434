/*
 * Checks how a PointAtTargetManager creates, places, bounces and recycles the pointers it keeps by
 * id. The fixture builds one canvas, one manager, one target and a shared config whose prefab is a
 * hand-made template. Each manager test asks for a pointer by id and reads its state back,
 * stepping frames where time matters. The last test calls Begin on a template directly, without
 * the manager.
 */
#include "ui/widgets/PointAtTarget.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/UiTestScene.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;

class PointAtTargetTest : public ruvo::testing::EngineFixture {
protected:
    PointAtTargetTest()
    {
        // A 0.3 s bounce or fade spans about three of these 0.1 s frames, which the frame counts
        // in the tests rely on.
        FrameInterval = std::chrono::milliseconds(100);
        WidgetTypes::Register(engine::TypeRegistry::Shared()); // templates are copied by their registered classes
        Canvas = &uikit::testing::AddCanvas(World(), "Canvas");
        Manager = &World().CreateGameObject("Singletons").AddComponent<PointAtTargetManager>();
        Config = std::make_shared<PointAtTargetConfig>();
        Config->_prefab = engine::Handle<engine::GameObject>(&BuildPointerTemplate());
        Config->_bounceDurationSeconds = 0.3f;
        Config->_bounceAmount = {0, 10, 0};
        auto& target
            = AddRect(World(), *Canvas, "Target", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}});
        Target = target.GetComponent<uikit::RectTransform>();
    }
    ~PointAtTargetTest() override
    {
        // The service registration and the object pools are reached through static calls, so they
        // outlive the fixture. Left in place, they would carry this test's manager and pooled
        // pointers into the next test.
        CommonServiceFactory::Unregister<PointAtTargetManager>();
        SceneObjectInstancePool::ClearAll();
    }

    // The pointer template: a moving part 30 high with the two arrows, kept inactive.
    engine::GameObject& BuildPointerTemplate()
    {
        auto& root = AddRect(World(), *Canvas, "PointerTemplate", {});
        auto& moving = AddRect(World(), root, "Moving", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 30}});
        AddRect(World(), moving, "Up", {});
        AddRect(World(), moving, "Down", {});
        moving.AddComponent<uikit::CanvasGroup>();
        auto& fadeOut = moving.AddComponent<TweenCanvasGroupAlphaInterpolated>();
        fadeOut.InitialValue = 1;
        fadeOut.FinalValue = 0;
        fadeOut.Duration = 0.3f;
        auto& pointer = root.AddComponent<PointAtTargetPointer>();
        // Code wires these handles because no prefab asset exists here. The fade-out must be set
        // for the test that waits for a removed pointer to fade before it returns to its pool.
        pointer._tweenOut = engine::Handle<engine::Component>(&fadeOut);
        pointer._animateTransform = engine::Handle<uikit::RectTransform>(moving.GetComponent<uikit::RectTransform>());
        pointer._upArrow = engine::Handle<engine::GameObject>(moving.Find("Up"));
        pointer._downArrow = engine::Handle<engine::GameObject>(moving.Find("Down"));
        // The template stays hidden, while pointers made from it are expected to be active. The
        // last test also relies on this inactive state.
        root.SetActive(false);
        return root;
    }

    // The moving part's offset within the pointer, so the bounce is measured apart from where the
    // pointer was placed.
    static float MovingY(const PointAtTargetPointer& pointer)
    {
        return pointer.AnimateTransform()->AnchoredPosition().Y;
    }

    engine::GameObject* Canvas = nullptr;
    PointAtTargetManager* Manager = nullptr;
    std::shared_ptr<PointAtTargetConfig> Config;
    uikit::RectTransform* Target = nullptr;
};

TEST_F(PointAtTargetTest, AnIdShowsOnePointerAndUnknownIdsAreIgnored)
{
    // Nothing in the fixture registers the manager, so adding the component must have done it.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<PointAtTargetManager>(), Manager);
    Manager->CreatePointer("RollCategoryChance", Target, Config);
    auto* first = Manager->Pointer("RollCategoryChance");
    ASSERT_NE(first, nullptr);
    // Repeating an id that is in use keeps the same pointer object, and the count stays at one.
    Manager->CreatePointer("RollCategoryChance", Target, Config);
    EXPECT_EQ(Manager->PointerCount(), 1u);
    EXPECT_EQ(Manager->Pointer("RollCategoryChance"), first);
    // A null target or a null config makes no pointer, so neither id adds to the count.
    Manager->CreatePointer("Missing", nullptr, Config);
    Manager->CreatePointer("NoConfig", Target, nullptr);
    EXPECT_EQ(Manager->PointerCount(), 1u);

    Manager->RemovePointer("Unknown", true);
    EXPECT_EQ(Manager->PointerCount(), 1u);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first->GetGameObject().IsChildOf(Manager->GetGameObject()));
    EXPECT_TRUE(first->ShowsUpArrow());
    // An upright target gets its pointer at its own height, without the lift that an upside-down
    // one gets.
    EXPECT_NEAR(first->GetComponent<uikit::RectTransform>()->Position().Y, Target->Position().Y, 1e-4);
}

TEST_F(PointAtTargetTest, TwoBouncesAreFourMovementsAfterWhichThePointerRests)
{
    // Each bounce is a way out and a way back, so two bounces make four movements. Even at 0.3 s
    // for each movement that is 1.2 s, well within the 2 s that the loop steps through.
    Config->_numBounces = 2;
    Manager->CreatePointer("Arrow", Target, Config);
    auto* pointer = Manager->Pointer("Arrow");
    ASSERT_NE(pointer, nullptr);
    // The maximum is kept over all frames because the pointer is back at rest by the time the loop
    // ends.
    float highest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1);
        highest = std::max(highest, MovingY(*pointer));
    }
    EXPECT_GT(highest, 5) << "it went out";
    EXPECT_LE(highest, 10) << "never beyond the full bounce";
    EXPECT_EQ(pointer->MovementsDone(), 4);
    EXPECT_FALSE(pointer->IsBouncing());
    const float rested = MovingY(*pointer);
    StepFrames(5);
    EXPECT_EQ(MovingY(*pointer), rested) << "no more movement";
}

TEST_F(PointAtTargetTest, AnUpsideDownTargetGetsThePointerAboveItPointingDown)
{
    Target->SetLocalEulerAngles({0, 0, 180});
    EXPECT_TRUE(PointAtTargetManager::IsUpsideDown(*Target));
    Manager->CreatePointer("Arrow", Target, Config, {5, 0, 0});
    auto* pointer = Manager->Pointer("Arrow");
    ASSERT_NE(pointer, nullptr);
    EXPECT_FALSE(pointer->ShowsUpArrow());
    const auto at = pointer->GetComponent<uikit::RectTransform>()->Position();
    // The 30 is the height given to the template's Moving part, whose size is 20 by 30.
    EXPECT_NEAR(at.Y, Target->Position().Y + 30, 1e-3) << "lifted by the moving part's height";
    EXPECT_NEAR(at.X, Target->Position().X + 5, 1e-3) << "with the offset";

    // A quarter turn does not count as upside down, so a sideways target is treated as an upright
    // one.
    Target->SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(PointAtTargetManager::IsUpsideDown(*Target));
}

TEST_F(PointAtTargetTest, ARemovedIdIsFreeAtOnceAndThePointerGoesBackToItsPool)
{
    Manager->CreatePointer("Arrow", Target, Config);
    auto* first = Manager->Pointer("Arrow");
    // With false the pointer fades out first, but its id is released before the fade ends.
    Manager->RemovePointer("Arrow", false);
    EXPECT_FALSE(Manager->HasPointer("Arrow"));
    Manager->CreatePointer("Arrow", Target, Config);
    auto* second = Manager->Pointer("Arrow");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the old one is still fading out";
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    // Six frames are 0.6 s, twice the 0.3 s fade, which leaves room for the return to the pool.
    StepFrames(6);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "returned once its fade-out ended";

    // With true there is no fade: the pointer is inactive as soon as the call returns.
    Manager->RemovePointer("Arrow", true);
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    Manager->CreatePointer("Arrow", Target, Config);
    const auto* reused = Manager->Pointer("Arrow");
    // Both earlier pointers are back by now, and the test leaves open which of them the pool hands
    // out.
    EXPECT_TRUE(reused == first || reused == second) << "one pool per template";
}

TEST_F(PointAtTargetTest, APointerThatIsNotInTheSceneDoesNotBounce)
{
    ruvo::testing::CapturedLog log;
    // This second template is inactive, and Begin is called on it without being activated first.
    auto& loose = BuildPointerTemplate();
    auto* pointer = loose.GetComponent<PointAtTargetPointer>();
    pointer->Begin(Config, true);
    EXPECT_FALSE(pointer->IsBouncing());
    EXPECT_EQ(log.Count(LogLevel::Warn, "not active in the scene"), 1u);
}

} // namespace
} // namespace ruvo::ui
