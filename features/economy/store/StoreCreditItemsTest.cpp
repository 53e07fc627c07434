/*
 * Checks the credit lines and the family gift entry by binding elements to view models in a test
 * world and reading their properties back. Most results are there as soon as SetData returns,
 * because the fixture has the manifest loaded; the two tests about waiting take a service away or
 * start without one, run frames, supply it and run frames again. Element builds the payload of a
 * line, and Line makes a new view model on each call, so a test that wants to see a rebind has to
 * keep its reference.
 */
#include "features/economy/store/StoreCreditItems.h"

#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/store/StoreScreenTestSupport.h"
#include "features/families/IFamilyBundleRewards.h"
#include "ui/theming/ColorUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ruvo::ui {
namespace {

using namespace storetest;

// Saturation as in the HSV model, (max - min) / max; black has a maximum of 0 and is answered with
// 0 to avoid the division.
float Saturation(const engine::Color& color)
{
    const float max = std::max({color.R, color.G, color.B});
    const float min = std::min({color.R, color.G, color.B});
    return max == 0 ? 0 : (max - min) / max;
}

std::shared_ptr<StoreCreditItemElement> Element(
    std::string key, std::int32_t quantity, bool first, bool last, engine::Color background = {1, 1, 1, 1})
{
    auto element = std::make_shared<StoreCreditItemElement>();
    element->dtoData = Item(std::move(key), quantity);
    element->isFirstInDisplay = first;
    element->isLastInDisplay = last;
    element->backgroundColor = background;
    return element;
}

class StoreCreditItemTest : public StoreScreenFixture {
protected:
    StoreCreditItemV3& Line() { return World().CreateGameObject("Line").AddComponent<StoreCreditItemV3>(); }
};

TEST_F(StoreCreditItemTest, SeparatorsAndHighlightFollowTheLinesPlace)
{
    struct Case {
        const char* Name;
        bool First, Last;
        bool Separator, Highlight;
    };
    // The table covers the four combinations of first and last; the highlight follows First alone,
    // the separator needs both to be false.
    const Case cases[] = {
        {"first of three", true, false, false, true},
        {"second of three", false, false, true, false},
        {"last of three", false, true, false, false},
        {"the only line", true, true, false, true},
    };
    for (const auto& c : cases) {
        auto& line = Line();
        line.SetData(engine::Value::Boxed(Element("BonusRoll", 5, c.First, c.Last)));
        EXPECT_EQ(line.ShowSeparator(), c.Separator) << c.Name;
        EXPECT_EQ(line.IsHighlightElement(), c.Highlight) << c.Name;
    }
}

TEST_F(StoreCreditItemTest, TheTextIsTheQuantityAndTheNameForItAndBlankForNothing)
{
    struct Case {
        const char* Key;
        std::int32_t Quantity;
        const char* Text;
    };
    // The last three rows each break one condition of a drawable line: an empty key, a zero
    // quantity and a negative one.
    const Case cases[] = {
        {"BonusRoll", 1, "Bonus Roll"},
        {"BonusRoll", 2500, "2500 Bonus Rolls"},
        {"Scratcher.CommonScratcher", 1, "Classic Scratcher"},
        {"Scratcher.REZ-Scratcher", 3, "3 Ruvo Master Scratchers"},
        {"", 5, ""},
        {"BonusRoll", 0, ""},
        {"BonusRoll", -2, ""},
    };
    for (const auto& c : cases) {
        auto& line = Line();
        line.SetData(engine::Value::Boxed(Element(c.Key, c.Quantity, true, true)));
        EXPECT_EQ(line.Quantity(), c.Text) << c.Key << " x" << c.Quantity;
    }
    // A line rebound to nothing forgets its text.
    auto& line = Line();
    line.SetData(engine::Value::Boxed(Element("BonusRoll", 2, true, true)));
    // The same line is bound again, so the blank text must come from clearing and not from a field
    // that was never set.
    line.SetData(engine::Value::Boxed(Element("BonusRoll", 0, true, true)));
    EXPECT_EQ(line.Quantity(), "");
}

TEST_F(StoreCreditItemTest, TheHighlightSaturatesTheBackgroundKeepingHueAndValueWithinOne)
{
    auto& line = Line();
    // Saturation 0.5, value 0.8.
    line.SetData(engine::Value::Boxed(Element("BonusRoll", 5, true, false, {0.8F, 0.4F, 0.4F, 0.5F})));
    const auto highlighted = line.HighlightElementBackgroundColor();
    // The background has saturation (0.8 - 0.4) / 0.8 = 0.5, and the default proportion of 0.3
    // raises it to 0.5 * 1.3 = 0.65.
    EXPECT_NEAR(Saturation(highlighted), 0.65F, 1e-4);
    EXPECT_NEAR(std::max({highlighted.R, highlighted.G, highlighted.B}), 0.8F, 1e-4);
    // The background came in with alpha 0.5, so this shows that its alpha is not carried over.
    EXPECT_EQ(highlighted.A, 1) << "opaque";

    auto& strong = Line();
    // Here the saturation is (0.8 - 0.08) / 0.8 = 0.9, and 0.9 * 1.3 = 1.17 would go past the
    // limit.
    strong.SetData(engine::Value::Boxed(Element("BonusRoll", 5, true, false, {0.8F, 0.08F, 0.08F, 1})));
    EXPECT_NEAR(Saturation(strong.HighlightElementBackgroundColor()), 1.0F, 1e-4) << "clamped to 1";
}

TEST_F(StoreCreditItemTest, TheTextWaitsForTheManifest)
{
    // Takes away what the fixture loaded, so that SetData finds no manifest and has to start its
    // waiting coroutine.
    BaseCommodityManifest::Clear();
    CommonServiceFactory::Unregister<economytest::GameCommodityService>();
    auto& line = Line();
    line.SetData(engine::Value::Boxed(Element("BonusRoll", 2500, true, true)));
    Frames(2);
    EXPECT_EQ(line.Quantity(), "");
    LoadManifest();
    Frames(2);
    EXPECT_EQ(line.Quantity(), "2500 Bonus Rolls");
}

class FakeFamilies final : public IFamiliesManager {
public:
    // Populate only asks whether the service exists, so the entry needs no pool from it.
    std::shared_ptr<ClubGiftPoolDto> GetClubGiftPoolDto(const std::string&) const override { return nullptr; }
};

TEST_F(StoreCreditItemTest, AFamilyGiftShowsItsIconAndNameOnceTheFamiliesServiceExists)
{
    // With the sheets and a ready helper in place, the families service is the one thing Populate
    // still waits for.
    CommoditySpriteSheets::Install();
    World().CreateGameObject("SpriteHelper").AddComponent<economytest::TestSpriteHelper>().ContentReady = true;
    auto slot = std::make_shared<GiftPoolItemDto>();
    slot->Gift = Item("BonusRoll", 5);
    slot->QuantityAvailable = 3;
    auto& entry = World().CreateGameObject("Gift").AddComponent<StoreFamilyGiftEntryViewModel>();
    entry.SetData(engine::Value::Boxed(slot));
    Frames(3);
    EXPECT_EQ(entry.CommodityName(), "") << "waits for the families service";

    CommonServiceFactory::Register<IFamiliesManager>(std::make_shared<FakeFamilies>());
    Frames(6);
    EXPECT_EQ(entry.CommodityName(), "Bonus Rolls") << "the plural name only";
    // The first check is that the boxed value holds a sprite pointer at all, the second that the
    // pointer is not null.
    EXPECT_NE(entry.CommoditySprite().TryGet<std::shared_ptr<uikit::Sprite>>(), nullptr);
    EXPECT_NE(*entry.CommoditySprite().TryGet<std::shared_ptr<uikit::Sprite>>(), nullptr) << "the bonus-roll icon";
    CommonServiceFactory::Unregister<IFamiliesManager>();
}

} // namespace
} // namespace ruvo::ui
