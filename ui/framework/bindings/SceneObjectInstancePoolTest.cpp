#include "ui/framework/bindings/SceneObjectInstancePool.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/ToolkitTypes.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class PooledCellModel final : public ViewModel { };

class SceneObjectInstancePoolTest : public ruvo::testing::EngineFixture {
protected:
    SceneObjectInstancePoolTest()
    {
        uikit::ToolkitTypes::Register(engine::TypeRegistry::Shared());
        FrameworkTypes::Register(engine::TypeRegistry::Shared());
        auto& registry = engine::TypeRegistry::Shared();
        if (!registry.Find(typeid(PooledCellModel)))
            registry.Define<PooledCellModel, ViewModel>("PooledCellModel").Creatable();
        SceneObjectInstancePool::ClearAll();
        Cell = Template("Cell");
        Banner = Template("Banner");
        Parent = &World().CreateGameObject("List");
        Parent->AddComponent<uikit::RectTransform>();
    }
    ~SceneObjectInstancePoolTest() override { SceneObjectInstancePool::ClearAll(); }

    engine::GameObject* Template(const char* name)
    {
        auto& made = World().CreateGameObject(name);
        made.AddComponent<uikit::RectTransform>();
        made.AddComponent<PooledCellModel>();
        made.SetActive(false);
        return &made;
    }

    engine::GameObject* Cell = nullptr;
    engine::GameObject* Banner = nullptr;
    engine::GameObject* Parent = nullptr;
};

TEST_F(SceneObjectInstancePoolTest, OneNameIsOnePoolWithTheFirstCallersTemplateAndFlags)
{
    auto& first = SceneObjectInstancePool::GetPool("Cells", Cell, false, true);
    auto& second = SceneObjectInstancePool::GetPool("Cells", Banner, true, false);
    EXPECT_EQ(&first, &second);
    engine::GameObject* made = second.Get(Parent, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Cell");
    EXPECT_EQ(made->Parent(), Parent); // the first caller's flags: reparenting
    EXPECT_TRUE(made->ActiveSelf());

    second.Return(*made, true);
    EXPECT_EQ(made->Parent()->Name(), "CellsPoolRoot");
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(second.FreeCount(), 1u);
    EXPECT_EQ(second.Get(Parent, -1), made); // reused, not cloned again
    EXPECT_EQ(second.Count(), 1u);

    // A name already taken is not pre-filled again.
    SceneObjectInstancePool::PreInstantiatePool("Cells", Banner, 3);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Pool already exists."), 1u);
    EXPECT_EQ(second.Count(), 1u);
}

TEST_F(SceneObjectInstancePoolTest, ADestroyedInstanceIsReplacedByANewCopyAndViewModelsAreCachedOnlyWhenAsked)
{
    auto& pool = SceneObjectInstancePool::GetPool("Rows", Cell, false, true);
    engine::GameObject* plain = pool.Get(Parent, -1);
    pool.Return(*plain, true);
    // Made without caching: none remembered, even when asked for later.
    auto lease = pool.GetWithCachedViewModel(Parent, -1);
    EXPECT_EQ(lease.Instance, plain);
    EXPECT_EQ(lease.CachedViewModel, nullptr);

    // Destroyed by someone else: the next hand-out clones a new one, which this time remembers its view model.
    World().Destroy(plain);
    StepFrames(1);
    auto fresh = pool.GetWithCachedViewModel(Parent, -1);
    ASSERT_NE(fresh.Instance, nullptr);
    EXPECT_NE(fresh.Instance, plain);
    EXPECT_EQ(fresh.CachedViewModel, fresh.Instance->GetComponent<PooledCellModel>());
    EXPECT_EQ(pool.Count(), 1u);

    // Forgotten instances are never handed out again.
    pool.Remove(*fresh.Instance);
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_NE(pool.Get(Parent, -1), fresh.Instance);

    // Pre-filled pools hold free copies with their view models, and neither reparent nor rebind.
    SceneObjectInstancePool::PreInstantiatePool("Banners", Banner, 2);
    auto* banners = SceneObjectInstancePool::Find("Banners");
    ASSERT_NE(banners, nullptr);
    EXPECT_EQ(banners->FreeCount(), 2u);
    auto banner = banners->GetWithCachedViewModel(Parent, 0);
    ASSERT_NE(banner.Instance, nullptr);
    EXPECT_NE(banner.CachedViewModel, nullptr);
    EXPECT_EQ(banner.Instance->Parent(), nullptr);
}

TEST_F(SceneObjectInstancePoolTest, ReturningKeepsTheWorldOrTheLocalPositionAndRemovingAPoolTakesBackItsInstances)
{
    auto* list = uikit::Transform::Of(*Parent);
    list->SetLocalPosition({100, 50, 0});
    auto& pool = SceneObjectInstancePool::GetPool("Moving", Cell, false, true);
    engine::GameObject* a = pool.Get(Parent, -1);
    engine::GameObject* b = pool.Get(Parent, -1);
    auto* rectA = dynamic_cast<uikit::RectTransform*>(uikit::Transform::Of(*a));
    auto* rectB = dynamic_cast<uikit::RectTransform*>(uikit::Transform::Of(*b));
    rectA->SetAnchoredPosition({10, 20});
    rectB->SetAnchoredPosition({10, 20});
    const uikit::Vector3 world = rectA->Position();
    pool.Return(*a, true);
    EXPECT_FLOAT_EQ(rectA->Position().X, world.X);
    EXPECT_FLOAT_EQ(rectA->Position().Y, world.Y);
    pool.Return(*b, false);
    EXPECT_FLOAT_EQ(rectB->AnchoredPosition().X, 10);
    EXPECT_FLOAT_EQ(rectB->AnchoredPosition().Y, 20);

    // Returning an object the pool does not know parks it and marks nothing.
    auto& stranger = World().CreateGameObject("Stranger");
    pool.Return(stranger, true);
    EXPECT_EQ(stranger.Parent()->Name(), "MovingPoolRoot");
    EXPECT_EQ(pool.FreeCount(), 2u);

    // A reparenting pool goes with its root and the instances parked under it, the ones in use included.
    engine::GameObject* inUse = pool.Get(Parent, -1);
    const engine::Handle<engine::GameObject> kept(inUse);
    SceneObjectInstancePool::RemovePool("Moving");
    StepFrames(1);
    EXPECT_FALSE(static_cast<bool>(kept));
    EXPECT_EQ(SceneObjectInstancePool::Find("Moving"), nullptr);
    SceneObjectInstancePool::RemovePool("Moving"); // not registered: nothing

    // One that does not reparent leaves its instances to their users.
    auto& loose = SceneObjectInstancePool::GetPool("Loose", Cell, false, false);
    const engine::Handle<engine::GameObject> looseOne(loose.Get(Parent, -1));
    SceneObjectInstancePool::RemovePool("Loose");
    StepFrames(1);
    EXPECT_TRUE(static_cast<bool>(looseOne));
}

} // namespace
} // namespace ruvo::ui
