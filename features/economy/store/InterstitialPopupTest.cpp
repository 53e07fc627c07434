/*
 * Exercises the interstitial popups, their presenter, the static store skins and the overlay's
 * position binding against a test world. Popup tests create the component directly, hand it a
 * boxed payload through SetData and then read its getters or tap its buy method. Pictures come
 * from a fake texture manager, and in-game purchases go through a static hook that a test replaces
 * with its own function. Because that hook is shared by all popups of the type, the fixture clears
 * it after each test. The final case runs the offer and the bundle popup through the same refusal.
 */
#include "features/economy/store/InterstitialPopupViewModel.h"

#include "features/economy/store/BundlePurchasePopup.h"
#include "features/economy/store/StoreCreditItems.h"
#include "features/economy/store/StoreScreenTestSupport.h"
#include "features/economy/store/StoreStaticSkins.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/theming/ITextureManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ruvo::ui {
namespace {

using namespace storetest;

// Pictures as the texture manager hands them out: one gradient, at once; the addresses asked for are kept.
class Pictures final : public ITextureManager {
public:
    // The callback runs before GetSprite returns, so a test can check IsLoaded straight after
    // SetData without running a frame.
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        Asked.push_back(url);
        onLoaded(scenes::GradientSprite({0.45f, 0.8f, 0.6f, 1}, {0.2f, 0.5f, 0.4f, 1}, url));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        // Answers at once with a null sprite, so a caller waiting on the callback is not left
        // hanging.
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }
    std::vector<std::string> Asked;
};

class InterstitialPopupTest : public StoreScreenFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the texture service is
        // registered and removed while the base environment exists.
        StoreScreenFixture::SetUp();
        CommonServiceFactory::Register<ITextureManager>(Textures);
    }
    void TearDown() override
    {
        // The hook is static and would outlive the test. One test's lambda captures locals by
        // reference, so leaving it set would let a later call reach dead variables.
        StoreInterstitialPopupViewModel::BuyWithInGameCommodity = nullptr;
        CommonServiceFactory::Unregister<ITextureManager>();
        StoreScreenFixture::TearDown();
    }

    // The object is created in the world but not pushed on a view stack, which the dismissal test
    // depends on.
    template<class T> T& Popup() { return World().CreateGameObject("Popup").AddComponent<T>(); }

    static std::shared_ptr<StoreInterstitialPopupDto> Offer(std::shared_ptr<StoreListingSkuDto> listing)
    {
        auto payload = std::make_shared<StoreInterstitialPopupDto>();
        payload->StoreListing = std::move(listing);
        return payload;
    }
    // The parameter type converts each payload to a shared pointer to PopupDtoBase before boxing,
    // so the boxed type is the same whichever derived payload a test passes.
    static engine::Value AsPopupData(std::shared_ptr<PopupDtoBase> payload)
    {
        return engine::Value::Boxed(std::move(payload));
    }

    // Held by the fixture as well as registered, so tests can read the requested addresses
    // directly.
    std::shared_ptr<Pictures> Textures = std::make_shared<Pictures>();
};

TEST_F(InterstitialPopupTest, ShowsThePictureOnlyWhenThePayloadHasOne)
{
    auto& popup = Popup<InterstitialPopupViewModel>();
    // A payload with no image address must not even ask for a picture; the empty Asked list proves
    // that, beyond IsLoaded being false.
    popup.SetData(AsPopupData(std::make_shared<InterstitialPopupDto>()));
    EXPECT_FALSE(popup.IsLoaded());
    EXPECT_TRUE(Textures->Asked.empty());

    auto withPicture = std::make_shared<InterstitialPopupDto>();
    withPicture->ImgUrl = "https://cdn.test/offer.png";
    popup.SetData(AsPopupData(withPicture));
    EXPECT_TRUE(popup.IsLoaded());
    EXPECT_NE(*popup.InsterstitialImage().TryGet<std::shared_ptr<uikit::Sprite>>(), nullptr);

    // Other data is no payload: no picture.
    popup.SetData(engine::Value(std::string("nonsense")));
    // The popup was loaded a moment ago, so this also shows that unusable data clears the earlier
    // picture and model instead of leaving them in place.
    EXPECT_FALSE(popup.IsLoaded());
    EXPECT_EQ(popup.Model(), nullptr);
}

TEST_F(InterstitialPopupTest, DismissingOutsideTheStackPopsNothingButStillRunsOnDismissOnce)
{
    auto& stack = World().CreateGameObject("Stack").AddComponent<RootViewStack>();
    auto& bottom = World().CreateGameObject("Bottom").AddComponent<ViewModel>();
    // Gives the stack an entry that a mistaken pop would remove. The popup itself is never pushed,
    // so Bottom must still be current at the end.
    stack.Push(&bottom, false, false);
    Frames(2);
    auto& popup = Popup<InterstitialPopupViewModel>();
    int dismissed = 0;
    auto payload = std::make_shared<InterstitialPopupDto>();
    payload->OnDismiss = [&dismissed] { ++dismissed; };
    popup.SetData(AsPopupData(payload));
    popup.Dismiss();
    // The second call must not run the callback again: the counter stays at 1.
    popup.Dismiss();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(stack.Current(), &bottom);
}

TEST_F(InterstitialPopupTest, ThePricesComeFromThePlatformStoreWithLoadingBeforeAndTheOriginalOnlyWhenItDiffers)
{
    // The sale costs 299 against an original 499, so the original price is shown. The other
    // listing costs 499 against 499, so it is left out even though the two SKU names differ.
    auto sale = Rolls("sale", 299, 10);
    sale->OriginalListing = Rolls("full", 499, 10);
    auto same = Rolls("same", 499, 10);
    same->OriginalListing = Rolls("full", 499, 10);
    Launch({{"BonusRollStore", Front("Main Store", {sale, same})}});
    Store->LocalizedPrices = {{"sale", "2,99 €"}, {"full", "4,99 €"}, {"same", "4,99 €"}};

    auto& popup = Popup<StoreInterstitialPopupViewModel>();
    popup.SetData(AsPopupData(Offer(sale)));
    EXPECT_EQ(popup.LocalizedPrice(), "Loading");
    // SetData is not called again after this, so the change from "Loading" to "2,99 €" shows that
    // the getter follows the store's state and not a price fixed when the payload arrived.
    InitializePurchasing({"sale", "full", "same"});
    EXPECT_EQ(popup.LocalizedPrice(), "2,99 €");
    EXPECT_EQ(popup.OriginalPrice(), std::optional<std::string>("4,99 €"));
    popup.SetData(AsPopupData(Offer(same)));
    EXPECT_EQ(popup.OriginalPrice(), std::nullopt) << "the same cost";
}

TEST_F(InterstitialPopupTest, AnInGameOfferIgnoresTapsWhileItsPurchaseIsPendingAndRealMoneyDoesNotBlock)
{
    std::vector<std::string> contexts;
    std::function<void(bool)> complete;
    StoreInterstitialPopupViewModel::BuyWithInGameCommodity
        = [&](std::shared_ptr<StoreListingSkuDto>, std::string context, std::function<void()> onStart,
              std::function<void(bool)> onComplete) {
              contexts.push_back(std::move(context));
              onStart();
              // Keeping the completion callback holds the purchase open, which lets the test tap
              // again while it is pending and choose the outcome later.
              complete = std::move(onComplete);
              return true;
          };
    std::vector<std::string> operations;
    auto handle = DomainEvents::RegisterDomainEventHandler<IndeterminateOperationChangedEvent>(
        [&operations](const IndeterminateOperationChangedEvent& changed) {
            // Reduces each event to its text while underway or to "complete" otherwise, so the
            // order of notifications can be compared as a plain list.
            const bool underway = changed.Operation->CurrentStatus == IndeterminateOperation::Status::Underway;
            operations.push_back(underway ? changed.Operation->Text : "complete");
        });
    auto& popup = Popup<StoreInterstitialPopupViewModel>();
    popup.SetData(AsPopupData(Offer(Sku("gems", "DiamondDazu", 50, {Item("BonusRoll", 5)}))));
    popup.BuyListing();
    // This tap falls between start and completion. The hook must not see it, so contexts holds one
    // entry and only one operation is announced.
    popup.BuyListing();
    EXPECT_EQ(contexts, (std::vector<std::string> {"BonusRollStore"}));
    EXPECT_TRUE(popup.IsPendingPurchase());
    EXPECT_EQ(operations, (std::vector<std::string> {"Completing your purchase..."}));
    // A failed purchase must release the popup too; otherwise the next tap would be ignored.
    complete(false);
    EXPECT_FALSE(popup.IsPendingPurchase());
    EXPECT_EQ(operations, (std::vector<std::string> {"Completing your purchase...", "complete"}));
    popup.BuyListing();
    EXPECT_EQ(contexts.size(), 2U) << "free to buy again";
    complete(true);
    // The handler holds a reference to the local operations list, so it is removed before that
    // list goes out of scope.
    DomainEvents::UnregisterDomainEventHandler<IndeterminateOperationChangedEvent>(*handle);

    // Real money goes to the purchase manager and leaves nothing pending.
    popup.SetData(AsPopupData(Offer(Rolls("r5", 499, 5))));
    popup.BuyListing();
    // A real-money offer bypasses the in-game hook, so contexts stays at 2 and the pending flag is
    // not set.
    EXPECT_FALSE(popup.IsPendingPurchase());
    EXPECT_EQ(contexts.size(), 2U);
}

TEST_F(InterstitialPopupTest, ARealMoneyOfferIsBoughtInTheContextOfTheStoreLastOpened)
{
    Launch({{"BonusRollStore", Front("Main Store", {Rolls("r5", 499, 5)})}});
    InitializePurchasing({"r5"});
    // HolidaySale is not among the launched storefronts, yet the purchase below is recorded under
    // it: the context follows the name last requested.
    StorefrontsManager::ShowStorefrontPopup("HolidaySale", false, sdk::Placement::NonePlacement(), nullptr);
    auto& popup = Popup<StoreInterstitialPopupViewModel>();
    popup.SetData(AsPopupData(Offer(Rolls("r5", 499, 5))));
    popup.BuyListing();
    const auto record = Purchasing->FindPendingPurchase("r5");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Context, std::optional<std::string>("HolidaySale"));
    // The store type is recorded apart from the context, so a purchase made in the popup can be
    // told from one made in the HolidaySale store itself.
    EXPECT_EQ(record->StoreType, std::optional<std::string>("StoreInterstitial"));
}

TEST_F(InterstitialPopupTest, TheInterstitialRequestsPresenterIsRegisteredOnce)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<StoreInterstitialPopupDto>(
        std::shared_ptr<PopupDtoBase>(Offer(Rolls("r5", 499, 5)))));
    InterstitialPopupPresenter::Register();
    const auto presenter = PopupManager::PresenterFor(PopupType::InterstitialPopup);
    ASSERT_NE(presenter, nullptr);
    InterstitialPopupPresenter::Register();
    // Comparing pointers shows that the second Register kept the existing presenter; a replacement
    // of the same type would fail here.
    EXPECT_EQ(PopupManager::PresenterFor(PopupType::InterstitialPopup), presenter) << "registered once";
    // The presenter table is reached through static calls and is not tied to this fixture, so the
    // entry is removed to keep it from other tests.
    PopupManager::UnregisterPopup(PopupType::InterstitialPopup);
}

// ---- skins and the overlay's place

class StoreStaticSkinsTest : public StoreScreenFixture { };

TEST_F(StoreStaticSkinsTest, TheDefaultIsTheFirstNormalSkinAndAKindWithoutOneFallsBackToIt)
{
    // The skins carry no data; the expectations tell them apart by pointer identity alone.
    const auto skin = [] { return std::make_shared<StoreSkinData>(); };
    const auto normal = skin();
    const auto single = skin();
    const auto single2 = skin();
    const auto build = [this](std::optional<std::vector<StoreStaticSkins::StoreSkinHolder>> holders) -> auto&
    {
        auto& object = World().CreateGameObject("Skins");
        // The object stays inactive until its holders are assigned, so the component is activated
        // with its list already in place. An empty optional stands for a component with no list at
        // all.
        object.SetActive(false);
        auto& skins = object.AddComponent<StoreStaticSkins>();
        skins._storeStaticSkins = std::move(holders);
        object.SetActive(true);
        return skins;
    };

    // Normal is deliberately second, so taking the first entry as the default would fail.
    // SaleSingle appears twice to show that the earlier one wins.
    auto& full = build(std::vector<StoreStaticSkins::StoreSkinHolder> {
        {StoreType::SaleSingle, single}, {StoreType::Normal, normal}, {StoreType::SaleSingle, single2}});
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<StoreStaticSkins>(), &full);
    EXPECT_EQ(full.GetDefaultSkinDataForType(StoreType::SaleSingle), single) << "the first of its kind";
    EXPECT_EQ(full.GetDefaultSkinDataForType(StoreType::SaleMultiple), normal) << "the default";

    // Without a Normal entry there is nothing to fall back to, so a request for Normal gives null,
    // while a kind that has its own entry is still found.
    auto& noNormal = build(std::vector<StoreStaticSkins::StoreSkinHolder> {{StoreType::SaleSingle, single}});
    EXPECT_FALSE(noNormal.HasDefaultSkin());
    EXPECT_EQ(noNormal.GetDefaultSkinDataForType(StoreType::Normal), nullptr);
    EXPECT_EQ(noNormal.GetDefaultSkinDataForType(StoreType::SaleSingle), single);

    auto& none = build(std::nullopt);
    EXPECT_EQ(none.GetDefaultSkinDataForType(StoreType::Normal), nullptr);
    // The two earlier components still exist, so the null service afterwards shows that destroying
    // the latest one does not bring an earlier one back.
    World().Destroy(&none.GetGameObject());
    Frames(1);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<StoreStaticSkins>(), nullptr);
}

TEST_F(StoreStaticSkinsTest, TheOverlayMovesToThePublishedPointKeepingItsWidth)
{
    Launch({{"BonusRollStore", Front("Main Store", {Rolls("r5", 499, 5)})}});
    auto& canvas = scenes::AddScreenCanvas(World(), "Store Canvas", 10);
    StoreScreenScene::BuildStorefront(
        World(), scenes::AddRect(World(), canvas.GetGameObject(), "Storefront", scenes::Stretch()), false);
    Frames(2);
    auto* overlay = canvas.GetGameObject().Find("Storefront/Overlay");
    ASSERT_NE(overlay, nullptr);
    auto* rect = overlay->GetComponent<uikit::RectTransform>();
    // These values set the starting point for the second half: moving to the origin takes X from
    // -205 to 0 and the top offset from -10 to 0, while the width stays 200.
    EXPECT_FLOAT_EQ(rect->GetRect().Width, 200);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().X, -205);
    EXPECT_FLOAT_EQ(rect->OffsetMax().Y, -10);

    // No value: the origin, the width kept.
    overlay->GetComponent<StoreOverlayPositionBinding>()->ReceiveValue(engine::Value());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().X, 0);
    EXPECT_FLOAT_EQ(rect->OffsetMax().Y, 0);
    EXPECT_FLOAT_EQ(rect->GetRect().Width, 200);
}

// The manager refuses without reporting a start or a completion while it has not taken the commodity manifest: the
// offer and the bundle popup go idle again, so a second tap is refused (and shown) again rather than swallowed.
TEST_F(InterstitialPopupTest, ARefusalThatReportsNothingLeavesTheOfferAndTheBundlePopupIdle)
{
    // The offer's hook as the composition root binds it.
    StoreInterstitialPopupViewModel::BuyWithInGameCommodity
        = [](std::shared_ptr<StoreListingSkuDto> listing, std::string context, std::function<void()> onStart,
              std::function<void(bool)> onComplete) {
              // With no manager instance the hook returns false, which the popup receives as a
              // refusal just like one from the manager itself.
              auto* catalogue = StorefrontsManager::Instance();
              return catalogue
                  && catalogue->BuyWithInGameCommodity(
                      std::move(listing), context, std::move(onStart), std::move(onComplete));
          };
    const auto gems = [] { return Sku("gems", "DiamondDazu", 50, {Item("BonusRoll", 5)}); };
    struct Case {
        const char* Name;
        // Taps the buy button once; answers whether a purchase is still pending.
        std::function<bool()> Tap;
    };
    auto& offer = Popup<StoreInterstitialPopupViewModel>();
    auto& bundle = Popup<BundlePurchasePopupViewModel>();
    // The cases hold references to the two popups, so the payloads set further down are the ones
    // the taps act on.
    const std::vector<Case> cases {
        {"the interstitial offer",
            [&] {
                offer.BuyListing();
                return offer.IsPendingPurchase();
            }},
        {"the bundle popup",
            [&] {
                bundle.BuyBundle();
                return bundle.IsPurchasePending();
            }},
    };
    std::vector<PopupEvent> popups;
    std::vector<AlertEvent> alerts;
    Listen(popups);
    Listen(alerts);
    CommonServiceFactory::Unregister<economytest::GameCommodityService>();
    Launch({});
    InitializePurchasing({});
    // The listings are in-game purchases again, but no frame has passed for the manager to take the manifest.
    LoadManifest();
    // Do not run frames between loading the manifest and the taps: the manager could then take the
    // manifest, and the refusal under test would not occur.
    offer.SetData(AsPopupData(Offer(gems())));
    // The bundle popup is given a boxed StoreListing built from the SKU, not a popup payload, so
    // AsPopupData does not fit here.
    bundle.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(*gems())));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both lists are cleared per case, so the count of 2 below belongs to one popup's two taps
        // and not to the case before it.
        popups.clear();
        alerts.clear();
        EXPECT_FALSE(c.Tap());
        EXPECT_FALSE(c.Tap());
        const auto failures = std::count_if(popups.begin(), popups.end(),
            [](const PopupEvent& popup) { return popup.Type == PopupType::TransactionFailedPopup; });
        // A refusal may surface as a failure popup or as an alert, so both are added up. If the
        // first tap left the popup pending, the second would be swallowed and the sum would fall
        // short of 2. The cast keeps the addition signed, as count_if returns a signed count.
        EXPECT_EQ(failures + static_cast<std::ptrdiff_t>(alerts.size()), 2) << "each tap is refused and shown";
    }
}

} // namespace
} // namespace ruvo::ui
