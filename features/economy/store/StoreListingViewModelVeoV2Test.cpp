/*
 * Drives the tabbed store's listing cell in a scene built by the fixture. A test calls Launch,
 * builds a cell under a screen that counts the upward click message, hands it a boxed listing
 * through SetData and then reads its properties back. The expected colours go through the small
 * RGB and HSV helpers here, so the saturation rule is checked on plain numbers and not with the
 * cell's own conversion. The buying test moves a purchase along by answering the last alert, and
 * looks at the popups the fixture records.
 */
#include "features/economy/store/StoreListingViewModelVeoV2.h"

#include "core/economy/StoreResponseDto.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreTabbedTestSupport.h"
#include "features/store/StoreScreenKinds.h"
#include "services/network/ServerDateTime.h"
#include "testing/CapturedLog.h"
#include "ui/theming/ColorUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvo::ui {
namespace {

using namespace tabbedtest;

// Counts the upward "ClickBuyListing" messages, as a store screen hears them.
class Clicks final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry)
    {
        // SetUp registers for each test while the registry is shared, so the type is defined only
        // when it is not there yet.
        if (!registry.Find(typeid(Clicks)))
            registry.Define<Clicks, ViewModel>("TabbedStoreClicks").Method("ClickBuyListing", &Clicks::Click);
    }
    void Click() { ++Count; }
    int Count = 0;
};

struct Hsv {
    float H = 0, S = 0, V = 0;
};

Hsv ToHsv(engine::Color c)
{
    const float value = std::max({c.R, c.G, c.B});
    const float range = value - std::min({c.R, c.G, c.B});
    // A grey has no spread between its channels, so its hue stays 0 and the divisions below are
    // skipped.
    float hue = 0;
    if (range > 0) {
        // Hue counts sixths of the circle. Adding 6 before the remainder keeps a red-dominant hue
        // from going negative: (1, 0, 0.5) gives -0.5, which becomes 5.5.
        if (value == c.R)
            hue = std::fmod((c.G - c.B) / range + 6.0F, 6.0F);
        else if (value == c.G)
            hue = (c.B - c.R) / range + 2.0F;
        else
            hue = (c.R - c.G) / range + 4.0F;
    }
    // Black has a value of 0 and would divide by zero, so its saturation is given as 0.
    return {hue, value > 0 ? range / value : 0, value};
}

// An opaque colour of that hue (sixths), saturation and value.
engine::Color FromHsv(float hue, float saturation, float value)
{
    // Hue 0.35, saturation 0.5 and value 0.8 give chroma 0.4, x 0.14 and m 0.4; sector 0 then
    // makes the colour (0.8, 0.54, 0.4).
    const float chroma = value * saturation;
    const float x = chroma * (1 - std::fabs(std::fmod(hue, 2.0F) - 1));
    const float m = value - chroma;
    engine::Color c {m, m, m, 1};
    // The remainder brings a hue of 6 back to sector 0. A negative hue would index before the
    // table, so callers pass 0 or more.
    const int sector = static_cast<int>(hue) % 6;
    const float parts[6][3]
        = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x}, {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    c.R += parts[sector][0];
    c.G += parts[sector][1];
    c.B += parts[sector][2];
    return c;
}

std::string Hex(engine::Color c)
{
    // Room for the hash, six digits and the closing zero, which holds for channels within 0 to 1.
    // (0.8, 0.54, 0.4) prints as #cc8a66, since 0.54 * 255 = 137.7 rounds to 138.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.R * 255)),
        static_cast<int>(std::lround(c.G * 255)), static_cast<int>(std::lround(c.B * 255)));
    return text;
}

// A view on the stack that is the popup store.
class PopupStoreMark final : public ViewModel, public IPopupStorefront { };

class TabbedStoreCellTest : public TabbedStoreFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the lines below use the fixture's world and canvas.
        TabbedStoreFixture::SetUp();
        Clicks::Register(engine::TypeRegistry::Shared());
        Screen = &scenes::AddRect(World(), *Canvas, "Screen", scenes::Stretch()).AddComponent<Clicks>();
    }
    StoreListingViewModelVeoV2& Cell()
    {
        // The cell is built beneath Screen, so the message it sends upward on a tap reaches the
        // counter.
        auto& object = StoreTabbedScenes::BuildListingCellV2(World(), Screen->GetGameObject(), "Cell");
        Frames(1);
        return *object.GetComponent<StoreListingViewModelVeoV2>();
    }
    static std::shared_ptr<StoreListing> Shown(const std::shared_ptr<StoreListingSkuDto>& sku)
    {
        // A new StoreListing is made on each call, so setting the store type changes the listing
        // and leaves the sku as it was.
        auto listing = std::make_shared<StoreListing>(*sku);
        listing->StoreType = "popup";
        return listing;
    }
    Clicks* Screen = nullptr;
};

TEST_F(TabbedStoreCellTest, TheCountdownBackingIsMoreSaturatedThanThePanelAndNeverPastFull)
{
    Launch({});
    auto& cell = Cell();
    const float hue = 0.35F;
    const float value = 0.8F;
    struct Case {
        float Saturation;
        float Expected;
    };
    // 1 + 0.8 times: 0.5 gives 0.9; 0.6 would give 1.08 and is held at full saturation.
    const std::vector<Case> cases = {{0.5F, 0.9F}, {0.25F, 0.45F}, {0, 0}, {0.6F, 1}, {0.9F, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Saturation);
        // Both gradient stops get the same colour, so the bottom colour is known whichever key
        // supplies it.
        const auto bottom = FromHsv(hue, c.Saturation, value);
        cell.SetData(engine::Value::Boxed(Shown(Sku("tinted", "USD", 199, {Item("BonusRoll", 5)}, "tinted",
            {{"PanelBackingColorOne", Hex(bottom)}, {"PanelBackingColorTwo", Hex(bottom)}}))));
        const auto given = ToHsv(cell.BottomBackgroundColor());
        const auto backing = ToHsv(cell.TimerBackgroundColor());
        // The first check starts from the saturation read back from the cell and can be tight. The
        // second compares with the table and needs 0.01, because the hex text rounds the channels:
        // 0.6 comes back as 122 / 204, about 0.598.
        EXPECT_NEAR(backing.S, std::min(1.0F, given.S * 1.8F), 1e-4);
        EXPECT_NEAR(backing.S, c.Expected, 0.01);
        EXPECT_LE(backing.S, 1.0F);
        EXPECT_NEAR(backing.V, given.V, 1e-4) << "same value";
        // A grey has no meaningful hue, so only tinted cases compare it.
        if (c.Saturation > 0) {
            EXPECT_NEAR(backing.H, given.H, 0.02) << "same hue";
        }
        EXPECT_EQ(cell.TimerBackgroundColor().A, 1);
    }
}

TEST_F(TabbedStoreCellTest, BorderAndShadingComeFromTheirDetailsElseTheStyling)
{
    Launch({});
    auto& cell = Cell();
    ruvo::testing::CapturedLog log;
    // Neither detail is sent here, so both colours fall back, and an absent detail logs no
    // warning.
    cell.SetData(engine::Value::Boxed(Shown(Rolls("plain", 199, 5))));
    EXPECT_EQ(cell.ShadingColor(), ColorUtils::HexToColor("#cc6d38")) << "the coded styling";
    EXPECT_EQ(cell.BorderColor(), ColorUtils::HexToColor("#fdeec8"));
    EXPECT_EQ(log.Count(LogLevel::Warn, "not valid"), 0U);

    // The two details are read independently. Five digits are no valid colour, so the shading
    // falls back with one warning, while the border from the same map still takes its own value.
    cell.SetData(engine::Value::Boxed(Shown(Sku(
        "bad", "USD", 199, {Item("BonusRoll", 5)}, "bad", {{"PanelShading", "#12345"}, {"BorderColor", "#102030"}}))));
    EXPECT_EQ(cell.ShadingColor(), ColorUtils::HexToColor("#cc6d38"));
    EXPECT_EQ(cell.BorderColor(), ColorUtils::HexToColor("#102030"));
    EXPECT_EQ(log.Count(LogLevel::Warn, "PanelShading not valid, fallback to default value. Reason: "), 1U);
}

TEST_F(TabbedStoreCellTest, EveryCreditLineIsListedAndNoAdsIsDroppedFromACopy)
{
    Launch({});
    auto& cell = Cell();
    // NoAds stands first on purpose: once it is dropped, the first and last marks must fall on the
    // two lines that remain.
    auto sku = Sku("bundle", "USD", 499, {Item("NoAds", 1), Item("BonusRoll", 30), Item("DiamondDazu", 5)}, "bundle");
    const auto listing = Shown(sku);
    cell.SetData(engine::Value::Boxed(listing));
    EXPECT_EQ(listing->Credit->Adjustments->size(), 3U) << "the panel's listing keeps its lines";
    EXPECT_EQ(sku->Credit->Adjustments->size(), 3U);
    const auto elements = cell.CreditElements();
    ASSERT_EQ(elements.size(), 2U);
    EXPECT_EQ(elements[0]->dtoData->CommodityKey, "BonusRoll");
    EXPECT_TRUE(elements[0]->isFirstInDisplay);
    EXPECT_TRUE(elements[1]->isLastInDisplay);
    EXPECT_EQ(elements[1]->backgroundColor, cell.TopBackgroundColor());
    EXPECT_FALSE(cell.ListingContainsAdsCommodity());
    Frames(2);
    EXPECT_EQ(cell.GetGameObject().Find("Shading/Panel/CreditItems")->ChildCount(), 2U);
}

TEST_F(TabbedStoreCellTest, TheCountdownTextIsTheOlderOneAndEmptiesWhenTheSaleEnds)
{
    auto sale = Sku("sale", "USD", 299, {Item("BonusRoll", 50)}, "sale", {{"IsSale", "true"}});
    auto front = Tab("Sales", {sale});
    // The end date sits on the storefront and not on the sku, and is set before Launch receives
    // the storefront.
    front->EndDate = ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromSeconds(3);
    Launch({{"SaleStore", front}});
    auto& cell = Cell();
    cell.SetData(engine::Value::Boxed(Shown(sale)));
    ASSERT_TRUE(cell.ShouldShowTimer());
    EXPECT_TRUE(cell.IsTimerActive());
    // A result of 0 from rfind means the text starts with the prefix. The time after it changes,
    // so it is not compared.
    EXPECT_EQ(cell.RemainingTime().rfind("<i>Offer ends in: <b>", 0), 0U) << cell.RemainingTime();
    // 4.5 seconds passes the end at 3 and leaves more than a second for a tick to notice it.
    AdvanceTime(4.5);
    EXPECT_FALSE(cell.ShouldShowTimer());
    EXPECT_FALSE(cell.IsTimerActive());
    EXPECT_EQ(cell.RemainingTime(), "");
}

TEST_F(TabbedStoreCellTest, AFreePurchaseLeavesTheButtonFreeAndAFailureReopensNoStore)
{
    Launch({});
    Under();
    // The tap is made in a popup store, which is gone when the purchase fails.
    auto& popupStore = World().CreateGameObject("PopupStore").AddComponent<PopupStoreMark>();
    Stack->Push(&popupStore, true, true);
    Frames(2);
    auto& cell = Cell();
    cell.SetData(engine::Value::Boxed(Shown(Sku("gift", "BonusRoll", 0, {Item("DiamondDazu", 3)}))));
    cell.BuyListing();
    EXPECT_FALSE(cell.IsPendingPurchase()) << "a free purchase leaves the button free";
    EXPECT_EQ(Screen->Count, 1);
    ASSERT_EQ(Alerts.size(), 1U);
    AcceptLast();
    EXPECT_NE(cell.Purchase().BusyPopup(), nullptr) << "the busy popup shows from the start";

    // The first purchase left no pending mark, so this tap goes through to a second alert although
    // the first one has already been accepted.
    cell.BuyListing();
    EXPECT_EQ(Screen->Count, 2);
    EXPECT_EQ(Alerts.size(), 2U) << "the manager is asked again";

    Stack->Pop();
    Frames(4);
    // Cleared after the store is gone, so the loop below sees only what the refusal asks for. An
    // empty list passes as well.
    Popups.clear();
    DeclineLast();
    Frames(2);
    for (const auto& popup : Popups)
        EXPECT_NE(popup.Type, PopupType::StoreFront) << "nothing reopens the popup store";
}

TEST_F(TabbedStoreCellTest, ACellWithoutAListingShowsNothingAndBuysNothing)
{
    Launch({});
    auto& cell = Cell();
    // An empty value carries no listing; the texts come back empty and the tap ends without an
    // alert or a pending mark.
    cell.SetData({});
    EXPECT_EQ(cell.ListingId(), "");
    EXPECT_EQ(cell.Price(), "");
    EXPECT_TRUE(cell.CreditElements().empty());
    cell.BuyListing();
    EXPECT_TRUE(Alerts.empty());
    EXPECT_FALSE(cell.IsPendingPurchase());
}

} // namespace
} // namespace ruvo::ui
