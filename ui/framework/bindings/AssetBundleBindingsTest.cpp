/*
 * Runs the bundle components against a fake manager and checks, after each change, which child
 * exists, what data it received and how many references the fake still counts as held. The fake
 * delivers within the load call, so results of a direct load can be read at once. Frames are
 * stepped where the components themselves need them: for destruction to take effect, for routines
 * to notice a cleared flag and for a binding's first initialization.
 */
#include "ui/framework/bindings/AssetBundleBindings.h"

#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/AssetBundleTestSupport.h"
#include "ui/framework/bindings/BindingsTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::FakeBundles;
using testing::HostComponent;

// The view model of a spawned card: records the data it is given.
class CardModel final : public ViewModel {
public:
    // Data that isn't a 32-bit integer leaves no entry, so Received shows exactly which numbers
    // arrived and how often.
    void SetData(const Value& data) override
    {
        ViewModel::SetData(data);
        if (const auto* number = data.TryGet<std::int32_t>())
            Received.push_back(*number);
    }
    std::vector<std::int32_t> Received;
};

// Gives each test a fresh world, a fake manager registered as the service and two bundles, each
// with a template named "Card". The components find the fake through CommonServiceFactory, as they
// would a real manager.
class AssetBundleBindingsTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        testing::RegisterBindingTestTypes();
        // Drops application state left by the previous test before Instance() sets up the host
        // again; the bindings start their routines there.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance(); // the framework host that runs application routines
        Bundles->Host = &World().CreateGameObject("BundleHost").AddComponent<HostComponent>();
        // Both bundles use the same asset name, so only the bundle decides which template is
        // spawned. The lambda may keep the bundle pointer because it points to a string literal.
        for (const char* bundle : {"cards-a", "cards-b"})
            Bundles->Assets[{bundle, "Card"}]
                = std::make_shared<engine::TemplateAsset>("Card", [bundle](engine::World&, engine::GameObject& root) {
                      // The root carries its bundle's name, which is how the tests tell whose
                      // child they are looking at.
                      root.SetName(bundle);
                      root.AddComponent<uikit::RectTransform>();
                      root.AddComponent<CardModel>();
                  });
        CommonServiceFactory::Register<IAssetBundleManager>(Bundles);
    }
    void TearDown() override
    {
        // Shut down first, while the manager is still registered: components that end here look it
        // up to give their templates back.
        ShutDown();
        CommonServiceFactory::Unregister<IAssetBundleManager>();
    }

    // Boxes the setting so that the view model's TryGet finds exactly this type.
    static Value Spawn(std::string bundle, std::string asset, Value data)
    {
        return Value::Boxed(AssetBundleSpawnSetting {std::move(bundle), std::move(asset), std::move(data)});
    }

    // Shared with the service registry; the tests keep their own pointer to read the held counts.
    std::shared_ptr<FakeBundles> Bundles = std::make_shared<FakeBundles>();
};

TEST_F(AssetBundleBindingsTest, TheChildViewModelSwapsItsChildWithTheBundleAndHandsItTheData)
{
    auto& panel = World().CreateGameObject("Panel");
    panel.AddComponent<uikit::RectTransform>();
    auto& model = panel.AddComponent<AssetBundleChildViewModel>();

    model.SetData(Spawn("cards-a", "Card", Value(std::int32_t {1})));
    auto* first = model.InstantiatedChild();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), &panel);
    EXPECT_EQ(first->Name(), "cards-a");
    EXPECT_EQ(first->GetComponent<CardModel>()->Received, std::vector<std::int32_t> {1});
    EXPECT_EQ(uikit::RectTransform::Of(*first)->AnchorMax(), (engine::Vector2 {1, 1})) << "stretched over its parent";
    EXPECT_EQ(Bundles->HeldCount("cards-a"), 1);
    // A handle, since the raw pointer can't be used to ask whether the object still exists after
    // the swap.
    const engine::Handle<engine::GameObject> firstHandle(first);

    // The same bundle changes only the asset name.
    model.SetData(Spawn("cards-a", "Other", Value(std::int32_t {9})));
    // The 9 isn't handed over either: the call returns before it reaches the child.
    EXPECT_EQ(model.InstantiatedChild(), first);
    EXPECT_EQ(model.AssetName(), "Other");

    model.SetData(Spawn("cards-b", "Card", Value(std::int32_t {2})));
    auto* second = model.InstantiatedChild();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "cards-b");
    EXPECT_EQ(second->GetComponent<CardModel>()->Received, std::vector<std::int32_t> {2});
    // The view model forgets its child at once, but the object's destruction is checked a frame
    // later.
    StepFrames(1);
    EXPECT_FALSE(firstHandle) << "the earlier child is destroyed";
    EXPECT_EQ(Bundles->HeldCount("cards-a"), 0) << "the earlier template is given back";
    EXPECT_EQ(Bundles->HeldCount("cards-b"), 1);

    // No frame is needed here: the handle is cleared and the template released within the call
    // itself.
    model.SetData(Spawn("", "", {}));
    EXPECT_EQ(model.InstantiatedChild(), nullptr);
    EXPECT_EQ(Bundles->HeldCount("cards-b"), 0);
}

TEST_F(AssetBundleBindingsTest, TheChildBindingFollowsTheBundleNameAndGivesEveryTemplateBackWhenItEmpties)
{
    auto& panel = World().CreateGameObject("Panel");
    auto& model = panel.AddComponent<testing::LobbyModel>();
    auto& slot = World().CreateGameObject("Slot", &panel);
    auto& binding = slot.AddComponent<AssetBundleChildBinding>();
    binding.propertyName = "Title";
    binding._assetName = "Card";
    // Set directly, without a notification, so the binding has to pick up the initial value by
    // itself in the first frame.
    model._title = "cards-a";
    StepFrames(1);
    auto* first = binding.InstantiatedChild();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), &slot);
    EXPECT_EQ(first->Name(), "cards-a");

    const engine::Handle<engine::GameObject> firstHandle(first);
    // Goes through the setter this time; the held count of 1 below shows that no second load was
    // made.
    model.SetTitle("cards-a");
    EXPECT_EQ(binding.InstantiatedChild(), first) << "the same name makes no second child";
    EXPECT_EQ(Bundles->HeldCount("cards-a"), 1);

    model.SetTitle("cards-b");
    StepFrames(1);
    EXPECT_FALSE(firstHandle);
    ASSERT_NE(binding.InstantiatedChild(), nullptr);
    EXPECT_EQ(binding.InstantiatedChild()->Name(), "cards-b");
    // Two routines are running now, one per name, so each bundle has one template held although
    // only the "cards-b" child exists.
    EXPECT_EQ(Bundles->HeldCount("cards-a"), 1) << "held until the name empties";

    model.SetTitle("");
    // The waiting routines wake on a following frame, see the cleared flag and end, which drops
    // both counts to 0.
    StepFrames(2);
    EXPECT_EQ(binding.InstantiatedChild(), nullptr);
    EXPECT_EQ(Bundles->HeldCount("cards-a"), 0);
    EXPECT_EQ(Bundles->HeldCount("cards-b"), 0);
}

TEST_F(AssetBundleBindingsTest, ATemplateBindingWaitsUntilDeliveredAndGivesTheTemplateBackWhenUninitialized)
{
    auto& panel = World().CreateGameObject("Panel");
    panel.AddComponent<testing::EmptyModel>();
    auto& holder = World().CreateGameObject("Holder", &panel);
    auto& binding = holder.AddComponent<AssetBundlePrefabBinding>();
    binding._assetBundleName = "cards-b";
    binding._assetName = "Card";
    // Nothing has been delivered yet: Awake only queued a routine that waits for the end of the
    // frame.
    EXPECT_TRUE(binding.ShouldWait());
    StepFrames(2); // initialised at the end of the first frame
    EXPECT_FALSE(binding.ShouldWait());
    ASSERT_NE(binding.SpawnedPrefab(), nullptr);
    EXPECT_EQ(binding.SpawnedPrefab()->Parent(), &holder);
    EXPECT_EQ(Bundles->HeldCount("cards-b"), 1);

    // This only clears a flag; the holding routine has to run again before the child is removed
    // and ShouldWait turns true.
    binding.Uninitialize();
    StepFrames(2);
    EXPECT_TRUE(binding.ShouldWait());
    EXPECT_EQ(binding.SpawnedPrefab(), nullptr);
    EXPECT_EQ(Bundles->HeldCount("cards-b"), 0);

    // Called directly, it skips the end-of-frame wait, and the manager is already known from
    // Awake, so the template is there without stepping a frame.
    binding.Initialize();
    EXPECT_FALSE(binding.ShouldWait()) << "loaded again";
    EXPECT_EQ(Bundles->HeldCount("cards-b"), 1);
}

} // namespace
} // namespace ruvo::ui
