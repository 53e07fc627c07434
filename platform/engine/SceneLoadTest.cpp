/*
 * Checks scene loading and template instantiation through a real world from the engine fixture.
 * The first test steps frames by hand to follow an asynchronous load that is held back and then
 * released, together with an unload queued behind it. The second makes copies from a builder and
 * from an inactive object tree, and records events to check their order. Tag is the probe
 * component: it shows whether Awake ran and what was already set by then.
 */
#include "platform/engine/Reflection.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::engine {
namespace {

using ::testing::ElementsAre;

class Tag final : public Component, public Reflectable {
public:
    std::string _label;
    // Copied during Awake, so it tells whether _label was set before Awake or only afterwards.
    std::string LabelAtAwake;
    int Awakes = 0;

protected:
    void Awake() override
    {
        LabelAtAwake = _label;
        ++Awakes;
    }
};

class SceneLoadTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // SetUp runs before each test but the registry is shared, so Tag is defined only the first
        // time.
        if (!TypeRegistry::Shared().Find(typeid(Tag)))
            TypeRegistry::Shared()
                .Define<Tag, Reflectable>("SceneLoadTest.Tag")
                .Creatable()
                .Setting("_label", &Tag::_label);
    }
};

TEST_F(SceneLoadTest, AnAdditiveAsyncLoadTakesItsFramesAndWaitsForActivation)
{
    // Offers is a child, so this scene has two roots: ShopRoot and ShopBanner.
    World().RegisterScene("Shop", [](engine::World& world, Scene) {
        auto& root = world.CreateGameObject("ShopRoot");
        world.CreateGameObject("Offers", &root);
        world.CreateGameObject("ShopBanner");
    });
    World().LoadScene("Shop", LoadSceneMode::Single);
    Scene start = World().GetActiveScene();
    World().RegisterScene("Popup", [](engine::World& world, Scene) { world.CreateGameObject("PopupRoot"); });
    World().SetAsyncSceneFrames(3);

    auto operation = World().LoadSceneAsync("Popup", LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    // Set before any frame is stepped, so the load cannot activate early.
    operation->SetAllowSceneActivation(false);
    std::vector<std::string> completions;
    operation->OnCompleted([&](AsyncOperation& done) { completions.push_back(std::to_string(done.Progress())); });
    // A request made after it waits behind it.
    auto unload = World().UnloadSceneAsync(start);

    std::vector<float> progress;
    // Three frames finish the loading part; the fourth shows that progress then stays put.
    for (int frame = 0; frame < 4; ++frame) {
        StepFrames(1);
        progress.push_back(operation->Progress());
    }
    // Progress is 0.9 x frames done / 3, giving 0.3, 0.6 and 0.9.
    EXPECT_THAT(progress, ElementsAre(0.3f, 0.6f, ::testing::FloatEq(0.9f), ::testing::FloatEq(0.9f)));
    // Nothing is built while activation is held back, so the lookup by name finds no scene.
    EXPECT_FALSE(World().GetSceneByName("Popup").IsValid());
    EXPECT_FALSE(unload->IsDone());

    operation->SetAllowSceneActivation(true);
    // One frame is enough for both: the load activates, and the unload waiting behind it runs in
    // the same step.
    StepFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(unload->IsDone());
    // A single entry proves that the callback ran once, and its text that progress was already 1
    // by then.
    EXPECT_THAT(completions, ElementsAre("1.000000"));
    Scene popup = World().GetSceneByName("Popup");
    ASSERT_TRUE(popup.IsLoaded());
    ASSERT_EQ(popup.RootCount(), 1u);
    EXPECT_EQ(popup.GetRootGameObjects()[0]->Name(), "PopupRoot");
    EXPECT_FALSE(start.IsLoaded());
    EXPECT_EQ(World().Find("ShopRoot"), nullptr);
    // Popup was loaded additively and becomes the active scene once the former one is gone.
    EXPECT_EQ(World().GetActiveScene(), popup);

    bool late = false;
    operation->OnCompleted([&](AsyncOperation&) { late = true; });
    // The operation was already done, so the callback ran inside OnCompleted, without another
    // frame.
    EXPECT_TRUE(late);
}

TEST_F(SceneLoadTest, TemplatesAreBuildersOrInactiveTreesLoadedByPath)
{
    auto& resources = World().GetResources();
    resources.AddTemplate("Tandri.Toast", [](engine::World& world, GameObject& root) {
        // The label is set after AddComponent, yet Awake must see it: the copy's Awake has to wait
        // until the builder returns.
        root.AddComponent<Tag>()._label = "toast";
        world.CreateGameObject("Text", &root);
    });
    GameObject& tree = World().CreateGameObject("CardTemplate");
    // Deactivated before Tag is added, so that the template's own Awake does not run.
    tree.SetActive(false);
    Tag& original = tree.AddComponent<Tag>();
    original._label = "card";
    World().CreateGameObject("Face", &tree);
    resources.AddTemplate("Card", tree);

    // Whoever checks what was loaded hears of every copy, once it is awake, and of every scene.
    std::vector<std::string> loaded;
    World().TemplateInstantiated().Subscribe([&](const TemplateAsset& asset, GameObject& copy) {
        // Reads Tag from the root of the copy, so each template instantiated in this test needs
        // one there.
        loaded.push_back(asset.Name() + ":" + copy.Name() + (copy.GetComponent<Tag>()->Awakes ? " awake" : ""));
    });
    World().SceneLoaded().Subscribe([&](Scene scene) { loaded.push_back("scene " + scene.Name()); });
    World().RegisterScene("Lobby", [](engine::World&, Scene) {});
    World().LoadScene("Lobby", LoadSceneMode::Additive);

    GameObject& toast = resources.Load<TemplateAsset>("Tandri.Toast")->Instantiate(World());
    EXPECT_TRUE(toast.ActiveInHierarchy());
    EXPECT_EQ(toast.GetComponent<Tag>()->LabelAtAwake, "toast");
    EXPECT_NE(toast.Find("Text"), nullptr);

    GameObject& parent = World().CreateGameObject("Hand");
    GameObject& card = resources.Load<TemplateAsset>("Card")->Instantiate(World(), &parent);
    EXPECT_EQ(card.Parent(), &parent);
    // The copy is active although the tree it was made from is not.
    EXPECT_TRUE(card.ActiveInHierarchy());
    EXPECT_EQ(card.GetComponent<Tag>()->LabelAtAwake, "card");
    EXPECT_NE(card.Find("Face"), nullptr);
    EXPECT_EQ(original.Awakes, 0); // the template itself never ran
    // Copies carry the template's registered name: "Card", not the tree's "CardTemplate".
    EXPECT_THAT(loaded, ElementsAre("scene Lobby", "Tandri.Toast:Tandri.Toast awake", "Card:Card awake"));

    EXPECT_EQ(resources.Load<TemplateAsset>("Missing"), nullptr);
    // The name exists but belongs to a template, so asking for another asset type gives null.
    EXPECT_EQ(resources.Load<TextAsset>("Card"), nullptr);
    World().DestroyImmediate(&tree);
    // The asset can still be loaded after its tree is destroyed; only Instantiate throws.
    EXPECT_THROW(resources.Load<TemplateAsset>("Card")->Instantiate(World()), std::logic_error);
}

} // namespace
} // namespace ruvo::engine
