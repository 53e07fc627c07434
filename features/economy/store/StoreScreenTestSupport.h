/*
 * Builds store catalogues in memory and runs them through the store managers inside a test world.
 * A test composes listings with Sku or Rolls, wraps them with Front, and passes the resulting
 * mappings to Launch, which creates the managers and applies the catalogue. InitializePurchasing
 * comes after that, because it uses the purchase manager Launch created. Much of the setup touches
 * process-wide state (type registry, service factory, static flags, the comparer's price hook), so
 * TearDown has to undo what would otherwise reach the next test.
 */
#pragma once

// Shared support of the store screens' tests (included by *Test.cpp only): the catalogue manager and the real-money
// purchase manager over the stand-in phone store, the game's manifest (real money, bonus rolls, diamonds, scratchers,
// a vanity die), the framework's host, listing builders and event recorders.

#include "core/economy/StoreResponseDto.h"
#include "features/economy/EconomyTestSupport.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/StoreScreenScene.h"
#include "features/economy/store/StorefrontsManager.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/ui/ToolkitTypes.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/shell/ShellTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ruvo::ui::storetest {

using economytest::Item;
using Details = std::map<std::string, std::optional<std::string>>;

// A listing sold for `price` of `currency` that grants the items.
inline std::shared_ptr<StoreListingSkuDto> Sku(std::string name, std::string currency, std::int32_t price,
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> credit, std::optional<std::string> productId = std::nullopt,
    Details details = {})
{
    auto listing = std::make_shared<StoreListingSkuDto>();
    listing->Name = std::move(name);
    listing->IapSku = std::move(productId);
    listing->Debit = economytest::Adjustment({Item(std::move(currency), price)});
    listing->Credit = economytest::Adjustment(std::move(credit));
    // DisplayDetails stays unset when no details are given, so a listing without details differs
    // from one carrying an empty map.
    if (!details.empty())
        listing->DisplayDetails = std::move(details);
    return listing;
}

// Real money: `cents` for that many bonus rolls.
inline std::shared_ptr<StoreListingSkuDto> Rolls(std::string name, std::int32_t cents, std::int32_t rolls)
{
    // Copied before the name is moved, since the order in which call arguments are evaluated is
    // unspecified. The one string serves as listing name and product id: Rolls("r10", 199, 10)
    // gives Name and IapSku "r10", a debit of 199 USD and a credit of 10 BonusRoll.
    auto product = name;
    return Sku(std::move(name), "USD", cents, {Item("BonusRoll", rolls)}, std::move(product));
}

// Wraps each listing in an entry of the same name, keeping the given order. With no listings the
// front still holds an engaged, empty list. The listing pointers must not be null.
inline std::shared_ptr<StoreFrontMappingDto> Front(
    std::string name, std::vector<std::shared_ptr<StoreListingSkuDto>> listings)
{
    auto mapping = std::make_shared<StoreFrontMappingDto>();
    mapping->StoreFront = std::make_shared<StoreFrontDto>();
    mapping->StoreFront->Name = std::move(name);
    mapping->StoreFront->Listings.emplace();
    for (auto& listing : listings) {
        auto entry = std::make_shared<StoreFrontStoreListingDto>();
        // The name is read before the next line moves the listing pointer away and leaves it null.
        entry->Name = listing->Name;
        entry->StoreListing = std::move(listing);
        mapping->StoreFront->Listings->push_back(std::move(entry));
    }
    return mapping;
}

inline std::vector<std::string> Names(const std::vector<std::shared_ptr<StoreListing>>& listings)
{
    std::vector<std::string> names;
    // A listing without a name shows as "?", so the result keeps one element per listing and
    // positions still match.
    for (const auto& listing : listings)
        names.push_back(listing->Name.value_or("?"));
    return names;
}

class StoreScreenFixture : public economytest::EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        StoreScreenScene::RegisterTypes(registry);
        // A static flag that outlives the test; TearDown sets it back to true.
        NetworkService::AllowNetworkRequestBatching = false;
        OrvantaServices::IsFilePersistenceEnabled = true;
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<nettest::RoutineHost>());
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        LoadManifest();
        Frames(1);
    }
    void TearDown() override
    {
        // The hook captures this fixture and reads Purchasing, so it is cleared before the
        // managers are destroyed.
        StoreListingComparer::LocalizedPrice = nullptr;
        // Null when the test never called Launch.
        if (Singletons)
            World().Destroy(Singletons);
        Frames(1);
        // Waits out pending storage writes before the shutdown below. A frame may start another
        // write, so the wait is repeated over five frames instead of being done once.
        for (int i = 0; i < 5; ++i) {
            while (LocalStorage::IsWriting())
                std::this_thread::yield();
            Frames(1);
        }
        for (auto& unlisten : _unlisten)
            unlisten();
        CommonServiceFactory::Unregister<sdk::IInAppPurchasing>();
        LocalStorage::ShutDown({});
        NetworkService::AllowNetworkRequestBatching = true;
        EconomyFixture::TearDown();
    }

    static void LoadManifest()
    {
        // The item ids that listings may name, including the "USD" and "BonusRoll" used by Rolls;
        // a test selling or granting another id needs it added here.
        Load({{"USD", "RealMoney", "Dollar", "Dollars", true}, {"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"},
            {"DiamondDazu", "Currency", "Diamond", "Diamonds"}, {"NoAds", "NoAds", "No Ads", "No Ads"},
            {"Scratcher.CommonScratcher", "ScratchersV2"}, {"Scratcher.SuperScratcher", "ScratchersV2"},
            {"Scratcher.MegaScratcher", "ScratchersV2"}, {"Scratcher.REZ-Scratcher", "ScratchersV2"},
            {"VanityDazu.Gold", "VanityDazu", "Gold Dice", "Gold Dice"}});
    }

    template<class T> void Listen(std::vector<T>& into)
    {
        // The handler keeps a reference to the vector, so the vector must outlive the
        // registration, which lasts until TearDown runs the stored closures.
        auto handle = DomainEvents::RegisterDomainEventHandler<T>([&into](const T& event) { into.push_back(event); });
        _unlisten.push_back([handle] { DomainEvents::UnregisterDomainEventHandler<T>(*handle); });
    }

    // The catalogue and the purchase manager on the singletons' object, the catalogue applied; purchasing is not
    // initialised yet.
    void Launch(StorefrontsManager::Mappings storefronts)
    {
        // Answers are posted to the main thread instead of being called in place, so a test has to
        // run frames before it sees them.
        Store = std::make_shared<sdk::HeadlessInAppPurchasing>(
            World().GetApplication().PersistentDataPath() / "StoreTransactions.json",
            [this](std::function<void()> answer) { World().MainThread().Post(std::move(answer)); });
        CommonServiceFactory::Register<sdk::IInAppPurchasing>(Store);
        Singletons = &World().CreateGameObject("Singletons");
        Storefronts = &Singletons->AddComponent<StorefrontsManagerVeo>();
        Purchasing = &Singletons->AddComponent<InAppPurchaseManager>();
        Frames(2);
        Storefronts->UpdateStoreListings(std::move(storefronts));
        // The comparer's price, as the composition root binds it.
        StoreListingComparer::LocalizedPrice = [this](const StoreListingSkuDto& listing) {
            // Purchasing is read at each call, not captured by value; while it is null the
            // comparer gets no localized price.
            return Purchasing ? Purchasing->GetLocalizedPrice(&listing) : std::nullopt;
        };
    }
    // The catalogue hands over its product ids and the stand-in store answers.
    void InitializePurchasing(std::vector<std::string> productIds)
    {
        // Needs Launch first, as Purchasing is null until then. The frames that follow let the
        // posted answers arrive before the test goes on.
        Purchasing->Initialize(productIds);
        Frames(6);
    }

    std::shared_ptr<sdk::HeadlessInAppPurchasing> Store;
    // Launch fills these three raw pointers; the world owns the object and its components, and
    // TearDown destroys them together through Singletons.
    engine::GameObject* Singletons = nullptr;
    StorefrontsManager* Storefronts = nullptr;
    InAppPurchaseManager* Purchasing = nullptr;

private:
    std::vector<std::function<void()>> _unlisten;
};

} // namespace ruvo::ui::storetest
