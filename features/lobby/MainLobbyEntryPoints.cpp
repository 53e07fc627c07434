// The main lobby's entry points to features that live elsewhere: the store sale, the piggy bank's automatic popup,
// the prize pass, the maze and the family (MainLobbyViewModel.h).
#include "features/lobby/MainLobbyViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/StoreListingSkuDto.h"
#include "features/economy/piggybank/IPiggyBankManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/goals/IPrizePassManager.h"
#include "features/maze/IMazeManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Texture.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SplashScreens.h"
#include "ui/theming/ITextureManager.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <cctype>
#include <string_view>

namespace ruvo::ui {

namespace {

auto Log()
{
    return LogManager::Instance().GetLogger("MainLobbyEntryPoints");
}

// Like the lookups below, this asks the registry on each call and gives null while the service is
// not registered. A service that arrives later is therefore found by the next call.
RootViewStack* LobbyStack()
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

IStorefrontsManager* Storefronts()
{
    return CommonServiceFactory::GetServiceIfExists<IStorefrontsManager>();
}

IPiggyBankManager* PiggyBank()
{
    return CommonServiceFactory::GetServiceIfExists<IPiggyBankManager>();
}

IPrizePassManager* PrizePass()
{
    return CommonServiceFactory::GetServiceIfExists<IPrizePassManager>();
}

// False as well when there is no stack or nothing on it. The piggy bank's popup asks this twice,
// before it loads and once it has loaded.
bool IsSplashOnTop()
{
    const auto* views = LobbyStack();
    return views && dynamic_cast<shell::SplashScreensViewModelV2*>(views->GetViewModelOnTop()) != nullptr;
}

DateTime ServerNow()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

// Icons come from the server's addresses: only secure ones are fetched.
bool IsSecureAddress(std::string_view url)
{
    constexpr std::string_view scheme = "https://";
    // At least one character must follow the scheme, so the bare 8 characters fail; the test also
    // keeps url[i] in range below. The comparison ignores case, and the cast is needed because
    // tolower is undefined for negative char values.
    if (url.size() <= scheme.size())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
            return false;
    return true;
}

} // namespace

// ---- life cycle

void MainLobbyViewModel::StartEntryPoints()
{
    // The child count is the highest effect that ParticleAnimation lets through: with 3 children,
    // 0 to 3.
    if (auto* particles = storeSaleParticlesRoot.Get())
        _maxParticleChoice = static_cast<int>(particles->ChildCount());
    // Pairs each registration with its own unregistration, so a new event needs just one call
    // here. E is deduced from the std::function type, which is why the calls below wrap their
    // lambdas explicitly.
    const auto handle = [this]<class E>(std::function<void(const E&)> handler) {
        auto registration = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
        _unregisterHandlers.push_back([registration] { DomainEvents::UnregisterDomainEventHandler<E>(*registration); });
    };
    handle(std::function<void(const StoreListingsUpdatedEvent&)>(
        [this](const StoreListingsUpdatedEvent&) { UpdateStoreSaleEntries(); }));
    handle(std::function<void(const PurchaseCreditedEvent&)>(
        [this](const PurchaseCreditedEvent&) { UpdateStoreSaleEntries(); }));
    handle(std::function<void(const PrizePassStatusChanged&)>(
        [this](const PrizePassStatusChanged&) { Announce("IsPrizePassActive"); }));
    // Runs together with the handlers' unregistration. The timer may already be gone by then,
    // hence the test; the flag is cleared either way, and the sprite goes back to the texture
    // manager.
    _unregisterHandlers.push_back([this] {
        if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>())
            timer->OnOneSecondTick.Unsubscribe(this);
        _saleTimerIsTicking = false;
        ReleaseStoreSaleSprite();
    });
    // Sales that were listed before the handlers existed raise no event here, so the first choice
    // is made directly.
    UpdateStoreSaleEntries();
}

void MainLobbyViewModel::EntryPointsTransitionIn()
{
    // Set by SwitchedEntryPoint when it had to hold an entry back. It is cleared before the
    // announcements, because a listener that reads the properties in response may set it again.
    if (_refreshEntryPointsOnTransitionIn) {
        _refreshEntryPointsOnTransitionIn = false;
        Announce("EnableFamiliesEntryPoint");
        Announce("EnableStoreSaleEntryPoint");
    }
    TryRefreshPiggyBank();
    if (IsActiveAndEnabled() && !_prizePassRoutine.IsRunning())
        _prizePassRoutine = StartCoroutine(PrizePassRefresh());
}

// Both announced properties depend on HomeLobbyV2OnboardingAnyType, so views have to read them
// again when the onboarding changes.
void MainLobbyViewModel::EntryPointsOnboardingChanged()
{
    TryRefreshPiggyBank();
    Announce("EnableStoreSaleEntryPoint");
    Announce("EnablePrizePassEntryPoint");
}

// ---- switched entry points

bool MainLobbyViewModel::IsLobbyPageSeen() const
{
    // The topmost non-isolated view is compared, so an isolated screen over the root does not hide
    // the lobby page in this sense.
    const auto* views = LobbyStack();
    auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
    return views && root && views->TopMostNonIsolatedView() == root && root->ActivePage() == RootScreens::MainLobby;
}

// Switching off, or staying on, takes effect at once; switching on waits until the lobby page is
// seen. For example, with target true, currentlyActive false and the page covered, it returns
// false and asks for a refresh. The next EntryPointsTransitionIn announces the entry, and when it
// is read with the page seen, it turns on. Reading such a property therefore changes state,
// although the method is const.
bool MainLobbyViewModel::SwitchedEntryPoint(bool target, bool& currentlyActive) const
{
    if (!target || currentlyActive) {
        currentlyActive = target;
        return target;
    }
    if (IsLobbyPageSeen()) {
        currentlyActive = true;
        return true;
    }
    currentlyActive = false;
    _refreshEntryPointsOnTransitionIn = true;
    return false;
}

// ---- family: the families service is not built yet, so the family entry never switches on

bool MainLobbyViewModel::IsFamiliesEnabled() const
{
    return false;
}

bool MainLobbyViewModel::EnableFamiliesEntryPoint() const
{
    return SwitchedEntryPoint(IsFamiliesEnabled(), _familyEntryCurrentlyActive);
}

void MainLobbyViewModel::OnOpenFamily()
{
    Log()->Warn("No families service: the family entry opens nothing");
}

// ---- store sale

bool MainLobbyViewModel::EnableStoreSaleEntryPoint() const
{
    // The piggy bank's sale icon takes the place; nothing else changes then.
    if (const auto* piggy = PiggyBank(); piggy && piggy->ShouldShowSaleIcon())
        return false;
    const auto* store = Storefronts();
    // The entry must be tested before it is dereferenced for the validity check, so the order of
    // these conditions matters. Any onboarding keeps the entry off.
    const bool target = store && store->IsStoreV3Enabled() && store->IsFeatureHomeSalesEnabled()
        && _currentStoreSaleEntry && store->IsValidStoreSaleEntry(*_currentStoreSaleEntry)
        && !HomeLobbyV2OnboardingAnyType();
    return SwitchedEntryPoint(target, _storeSaleEntryCurrentlyActive);
}

engine::Value MainLobbyViewModel::StoreSaleEntrySprite() const
{
    return _storeSaleEntrySprite ? engine::Value::Boxed(_storeSaleEntrySprite) : engine::Value {};
}

bool MainLobbyViewModel::StoreSaleIsTimed() const
{
    return _currentStoreSaleEntry && _currentStoreSaleEntry->StoreSaleIsTimed();
}

std::string MainLobbyViewModel::StoreSaleTimeRemaining() const
{
    if (!StoreSaleIsTimed())
        return {};
    // Storefront and EndDate are dereferenced on the strength of the StoreSaleIsTimed check above.
    // An empty result for a timed sale means that it has ended, which OnStoreSaleTick relies on.
    const TimeSpan remaining = *_currentStoreSaleEntry->Storefront->EndDate - ServerNow();
    if (remaining <= TimeSpan())
        return {};
    // Under two days the text gets two units, otherwise one: 1 day 5 hours left gives 2, while
    // exactly 2 days gives 1.
    const int units = remaining < TimeSpan::FromDays(2) ? 2 : 1;
    return TimeSpanExtensions::FriendlyText(remaining, units);
}

// An effect out of range falls back to 0: with _maxParticleChoice at 3, both 4 and -1 give 0, and
// 3 stays 3.
int MainLobbyViewModel::ParticleAnimation() const
{
    if (!_currentStoreSaleEntry)
        return 0;
    const int effect = _currentStoreSaleEntry->ParticleEffect;
    return effect >= 0 && effect <= _maxParticleChoice ? effect : 0;
}

bool MainLobbyViewModel::EnableStoreSaleEntryPointTag() const
{
    return _currentStoreSaleEntry && _currentStoreSaleEntry->ShowTag && !_storeSaleEntryPointTagText.empty();
}

void MainLobbyViewModel::RaisePropertyOnStoreSaleEntryPoint()
{
    Announce("EnableStoreSaleEntryPoint");
}

// The names are plain strings, so the compiler does not notice when a property is renamed; the
// list has to be changed by hand with it.
void MainLobbyViewModel::AnnounceStoreSale()
{
    for (const char* name :
        {"EnableStoreSaleEntryPoint", "StoreSaleEntrySprite", "StoreSaleIsTimed", "StoreSaleTimeRemaining",
            "ParticleAnimation", "EnableStoreSaleEntryPointTag", "StoreSaleEntryPointTagText"})
        Announce(name);
}

// Takes the first valid entry in the storefront manager's order. The old sprite goes first, so
// that a new sale is not shown with the previous icon while its own loads.
void MainLobbyViewModel::UpdateStoreSaleEntries()
{
    _currentStoreSaleEntry.reset();
    ReleaseStoreSaleSprite();
    if (auto* store = Storefronts())
        for (const auto& entry : store->StoreSaleEntries())
            if (entry && store->IsValidStoreSaleEntry(*entry)) {
                _currentStoreSaleEntry = entry;
                break;
            }
    if (!_currentStoreSaleEntry) {
        UpdateStoreSaleCountdown();
        AnnounceStoreSale();
        return;
    }
    // The tag comes last because UpdateStoreSaleTag ends by announcing all the store-sale
    // properties, and by then the countdown and the text are up to date.
    LoadStoreSaleIcon();
    UpdateStoreSaleCountdown();
    UpdateStoreSaleTag();
}

// Does nothing without a sprite, so it can be called repeatedly. The release names the same owner,
// this, as the request in LoadStoreSaleIcon.
void MainLobbyViewModel::ReleaseStoreSaleSprite()
{
    if (!_storeSaleEntrySprite)
        return;
    if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
        textures->ReleaseSprite(_storeSaleEntrySprite, this);
    _storeSaleEntrySprite.reset();
}

void MainLobbyViewModel::LoadStoreSaleIcon()
{
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    const auto entry = _currentStoreSaleEntry;
    if (!textures || !entry || !IsSecureAddress(entry->IconUrl)) {
        if (entry && !entry->IconUrl.empty() && !IsSecureAddress(entry->IconUrl))
            Log()->Warn("A store sale's icon address is not secure; it is not fetched");
        Announce("StoreSaleEntrySprite");
        return;
    }
    // The answer may come after this view model has gone or after another entry has taken over.
    // The alive flag is therefore tested before a member is read, and the entry is compared by
    // identity: a new object for the same sale counts as another entry.
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<StoreSaleEntryDto> requested = entry;
    textures->GetSprite(
        entry->IconUrl, this, false, [this, alive, requested, textures](std::shared_ptr<uikit::Sprite> sprite) {
            if (!sprite)
                return;
            // A late icon for an entry that is no longer current goes back at once.
            const auto still = requested.lock();
            if (alive.expired() || !*alive.lock() || !still || still != _currentStoreSaleEntry) {
                textures->ReleaseSprite(sprite, this);
                return;
            }
            ReleaseStoreSaleSprite();
            _storeSaleEntrySprite = std::move(sprite);
            AnnounceStoreSale();
        });
}

void MainLobbyViewModel::UpdateStoreSaleCountdown()
{
    const bool shouldTick = StoreSaleIsTimed();
    // Acts just on a change, so repeated calls do not subscribe twice. If no timer is found, the
    // flag keeps its old value and the next call tries again.
    if (shouldTick == _saleTimerIsTicking)
        return;
    auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>();
    if (!timer)
        return;
    if (shouldTick)
        timer->OnOneSecondTick.Subscribe(this, [this] { OnStoreSaleTick(); });
    else
        timer->OnOneSecondTick.Unsubscribe(this);
    _saleTimerIsTicking = shouldTick;
}

void MainLobbyViewModel::OnStoreSaleTick()
{
    Announce("StoreSaleTimeRemaining");
    // While time is left, a tick announces the remaining time and nothing more. Once the text is
    // empty the entries are chosen again, and the storefront manager's validity check decides
    // whether the ended sale goes.
    if (!StoreSaleTimeRemaining().empty())
        return;
    UpdateStoreSaleEntries();
    if (!_currentStoreSaleEntry) {
        UpdateStoreSaleCountdown();
        Announce("EnableStoreSaleEntryPointTag");
    }
}

void MainLobbyViewModel::UpdateStoreSaleTag()
{
    // Cleared first, so that the previous entry's banner does not carry over when this one has
    // none.
    _storeSaleEntryPointTagText.clear();
    const auto& entry = _currentStoreSaleEntry;
    if (entry && entry->StoreListing) {
        const auto& details = entry->StoreListing->DisplayDetails;
        // The details may be null, so the search needs a stand-by iterator; it is not compared,
        // because the condition below tests details first. The value itself may also be missing,
        // hence the last test there.
        const auto banner = details ? details->find("BannerText") : decltype(details->end()) {};
        if (details && banner != details->end() && banner->second)
            _storeSaleEntryPointTagText = *banner->second;
        else
            entry->ShowTag = false;
    }
    // Every store-sale property, the tag's with them.
    AnnounceStoreSale();
}

void MainLobbyViewModel::TappedOnSaleStoreEntry()
{
    if (!_currentStoreSaleEntry)
        return;
    // Raised before the store opens, and also when there is no storefront manager to open it.
    DomainEvents::Raise(StoreSaleEntryPointTappedEvent {});
    // An entry without a mapping context leads to the main storefront.
    if (auto* store = Storefronts())
        store->ShowMainStorefront(_currentStoreSaleEntry->StorefrontMappingContext.empty()
                ? std::string(IStorefrontsManager::MainStoreFrontName)
                : _currentStoreSaleEntry->StorefrontMappingContext);
}

// ---- piggy bank

void MainLobbyViewModel::TryRefreshPiggyBank()
{
    auto* piggy = PiggyBank();
    if (!piggy || !piggy->HasFeature())
        return;
    // The interval is measured in server time from the last answer. With no answer so far there is
    // no timestamp, and the request goes out.
    if (_piggybankRefreshTimestamp
        && (ServerNow() - *_piggybankRefreshTimestamp) < TimeSpan::FromSeconds(PiggybankRefreshIntervalSeconds))
        return;
    std::weak_ptr<bool> alive = _alive;
    piggy->GetPiggyBank(false, false, [this, alive] {
        if (alive.expired() || !*alive.lock())
            return;
        // Stamped when the answer arrives, not when the question is asked, so a request that is
        // never answered does not hold off the next one.
        _piggybankRefreshTimestamp = ServerNow();
        auto* answered = PiggyBank();
        if (!answered || !answered->ShouldShowAutoPopUp() || IsSplashOnTop())
            return;
        ShowPiggyBankPopUp();
    });
}

void MainLobbyViewModel::ShowPiggyBankPopUp()
{
    UXV5AnalyticsEvent event;
    event.ScreenType = "piggy_bank";
    event.ActionType = "auto_trigger";
    DomainEvents::Raise(event);
    // The callback captures nothing, so it still works if this view model has gone by the time the
    // popup is loaded. The manager was checked by TryRefreshPiggyBank just before this call.
    PiggyBank()->LoadIapPopUp([](ViewModel* popup) {
        if (!popup)
            return;
        // The splash screen may have come on top while the popup loaded: the popup goes again, unseen.
        if (IsSplashOnTop()) {
            if (auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>())
                loader->UnloadSceneForViewModel(*popup, true, {});
            return;
        }
        if (auto* views = LobbyStack())
            views->Push(popup, true, true);
        // Reached after neither a failed load nor a popup withdrawn for the splash screen; in both
        // cases the counter stays as it was.
        if (auto* piggy = PiggyBank())
            piggy->ResetPiggyBankLogInCounter();
    });
}

// ---- prize pass

bool MainLobbyViewModel::EnablePrizePassEntryPoint() const
{
    const auto* pass = PrizePass();
    return pass && pass->IsFeatureEnterable() && !HomeLobbyV2OnboardingAnyType();
}

bool MainLobbyViewModel::IsPrizePassLocked() const
{
    const auto* pass = PrizePass();
    return pass && pass->IsFeatureLocked();
}

bool MainLobbyViewModel::CanClaimPrizePassPreviousEvents() const
{
    const auto* pass = PrizePass();
    return pass && pass->CanClaimPreviousEvents();
}

bool MainLobbyViewModel::CanClaimPrizePassRewards() const
{
    const auto* pass = PrizePass();
    return pass && pass->HasPendingRewards();
}

bool MainLobbyViewModel::IsPrizePassActive() const
{
    const auto* pass = PrizePass();
    return pass && pass->IsPrizePassActive();
}

engine::Routine MainLobbyViewModel::PrizePassRefresh()
{
    // Unscaled time keeps the limit the same when the game's time is slowed or paused. Readiness
    // is tested before the limit, so managers that become ready in the last frame still count.
    const double until = GetWorld().GetTime().UnscaledTime() + EntryPointWaitSeconds;
    while (true) {
        const auto* pass = PrizePass();
        if (pass && pass->AreManagersReadyForIsFeatureActive())
            break;
        if (GetWorld().GetTime().UnscaledTime() >= until)
            co_return;
        co_await engine::WaitForNextFrame {};
    }
    // The loop is left by break only with a manager in hand, and nothing suspends in between, so
    // the pointer needs no second test.
    if (!PrizePass()->IsFeatureActive())
        co_return;
    for (const char* name :
        {"CanClaimPrizePassRewards", "ShouldShowPrizePassProgressBar", "ShouldShowPrizePassImage", "IsPrizePassLocked",
            "PrizePassProgressAmount", "ShowPrizePassProgressStarterSprite", "EnablePrizePassEntryPoint"})
        Announce(name);
}

void MainLobbyViewModel::OnOpenPrizePass()
{
    // A second tap while the first still waits for the download is ignored.
    if (!PrizePass() || _prizePassOpening.IsRunning())
        return;
    _prizePassOpening = StartCoroutine(OpenPrizePassWhenDownloaded());
}

engine::Routine MainLobbyViewModel::OpenPrizePassWhenDownloaded()
{
    const double until = GetWorld().GetTime().UnscaledTime() + EntryPointWaitSeconds;
    // The manager is looked up again on each pass and after the loop, because it may be
    // unregistered while the routine is suspended.
    while (PrizePass() && PrizePass()->IsDownloadingPrizePass()) {
        if (GetWorld().GetTime().UnscaledTime() >= until) {
            Log()->Warn("The prize pass did not finish downloading; it is not opened");
            co_return;
        }
        co_await engine::WaitForNextFrame {};
    }
    auto* pass = PrizePass();
    if (!pass)
        co_return;
    // The lock is tested first, so a locked pass leads to the purchase popup even when rewards are
    // pending. For an open pass, pending rewards choose the prizes, otherwise the goals are shown.
    if (pass->IsFeatureLocked()) {
        pass->ShowPurchasePopup();
        co_return;
    }
    if (pass->CanClaimPreviousEvents())
        co_return;
    pass->OpenPrizePassEntryPoint(
        pass->HasPendingRewards() ? IPrizePassManager::Content::Prizes : IPrizePassManager::Content::Goals);
}

// ---- maze

void MainLobbyViewModel::StartMaze()
{
    // One opening at a time: further taps during the wait do not start a second load.
    if (_mazeOpening.IsRunning())
        return;
    _mazeOpening = StartCoroutine(OpenMazeWhenReady());
}

engine::Routine MainLobbyViewModel::OpenMazeWhenReady()
{
    const double until = GetWorld().GetTime().UnscaledTime() + EntryPointWaitSeconds;
    while (true) {
        // Waits for the service as well as its assets, so a maze manager registered during the
        // wait is still found.
        const auto* maze = CommonServiceFactory::GetServiceIfExists<IMazeManager>();
        if (maze && maze->AreMainMenuAssetsReady())
            break;
        if (GetWorld().GetTime().UnscaledTime() >= until) {
            Log()->Warn("The maze's main menu assets are not ready; the maze is not opened");
            co_return;
        }
        co_await engine::WaitForNextFrame {};
    }
    // Looked up in the same frame in which the loop found it ready, with no suspension in between.
    // The stack, in contrast, is looked up when the screen arrives, and a null screen pushes
    // nothing.
    CommonServiceFactory::GetServiceIfExists<IMazeManager>()->LoadMazeScreen([](ViewModel* screen) {
        if (!screen)
            return;
        if (auto* views = LobbyStack())
            views->Push(screen, false, true);
    });
}

} // namespace ruvo::ui
