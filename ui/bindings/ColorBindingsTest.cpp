/*
 * Checks the colour, gradient, material and rich-text bindings by publishing values through one
 * model property and reading the components afterwards. Each test adds a binding, steps a frame so
 * that it starts, then publishes values of right and wrong types. Bindings under test on the same
 * object are destroyed before the next is added, because they all listen to the same property.
 * Some checks count console warnings, so the console is cleared after the first value has been
 * delivered.
 */
#include "ui/bindings/ColorBindings.h"

#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/bindings/RichTextStyleBindings.h"
#include "ui/widgets/SkipRendering.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using engine::Color;
using engine::Value;
using testing::BindingLibraryFixture;

class ColorBindingsTest : public BindingLibraryFixture {
protected:
    // The property name is set right after adding, before the frame in which the binding starts
    // and needs it.
    template<class B> B& Bind(engine::GameObject& object)
    {
        auto& binding = object.AddComponent<B>();
        binding.propertyName = "Shown";
        return binding;
    }
    // An object without SkipRendering counts as visible, because the component is only needed once
    // something has been hidden.
    bool Hidden() const
    {
        auto* skip = tile.GetComponent<SkipRendering>();
        return skip && skip->Enabled();
    }
    void ExpectColor(const Color& actual, const Color& expected, const char* what)
    {
        EXPECT_NEAR(actual.R, expected.R, 0.01f) << what;
        EXPECT_NEAR(actual.G, expected.G, 0.01f) << what;
        EXPECT_NEAR(actual.B, expected.B, 0.01f) << what;
        EXPECT_NEAR(actual.A, expected.A, 0.01f) << what;
    }
    // Must stay declared before image, whose initialiser reads it; members are initialised in
    // declaration order.
    engine::GameObject& tile = Element("Tile");
    uikit::Image& image = *tile.GetComponent<uikit::Image>();
};

TEST_F(ColorBindingsTest, ColourAlphaAndOnOffMembers)
{
    auto& color = Bind<ColorBinding>(tile);
    StepFrames(1);
    model.SetShown(Value(Color {1, 0, 0, 0}));
    EXPECT_TRUE(Hidden());
    model.SetShown(Value(Color {1, 0, 0, 1}));
    EXPECT_FALSE(Hidden());
    model.SetShown(Value(engine::Color32 {0, 0, 255, 255})); // a 32-bit colour is not this member's type
    ExpectColor(image.GetColor(), {1, 0, 0, 1}, "ignored");
    // Set directly on the image, so 0.5 is the alpha that retainAlpha must keep against the
    // incoming 1.
    image.SetColor({1, 1, 1, 0.5f});
    color.retainAlpha = true;
    model.SetShown(Value(Color {0, 1, 0, 1}));
    ExpectColor(image.GetColor(), {0, 1, 0, 0.5f}, "alpha retained");
    // With the old binding gone, changes to the tile from here on come from the alpha binding
    // alone.
    World().Destroy(&color);
    StepFrames(1);

    auto& alpha = Bind<ImageAlphaBinding>(tile);
    (void)alpha;
    StepFrames(1);
    model.SetShown(Value(0.0f));
    EXPECT_TRUE(Hidden());
    model.SetShown(Value(0.3f));
    EXPECT_FALSE(Hidden());
    model.SetShown(Value(0.0)); // a double is ignored
    EXPECT_FALSE(Hidden());
    // Still 0.3 from the float before, which shows that the double neither hid the tile nor wrote
    // its alpha.
    EXPECT_FLOAT_EQ(image.GetColor().A, 0.3f);
    World().Destroy(&alpha);
    StepFrames(1);

    auto& onOff = Bind<OnOffColorBinding>(tile);
    onOff._onColor = {0, 0, 1, 1};
    onOff._offColor = {0.5f, 0.5f, 0.5f, 1};
    StepFrames(1);
    model.SetShown(Value(""));
    ExpectColor(image.GetColor(), onOff._offColor, "empty text is off");
    // IsOn alone would call none off and give the same grey; the binding returns before asking it,
    // so the colour is simply kept.
    model.SetShown(Value());
    ExpectColor(image.GetColor(), onOff._offColor, "none keeps the colour");
    model.SetShown(Value(std::int32_t {4}));
    ExpectColor(image.GetColor(), onOff._onColor, "a non-zero integer is on");
}

TEST_F(ColorBindingsTest, BlendMovesLinearlyAndRestartsFromWhereItIs)
{
    auto& blend = Bind<ImageColorBlendBinding>(tile);
    (void)blend;
    StepFrames(1);
    Console().Clear(); // the first value, none, is no colour either
    // Gives the blend a known start, since it reads the image's colour when the value arrives.
    image.SetColor({1, 1, 1, 1});
    model.SetShown(Value(Color {0, 0, 0, 1}));
    AdvanceTime(0.5);
    // Half of the default one second has passed: 1 + (0 - 1) * 0.5 = 0.5. The tolerance allows for
    // time advancing in whole frames.
    EXPECT_NEAR(image.GetColor().R, 0.5f, 0.03f);
    model.SetShown(Value(Color {0, 0, 1, 1})); // from the grey of now
    const float grey = image.GetColor().R;
    // Had the restart jumped to the new target, red would be 0 here.
    EXPECT_GT(grey, 0.4f);
    // Slightly more than the blend time, because the exact target is written only once the elapsed
    // time exceeds it.
    AdvanceTime(1.05);
    ExpectColor(image.GetColor(), {0, 0, 1, 1}, "exactly the target after the time");
    model.SetShown(Value(std::int32_t {1})); // not a colour: the start fails, the colour stays
    StepFrames(1);
    ExpectColor(image.GetColor(), {0, 0, 1, 1}, "kept");
    // Exactly one, as the console was cleared after start and the integer is the only unsuitable
    // value since.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "ImageColorBlendBinding"), 1u);
}

TEST_F(ColorBindingsTest, GradientMapsNeedBothKeysAndMaterialsRestore)
{
    auto& effect = tile.AddComponent<UIVerticalGradientEffect>();
    auto& gradient = Bind<VerticalGradientColorBinding>(tile);
    (void)gradient;
    StepFrames(1);
    // Boxed because the binding looks for a value holding exactly a ColorMap.
    model.SetShown(Value::Boxed(ColorMap {{"ColorTop", Color {1, 0, 0, 1}}}));
    ExpectColor(effect.ColorTop(), {0, 0, 0, 1}, "only one key: nothing (the default stays)");
    model.SetShown(Value::Boxed(ColorMap {{"ColorTop", Color {1, 0, 0, 1}}, {"ColorBottom", Color {0, 0, 1, 1}}}));
    ExpectColor(effect.ColorTop(), {1, 0, 0, 1}, "top");
    ExpectColor(effect.ColorBottom(), {0, 0, 1, 1}, "bottom");
    // The mesh is tinted: the top vertices red, the bottom ones blue.
    image.Rebuild();
    const auto& vertices = image.GetMesh().Vertices;
    // Without this the loop below would pass on an empty mesh.
    ASSERT_FALSE(vertices.empty());
    // Each vertex is checked for the full channel of its own end only: red above the centre line,
    // blue at or below it.
    for (const auto& vertex : vertices)
        EXPECT_EQ(vertex.Position.Y > 0 ? vertex.Color.R : vertex.Color.B, 255);
    World().Destroy(&gradient);
    StepFrames(1);

    auto& material = Bind<MaterialBinding>(tile);
    (void)material;
    // Read before the binding starts, so the later comparison does not depend on what the binding
    // stored.
    const MaterialPtr initial = image.GetMaterial();
    StepFrames(1);
    auto glow = std::make_shared<uikit::Material>("UI/Glow");
    model.SetShown(Value::Boxed(glow));
    EXPECT_EQ(image.GetMaterial(), glow);
    model.SetShown(Value());
    // None holds no material, so the binding falls back to the one it captured at start.
    EXPECT_EQ(image.GetMaterial(), initial);
}

TEST_F(ColorBindingsTest, RichTextStyleMembers)
{
    auto& label = Element("Label");
    auto& text = label.AddComponent<uikit::Text>();
    auto& color = Bind<RichTextColorBinding>(label);
    StepFrames(1);
    // Unlike ColorBinding, this binding accepts a Color32: 128 / 255 is about 0.502.
    model.SetShown(Value(engine::Color32 {255, 128, 0, 255}));
    ExpectColor(text.GetColor(), {1, 0.502f, 0, 1}, "bytes over 255");
    World().Destroy(&color);

    auto& style = Bind<RichTextStyleSwitchBinding>(label);
    StepFrames(1);
    model.SetShown(Value(true));
    EXPECT_EQ(text.GetFontStyle(), uikit::FontStyle::Bold);
    model.SetShown(Value(false));
    EXPECT_EQ(text.GetFontStyle(), uikit::FontStyle::Normal);
    World().Destroy(&style);

    auto& sizes = Bind<RichTextFontSizeStateBinding>(label);
    // Two states, so the valid indexes are 0 and 1; the values below select by name or by index.
    sizes._fontSizeStates = {{"Small", 12, false, 8, 12}, {"Large", 30, true, 20, 36}};
    StepFrames(1);
    Console().Clear(); // the first value, a bool, selects nothing
    model.SetShown(Value("Large"));
    EXPECT_EQ(text.GetFontSize(), 30);
    EXPECT_TRUE(text.GetResizeTextForBestFit());
    EXPECT_EQ(text.GetResizeTextMaxSize(), 36);
    // Index 0 is "Small", which brings the size back to 12.
    model.SetShown(Value(std::int32_t {0}));
    EXPECT_EQ(text.GetFontSize(), 12);
    // Index 2 lies just past the end and "large" differs from "Large" in case; each keeps the size
    // and adds one warning.
    for (Value unknown : {Value(std::int32_t {2}), Value("large")})
        model.SetShown(unknown);
    EXPECT_EQ(text.GetFontSize(), 12);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "FontSizeState not found"), 2u);
    sizes._fontSizeStates.resize(1);
    model.SetShown(Value("Small"));
    // The count stays at 2, so "Small" was still found after the list shrank to one entry.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "FontSizeState not found"), 2u);
}

} // namespace
} // namespace ruvo::ui
