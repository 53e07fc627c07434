/*
 * Checks who receives a message sent up or broadcast down a small object tree, in what order, and
 * what count comes back. The fixture registers the handlers by name, then builds Root over Middle
 * and Sibling, with Leaf under Middle, and puts a Listener on all four. Handlers append to one
 * shared list, so the tests compare that list for order and the return value for the number of
 * receivers.
 */
#include "platform/engine/Messages.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::engine {
namespace {

std::vector<std::string> heard;

class Listener : public Component, public Reflectable {
public:
    void OnDropped(std::string what) { heard.push_back(Name() + " got " + what); }
    void OnPing() { heard.push_back(Name() + " pinged"); }
};
class Deaf final : public Component, public Reflectable { };
// Inherits both handlers but is not defined in the registry, so the one on Leaf adds nothing: a
// send from Leaf counts 3, not 4.
class Unregistered final : public Listener { };

class MessagesTest : public testing::EngineFixture {
protected:
    MessagesTest()
    {
        // The list outlives the fixture, so lines of an earlier test would otherwise remain.
        heard.clear();
        registry.Define<Listener, Reflectable>("Listener")
            .Method("OnDropped", &Listener::OnDropped)
            .Method("OnPing", &Listener::OnPing);
        registry.Define<Deaf, Reflectable>("Deaf");
        root.AddComponent<Listener>();
        middle.AddComponent<Deaf>();
        middle.AddComponent<Listener>();
        leaf.AddComponent<Listener>();
        leaf.AddComponent<Unregistered>();
        sibling.AddComponent<Listener>();
    }

    TypeRegistry registry;
    // Declaration order matters here: each parent must be initialised before its address is passed
    // on.
    GameObject& root = World().CreateGameObject("Root");
    GameObject& middle = World().CreateGameObject("Middle", &root);
    GameObject& leaf = World().CreateGameObject("Leaf", &middle);
    GameObject& sibling = World().CreateGameObject("Sibling", &root);
};

TEST_F(MessagesTest, UpwardsReachesTheObjectAndItsAncestorsNearestFirst)
{
    EXPECT_EQ(SendMessageUpwards(leaf, "OnDropped", Value("card"), registry), 3u);
    EXPECT_EQ(heard, (std::vector<std::string> {"Leaf got card", "Middle got card", "Root got card"}));

    heard.clear();
    // A method without a parameter receives a message with an argument; a wrong name or type reaches nobody.
    EXPECT_EQ(SendMessageUpwards(middle, "OnPing", Value(3), registry), 2u);
    EXPECT_EQ(SendMessageUpwards(middle, "onping", Value(), registry), 0u);
    EXPECT_EQ(SendMessageUpwards(middle, "OnDropped", Value(3), registry), 0u);
    EXPECT_EQ(heard, (std::vector<std::string> {"Middle pinged", "Root pinged"}));
}

TEST_F(MessagesTest, BroadcastReachesActiveEnabledDescendantsDepthFirst)
{
    // Disabling the component on Middle silences only that one; Leaf below it still hears the
    // broadcast.
    middle.GetComponent<Listener>()->SetEnabled(false);
    EXPECT_EQ(BroadcastMessage(root, "OnPing", Value(), registry), 3u);
    EXPECT_EQ(heard, (std::vector<std::string> {"Root pinged", "Leaf pinged", "Sibling pinged"}));

    heard.clear();
    sibling.SetActive(false);
    EXPECT_EQ(BroadcastMessage(root, "OnPing", Value(), registry), 2u);
    EXPECT_EQ(BroadcastMessage(sibling, "OnPing", Value(), registry), 0u);
}

} // namespace
} // namespace ruvo::engine
