/*
 * Checks Instantiate against a registry built by the fixture. One test copies a small card tree
 * whose settings point inside the template, at the component itself and outside it, then checks
 * where each copied reference leads. The other uses an unregistered component class to force a
 * failure and checks that the parent is left empty.
 */
#include "platform/engine/Instantiate.h"

#include "platform/engine/World.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::engine {
namespace {

class Label final : public Component, public Reflectable {
public:
    std::string _text;
    // Not registered as a setting, so it is not copied: a value here can only come from this
    // instance's own Awake.
    std::string TextAtAwake;

protected:
    void Awake() override { TextAtAwake = _text; }
};

class Card final : public Component, public Reflectable {
public:
    Handle<Label> _label; // inside the template
    Card* _self = nullptr; // the card itself
    Handle<Label> _outside; // outside the template
    Sequence _labels;
};

// Deliberately left out of the registry, which makes any template carrying it impossible to copy.
class Plain final : public Component { };

class InstantiateTest : public testing::EngineFixture {
protected:
    InstantiateTest()
    {
        registry.Define<Label, Reflectable>("Label").Creatable().Setting("_text", &Label::_text);
        registry.Define<Card, Reflectable>("Card")
            .Creatable()
            .Setting("_label", &Card::_label)
            .Setting("_self", &Card::_self)
            .Setting("_outside", &Card::_outside)
            .Setting("_labels", &Card::_labels);
    }
    TypeRegistry registry;
};

TEST_F(InstantiateTest, CopiesTheTreeAndRemapsReferencesInsideIt)
{
    auto& elsewhere = World().CreateGameObject("Elsewhere").AddComponent<Label>();
    auto& original = World().CreateGameObject("Card");
    auto& card = original.AddComponent<Card>();
    // AddComponent runs Awake at once on an active object, so the original label wakes with empty
    // text; "Ace" is assigned only afterwards.
    auto& title = World().CreateGameObject("Title", &original).AddComponent<Label>();
    title._text = "Ace";
    auto& hidden = World().CreateGameObject("Hidden", &original);
    hidden.SetActive(false);
    card._label = &title;
    card._self = &card;
    card._outside = &elsewhere;
    // One element inside the template and one outside, so that a sequence must be translated
    // element by element and not as a whole.
    card._labels = Sequence {Value(&title), Value(&elsewhere)};

    auto& holder = World().CreateGameObject("Holder");
    GameObject& copy = Instantiate(original, &holder, registry);
    EXPECT_EQ(copy.Parent(), &holder);
    EXPECT_EQ(copy.Name(), "Card");
    ASSERT_EQ(copy.ChildCount(), 2u);
    // Child 1 is "Hidden": child order and the inactive flag both carry over.
    EXPECT_FALSE(copy.GetChild(1)->ActiveSelf());

    auto* copiedCard = copy.GetComponent<Card>();
    auto* copiedTitle = copy.GetChild(0)->GetComponent<Label>();
    ASSERT_NE(copiedCard, nullptr);
    ASSERT_NE(copiedTitle, nullptr);
    EXPECT_NE(copiedCard, &card);
    EXPECT_EQ(copiedCard->_label.Get(), copiedTitle);
    // A raw pointer is remapped like a handle; a plain value copy would still point to the
    // original card.
    EXPECT_EQ(copiedCard->_self, copiedCard);
    EXPECT_EQ(copiedCard->_outside.Get(), &elsewhere);
    ASSERT_EQ(copiedCard->_labels.size(), 2u);
    EXPECT_EQ(copiedCard->_labels[0].AsObject<Label>(), copiedTitle);
    EXPECT_EQ(copiedCard->_labels[1].AsObject<Label>(), &elsewhere);
    EXPECT_EQ(copiedTitle->_text, "Ace");
    EXPECT_EQ(copiedTitle->TextAtAwake, "Ace"); // settings were in place before it woke
    EXPECT_EQ(card._label.Get(), &title); // the template is untouched
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedLeavesNothingBehind)
{
    auto& original = World().CreateGameObject("Template");
    original.AddComponent<Plain>();
    auto& holder = World().CreateGameObject("Holder");
    EXPECT_THROW(Instantiate(original, &holder, registry), ReflectionError);
    // The root of the copy was already under the holder when the component was refused, so zero
    // children shows that it was removed again.
    EXPECT_EQ(holder.ChildCount(), 0u);
}

} // namespace
} // namespace ruvo::engine
