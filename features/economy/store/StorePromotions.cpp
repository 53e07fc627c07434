/*
 * Fills the promotions marquee once and lets a banner sell its listing. Start launches a coroutine
 * on the application host that waits for purchasing, copies the banner storefront's listings and
 * announces the bound property. A banner receives one of those boxed copies through SetData, and a
 * tap passes it on to the purchase manager. Because the routine does not belong to the view
 * model's own object, it works through a handle and OnDestroy stops it.
 */
#include "features/economy/store/StorePromotions.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/StorefrontsManager.h"
#include "platform/engine/Handle.h"
#include "ui/framework/viewmodel/TandriApplication.h"

namespace ruvo::ui {

// ---- the marquee

void StorePromoMarqueeViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StorePromoMarqueeViewModel;
    registry.Define<VM, ViewModel>("StorePromoMarqueeViewModel").Creatable().Property("StorePromos", &VM::StorePromos);
}

StorePromoMarqueeViewModel::~StorePromoMarqueeViewModel() = default;

void StorePromoMarqueeViewModel::Start()
{
    ViewModel::Start();
    // On the framework's host, so that a marquee hidden meanwhile still fills itself.
    _populateRoutine = TandriApplication::StartApplicationCoroutine(
        Populate(engine::Handle<StorePromoMarqueeViewModel>(this)), "PopulateStorePromos");
}

void StorePromoMarqueeViewModel::OnDestroy()
{
    TandriApplication::StopApplicationCoroutine(_populateRoutine, "PopulateStorePromos");
    ViewModel::OnDestroy();
}

engine::Routine StorePromoMarqueeViewModel::Populate(engine::Handle<StorePromoMarqueeViewModel> self)
{
    // A destroyed marquee answers false, which ends the wait so that the check below can leave the
    // coroutine. A purchase manager that does not exist yet counts as not ready, so the wait goes
    // on until one appears.
    const auto notInitialised = [self] {
        if (!self)
            return false;
        const auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
        return !purchasing || !purchasing->IsInitialized();
    };
    co_await engine::WaitWhile(notInitialised);
    auto* marquee = self.Get();
    if (!marquee)
        co_return;
    marquee->_promos.clear();
    // Copying the listings gives the marquee its own objects, so it keeps showing them whatever
    // the storefront holds later. Without a storefronts manager the marquee still becomes
    // populated, with no promotions.
    if (auto* manager = StorefrontsManager::Instance())
        for (const auto& listing : manager->GetSkusForStorefront(StoreBannerStorefront))
            if (listing)
                marquee->_promos.push_back(std::make_shared<StoreListing>(*listing));
    // Set before the announcement, so that a listener asking IsPopulated already gets true.
    marquee->_populated = true;
    marquee->RaisePropertyChanged("StorePromos", marquee->StorePromos());
}

engine::Value StorePromoMarqueeViewModel::StorePromos() const
{
    engine::Sequence promos;
    for (const auto& listing : _promos)
        promos.push_back(engine::Value::Boxed(listing));
    return engine::Value(std::move(promos));
}

// ---- one banner

void StorePromoBannerViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StorePromoBannerViewModel;
    registry.Define<VM, ViewModel>("StorePromoBannerViewModel")
        .Creatable()
        .Property("Title", &VM::Title)
        .Method("OnClickPromo", &VM::OnClickPromo);
}

void StorePromoBannerViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Matches exactly the type StorePromos boxes. Other data clears the listing, which leaves an
    // empty title and makes a tap do nothing.
    const auto* held = data.TryGet<std::shared_ptr<StoreListing>>();
    _listing = held ? *held : nullptr;
    RaisePropertyChanged("Title", engine::Value(Title()));
}

std::string StorePromoBannerViewModel::Title() const
{
    return _listing ? _listing->Name.value_or("") : std::string();
}

void StorePromoBannerViewModel::OnClickPromo()
{
    if (!_listing)
        return;
    if (!_listing->IapSku || _listing->IapSku->empty()) {
        LogManager::Instance()
            .GetLogger("StorePromoBannerViewModel")
            ->Info("For some reason, this StoreListing has No IapSku");
        return;
    }
    if (auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>())
        purchasing->Purchase(_listing, PromoContext, PromoStoreType);
}

} // namespace ruvo::ui
