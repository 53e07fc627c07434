/*
 * Drives a real list through two scenarios: how many spacers stand between the cells as the items
 * change, and how wide the gaps get during and after a drag. The fixture builds the list in code,
 * and the model's property change makes the binding create the cells that the effect then follows.
 * The feature starts off, so a test has to call EnableFeature before it can expect spacers.
 * Changes show only after frames have been stepped, which is why StepFrames stands between each
 * change and its checks.
 */
#include "ui/widgets/scroll/ScrollStretchEffect.h"

#include "core/common/CommonServiceFactory.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// Carries no data; it marks the objects made from the cell prefab, so that Children() can tell
// them from spacers.
class StretchCell final : public ViewModel { };

class StretchList final : public ViewModel {
public:
    engine::Value Items() const { return _items; }
    // Replaces the whole sequence with the strings "0" to count - 1 and announces it, as the
    // binding learns of the new items from the property change.
    void Show(int count)
    {
        engine::Sequence elements;
        for (int i = 0; i < count; ++i)
            elements.emplace_back(engine::Value(std::to_string(i)));
        _items = engine::Value(std::move(elements));
        RaisePropertyChanged("Items", _items);
    }

private:
    engine::Value _items;
};

// A vertical list 200 x 100 whose column of 60 tall cells comes from a collection binding, stretched by the effect.
class ScrollStretchEffectTest : public testing::ScrollWidgetFixture {
protected:
    ScrollStretchEffectTest()
    {
        // The pools are static and outlive a test's world, so they are emptied both here and in
        // the destructor; otherwise one test's pooled objects would be there for the next.
        SceneObjectInstancePool::ClearAll();
        CollectionBinding::ClearPools();
        auto& registry = engine::TypeRegistry::Shared();
        // The registry is shared by the whole process while the fixture is built anew for each
        // test, so the types are defined only the first time. StretchList stands for both.
        if (!registry.Find(typeid(StretchList))) {
            registry.Define<StretchCell, ViewModel>("StretchCell").Creatable();
            registry.Define<StretchList, ViewModel>("StretchList").Property("Items", &StretchList::Items);
        }
        DeviceInfo::SetInstance(std::make_shared<DeviceInfo>());
        CommonServiceFactory::Register<FeatureService>(std::make_shared<FeatureService>());

        auto& view
            = uikit::testing::AddRect(World(), *Canvas, "List", uikit::testing::RectSpec {.SizeDelta = {200, 100}});
        view.AddComponent<uikit::Image>();
        Model = &view.AddComponent<StretchList>();
        Content = &uikit::testing::AddRect(
            World(), view, "Content", uikit::testing::RectSpec {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 100}});
        // The content stays inactive while its components are added and set, so that the binding
        // and the effect wake at SetActive(true) below with their prefab, scroll rect and duration
        // already in place.
        Content->SetActive(false);
        auto& column = Content->AddComponent<uikit::VerticalLayoutGroup>();
        column.ChildControlHeight = true;
        column.ChildForceExpandHeight = false;
        auto& fitter = Content->AddComponent<uikit::ContentSizeFitter>();
        fitter.VerticalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
        auto& cell = World().CreateGameObject("Cell");
        cell.AddComponent<uikit::RectTransform>();
        cell.AddComponent<uikit::LayoutElement>().PreferredHeightValue = 60;
        cell.AddComponent<StretchCell>();
        cell.SetActive(false);
        auto& binding = Content->AddComponent<CollectionBinding>();
        binding.propertyName = "Items";
        binding.itemPrefab = &cell;
        Scroll = &view.AddComponent<uikit::ScrollRect>();
        Scroll->Content = uikit::RectTransform::Of(*Content);
        Scroll->Horizontal = false;
        Scroll->Inertia = false;
        Effect = &Content->AddComponent<ScrollStretchEffect>();
        Effect->_scrollRect = Scroll;
        Effect->_effectDuration = 0.2f;
        Content->SetActive(true);
    }
    ~ScrollStretchEffectTest() override
    {
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        SceneObjectInstancePool::ClearAll();
        CollectionBinding::ClearPools();
    }
    void EnableFeature()
    {
        auto& features = FeatureService::Instance();
        features.SetFeatureVersions({{ScrollStretchEffect::FeatureName, ClientVersion()}});
        features.SetFeature(ScrollStretchEffect::FeatureName);
    }
    // Lists the active children in sibling order, a cell as "cell" and anything else by its object
    // name, so a single comparison checks both the number of spacers and their places.
    std::vector<std::string> Children() const
    {
        std::vector<std::string> names;
        for (const engine::GameObject* child : Content->Children())
            if (child->ActiveSelf())
                names.push_back(child->GetComponent<StretchCell>() ? "cell" : child->Name());
        return names;
    }

    StretchList* Model = nullptr;
    engine::GameObject* Content = nullptr;
    uikit::ScrollRect* Scroll = nullptr;
    ScrollStretchEffect* Effect = nullptr;
};

TEST_F(ScrollStretchEffectTest, SpacersFollowTheItemsOnceTheFeatureIsOn)
{
    StepFrames(2);
    Model->Show(3);
    StepFrames(2);
    EXPECT_EQ(Effect->SpacerCount(), 0u); // waiting for the feature
    EnableFeature();
    StepFrames(2);
    Model->Show(4); // a change after the feature came on
    StepFrames(2);
    EXPECT_EQ(Effect->SpacerCount(), 4u);
    EXPECT_EQ(Children(),
        (std::vector<std::string> {"cell", "Spacer", "cell", "Spacer", "cell", "Spacer", "cell", "Spacer"}));
    Model->Show(2);
    StepFrames(2);
    EXPECT_EQ(Effect->SpacerCount(), 2u); // the others went back to the pool
    EXPECT_EQ(Children(), (std::vector<std::string> {"cell", "Spacer", "cell", "Spacer"}));
}

TEST_F(ScrollStretchEffectTest, AFastDragOpensTheGapsWhichCloseAfterTheRelease)
{
    EnableFeature();
    StepFrames(1);
    Model->Show(5);
    StepFrames(3);
    ASSERT_EQ(Effect->SpacerCount(), 5u);
    uikit::Vector2 at = finger.CentreOf("Canvas/List");
    finger.Down(at);
    // At the fixture's 20 ms a frame, 12 moves last 0.24 s, a little over the _effectDuration of
    // 0.2 s, so the default linear curve has reached its end.
    for (int i = 0; i < 12; ++i) { // 240 pixels over 12 frames, the list moving
        at.Y += 20;
        finger.MoveTo(at);
    }
    EXPECT_FLOAT_EQ(Effect->CurrentSpacing(), 20); // full strength after 0.2 s of fast dragging
    // Ten frames are 0.2 s, twice the default delay of 0.1 s before the effect weakens, so only
    // the lock can explain that the gaps are still open.
    StepFrames(10);
    EXPECT_FLOAT_EQ(Effect->CurrentSpacing(), 20); // held: locked
    finger.Up();
    StepFrames(4); // within the delay and the first of the fall
    EXPECT_GT(Effect->CurrentSpacing(), 0);
    // Half a second is longer than the 0.1 s delay and the 0.2 s effect duration together.
    AdvanceTime(0.5);
    EXPECT_FLOAT_EQ(Effect->CurrentSpacing(), 0);
}

} // namespace
} // namespace ruvo::ui
