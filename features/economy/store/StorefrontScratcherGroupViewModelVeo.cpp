/*
 * Presents one scratcher kind's section of the store from a single commodity key. SetData matches
 * the key against a fixed table of kinds and caches that kind's banner, title and odds text, then
 * raises the change; the getters and the odds alert read this cache. The listings are not cached:
 * each read of them walks the enclosing StorefrontViewModel, so they follow whatever that store
 * holds at that moment.
 */
#include "features/economy/store/StorefrontScratcherGroupViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/store/StoreCellRules.h"
#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StorefrontViewModel.h"
#include "services/core/DomainEvents.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

namespace {

// Banner is a pointer to member, so one constant table serves every instance while each supplies
// its own sprite through this->*kind.Banner.
struct Kind {
    const char* Key;
    std::shared_ptr<uikit::Sprite> StorefrontScratcherGroupViewModelVeo::*Banner;
    const char* TitleKey;
    const char* Title;
    const char* OddsSetting;
};

// The kinds by key; the last, the common kind, takes every other key.
constexpr Kind Kinds[] = {
    {"Scratcher.REZ-Scratcher", &StorefrontScratcherGroupViewModelVeo::_REZBanner, "REZScratchers",
        "Ruvo Master Scratchers", "loot-box-odds-description-rez-scratchers"},
    {"Scratcher.SuperScratcher", &StorefrontScratcherGroupViewModelVeo::_superBanner, "SuperScratchers",
        "Super Scratchers", "loot-box-odds-description-super-scratchers"},
    {"Scratcher.MegaScratcher", &StorefrontScratcherGroupViewModelVeo::_megaBanner, "MegaScratchers", "Mega Scratchers",
        "loot-box-odds-description-mega-scratchers"},
    {"Scratcher.CommonScratcher", &StorefrontScratcherGroupViewModelVeo::_commonBanner, "CommonScratchers",
        "Common Scratchers", "loot-box-odds-description-common-scratchers"},
};

const Kind& KindOf(const std::string& key)
{
    for (const auto& kind : Kinds)
        if (key == kind.Key)
            return kind;
    // The fallback is by index, so the common kind must stay the fourth row: a row inserted above
    // it would change what unknown keys resolve to.
    return Kinds[3];
}

} // namespace

void StorefrontScratcherGroupViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontScratcherGroupViewModelVeo;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("StorefrontScratcherGroupViewModelVeo")
        .Creatable()
        .Setting("_REZBanner", &VM::_REZBanner)
        .Setting("_superBanner", &VM::_superBanner)
        .Setting("_megaBanner", &VM::_megaBanner)
        .Setting("_commonBanner", &VM::_commonBanner)
        .Property("Banner", &VM::Banner)
        .Property("BannerText", &VM::BannerText)
        .Property("REZBannerActive", &VM::REZBannerActive)
        .Property("OrderedListings", &VM::OrderedListings)
        .Method("ShowLootInfo", &VM::ShowLootInfo);
}

void StorefrontScratcherGroupViewModelVeo::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* key = data.TryGet<std::string>();
    // With no string in the data the key is emptied, which makes OrderedListings return an empty
    // sequence.
    if (!key) {
        _commodityKey.clear();
        return;
    }
    _commodityKey = *key;
    const auto& kind = KindOf(_commodityKey);
    _REZBannerActive = kind.Banner == &StorefrontScratcherGroupViewModelVeo::_REZBanner;
    _banner = this->*kind.Banner;
    // The table's English title stands in when the lookup yields no value, so the alert and the
    // header have a title either way.
    _bannerText = LocalizationManager::GetString(
        kind.TitleKey, std::string(kind.Title), std::string("The title of a scratcher kind's group in the store"))
                      .value_or(kind.Title);
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    _lootBoxDescription = config ? config->GetStringGameConfig(kind.OddsSetting, "") : std::string();
    // Raised last, once banner, title and odds text all belong to the new key, so bindings never
    // read a mix of two kinds.
    RaiseAllPropertiesChanged();
}

void StorefrontScratcherGroupViewModelVeo::ShowLootInfo()
{
    AlertEvent alert;
    alert.Title = _bannerText;
    alert.Message = _lootBoxDescription;
    DomainEvents::Raise(alert);
}

engine::Value StorefrontScratcherGroupViewModelVeo::Banner() const
{
    return engine::Value::Boxed(_banner);
}

engine::Value StorefrontScratcherGroupViewModelVeo::OrderedListings() const
{
    engine::Sequence kept;
    const auto* store = GetComponentInParent<StorefrontViewModel>(true);
    if (!store || _commodityKey.empty())
        return engine::Value(std::move(kept));
    // Filters by the resolved kind's key, not the raw one, so the list agrees with the banner: the
    // key "Scratcher.Other" shows the common banner and keeps listings that credit
    // "Scratcher.CommonScratcher".
    const std::string kindKey = KindOf(_commodityKey).Key;
    for (const auto& listing : store->CurrentListings())
        if (listing && StoreCellRules::CreditsCommodity(*listing, kindKey))
            kept.push_back(engine::Value::Boxed(listing));
    return engine::Value(std::move(kept));
}

} // namespace ruvo::ui
