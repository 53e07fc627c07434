/*
 * Checks which view model a ViewModelBinding picks from a small object tree, when a preset one is
 * kept, and what is logged when there is none. A separate test registers classes in a registry and
 * reads the data types marked on their SetData.
 */
#include "ui/framework/viewmodel/Bindings.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

class ScreenModel final : public ViewModel { };

struct RewardRow {
    int Coins = 0;
};
class RewardCell final : public ViewModel {
public:
    // Forwards to the base, whose stored value the last test reads back through PreviousData.
    void SetData(const engine::Value& data) override { ViewModel::SetData(data); }
};

class ViewModelBindingTest : public testing::EngineFixture {
protected:
    // Builds Screen > Cell > Label, with a view model of the same class on the first two. Seen
    // from the label, inner is the nearest and outer the farther one, so only the pointers tell
    // which was bound.
    ViewModelBindingTest()
    {
        auto& root = World().CreateGameObject("Screen");
        outer = &root.AddComponent<ScreenModel>();
        auto& cell = World().CreateGameObject("Cell", &root);
        inner = &cell.AddComponent<ScreenModel>();
        element = &World().CreateGameObject("Label", &cell);
    }

    ScreenModel* outer = nullptr;
    ScreenModel* inner = nullptr;
    engine::GameObject* element = nullptr;
};

TEST_F(ViewModelBindingTest, BindsTheNearestViewModelAboveAtStart)
{
    auto& binding = element->AddComponent<ViewModelBinding>();
    // Adding the component binds nothing; Start does, and it runs with the first frame.
    EXPECT_EQ(binding.BoundViewModel(), nullptr);
    StepFrames(1);
    EXPECT_EQ(binding.BoundViewModel(), inner);
    EXPECT_TRUE(binding.IsBindingComplete());

    // Its own object counts as above.
    auto& own = inner->GetGameObject().AddComponent<ViewModelBinding>();
    EXPECT_EQ(own.Bind(false), inner);
}

TEST_F(ViewModelBindingTest, AViewModelSetInTheSceneIsKeptAtStartAndBySeekOnlyBinds)
{
    auto& binding = element->AddComponent<ViewModelBinding>();
    binding.SetViewModel(outer);
    StepFrames(1);
    EXPECT_EQ(binding.BoundViewModel(), outer); // start does not rebind
    EXPECT_FALSE(binding.IsBindingComplete());

    EXPECT_EQ(binding.Bind(true), inner); // without _useSpecificViewModel a seek searches again
    EXPECT_FALSE(binding.IsBindingComplete()); // a seek-only bind does not complete it

    binding.SetViewModel(outer);
    binding.SetUseSpecificViewModel(true);
    EXPECT_EQ(binding.Bind(true), outer);
    // The full bind replaces outer even though the specific view model is switched on, because
    // that setting only counts for seeks.
    EXPECT_EQ(binding.Bind(false), inner); // a full bind always searches
    EXPECT_TRUE(binding.IsBindingComplete());
    binding.UnBind();
    EXPECT_EQ(binding.BoundViewModel(), nullptr);
}

TEST_F(ViewModelBindingTest, WarnsWhenNoViewModelIsAbove)
{
    testing::ConsoleCapture console;
    auto& lonely = World().CreateGameObject("Lonely").AddComponent<ViewModelBinding>();
    EXPECT_EQ(lonely.Bind(false), nullptr);
    // The message is checked in two pieces because the class name between them comes from typeid,
    // whose spelling depends on the compiler.
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, "No ViewModel was found for, Lonely"), 1u);
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, " to bind to."), 1u);
}

TEST(SupportedDataTypesTest, IsReadFromTheSetDataOfTheClassOrItsBases)
{
    // A local registry keeps these definitions out of the shared one.
    engine::TypeRegistry registry;
    registry.Define<ViewModel, engine::Reflectable>("ViewModel").Method("SetData", &ViewModel::SetData);
    registry.Define<ScreenModel, ViewModel>("ScreenModel");
    registry.Define<RewardCell, ViewModel>("RewardCell")
        .Method("SetData", &RewardCell::SetData)
        .MarkMember("SetData", engine::Value::Boxed(SupportedDataTypes {{typeid(RewardRow)}}));

    const auto* declared = SupportedDataTypesOf(*registry.FindByName("RewardCell"));
    ASSERT_NE(declared, nullptr);
    EXPECT_TRUE(declared->Accepts(typeid(RewardRow)));
    EXPECT_FALSE(declared->Accepts(typeid(int)));
    // ScreenModel registers no SetData, and the one of its base carries no mark, so there is
    // nothing to answer.
    EXPECT_EQ(SupportedDataTypesOf(*registry.FindByName("ScreenModel")), nullptr);

    // The data reaches the cell through its registered SetData.
    RewardCell cell;
    const engine::Value data[] = {engine::Value::Boxed(RewardRow {5})};
    // The call goes by name with the boxed row as its one argument, so it also proves that the
    // registered method is the override.
    registry.Call(cell, "SetData", data);
    EXPECT_EQ(cell.PreviousData().Get<RewardRow>().Coins, 5);
}

} // namespace
} // namespace ruvo::ui
