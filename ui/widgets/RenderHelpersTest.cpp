/*
 * Checks the raw texture format, rect and sprite helpers and small components against fixed
 * numbers. The texture tests share one byte layout: tag length, tag, width, height, N, then
 * pixels. The tests on the engine fixture build game objects, move time or frames on by hand, and
 * read the outcome from component state or the captured log. That log keeps its messages between
 * calls, so a count depends on what ran before it.
 */
#include "ui/widgets/RenderHelpers.h"
#include "ui/widgets/RawTexture.h"
#include "ui/widgets/RenderComponents.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace ruvo::ui {
namespace {

using RenderHelpersTest = ruvo::testing::EngineFixture;

TEST(RawTexture, RoundTripsThroughItsBinaryFormWithItsByteLength)
{
    const uikit::Color colors[] = {{1, 0, 0, 1}, {0, 0.5F, 1, 0.25F}};
    const RawTexture texture(2, 1, colors);
    const auto bytes = texture.ToBytes();
    // One length byte, ten tag characters and three four-byte numbers make the 23 bytes of header.
    // Two pixels of four four-byte floats make the other 2 x 16 = 32.
    ASSERT_EQ(bytes.size(), 23u + 32u);
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 11), "RawTexture");
    EXPECT_EQ(bytes[11], 2); // width, little-endian
    EXPECT_EQ(bytes[15], 1); // height
    EXPECT_EQ(bytes[19], 32); // N
    const auto read = RawTexture::Create(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Width, 2);
    EXPECT_EQ(read->Height, 1);
    EXPECT_EQ(read->Pixels, texture.Pixels);
    ASSERT_EQ(read->Colors().size(), 2u);
    EXPECT_FLOAT_EQ(read->Colors()[1].A, 0.25F);

    // Through an engine texture: rows from the bottom in the container, from the top in the texture.
    const uikit::Color column[] = {{0, 0, 1, 1}, {1, 1, 1, 1}}; // bottom blue, top white
    const auto engineTexture = RawTexture(1, 2, column).ToTexture();
    EXPECT_EQ(engineTexture->GetPixel(0, 0), (uikit::Color32 {255, 255, 255, 255}));
    EXPECT_EQ(engineTexture->GetPixel(0, 1), (uikit::Color32 {0, 0, 255, 255}));
    // Channels of 0 and 1 survive the trip through eight bits exactly (1 to 255 and back), so the
    // pixels can be compared for equality. A channel of 0.5 would fall between 127 and 128.
    EXPECT_EQ(RawTexture(*engineTexture).Pixels, RawTexture(1, 2, column).Pixels);
}

TEST_F(RenderHelpersTest, MalformedRawTexturesAreRefusedWithALogAndNeverReadPastTheirBytes)
{
    const uikit::Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    const auto good = RawTexture(2, 1, colors).ToBytes();
    const auto with = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    EXPECT_FALSE(RawTexture::Create(nullptr, 0));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Attempt to create raw texture from null bytes"), 1u);
    EXPECT_FALSE(RawTexture::Create(std::vector<std::uint8_t> {}));
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "Attempt to create raw texture from 0 length byte array"),
        1u);
    // Offset 1 is the tag's first character, as offset 0 holds its length. The warnings from above
    // are still in the log, so only errors are counted here.
    EXPECT_FALSE(RawTexture::Create(with(1, 'X'))); // another tag: none, quietly
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error), 0u);

    struct Case {
        const char* What;
        std::vector<std::uint8_t> Bytes;
    };
    // Width lies at offsets 11 to 14, height at 15 to 18 and N at 19 to 22, low byte first. So
    // 0x7F at 20 makes N 32 + 32512 = 32544, and 0x80 at 18 sets the sign bit of the height. An N
    // of 16 fits the array but not two pixels of 16 bytes. A tag length of 127 runs past the 54
    // bytes after it.
    const Case cases[] = {
        {"cut inside the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 17)},
        {"cut inside the pixels", std::vector<std::uint8_t>(good.begin(), good.end() - 4)},
        {"N larger than the bytes", with(20, 0x7F)},
        {"N not the size", with(19, 16)},
        {"a huge width", with(14, 0x7F)},
        {"a negative height", with(18, 0x80)},
        {"a tag longer than the bytes", with(0, 0x7F)},
    };
    for (const Case& c : cases) {
        Console().Clear();
        EXPECT_FALSE(RawTexture::Create(c.Bytes)) << c.What;
        // The message gives the length of the whole array: 17 and 51 for the two cut cases, 55 for
        // the others.
        EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                      "Failed to read raw texture from array of " + std::to_string(c.Bytes.size()) + " bytes: "),
            1u)
            << c.What;
    }
}

TEST_F(RenderHelpersTest, WorldRectVisibilityAndStickerPadding)
{
    auto& element = World().CreateGameObject("Element").AddComponent<uikit::RectTransform>();
    element.SetSizeDelta({100, 40});
    element.SetAnchoredPosition({0, 0}); // centred on the origin
    EXPECT_EQ(RectTransformExtensions::GetWorldRect(element), (uikit::Rect {-50, -20, 100, 40}));
    const uikit::Rect screen {0, -100, 200, 200}; // the element's left half is off screen
    // The element spans x -50 to 50 and the screen 0 to 200, so they overlap only in part and the
    // first two flags stay false. The next two checks set them one at a time: the first for an
    // element wholly inside, the second for one wholly outside.
    EXPECT_EQ(RenderUtilities::CalculateVisibility(element, screen), (RenderState {false, false, true}));
    EXPECT_EQ(RenderUtilities::CalculateVisibility(element, uikit::Rect {-60, -60, 200, 200}),
        (RenderState {true, false, true}));
    EXPECT_EQ(RenderUtilities::CalculateVisibility(element, uikit::Rect {500, 500, 10, 10}),
        (RenderState {false, true, false}));

    // A 6 x 4 sticker whose visible pixels span x 1..4 and y 1..2, counted from the bottom.
    auto texture = std::make_shared<uikit::Texture2D>(6, 4);
    texture->SetPixel(1, 2, {255, 0, 0, 255}); // row 2 from the top is y 1 from the bottom
    // An alpha of 10 out of 255 still counts as visible. Row 1 from the top of four rows is y 4 -
    // 1 - 1 = 2 from the bottom.
    texture->SetPixel(4, 1, {255, 0, 0, 10});
    auto sprite = uikit::Sprite::Create(texture, {0, 0, 6, 4});
    EXPECT_EQ(SpriteExtensions::CalculateSpritePadding(sprite), (StickerPaddingDto {1, 4, 1, 2, 6, 4}));
    // Without a visible pixel the lowest x and y stay at the largest float and the highest at 0,
    // so a minimum above its maximum tells an empty sprite from a filled one.
    const float largest = std::numeric_limits<float>::max();
    auto clear = uikit::Sprite::Create(std::make_shared<uikit::Texture2D>(3, 3), {0, 0, 3, 3});
    EXPECT_EQ(SpriteExtensions::CalculateSpritePadding(clear), (StickerPaddingDto {largest, 0, largest, 0, 3, 3}));
    // A rectangle larger than its texture reads only the pixels there are.
    auto oversized = uikit::Sprite::Create(texture, {0, 0, 12, 8});
    EXPECT_TRUE(SpriteExtensions::CalculateSpritePadding(oversized).has_value());
    EXPECT_EQ(SpriteExtensions::CalculateSpritePadding(nullptr), std::nullopt);

    // A built-in sprite is not the texture manager's: it comes back as it is.
    EXPECT_EQ(SpriteExtensions::AttemptReleaseRef(sprite), sprite);
}

} // namespace
} // namespace ruvo::ui

namespace ruvo::ui {
namespace {

TEST_F(RenderHelpersTest, TheBlurPanelFadesInAndOutAndHidesAfterADeblur)
{
    auto& object = World().CreateGameObject("Blur");
    object.AddComponent<uikit::RectTransform>();
    auto& panel = object.AddComponent<uikit::Image>();
    panel.SetColor({0.2F, 0.3F, 0.4F, 0});
    auto& blur = object.AddComponent<BlurManager>();
    blur._blurPanel = &panel;
    EXPECT_EQ(BlurManager::Instance(), &blur);
    EXPECT_FALSE(object.ActiveSelf()) << "hidden when created";

    // The first check falls at 0.25 s, halfway through the fade. The next step brings the total to
    // 0.65 s, past the 0.5 s end, where the alpha must rest at 1.
    blur.EnableBlurTransition(true, 0.5F);
    EXPECT_TRUE(object.ActiveSelf());
    AdvanceTime(0.25);
    EXPECT_GT(blur.BlurAlpha(), 0.3F);
    EXPECT_LT(blur.BlurAlpha(), 0.7F);
    AdvanceTime(0.4);
    EXPECT_FLOAT_EQ(blur.BlurAlpha(), 1);
    EXPECT_FLOAT_EQ(panel.GetColor().R, 0.2F) << "only the alpha changes";
    EXPECT_TRUE(object.ActiveSelf());
    blur.EnableBlurTransition(false, 0); // the default de-blur time
    AdvanceTime(blur._defaultTransitionDeblurTime + 0.1);
    EXPECT_FLOAT_EQ(blur.BlurAlpha(), 0);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(RenderHelpersTest, ThePlaceholderIconFollowsThePlaceholderAndASpriteViewModelTakesOnlySprites)
{
    auto& field = World().CreateGameObject("Field");
    field.AddComponent<uikit::RectTransform>();
    auto& placeholder = field.AddComponent<uikit::Text>();
    auto& iconObject = World().CreateGameObject("Icon");
    iconObject.AddComponent<uikit::RectTransform>();
    auto& icon = iconObject.AddComponent<uikit::Image>();
    iconObject.AddComponent<PlaceholderIcon>()._placeholder = &placeholder;
    StepFrames(1);
    EXPECT_TRUE(icon.Enabled());
    placeholder.SetEnabled(false);
    StepFrames(1);
    EXPECT_FALSE(icon.Enabled());

    auto& model = World().CreateGameObject("Sprite").AddComponent<SimpleSpriteViewModel>();
    auto sprite = uikit::Sprite::Create(std::make_shared<uikit::Texture2D>(2, 2), {0, 0, 2, 2});
    model.SetData(engine::Value::Boxed(sprite));
    EXPECT_EQ(model.Sprite(), sprite);
    // A value of another type clears the sprite set before it instead of leaving the old one in
    // place.
    model.SetData(engine::Value(std::string("not a sprite")));
    EXPECT_EQ(model.Sprite(), nullptr);
}

} // namespace
} // namespace ruvo::ui
