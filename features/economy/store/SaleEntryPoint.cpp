/*
 * Turns the host's current sale entry into what a sale button shows, and tells the host when to
 * read its properties again. A refresh is UpdateSaleEntry: it asks the host for the entry, then
 * Enable or Disable settles the state and announces it. Listing updates, credited purchases and
 * the end of a countdown each start one. Init stores the host's functions without refreshing, so
 * nothing shows until one of these happens or the host calls UpdateSaleEntry.
 */
#include "features/economy/store/SaleEntryPoint.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/StoreListingSkuDto.h"
#include "core/economy/StoreResponseDto.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StorefrontsManager.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "ui/theming/ITextureManager.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("SaleEntryPoint");
}

bool IsBlank(const std::optional<std::string>& text)
{
    return !text || text->empty();
}

} // namespace

// The handlers last from here to OnDestroy, not just while enabled, so an entry point that Disable
// switched off still hears of a new sale and can come back. An event before Init finds no host
// function and ends in Disable.
void SaleEntryPoint::Awake()
{
    _listingsUpdated = DomainEvents::RegisterDomainEventHandler<StoreListingsUpdatedEvent>(
        [this](const StoreListingsUpdatedEvent&) { UpdateSaleEntry(); });
    _purchaseCredited = DomainEvents::RegisterDomainEventHandler<PurchaseCreditedEvent>(
        [this](const PurchaseCreditedEvent&) { UpdateSaleEntry(); });
}

void SaleEntryPoint::OnDestroy()
{
    *_alive = false;
    if (auto handle = std::exchange(_listingsUpdated, nullptr))
        DomainEvents::UnregisterDomainEventHandler<StoreListingsUpdatedEvent>(*handle);
    if (auto handle = std::exchange(_purchaseCredited, nullptr))
        DomainEvents::UnregisterDomainEventHandler<PurchaseCreditedEvent>(*handle);
    // A timed sale still on screen: the tick must not call into a destroyed component.
    if (_attachedToTick)
        if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>())
            timer->OnOneSecondTick.Unsubscribe(this);
    _attachedToTick = false;
    ReleaseIcon();
}

void SaleEntryPoint::Init(GetSaleEntryFunc getSaleEntry, Announce raiseAllProperties, Announce raiseSpriteProperty,
    Announce raiseTimeRemainingProperty, Announce raiseEnableEntryPointTag, std::optional<std::string> popupActionText,
    std::optional<std::string> popupTitleText)
{
    _getSaleEntry = std::move(getSaleEntry);
    _raiseAll = std::move(raiseAllProperties);
    _raiseSprite = std::move(raiseSpriteProperty);
    _raiseTimeRemaining = std::move(raiseTimeRemainingProperty);
    _raiseEnableTag = std::move(raiseEnableEntryPointTag);
    if (!_getSaleEntry)
        Log()->Warn("GetSaleEntryFunc is null in SaleEntryPoint.");
    if (!_raiseAll)
        Log()->Warn("RaiseAllPropertiesFunc is null in SaleEntryPoint.");
    if (!_raiseSprite)
        Log()->Warn("RaiseSpritePropertyFunc is null in SaleEntryPoint.");
    if (!_raiseTimeRemaining)
        Log()->Warn("RaiseTimeRemainingPropertyFunc is null in SaleEntryPoint.");
    if (!_raiseEnableTag)
        Log()->Warn("RaiseEnableEntryPointTagFunc is null in SaleEntryPoint.");
    const auto* particles = particlesRoot.Get();
    // Counted once, so particlesRoot must be assigned and filled before Init; children added later
    // are not seen.
    _maxParticleEffect = particles ? static_cast<std::int32_t>(particles->ChildCount()) : 0;
    _popupActionText = std::move(popupActionText);
    _popupTitleText = std::move(popupTitleText);
}

void SaleEntryPoint::UpdateSaleEntry()
{
    _saleEntry = _getSaleEntry ? _getSaleEntry() : nullptr;
    if (_saleEntry)
        Enable();
    else
        Disable();
}

void SaleEntryPoint::Enable()
{
    SetEnabled(true);
    UpdateTimer();
    RequestIcon();
    SetTagData();
    // Announced last, so a host that reads the properties back gets the new tag and timer state.
    // The icon may still be on its way and is announced by itself through _raiseSprite.
    Call(_raiseAll);
}

void SaleEntryPoint::Disable()
{
    SetEnabled(false);
    UpdateTimer();
    Call(_raiseAll);
}

void SaleEntryPoint::UpdateTimer()
{
    const bool wanted = _saleEntry && StoreSaleIsTimed();
    // Acts only on a change, so repeated refreshes of a timed sale do not subscribe again. Without
    // a timer the flag stays as it was and the next refresh tries again.
    if (wanted == _attachedToTick)
        return;
    auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>();
    if (!timer)
        return;
    if (wanted)
        timer->OnOneSecondTick.Subscribe(this, [this] { OnTick(); });
    else
        timer->OnOneSecondTick.Unsubscribe(this);
    _attachedToTick = wanted;
}

void SaleEntryPoint::OnTick()
{
    Call(_raiseTimeRemaining);
    if (!StoreSaleTimeRemaining().empty())
        return;
    // The countdown has run out, so the host is asked again. If it answers an entry, UpdateTimer
    // has already settled the subscription for it and nothing more is done here.
    UpdateSaleEntry();
    if (_saleEntry)
        return;
    if (_attachedToTick)
        if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>())
            timer->OnOneSecondTick.Unsubscribe(this);
    _attachedToTick = false;
    Call(_raiseEnableTag);
}

void SaleEntryPoint::ReleaseIcon()
{
    // The flag marks a sprite owed back to the texture manager; clearing it together with the
    // pointer keeps a second call from releasing it twice.
    if (_spriteDownloaded)
        if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
            textures->ReleaseSprite(_sprite, this);
    _spriteDownloaded = false;
    _sprite = nullptr;
}

void SaleEntryPoint::RequestIcon()
{
    if (!_saleEntry) {
        ReleaseIcon();
        Call(_raiseSprite);
        return;
    }
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures)
        return;
    std::weak_ptr<bool> alive = _alive;
    textures->GetSprite(_saleEntry->IconUrl, this, false, [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
        if (alive.expired()) {
            // The component is gone, so no member may be touched: the manager is looked up afresh
            // and gets null where this would stand.
            if (sprite)
                if (auto* manager = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
                    manager->ReleaseSprite(sprite, nullptr);
            return;
        }
        if (_saleEntry) {
            // The old icon stays up during a refresh and is given back only when the answer
            // differs. This must come before the assignment, because ReleaseIcon returns whatever
            // _sprite holds. A null answer leaves no icon and nothing to release.
            if (sprite != _sprite)
                ReleaseIcon();
            _sprite = std::move(sprite);
            _spriteDownloaded = _sprite != nullptr;
            Call(_raiseSprite);
            return;
        }
        // The sale went while its icon was on its way.
        if (sprite)
            if (auto* manager = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
                manager->ReleaseSprite(sprite, this);
        ReleaseIcon();
        Call(_raiseSprite);
        SetEnabled(false);
    });
}

void SaleEntryPoint::SetTagData()
{
    _tagText.clear();
    if (_saleEntry && _saleEntry->StoreListing) {
        const auto& details = _saleEntry->StoreListing->DisplayDetails;
        // The key may be present with a null value; the text is then empty, which keeps the tag
        // off in EnableStoreSaleEntryPointTag even with ShowTag set.
        const bool hasBanner = details && details->contains("BannerText");
        if (hasBanner)
            _tagText = details->at("BannerText").value_or("");
        else
            // Changed on the entry itself: the tag stays off until the host answers a new entry.
            _saleEntry->ShowTag = false;
        return;
    }
    Call(_raiseEnableTag);
}

void SaleEntryPoint::SetStoreSaleEntrySprite(std::shared_ptr<uikit::Sprite> sprite)
{
    _sprite = std::move(sprite);
    Call(_raiseSprite);
}

bool SaleEntryPoint::StoreSaleIsTimed() const
{
    return _saleEntry && _saleEntry->Storefront && _saleEntry->Storefront->EndDate.has_value();
}

std::string SaleEntryPoint::StoreSaleTimeRemaining() const
{
    // An untimed sale and one past its end both give an empty text, which OnTick takes as the end.
    if (!StoreSaleIsTimed())
        return {};
    const auto left = *_saleEntry->Storefront->EndDate - ServerClock::ApproximateServerTime().UtcNow();
    if (left.TotalSeconds() <= 0)
        return {};
    // Below two days the second argument is 2, otherwise 1: 36 hours are 1.5 days and pass 2,
    // while exactly 48 hours pass 1.
    return TimeSpanExtensions::FriendlyText(left, left.TotalDays() < 2 ? 2 : 1);
}

bool SaleEntryPoint::EnableStoreSaleEntryPointTag() const
{
    return _saleEntry && _saleEntry->ShowTag && !_tagText.empty();
}

std::int32_t SaleEntryPoint::ParticleAnimation() const
{
    if (!_saleEntry)
        return 0;
    const auto effect = _saleEntry->ParticleEffect;
    // Effects run from 0, meaning none, to the number of children: with two children 2 is kept,
    // while 3 and -1 both become 0.
    return effect >= 0 && effect <= _maxParticleEffect ? effect : 0;
}

void SaleEntryPoint::RaiseStoreSaleEntryProperties()
{
    Call(_raiseAll);
}

void SaleEntryPoint::OnSaleClick()
{
    if (!_saleEntry)
        return;
    const auto& context = _saleEntry->StorefrontMappingContext;
    // The plain popup opens only when both texts are blank; with a title alone the custom one
    // opens and gets an empty action text.
    if (IsBlank(_popupActionText) && IsBlank(_popupTitleText))
        StorefrontsManager::ShowStorefrontPopup(context, false, sdk::Placement::NonePlacement(), nullptr);
    else
        StorefrontsManager::ShowStorefrontWithCustomTitleAndMessage(
            _popupActionText.value_or(""), _popupTitleText.value_or(""), context);
}

} // namespace ruvo::ui
