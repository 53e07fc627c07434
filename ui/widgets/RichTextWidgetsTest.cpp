/*
 * Runs the rich text widgets inside a small test scene and checks what they leave behind: mesh
 * vertices, label text, calls on a view model, console messages and raised events. The scene tests
 * share a fixture that registers the types and makes a canvas; each then builds its own objects
 * under it. Components that read their settings on waking are added to an inactive object,
 * configured and only then activated. Frames are stepped or time advanced before results are read,
 * since layout, binding and counting progress with the scene. The link parser and the text
 * processors need no scene and are called directly.
 */
#include "ui/widgets/RichTextWidgets.h"

#include "platform/ui/RichText.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiTestScene.h"
#include "platform/ui/VertexHelper.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::testing::AddCanvas;
using uikit::testing::AddRect;

// Keeps the names of the called methods in call order, so a test can tell both which link fired
// and when.
class ProfileLinksModel final : public ViewModel {
public:
    void OpenFirst() { Calls.push_back("first"); }
    void OpenSecond() { Calls.push_back("second"); }
    std::vector<std::string> Calls;
};

class CountedScoreModel final : public ViewModel {
public:
    engine::Value Score() const { return _score; }
    // The value is stored before the change is raised, so a listener that reads Score back during
    // the notification gets the same value it was handed.
    void SetScore(engine::Value score)
    {
        _score = std::move(score);
        RaisePropertyChanged("Score", _score);
    }
    engine::Value _score;
};

class RichTextWidgetsTest : public ruvo::testing::EngineFixture {
protected:
    // Runs again for each test while the type registry is shared, so the two view models are
    // defined only when an earlier test has not already done so.
    RichTextWidgetsTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        RichTextWidgetTypes::Register(registry);
        if (!registry.Find(typeid(ProfileLinksModel)))
            registry.Define<ProfileLinksModel, ViewModel>("ProfileLinksModel")
                .Method("OpenFirst", &ProfileLinksModel::OpenFirst)
                .Method("OpenSecond", &ProfileLinksModel::OpenSecond);
        if (!registry.Find(typeid(CountedScoreModel)))
            registry.Define<CountedScoreModel, ViewModel>("CountedScoreModel")
                .Property("Score", &CountedScoreModel::Score, &CountedScoreModel::SetScore);
        Canvas = &AddCanvas(World());
    }

    engine::GameObject* Canvas = nullptr;
};

TEST_F(RichTextWidgetsTest, AWarpedTextLiftsEachCharacterByTheCurveTimesItsCountAndTurnsItAlongTheSlope)
{
    auto& object = AddRect(World(), *Canvas, "Arc", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {600, 100}});
    auto& text = object.AddComponent<WarpableRichText>();
    text.SetFontSize(24);
    text.SetText("ABCDEFGHIJ");
    StepFrames(2);
    text.enableVertexWarping = false;
    text.UpdateGeometry();
    // A copy, because the same mesh is rebuilt with warping on below; a reference would then show
    // warped positions and leave nothing to compare with.
    const std::vector<uikit::UIVertex> flat = text.GetMesh().Vertices;
    text.enableVertexWarping = true;
    text.UpdateGeometry();
    const std::vector<uikit::UIVertex>& warped = text.GetMesh().Vertices;
    const auto& characters = text.CachedLayout().Characters;
    ASSERT_EQ(characters.size(), 10u);
    ASSERT_EQ(warped.size(), flat.size());

    // Both limits start far outside the text, so the first vertex replaces them. The flat text's
    // extent, not the rect's 600 units, is what the curve's 0 to 1 is spread over.
    float minX = 1e9F, maxX = -1e9F;
    for (const auto& v : flat) {
        minX = std::min(minX, v.Position.X);
        maxX = std::max(maxX, v.Position.X);
    }
    std::vector<float> lifts, angles;
    for (const auto& c : characters) {
        // Checked before use as an index: a negative value cast to std::size_t would become a huge
        // one.
        ASSERT_GE(c.VertexIndex, 0);
        const auto& bl = flat[static_cast<std::size_t>(c.VertexIndex)].Position;
        // Each character owns four consecutive vertices: the offset 2 is the corner opposite the
        // first one, and 3 is the other end of the bottom edge.
        const auto& tr = flat[static_cast<std::size_t>(c.VertexIndex + 2)].Position;
        const auto& wbl = warped[static_cast<std::size_t>(c.VertexIndex)].Position;
        const auto& wbr = warped[static_cast<std::size_t>(c.VertexIndex + 3)].Position;
        // The bottom edge's direction is the turn; undoing it about (mid, baseline) leaves the lift.
        const float angle = std::atan2(wbr.Y - wbl.Y, wbr.X - wbl.X);
        const float midX = (bl.X + tr.X) / 2, midY = c.CursorPos.Y;
        // Turns the flat corner by the measured angle about the pivot. With a quarter turn, dx =
        // -5 and dy = 0 the result is (midX, midY - 5), so what still differs from the warped
        // corner can only be the lift.
        const float dx = bl.X - midX, dy = bl.Y - midY;
        const float rotatedX = midX + dx * std::cos(angle) - dy * std::sin(angle);
        const float rotatedY = midY + dx * std::sin(angle) + dy * std::cos(angle);
        EXPECT_NEAR(wbl.X, rotatedX, 1e-3F) << "turned about its middle on the baseline";
        const float lift = wbl.Y - rotatedY;
        // The character's middle as a share of the text's width: in a text from -100 to 100, a
        // middle at -50 gives 50 / 200 = 0.25.
        const float t = (midX - minX) / (maxX - minX);
        EXPECT_NEAR(lift, 10 * text.vertexCurve.Evaluate(t), 1e-3F) << "ten characters: ten times the curve";
        lifts.push_back(lift);
        angles.push_back(angle);
    }
    EXPECT_LT(lifts.front(), -7.0F) << "near -10 at the left edge";
    EXPECT_LT(lifts.back(), -7.0F) << "and at the right";
    // With ten characters the centre falls between indexes 4 and 5, and the glyph widths decide
    // which of the two lies nearer to it, so both are accepted.
    const auto highest = std::max_element(lifts.begin(), lifts.end()) - lifts.begin();
    EXPECT_TRUE(highest == 4 || highest == 5) << highest;
    EXPECT_GT(lifts[static_cast<std::size_t>(highest)], -1.5F) << "near 0 at the centre";
    EXPECT_GT(angles[2], 0.05F) << "the left half climbs";
    EXPECT_LT(angles[7], -0.05F) << "the right half falls";

    text.enableVertexWarping = false;
    text.UpdateGeometry();
    // Exact equality: the geometry is built afresh from the layout, so nothing of the earlier warp
    // may remain in it.
    EXPECT_EQ(text.GetMesh().Vertices.front().Position.Y, flat.front().Position.Y);
}

TEST_F(RichTextWidgetsTest, ALinkCallsTheMethodOfItsIndexAndAnUnboundOneOnlyWarns)
{
    auto& screen = AddRect(World(), *Canvas, "Screen", uikit::testing::Stretch());
    auto& model = screen.AddComponent<ProfileLinksModel>();
    auto& object = AddRect(World(), screen, "Names", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {600, 60}});
    // Kept inactive until the method names are set, so the binding finds them when it initializes.
    object.SetActive(false);
    auto& text = object.AddComponent<uikit::Text>();
    text.SetFontSize(24);
    // Covers quoted and bare ids and a tag nested in a link. The number in an id counts from 1:
    // id_1 stands for the first method name and id_2 for the second, while id_5 lies beyond the
    // two names given.
    text.SetText("<link=\"id_1\">Alice</link> and <link=id_2><b>B</b>ob</link>, <link=\"id_5\">Eve</link>");
    auto& binding = object.AddComponent<RichTextLinkBinding>();
    binding._methodNames = {"OpenFirst", "OpenSecond"};
    object.SetActive(true);
    StepFrames(2);
    text.UpdateGeometry();
    ASSERT_TRUE(binding.IsInitialized());

    const auto& layout = text.CachedLayout();
    ASSERT_EQ(layout.Links.size(), 3u);
    EXPECT_EQ(layout.Links[1].Id, "id_2");
    EXPECT_EQ(layout.Links[1].CharCount, 3) << "a bold run inside the link stays one link";
    // Taps the middle of a link's first character. The layout gives that point in the text's own
    // space, so it goes through the rect's transform before it can serve as a pointer position.
    const auto tapOn = [&](const uikit::UILinkInfo& link) {
        const auto& c = layout.Characters[static_cast<std::size_t>(link.FirstCharIdx)];
        const auto* rect = uikit::RectTransform::Of(object);
        const auto world = rect->TransformPoint({c.CursorPos.X + c.CharWidth / 2, (c.Ascender + c.Descender) / 2, 0});
        uikit::PointerEventData data;
        data.Position = {world.X, world.Y}; // an overlay canvas: world space is screen pixels
        binding.OnPointerClick(data);
    };
    // The second link is tapped first, so the recorded order shows that the id picks the method
    // and not the order of the taps.
    tapOn(layout.Links[1]);
    tapOn(layout.Links[0]);
    EXPECT_EQ(model.Calls, (std::vector<std::string> {"second", "first"}));
    tapOn(layout.Links[2]);
    EXPECT_EQ(model.Calls.size(), 2u);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "\"id_5\" has no bound method"), 1u);
    // Far outside the text, so no link is hit. The warning count stays at the one left by id_5.
    uikit::PointerEventData between;
    between.Position = {-1000, -1000};
    binding.OnPointerClick(between);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 1u) << "a tap beside the links is nothing";

    // A name no view model above has is an error, and seek-only binding forgets its view model.
    binding._methodNames = {"OpenFirst", "NoSuchMethod"};
    // The result has one entry per method name: the first holds the view model that was found,
    // while the second name is looked up in vain and logged.
    const auto bound = binding.Bind(false);
    EXPECT_EQ(bound[0], &model);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                  "Binding did not find a method <i>NoSuchMethod</i> to bind to on <i>ProfileLinksModel</i>"),
        1u);
    EXPECT_EQ(binding.Bind(true)[1], nullptr);
    EXPECT_FALSE(binding.IndexOfLink("id_2"));
}

TEST_F(RichTextWidgetsTest, ALinkBindingWithoutACanvasOrWithAnUntappableTextStaysInactive)
{
    auto& loose = World().CreateGameObject("Loose");
    // This object has a rect and a text but no parent, so the search for a canvas is the only
    // thing that fails.
    loose.AddComponent<uikit::RectTransform>();
    loose.AddComponent<uikit::Text>();
    EXPECT_FALSE(loose.AddComponent<RichTextLinkBinding>().IsInitialized());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "could not find a Canvas among its parents"), 1u);

    auto& object = AddRect(World(), *Canvas, "Untappable", {});
    // Cleared before the binding is added, because the object is active and the binding checks its
    // text as soon as it is added. This case is a warning, while the lacking canvas is an error.
    object.AddComponent<uikit::Text>().RaycastTarget = false;
    EXPECT_FALSE(object.AddComponent<RichTextLinkBinding>().IsInitialized());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "its links will not work"), 1u);
}

TEST(RichTextLinks, LinkTagsMarkTheirRunsAndMalformedOnesStayText)
{
    // Every change of style or link starts a new run, giving a, b, c and d. The italic tag splits
    // the link in two, and both halves carry the id, whose space is kept thanks to the quotes.
    const auto runs = uikit::RichText::Parse("a<link=\"x 1\">b<i>c</i></link>d");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].Link, std::nullopt);
    EXPECT_EQ(runs[1].Link, std::optional<std::string>("x 1"));
    EXPECT_EQ(runs[2].Link, std::optional<std::string>("x 1"));
    EXPECT_EQ(runs[3].Link, std::nullopt);
    // A tag without an equals sign and a bare id with a quote inside it are among the forms that
    // must not produce a link.
    for (const char* malformed : {"<link>b</link>", "<link=\"\">b</link>", "<link=a\"b>c</link>"}) {
        const auto plain = uikit::RichText::Parse(malformed);
        for (const auto& run : plain)
            EXPECT_EQ(run.Link, std::nullopt) << malformed;
    }
}

TEST(TextPostProcessors, CapitalizationPrefixAndLeadingTextRemoval)
{
    PostProcessCapitalization capitalization;
    PostProcessPrepend prepend;
    PostProcessRemoveLeadingText remove;
    // One row: the processor, a step that sets its option, the input and the expected output. Rows
    // share the processors, so an option stays set until a later row changes it.
    struct Case {
        LocalizedTextPostProcessor* Processor;
        std::function<void()> Setup;
        std::string In, Out;
    };
    // The first row keeps both spaces and lowers the letters after each initial. The uppercase row
    // changes é to É but leaves ß as one letter instead of making it SS. Leading text is removed
    // only where it matches: \"Ro\" turns Rolls into lls, while \"x\" changes nothing.
    const Case cases[] = {
        {&capitalization, [&] { capitalization._capitalization = CapitalizationOptions::CapitalizeWords; },
            "hELLO  wORLD", "Hello  World"},
        {&capitalization, [] {}, "", ""},
        {&capitalization, [&] { capitalization._capitalization = CapitalizationOptions::Uppercase; }, "straße élan",
            "STRAßE ÉLAN"},
        {&capitalization, [&] { capitalization._capitalization = CapitalizationOptions::Lowercase; }, "ÉCOLE Ab",
            "école ab"},
        {&prepend, [&] { prepend._prependWith = ""; }, "Rolls", "Rolls"},
        {&prepend, [&] { prepend._prependWith = "+ "; }, "Rolls", "+ Rolls"},
        {&remove, [&] { remove._textToRemove = "x"; }, "Rolls", "Rolls"},
        {&remove, [&] { remove._textToRemove = "Ro"; }, "Rolls", "lls"},
        {&remove, [&] { remove._textToRemove = ""; }, "Rolls", "Rolls"},
    };
    for (const Case& c : cases) {
        // Must run right before its own row is processed; running all the setups first would leave
        // each processor with its last option.
        c.Setup();
        EXPECT_EQ(c.Processor->PostProcess(c.In), c.Out) << c.In;
    }
    ruvo::testing::ConsoleCapture console;
    // The cast makes a value outside the options used above, to reach the fallback that logs the
    // number and returns the input.
    capitalization._capitalization = static_cast<CapitalizationOptions>(7);
    EXPECT_EQ(capitalization.PostProcess("Keep Me"), "Keep Me") << "an unknown option leaves the text";
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Error, "Could not process capitalization option: 7"), 1u);
}

TEST_F(RichTextWidgetsTest, ACounterCountsTowardsEachValueOverItsTimeAndWaitsWhileInactive)
{
    auto& screen = AddRect(World(), *Canvas, "Screen", uikit::testing::Stretch());
    auto& model = screen.AddComponent<CountedScoreModel>();
    // Written straight to the field, so no change is raised and the binding has to read the
    // starting value by itself.
    model._score = engine::Value(std::int32_t {0});
    auto& label = AddRect(World(), screen, "Score", {});
    auto& text = label.AddComponent<uikit::Text>();
    auto& counter = label.AddComponent<TextCounterBinding>();
    counter.propertyName = "Score";
    counter._format = "{0} pts";
    counter._countFromZero = true;
    StepFrames(2);
    EXPECT_EQ(text.GetText(), "0 pts");

    model.SetScore(engine::Value(std::int32_t {1000}));
    StepFrames(1);
    EXPECT_TRUE(counter.IsCounting());
    AdvanceTime(0.5);
    // The text must have left the old value without reaching the new one. The exact number is left
    // open, so the test does not depend on how the count is eased.
    const std::string midway = text.GetText();
    EXPECT_NE(midway, "0 pts");
    EXPECT_NE(midway, "1000 pts");
    // Brings the time since the change to a little over 1.1 seconds, by which the count must have
    // ended exactly on the target.
    AdvanceTime(0.6);
    EXPECT_EQ(text.GetText(), "1000 pts");
    EXPECT_FALSE(counter.IsCounting());

    // Inactive: the value waits; enabled again, the count starts from 0 (counting from zero) to it.
    label.SetActive(false);
    // Raised while the label is inactive: the text must still read 1000 after three frames, and
    // the new value must not be lost either.
    model.SetScore(engine::Value(std::int32_t {40}));
    StepFrames(3);
    EXPECT_EQ(text.GetText(), "1000 pts");
    label.SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(counter.IsCounting());
    AdvanceTime(1.1);
    EXPECT_EQ(text.GetText(), "40 pts");

    // A format without a placeholder is taken as a number format, unlike \"{0} pts\", which puts
    // the number into a sentence.
    counter._format = "N0";
    counter.Refresh(1234567);
    EXPECT_EQ(text.GetText(), "1,234,567") << "the current culture's grouping";
    // No value clears the text, so it is not shown as a zero.
    counter.Refresh(std::nullopt);
    EXPECT_EQ(text.GetText(), "");
}

TEST_F(RichTextWidgetsTest, AScrollingTextMovesLeftWithoutEndAndItsCopyShowsTheSameText)
{
    auto& strip = AddRect(World(), *Canvas, "Strip", {});
    auto& label = AddRect(World(), strip, "News", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0.5F}, {0, 0}, {100, 30}});
    auto& text = label.AddComponent<uikit::Text>();
    text.SetText("Breaking news");
    auto& holder = AddRect(World(), strip, "Scroller", {});
    // The scroller makes its copy of the text when it wakes, so _text has to be set before the
    // holder is activated.
    holder.SetActive(false);
    auto& scroller = holder.AddComponent<ScrollingRichText>();
    scroller._text = &text;
    scroller.scrollSpeed = 3;
    holder.SetActive(true);
    ASSERT_NE(scroller.Copy(), nullptr);
    EXPECT_EQ(scroller.Copy()->GetGameObject().Parent(), &label);
    StepFrames(1);
    const float x0 = uikit::RectTransform::Of(label)->Position().X;
    text.SetText("Later news");
    StepFrames(30);
    EXPECT_EQ(scroller.Copy()->GetText(), "Later news");
    EXPECT_LT(uikit::RectTransform::Of(label)->Position().X, x0) << "moving left";
    // Speed 3 moves 30 units a second. The single frame above and these 30 make 31 frames of 1/60
    // second, so the position is about 15.5.
    EXPECT_NEAR(scroller.ScrollPosition(), 3 * 10 * 31 / 60.0F, 0.1F);
    // Another 30 seconds would carry the label 900 units further left without wrapping, yet it has
    // to stay within one text width of its origin.
    AdvanceTime(30);
    EXPECT_GT(uikit::RectTransform::Of(label)->Position().X, -text.PreferredWidth() - 0.01F) << "wraps at its width";
}

TEST_F(RichTextWidgetsTest, TheSelectionNotifierRaisesSelectedAndDeselected)
{
    std::vector<SelectionEventType> seen;
    // The handler writes to a local vector by reference, so it has to be unregistered before the
    // test returns; a later event would otherwise write to a destroyed vector.
    auto handler = DomainEvents::RegisterDomainEventHandler<SelectionEvent>(
        [&](const SelectionEvent& e) { seen.push_back(e.selectionEventType); });
    auto& notifier = World().CreateGameObject("Field").AddComponent<SelectionEventNotifier>();
    uikit::BaseEventData data;
    notifier.OnSelect(data);
    notifier.OnDeselect(data);
    EXPECT_EQ(seen, (std::vector<SelectionEventType> {SelectionEventType::Selected, SelectionEventType::Deselected}));
    DomainEvents::UnregisterDomainEventHandler<SelectionEvent>(*handler);
}

} // namespace
} // namespace ruvo::ui
