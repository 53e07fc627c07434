/*
 * Checks the canvas, graphic, text and image components in a small test world, and the character
 * filter on its own. Most tests build panels under the fixture's canvas, drive a component by a
 * value, a switch-on or passing time, and then read the state it left behind. Components that read
 * their settings while waking are added inside an ActivationBatch, so that the settings are in
 * place first. Where several settings matter, a table lists them with the expected results, and
 * SCOPED_TRACE names the row that failed.
 */
#include "ui/widgets/layout/CanvasOrdering.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/Texture.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace ruvo::ui {
namespace {

class CanvasOrderingTest : public testing::ScrollWidgetFixture {
protected:
    // Without a parent the panel goes directly under the fixture's canvas, so panels made one
    // after another are siblings in that order. The sibling test relies on this.
    engine::GameObject& Panel(const std::string& name, engine::GameObject* parent = nullptr)
    {
        return uikit::testing::AddRect(World(), parent ? *parent : *Canvas, name, {});
    }
};

TEST_F(CanvasOrderingTest, TheShiftAddsItsNumberToOwnOrEveryCanvasBelowEachTimeItIsRaised)
{
    struct Case {
        const char* Name;
        bool Children, Canvases;
        int Own, Child, Hidden; // orders after +5 twice and -3 once
    };
    // The own canvas starts at 10, the child at 1 and the hidden one at 2, and the raises add 5 +
    // 5 - 3 = 7, which gives 17, 8 and 9 where the shift applies. In the last row the own canvas
    // stays at 10 too, because with children on the canvas flag decides about it as well.
    const Case cases[] = {
        {"own canvas", false, true, 17, 1, 2},
        {"and below, inactive too", true, true, 17, 8, 9},
        {"below without canvas layers", true, false, 10, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& panel = Panel(c.Name);
        auto& own = panel.AddComponent<uikit::Canvas>();
        own.SortingOrder = 10;
        auto& child = Panel("Child", &panel).AddComponent<uikit::Canvas>();
        child.SortingOrder = 1;
        auto& hiddenObject = Panel("Hidden", &panel);
        auto& hidden = hiddenObject.AddComponent<uikit::Canvas>();
        hidden.SortingOrder = 2;
        hiddenObject.SetActive(false);
        auto& trigger = [&]() -> RenderingOrderShiftTrigger& {
            // The batch holds the wake-up back until the lambda returns. Without it Awake would
            // choose its targets by the default flags, before the two lines below set them.
            engine::ActivationBatch batch(World());
            auto& t = panel.AddComponent<RenderingOrderShiftTrigger>();
            t._shouldShiftChildren = c.Children;
            t._shouldShiftCanvasLayers = c.Canvases;
            return t;
        }();
        // The same amount is sent as a 32-bit and as a 64-bit integer to show that both count as
        // whole numbers.
        trigger.Fire(engine::Value(std::int32_t {5}));
        trigger.Fire(engine::Value(std::int64_t {5}));
        trigger.Fire(engine::Value(std::int32_t {-3}));
        trigger.Fire(engine::Value(std::string("five"))); // not a number: nothing
        EXPECT_EQ(own.SortingOrder, c.Own);
        EXPECT_EQ(child.SortingOrder, c.Child);
        EXPECT_EQ(hidden.SortingOrder, c.Hidden);
    }
}

TEST_F(CanvasOrderingTest, TheShiftMovesParticleRenderersByTheirFlag)
{
    struct Case {
        const char* Name;
        bool Children, Renderers;
        int Own, Child; // orders after +5 twice
    };
    // Two raises of 5 take the own renderer from 1 to 11 and the child's from 3 to 13. In the last
    // row both stay put, since the renderer flag covers the object's own particle system once
    // children are included.
    const Case cases[] = {
        {"own renderer", false, false, 11, 3}, // without children the flags do not choose
        {"and below", true, true, 11, 13},
        {"below without renderer layers", true, false, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& panel = Panel(c.Name);
        auto& own = panel.AddComponent<engine::ParticleSystem>();
        own.Renderer.SortingOrder = 1;
        auto& childObject = Panel("Sparks", &panel);
        auto& child = childObject.AddComponent<engine::ParticleSystem>();
        child.Renderer.SortingOrder = 3;
        childObject.SetActive(false); // inactive ones shift too
        auto& trigger = [&]() -> RenderingOrderShiftTrigger& {
            // The flags have to be set before Awake gathers the renderers, hence the batch here
            // too.
            engine::ActivationBatch batch(World());
            auto& t = panel.AddComponent<RenderingOrderShiftTrigger>();
            t._shouldShiftChildren = c.Children;
            t._shouldShiftRendererLayers = c.Renderers;
            return t;
        }();
        trigger.Fire(engine::Value(std::int32_t {5}));
        trigger.Fire(engine::Value(std::int32_t {5}));
        EXPECT_EQ(own.Renderer.SortingOrder, c.Own);
        EXPECT_EQ(child.Renderer.SortingOrder, c.Child);
    }
}

TEST_F(CanvasOrderingTest, TheCanvasBindingsSwitchOrderAndFade)
{
    auto& panel = Panel("Panel");
    auto& canvas = panel.AddComponent<uikit::Canvas>();
    auto& active = panel.AddComponent<CanvasActiveBinding>();
    auto& order = panel.AddComponent<CanvasOrderBinding>();
    // The panel is active, so both bindings woke when they were added and already hold the canvas.
    // Values are handed over directly, with no view model behind them.
    active.ReceiveValue(engine::Value(false));
    EXPECT_FALSE(canvas.Enabled());
    active.ReceiveValue(engine::Value(true));
    EXPECT_TRUE(canvas.Enabled());
    order.ReceiveValue(engine::Value(std::int32_t {7}));
    // The text "8" is not read as a number, so the 7 set just before must survive.
    order.ReceiveValue(engine::Value(std::string("8")));
    EXPECT_EQ(canvas.SortingOrder, 7);
    panel.AddComponent<ChangeCanvasSortingOrder>().SetCanvasSortOrder(12); // for scene wiring
    EXPECT_EQ(canvas.SortingOrder, 12);

    // BlockedAtStart is the group's state before the binding wakes. The last two columns are what
    // BlocksRaycasts should be after alpha 0 and then after alpha 0.01.
    struct Case {
        const char* Name;
        bool BlockedAtStart, DisableWhenInvisible;
        bool BlocksAtZero, BlocksAtSmall;
    };
    // The first row turns blocking off at 0 and on again at 0.01. The second stays off because the
    // group did not block at wake-up, and the third stays on because the binding was not asked to
    // touch it.
    const Case cases[] = {
        {"blocking group", true, true, false, true},
        {"group that let pointers through", false, true, false, false},
        {"flag off", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& object = Panel(c.Name);
        auto& group = object.AddComponent<uikit::CanvasGroup>();
        group.BlocksRaycasts = c.BlockedAtStart;
        auto& alpha = [&]() -> CanvasGroupAlphaBinding& {
            // Held back so that the group's BlocksRaycasts and the binding's flag are both settled
            // before the binding wakes and remembers the former.
            engine::ActivationBatch batch(World());
            auto& b = object.AddComponent<CanvasGroupAlphaBinding>();
            b._disableBlockRayCastsWhenInvisible = c.DisableWhenInvisible;
            return b;
        }();
        alpha.ReceiveValue(engine::Value(0.0f));
        EXPECT_FLOAT_EQ(group.Alpha, 0);
        EXPECT_EQ(group.BlocksRaycasts, c.BlocksAtZero);
        alpha.ReceiveValue(engine::Value(0.01f));
        EXPECT_EQ(group.BlocksRaycasts, c.BlocksAtSmall);
        alpha.ReceiveValue(engine::Value(true)); // not a number: ignored
        EXPECT_FLOAT_EQ(group.Alpha, 0.01f);
    }

    // The warning comes from Awake. The value sent afterwards finds no group and is dropped in
    // silence, so the count stays at one.
    auto& bare = Panel("Bare");
    bare.AddComponent<CanvasGroupAlphaBinding>().ReceiveValue(engine::Value(0.5f));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "no Canvas Group component"), 1u);
}

TEST_F(CanvasOrderingTest, SiblingPlaceOnEnableAndTheDrivenColour)
{
    auto& first = Panel("First");
    Panel("Second");
    auto& mover = Panel("Mover");
    // Switched off first, so that OnEnable does not run when the component is added and the panel
    // keeps its place 2 behind First and Second.
    mover.SetActive(false);
    mover.AddComponent<SiblingIndexOnEnable>()._siblingIndexWhenEnabled = 0;
    EXPECT_EQ(mover.GetSiblingIndex(), 2u);
    // Switching on runs OnEnable, which moves the panel to place 0 and pushes First from 0 to 1.
    mover.SetActive(true);
    EXPECT_EQ(mover.GetSiblingIndex(), 0u);
    EXPECT_EQ(first.GetSiblingIndex(), 1u);

    auto& master = first.AddComponent<uikit::Image>();
    master.SetColor({1, 0, 0, 1});
    auto& follower = Panel("Follower");
    auto& image = follower.AddComponent<uikit::Image>();
    // The master can be set after the component was added, because it is read in LateUpdate and
    // not in Start.
    follower.AddComponent<DrivenColor>()._masterGraphic = &master;
    StepFrames(1);
    EXPECT_EQ(image.GetColor(), (uikit::Color {1, 0, 0, 1}));
    // The second colour differs in alpha as well, which shows that the copying goes on after the
    // first frame and covers all four channels.
    master.SetColor({0, 0, 1, 0.5f});
    StepFrames(1);
    EXPECT_EQ(image.GetColor(), (uikit::Color {0, 0, 1, 0.5f}));
}

TEST_F(CanvasOrderingTest, QueuedTextsAreRebuiltEveryTenthOfASecond)
{
    auto& patcherObject = Panel("Patcher");
    auto& patcher = patcherObject.AddComponent<RichTextPatcher>();
    auto& label = Panel("Label").AddComponent<uikit::Text>();
    label.SetText("Hello");
    auto& gone = Panel("Gone").AddComponent<uikit::Text>();
    // This frame runs the patcher's Start, which registers it and begins the first wait. It also
    // gets the label's first mesh out of the way, so that the count taken below starts from a
    // settled state.
    StepFrames(1);
    ASSERT_EQ(CommonServiceFactory::GetServiceIfExists<RichTextPatcher>(), &patcher);
    const auto& registry = uikit::CanvasUpdateRegistry::Of(World());
    const auto built = registry.MeshBuilds();
    patcher.RegisterDamagedRichText(label);
    patcher.RegisterDamagedRichText(gone);
    // Destroyed while still queued: its handle then yields nothing, and the pass must go on to
    // mark the label alone.
    World().Destroy(&gone.GetGameObject()); // passed by once it is gone
    // 0.05 s is less than the 0.1 s interval, so nothing may be rebuilt yet. The next step brings
    // the total to 0.13 s, past one pass, and adds exactly one mesh build.
    AdvanceTime(0.05);
    EXPECT_EQ(registry.MeshBuilds(), built);
    AdvanceTime(0.08);
    EXPECT_EQ(registry.MeshBuilds(), built + 1);
    AdvanceTime(0.3); // the queue was emptied
    EXPECT_EQ(registry.MeshBuilds(), built + 1);
    // Destroying the patcher must take it out of the service locator, because the locator's
    // pointer does not own it and would otherwise outlive it.
    World().Destroy(&patcherObject);
    StepFrames(1);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<RichTextPatcher>(), nullptr);
}

TEST_F(CanvasOrderingTest, TheDestructorLetsGoOfItsImagesPicturesButNotOfMarkedOrSharedOnes)
{
    auto texture = std::make_shared<uikit::Texture2D>(4, 4, "Downloaded");
    auto kept = std::make_shared<uikit::Texture2D>(4, 4, "Kept");
    // Makes a new sprite on every call, covering the whole 4 by 4 texture, and that sprite holds a
    // share of the texture.
    auto sprite = [](const std::shared_ptr<uikit::Texture2D>& t) { return uikit::Sprite::Create(t, {0, 0, 4, 4}); };
    auto& screen = Panel("Screen");
    auto& avatar = Panel("Avatar", &screen).AddComponent<uikit::Image>();
    avatar.SetSprite(sprite(texture));
    auto& markedObject = Panel("Frame", &screen);
    markedObject.AddComponent<DontDestroyTexture>();
    auto& marked = markedObject.AddComponent<uikit::Image>();
    marked.SetSprite(sprite(kept));
    auto& hiddenObject = Panel("Hidden", &screen);
    auto& hidden = hiddenObject.AddComponent<uikit::Image>();
    hidden.SetSprite(sprite(kept));
    hiddenObject.SetActive(false); // not gathered: inactive before the first frame
    auto& elsewhere = Panel("Elsewhere").AddComponent<uikit::Image>();
    // Takes the avatar's own sprite and not a new one on the same texture, so the two images share
    // one sprite.
    elsewhere.SetSprite(avatar.GetSprite()); // another image shows the same picture
    auto& destructor = screen.AddComponent<TexturesDestructor>();
    // The weak pointer watches the texture without keeping it alive. With the local shared pointer
    // reset, what still holds it is the sprite on the two images.
    std::weak_ptr<uikit::Texture2D> downloaded = texture;
    texture.reset();
    StepFrames(1);
    // Just the avatar is gathered: the frame is marked, the hidden image is inactive, and the one
    // elsewhere is not below the screen.
    EXPECT_EQ(destructor.GatheredCount(), 1u);

    // Switching the screen off runs OnDisable, which clears the avatar and leaves the marked and
    // the ungathered image with their sprites.
    screen.SetActive(false);
    EXPECT_EQ(avatar.GetSprite(), nullptr);
    EXPECT_NE(marked.GetSprite(), nullptr);
    EXPECT_NE(hidden.GetSprite(), nullptr);
    EXPECT_FALSE(downloaded.expired()); // still shown elsewhere
    elsewhere.SetSprite(nullptr);
    StepFrames(1); // the frame's draw list lets go of it too
    EXPECT_TRUE(downloaded.expired()); // gone with its last holder
    screen.SetActive(true);
    screen.SetActive(false); // the image without a sprite is passed by
    EXPECT_EQ(avatar.GetSprite(), nullptr);
}

} // namespace
} // namespace ruvo::ui

namespace ruvo::ui {
namespace {

// Needs no world, so it is a plain TEST: the filter depends on nothing but its CharacterSet.
TEST(StandardCharacterValidator, EachSetPassesItsCharactersAndRefusesTheRest)
{
    using Set = StringUtilities::CharacterSet;
    struct Case {
        Set CharacterSet;
        std::u32string Passed, Refused;
    };
    // The names are a poor guide to the sets. NoPunctuation passes é as well as full stop, comma,
    // exclamation and question mark but refuses the hyphen, while Simple refuses é and passes
    // space and tab.
    const Case cases[] = {
        {Set::Simple, U"aZ09 \t", U"!é,-\U0001F600"},
        {Set::NoPunctuation, U"aé,.!?Ÿœ", U"-@:\U0001F600"},
        {Set::SimplePunctuation, U"aé?", U"-"},
        {Set::AllValid, U"aé?-_\\/()[]\"'@#$%^&*:", U"~+\U0001F600"},
    };
    StandardCharacterValidator validator;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.CharacterSet));
        validator.CharacterSet = c.CharacterSet;
        // The text and position handed in play no part in the answer. On failure the character is
        // printed as a number, since it may not be printable.
        for (char32_t ch : c.Passed)
            EXPECT_EQ(validator.Validate("text", 4, ch), ch) << static_cast<std::uint32_t>(ch);
        for (char32_t ch : c.Refused)
            EXPECT_EQ(validator.Validate("text", 4, ch), U'\0') << static_cast<std::uint32_t>(ch);
    }
    // An empty text counts as invalid, even though it contains no character that the set refuses.
    EXPECT_FALSE(StringUtilities::IsValidString(Set::Simple, ""));
    EXPECT_TRUE(StringUtilities::IsValidString(Set::Simple, "Hello 42"));
    EXPECT_FALSE(StringUtilities::IsValidString(Set::Simple, "H\xC3\xA9llo"));
    EXPECT_TRUE(StringUtilities::IsValidString(Set::NoPunctuation, "H\xC3\xA9llo!"));
    EXPECT_FALSE(StringUtilities::IsValidString(Set::AllValid, "\xC3")); // cut short
    // A number outside the named sets accepts nothing, not even a plain letter.
    EXPECT_FALSE(StringUtilities::IsValidString(static_cast<Set>(7), "a"));

    // Sanitising drops refused characters and keeps the rest in order. Whole characters go, not
    // single bytes: é is two bytes long, and "Héllo!" becomes "Hllo" under Simple, with nothing
    // left of it.
    const struct {
        Set CharacterSet;
        const char* Text;
        const char* Kept;
    } sanitised[] = {
        {Set::Simple, "H\xC3\xA9llo!", "Hllo"},
        {Set::NoPunctuation, "H\xC3\xA9llo! \xF0\x9F\x98\x80#", "H\xC3\xA9llo! "},
        {Set::AllValid, "a#b~c\xC3", "a#bc"}, // a cut-short character is dropped
        {static_cast<Set>(7), "abc", ""},
    };
    for (const auto& c : sanitised)
        EXPECT_EQ(StringUtilities::SanitiseString(c.CharacterSet, c.Text), c.Kept) << c.Text;
}

} // namespace
} // namespace ruvo::ui
