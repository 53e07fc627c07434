/*
 * Checks how the image bindings turn the value of one property, "Shown", into what an image
 * displays. Each test adds a binding to a scene element, puts values into the shared model and
 * reads the result from the image. The value types used here are sprites, textures, numbers,
 * bools, enums and none. A binding is set up before the first StepFrames that follows it, and
 * tests that try several bindings on the same picture destroy one and step a frame before adding
 * the next.
 */
#include "ui/bindings/ImageBindings.h"

#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::BindingLibraryFixture;

// The picture and its image come from the scene that the base fixture provides, and the tests
// drive them through the fixture's model. The member order matters, because image is looked up on
// picture while the fixture is being built.
class ImageBindingsTest : public BindingLibraryFixture {
protected:
    // The property name is set right after the component is added and before any frame is stepped,
    // so the binding already has it when it starts. Callers set their other options in the same
    // gap.
    template<class B> B& Bind(engine::GameObject& object)
    {
        auto& binding = object.AddComponent<B>();
        binding.propertyName = "Shown";
        return binding;
    }
    // Hiding is done by a SkipRendering component on the picture and not by disabling the image. A
    // picture that never had the component counts as visible, and so does one whose component is
    // switched off.
    bool Hidden() const
    {
        auto* skip = picture.GetComponent<SkipRendering>();
        return skip && skip->Enabled();
    }
    static SpritePtr MakeSprite(int width, int height, std::string name)
    {
        return BuildSprite(std::make_shared<uikit::Texture2D>(width, height, name));
    }

    engine::GameObject& picture = Element("Picture");
    uikit::Image& image = *picture.GetComponent<uikit::Image>();
    SpritePtr coin = MakeSprite(20, 10, "coin");
};

TEST_F(ImageBindingsTest, ImageBindingShowsSpritesTexturesAndItsNullRules)
{
    auto& binding = Bind<ImageBinding>(picture);
    StepFrames(1);
    // No value has been set yet, so this is the state the binding gives itself at its start.
    EXPECT_TRUE(Hidden()) << "hidden until the first picture";
    model.SetShown(Value::Boxed(coin));
    EXPECT_EQ(image.GetSprite(), coin);
    EXPECT_FALSE(Hidden());
    model.SetShown(Value());
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_TRUE(Hidden());

    // A texture becomes a sprite over all of it at 100 pixels per unit; another value keeps the sprite.
    auto texture = std::make_shared<uikit::Texture2D>(64, 32, "photo");
    model.SetShown(Value::Boxed(texture));
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->Texture(), texture);
    EXPECT_EQ(image.GetSprite()->TextureRect().Width, 64);
    EXPECT_EQ(image.GetSprite()->PixelsPerUnit(), 100);
    const SpritePtr shown = image.GetSprite();
    // Changing the field does nothing by itself; the borders take effect when the next value
    // arrives, even one that carries no picture.
    binding.slicedBorders = {10, 10, 10, 10};
    model.SetShown(Value(std::int32_t {3}));
    EXPECT_EQ(image.GetSprite(), shown);
    EXPECT_EQ(image.GetType(), uikit::Image::Type::Sliced) << "borders still set the draw type";

    // Borders: a bordered copy of the received sprite.
    model.SetShown(Value::Boxed(coin));
    // The copy leaves coin itself without borders, so other users of the same sprite are not
    // affected. Both sprites share one texture.
    ASSERT_NE(image.GetSprite(), coin);
    EXPECT_EQ(image.GetSprite()->Texture(), coin->Texture());
    EXPECT_EQ(image.GetSprite()->Border(), (uikit::Vector4 {10, 10, 10, 10}));
    // The integer sent above was ignored quietly: an unsupported value is not reported by this
    // binding.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 0u);
}

TEST_F(ImageBindingsTest, NullSettingsDecideWhatNoneShows)
{
    struct Case {
        const char* Name;
        bool IgnoreNull, Invisible, Empty, WithPlaceholder;
        bool ExpectHidden;
        const char* ExpectSprite; // "coin", "none", "placeholder", "made"
    };
    // Each row gives ignoreNull, invisibleWhileNull, setToEmptyWhileNull and whether a placeholder
    // is supplied, then the expected result. In the "ignored" row the other flags are also on,
    // which shows that ignoreNull wins: the coin stays and remains visible. The last two rows
    // differ only in invisibleWhileNull, so the placeholder is set either way and just its
    // visibility changes.
    const Case cases[] {
        {"defaults", false, true, true, false, true, "none"},
        {"ignored", true, true, true, false, false, "coin"},
        {"placeholder made once", false, true, false, false, true, "made"},
        {"placeholder hidden", false, true, true, true, true, "placeholder"},
        {"placeholder seen", false, false, true, true, false, "placeholder"},
    };
    const SpritePtr placeholder = MakeSprite(8, 8, "placeholder");
    for (const auto& c : cases) {
        auto& binding = Bind<ImageBinding>(picture);
        binding.ignoreNull = c.IgnoreNull;
        binding.invisibleWhileNull = c.Invisible;
        binding.setToEmptyWhileNull = c.Empty;
        if (c.WithPlaceholder)
            binding.nullSprite = placeholder;
        // The coin goes in first so that the none that follows is a real change, and so that
        // "ignored" has a sprite to keep.
        model.SetShown(Value::Boxed(coin));
        StepFrames(1);
        model.SetShown(Value());
        EXPECT_EQ(Hidden(), c.ExpectHidden) << c.Name;
        const std::string expected = c.ExpectSprite;
        if (expected == "coin")
            EXPECT_EQ(image.GetSprite(), coin) << c.Name;
        else if (expected == "none")
            EXPECT_EQ(image.GetSprite(), nullptr) << c.Name;
        else if (expected == "placeholder")
            EXPECT_EQ(image.GetSprite(), placeholder) << c.Name;
        else {
            // With no placeholder given and setToEmptyWhileNull off, the binding builds its own
            // sprite, whose texture is 8 wide. A second none must return the same pointer and not
            // build another.
            ASSERT_NE(image.GetSprite(), nullptr);
            EXPECT_EQ(image.GetSprite()->Texture()->Width(), 8);
            const SpritePtr made = image.GetSprite();
            model.SetShown(Value());
            EXPECT_EQ(image.GetSprite(), made) << "later nulls reuse it";
        }
        // All cases share one picture. A SkipRendering left behind would carry its hidden state
        // into the next row, and a binding left behind would go on writing to the image.
        World().Destroy(&binding);
        if (auto* skip = picture.GetComponent<SkipRendering>())
            World().Destroy(skip);
        StepFrames(1);
    }
}

TEST_F(ImageBindingsTest, OnOffSwitchNullableAndTypeBindings)
{
    const SpritePtr on = MakeSprite(4, 4, "on");
    const SpritePtr off = MakeSprite(4, 4, "off");
    auto& onOff = Bind<OnOffImageBinding>(picture);
    onOff._onImage = on;
    onOff._offImage = off;
    StepFrames(1);
    struct Case {
        Value Given;
        SpritePtr Expected;
    };
    // The rows depend on their order, since the last one expects the sprite left by the row
    // before. Any number other than 0 is on, including -1. A sequence is judged by its length and
    // not its contents, so one holding a single none is on.
    const Case cases[] {
        {Value(std::int32_t {0}), off}, {Value(std::int32_t {-1}), on}, {Value(""), off},
        {Value(engine::Sequence {}), off}, {Value(engine::Sequence {Value()}), on},
        {Value(engine::Color {1, 0, 0, 1}), on}, {Value(false), off},
        {Value(), off}, // none leaves the sprite as it is (off from the case before)
    };
    for (const auto& c : cases) {
        model.SetShown(c.Given);
        EXPECT_EQ(image.GetSprite(), c.Expected) << c.Given.TypeName();
    }
    World().Destroy(&onOff);
    StepFrames(1);

    auto& switcher = Bind<SwitchImageBinding>(picture);
    switcher.firstImage = on;
    switcher.secondImage = off;
    // The coin serves as a marker: it is neither of the switch's sprites, so finding it later
    // proves that the binding wrote nothing.
    image.SetSprite(coin);
    model.SetShown(Value(true));
    StepFrames(1);
    EXPECT_EQ(image.GetSprite(), coin) << "a first on leaves the scene's sprite";
    model.SetShown(Value(false));
    EXPECT_EQ(image.GetSprite(), off);
    image.SetSprite(coin);
    // The integer reads as off and the switch is already off, so the marker set just before
    // survives. Only a change of state writes a sprite.
    model.SetShown(Value(std::int32_t {1})); // not a bool: off again, no change
    EXPECT_EQ(image.GetSprite(), coin);
    model.SetShown(Value(true));
    EXPECT_EQ(image.GetSprite(), on);
    World().Destroy(&switcher);
    StepFrames(1);

    auto& nullable = Bind<NullableImageBinding>(picture);
    model.SetShown(Value::Boxed(coin));
    StepFrames(1);
    model.SetShown(Value());
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_FALSE(Hidden()) << "none only clears the sprite";
    World().Destroy(&nullable);
    StepFrames(1);

    auto& type = Bind<ImageTypeBinding>(picture);
    (void)type;
    // The enum has to arrive boxed as its own type. The integer 1 sent later is not converted: the
    // type stays Filled and one warning is logged.
    model.SetShown(Value::Boxed(uikit::Image::Type::Filled));
    StepFrames(1);
    EXPECT_EQ(image.GetType(), uikit::Image::Type::Filled);
    model.SetShown(Value(std::int32_t {1}));
    EXPECT_EQ(image.GetType(), uikit::Image::Type::Filled);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "ImageTypeBinding"), 1u);
}

TEST_F(ImageBindingsTest, RawImageTakesTexturesAndHidesOnNone)
{
    auto& rawObject = Element("Raw");
    auto& raw = rawObject.AddComponent<uikit::RawImage>();
    auto& binding = Bind<RawImageBinding>(rawObject);
    // Set before the first frame, so that the none present at the start already hides the image.
    binding._invisibleWhenNull = true;
    StepFrames(1);
    EXPECT_FALSE(raw.Enabled());
    auto texture = std::make_shared<uikit::Texture2D>(4, 4);
    model.SetShown(Value::Boxed(texture));
    EXPECT_TRUE(raw.Enabled());
    EXPECT_EQ(raw.GetTexture(), texture);
    // An integer is not none, so the image stays enabled, but its texture is cleared. ImageBinding
    // differs here, as it keeps its sprite for such a value.
    model.SetShown(Value(std::int32_t {2}));
    EXPECT_TRUE(raw.Enabled());
    EXPECT_EQ(raw.GetTexture(), nullptr);
}

TEST_F(ImageBindingsTest, FillTweensFromTheLastStoredValue)
{
    (void)TandriApplication::Instance();
    auto& binding = Bind<ImageFillBinding>(picture);
    StepFrames(1);
    model.SetShown(Value(0.2f));
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.2f);
    model.SetShown(Value(1.0)); // a double is not a fill
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.2f);

    // The fill runs from 0.2 to 0.8. A linear one would stand at 0.2 + 0.6 * 0.3 = 0.38 after the
    // first step of 0.3, so a higher value shows the easing. The second step brings the total to
    // 1.05, past the duration of 1.
    model.SetShown(Value::Boxed(ImageFillData {0.8f, true, 1}));
    AdvanceTime(0.3);
    const float early = image.GetFillAmount();
    EXPECT_GT(early, 0.2f + 0.6f * 0.3f) << "eases out: quick at first";
    AdvanceTime(0.75);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.8f);

    // This tween is interrupted after two frames, while the picture is still well above 0.3. The
    // next one starts at the stored target 0.3 and not at the displayed fill, hence the range from
    // 0.3 up to 0.5.
    model.SetShown(Value::Boxed(ImageFillData {0.3f, true, 1}));
    StepFrames(2);
    model.SetShown(Value(0.5f)); // starts from 0.3, the value last stored
    StepFrames(1);
    EXPECT_LT(image.GetFillAmount(), 0.5f);
    EXPECT_GE(image.GetFillAmount(), 0.3f);
    AdvanceTime(1.1);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.5f);
    // The plain float 0.5 was tweened too, because the last ImageFillData left tweening switched
    // on.
    EXPECT_TRUE(binding.TweenWhenValueChanged());
}

} // namespace
} // namespace ruvo::ui
