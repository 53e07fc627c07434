/*
 * Exercises the binding check at three entrances: CheckBindings called directly on small trees
 * from a table, a template being instantiated, and a scene being loaded. The fixture registers the
 * view model types and installs the check on its world first, because the last two entrances work
 * only through the world's events. Each table case expects either no problem or exactly one, whose
 * reason starts with a given text.
 */
#include "ui/framework/bindings/BindingCheck.h"

#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/BindingsTestSupport.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/EnableBindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ruvo::ui {
namespace {

using namespace ruvo::ui::testing;
using ::testing::HasSubstr;

// A view model whose Select has two overloads: a command binding naming it could only guess.
class MenuModel final : public ViewModel {
public:
    void Select() { }
    void Select(std::int32_t) { }
    // One parameter more than a command can pass.
    void Move(std::int32_t, std::int32_t) { }
};

class BindingCheckTest : public ruvo::testing::EngineFixture {
protected:
    BindingCheckTest()
    {
        RegisterBindingTestTypes();
        auto& registry = engine::TypeRegistry::Shared();
        // The registry is shared while the fixture is built anew for each test, so the type is
        // defined only if an earlier test has not done so. The casts pick one Select each, since
        // its bare address would be ambiguous.
        if (!registry.Find(typeid(MenuModel)))
            registry.Define<MenuModel, ViewModel>("MenuModel")
                .Method("Select", static_cast<void (MenuModel::*)()>(&MenuModel::Select))
                .Method("Select", static_cast<void (MenuModel::*)(std::int32_t)>(&MenuModel::Select))
                .Method("Move", &MenuModel::Move);
        InstallBindingCheck(World());
    }

    // An inactive tree (nothing in it runs): a screen with a view model, and below it the element the case binds.
    engine::GameObject& Tree()
    {
        engine::GameObject& root = World().CreateGameObject("Screen");
        // Switched off before anything is added, so that bindings can be given their names after
        // AddComponent without having started.
        root.SetActive(false);
        return root;
    }
    // Returns the binding so that a case can go on to change it, for example by setting optional.
    template<class B> B& Bind(engine::GameObject& on, const std::string& property)
    {
        auto& binding = on.AddComponent<B>();
        binding.propertyName = property;
        return binding;
    }
    // The default tag is empty, which makes the check skip the tag conversion.
    TestClickBinding& Command(engine::GameObject& on, const std::string& method, const std::string& tag = {})
    {
        auto& binding = on.AddComponent<TestClickBinding>();
        binding.methodName = method;
        binding.bindingTag = tag;
        return binding;
    }
};

TEST_F(BindingCheckTest, FindsMissingMembersWrongTypesAndAmbiguousOverloads)
{
    struct Case {
        const char* What;
        // Gets both objects because the cases differ in where the view model and the binding sit.
        std::function<void(engine::GameObject& screen, engine::GameObject& element)> Build;
        const char* Problem; // the start of the reason, or nullptr for none
    };
    const Case cases[] = {
        {"a property of the view model above",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                Bind<TestTextBinding>(element, "Title");
            },
            nullptr},
        {"a misspelt property",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                // The expected text also pins the list of view models that were tried.
                Bind<TestTextBinding>(element, "Titel");
            },
            "missing member: no view model at or above it publishes Titel (view models: LobbyModel)"},
        {"a property of a view model further up, past one without it",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                // Sits on the element itself and so is met first; the search has to pass it and go
                // on to LobbyModel on the screen.
                element.AddComponent<EmptyModel>();
                Bind<TestTextBinding>(element, "Title");
            },
            nullptr},
        {"no view model at all",
            [&](engine::GameObject&, engine::GameObject& element) { Bind<TestTextBinding>(element, "Title"); },
            "missing member: there is no view model at or above it"},
        {"a misspelt optional binding",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                // The same misspelling as above, so the optional flag alone makes the difference.
                Bind<TestTextBinding>(element, "Titel").optional = true;
            },
            nullptr},
        {"a tagged accessor pair",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                // Meant for the getter branch of BoundType, which looks for GetSlot with a single
                // Value parameter.
                Bind<TestTextBinding>(element, "Slot");
            },
            nullptr},
        {"a list bound to a text",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                // The name does resolve, so the report must be about the type and not about a
                // missing member.
                Bind<CollectionBinding>(element, "Title");
            },
            "wrong type: LobbyModel.Title is a Text"},
        {"an integer comparison of an integer",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                Bind<IntComparisonEnableBinding<uikit::Image>>(element, "Coins");
            },
            nullptr},
        {"an integer comparison of a colour",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                // The same binding class as in the case before, now refused only because of the
                // property's type.
                Bind<IntComparisonEnableBinding<uikit::Image>>(element, "Accent");
            },
            "wrong type: LobbyModel.Accent is a Color"},
        {"a method",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                Command(element, "Confirm");
            },
            nullptr},
        {"a misspelt method",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                // The expected text is just the start; the full reason goes on with the view
                // models met.
                Command(element, "Confrim");
            },
            "missing member: no view model publishes a method Confrim"},
        {"a tag that is a number for a number",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                Command(element, "Buy", "3");
            },
            nullptr},
        {"a tag that is no number for a number",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<LobbyModel>();
                // Differs from the case before only in the tag, which makes the trial conversion
                // throw.
                Command(element, "Buy", "three");
            },
            "wrong type: the tag \"three\" is not a Int32"},
        {"an overloaded method",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<MenuModel>();
                // The two registrations have the parameter lists {} and {Int32}, hence the 2 in
                // the message.
                Command(element, "Select");
            },
            "ambiguous overload: MenuModel.Select has 2 overloads"},
        {"a method of two parameters",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<MenuModel>();
                // Move is registered once, so it gets past the overload test and is stopped by the
                // parameter count.
                Command(element, "Move");
            },
            "wrong type: MenuModel.Move takes 2 parameters"},
        {"a method of a view model below, routed down",
            [&](engine::GameObject& screen, engine::GameObject& element) {
                screen.AddComponent<EmptyModel>();
                element.AddComponent<LobbyModel>();
                // The binding is on the screen, next to EmptyModel. An upward search would not
                // meet LobbyModel on the element below, so this passes only if the downward route
                // is taken.
                Command(screen, "Confirm").routeCommandDown = true;
            },
            nullptr},
    };
    for (const Case& c : cases) {
        engine::GameObject& screen = Tree();
        engine::GameObject& element = World().CreateGameObject("Label", &screen);
        c.Build(screen, element);
        const auto problems = CheckBindings(screen);
        if (!c.Problem) {
            EXPECT_TRUE(problems.empty()) << c.What << ": " << DescribeBindingProblems(problems);
        } else {
            // Must be an ASSERT: the next line reads problems[0], which does not exist when the
            // list is empty.
            ASSERT_EQ(problems.size(), 1u) << c.What << ": " << DescribeBindingProblems(problems);
            EXPECT_THAT(problems[0].Reason, ::testing::StartsWith(c.Problem)) << c.What;
        }
        World().DestroyImmediate(&screen);
    }
}

TEST_F(BindingCheckTest, ATemplateWithAMisspeltBindingFailsItsLoad)
{
    auto& resources = World().GetResources();
    // Makes a template builder for a given property name, so the good and the misspelt card differ
    // in nothing else. The pointer is kept until the template is built, which is fine for string
    // literals.
    auto card = [](const char* property) {
        return [property](engine::World& world, engine::GameObject& root) {
            root.AddComponent<LobbyModel>();
            auto& label = world.CreateGameObject("Label", &root);
            label.AddComponent<uikit::Text>();
            label.AddComponent<TestTextBinding>().propertyName = property;
        };
    };
    resources.AddTemplate("Lobby.Card", card("Title"));
    resources.AddTemplate("Lobby.MisspeltCard", card("Titel"));

    // The control: without it, a check that refused every card would pass this test too.
    EXPECT_NO_THROW(resources.Load<engine::TemplateAsset>("Lobby.Card")->Instantiate(World()));
    try {
        // Uses try and catch instead of EXPECT_THROW because the message is examined as well;
        // reaching the next line means that nothing was thrown.
        resources.Load<engine::TemplateAsset>("Lobby.MisspeltCard")->Instantiate(World());
        ADD_FAILURE() << "the misspelt template loaded";
    } catch (const BindingCheckError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Template 'Lobby.MisspeltCard'"));
        // The path starts at the copy's root, which carries the template's name, followed by the
        // member in brackets and the reason, as DescribeBindingProblems lays them out.
        EXPECT_THAT(error.what(), HasSubstr("->Lobby.MisspeltCard->Label (Titel): missing member"));
    }
}

TEST_F(BindingCheckTest, ASceneIsCheckedWhenItLoadsAndATemplateAtItsFirstCopy)
{
    World().RegisterScene("Lobby", [](engine::World& world, engine::Scene) {
        auto& screen = world.CreateGameObject("Screen");
        screen.AddComponent<LobbyModel>();
        // Has no tag, so only the method's name and shape are checked.
        world.CreateGameObject("Buy", &screen).AddComponent<TestClickBinding>().methodName = "Buy";
    });
    World().RegisterScene("BrokenLobby", [](engine::World& world, engine::Scene) {
        auto& screen = world.CreateGameObject("Screen");
        screen.AddComponent<LobbyModel>();
        world.CreateGameObject("Buy", &screen).AddComponent<TestClickBinding>().methodName = "Buuy";
    });
    EXPECT_NO_THROW(World().LoadScene("Lobby", engine::LoadSceneMode::Additive));
    // Also shows that an exception thrown by the SceneLoaded subscriber comes out of LoadScene.
    EXPECT_THROW(World().LoadScene("BrokenLobby", engine::LoadSceneMode::Additive), BindingCheckError);

    // Copies of one template bind alike: only the first is resolved (placed under a parent with the view model).
    int copies = 0;
    auto& resources = World().GetResources();
    resources.AddTemplate("Lobby.Row", [&copies](engine::World& world, engine::GameObject& root) {
        // Counts runs of the builder, to prove at the end that both copies were really built.
        ++copies;
        world.CreateGameObject("Label", &root).AddComponent<TestTextBinding>().propertyName = "Title";
    });
    auto& list = World().CreateGameObject("List");
    list.AddComponent<LobbyModel>();
    // The row has no view model of its own, so this first copy passes only because the list above
    // it publishes Title. The second copy gets no parent; a check would find no view model there
    // and throw, so its silence shows that it was skipped.
    resources.Load<engine::TemplateAsset>("Lobby.Row")->Instantiate(World(), &list);
    EXPECT_NO_THROW(resources.Load<engine::TemplateAsset>("Lobby.Row")->Instantiate(World()))
        << "a later copy is not checked again, wherever it goes";
    EXPECT_EQ(copies, 2);
}

} // namespace
} // namespace ruvo::ui
