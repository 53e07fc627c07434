/*
 * Runs the marquee and the banner inside a launched store with fixture storefronts and purchasing.
 * The first test moves a main store from no promotions, through promotions that wait for
 * purchasing, to a filled marquee that ignores a later update. The second taps a lone banner
 * without and with a product id and looks for the pending purchase.
 */
#include "features/economy/store/StorePromotions.h"

#include "features/economy/store/StoreCellTestSupport.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace storetest;

class StorePromotionsTest : public StoreCellFixture {
protected:
    // Runs a frame between building the screen and OnLoaded, and builds it as the main storefront.
    // The marquee lookup below relies on this builder, since a popup's body has no object named
    // "Marquee".
    StorefrontViewModelVeoV3& MainStore()
    {
        auto& root = scenes::AddRect(World(), *Canvas, "Storefront", scenes::Stretch());
        auto& screen = StoreScreenScene::BuildStorefront(World(), root, true);
        Frames(1);
        screen.OnLoaded();
        return screen;
    }
    StorePromoMarqueeViewModel& Marquee(StorefrontViewModelVeoV3& screen)
    {
        return *screen.GetGameObject().Find("Marquee")->GetComponent<StorePromoMarqueeViewModel>();
    }
};

TEST_F(StorePromotionsTest, TheMarqueeFillsOnceWhenPurchasingIsReadyAndHidesWithoutPromotions)
{
    // The banner storefront exists here but has no listings, which must hide the marquee just as a
    // missing one would.
    Launch({{"BonusRollStore", Front("Main", {Rolls("r10", 199, 10)})}, {"StoreBanner", Front("Promos", {})}});
    auto& screen = MainStore();
    EXPECT_FALSE(screen.ShouldShowMarquee());
    Storefronts->UpdateStoreListings({{"BonusRollStore", Front("Main", {Rolls("r10", 199, 10)})},
        {"StoreBanner", Front("Promos", {Rolls("promo.a", 99, 3), Rolls("promo.b", 199, 8)})}});
    EXPECT_TRUE(screen.ShouldShowMarquee());
    auto& marquee = Marquee(screen);
    // The two promotions are already in the storefront during these frames, so an unfilled marquee
    // shows that it is waiting for purchasing and not for listings.
    Frames(2);
    EXPECT_FALSE(marquee.IsPopulated()) << "purchasing has not started";
    InitializePurchasing({"promo.a", "promo.b"});
    ASSERT_TRUE(marquee.IsPopulated());
    EXPECT_EQ(Names(marquee.Promos()), (std::vector<std::string> {"promo.a", "promo.b"}));
    const auto banners = marquee.GetGameObject().Find("Promos")->GetComponentsInChildren<StorePromoBannerViewModel>();
    ASSERT_EQ(banners.size(), 2U);
    EXPECT_EQ(banners[0]->Title(), "promo.a");

    // Later updates are not followed.
    Storefronts->UpdateStoreListings({{"StoreBanner", Front("Promos", {Rolls("promo.c", 99, 3)})}});
    // The update brings one listing, so a count that is still two shows that the earlier copies
    // were kept.
    Frames(2);
    EXPECT_EQ(marquee.Promos().size(), 2U);
}

TEST_F(StorePromotionsTest, ABannerBuysItsListingForRealMoneyOnlyWithAProductId)
{
    Launch({{"StoreBanner", Front("Promos", {Rolls("promo.a", 99, 3)})}});
    InitializePurchasing({"promo.a"});
    auto& banner
        = scenes::AddRect(World(), *Canvas, "Banner", scenes::Stretch()).AddComponent<StorePromoBannerViewModel>();
    Frames(1);
    auto noProduct = std::make_shared<StoreListing>(*Sku("bare", "USD", 99, {Item("BonusRoll", 1)}));
    banner.SetData(engine::Value::Boxed(noProduct));
    banner.OnClickPromo();
    EXPECT_EQ(Purchasing->FindPendingPurchase("bare"), nullptr);

    banner.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(*Rolls("promo.a", 99, 3))));
    banner.OnClickPromo();
    const auto record = Purchasing->FindPendingPurchase("promo.a");
    ASSERT_NE(record, nullptr);
    // Both values come from the banner's PromoContext and PromoStoreType constants, so the record
    // tells a promotion's purchase from others.
    EXPECT_EQ(record->Context, std::optional<std::string>("StoreBanner"));
    EXPECT_EQ(record->StoreType, std::optional<std::string>("legacy"));
}

} // namespace
} // namespace ruvo::ui
