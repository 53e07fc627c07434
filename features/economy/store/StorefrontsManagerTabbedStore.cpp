// The catalogue manager's show requests for the tabbed store: its popup (plain, or with a message) and the context of
// its main store. They are reached only while the tabbed store's generation is picked.

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/StoreMessage.h"
#include "features/economy/store/StorefrontPopupViewModelVeoV2.h"
#include "features/economy/store/StorefrontsManager.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"

#include <memory>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StorefrontsManager");
}

} // namespace

// The context is recorded before the loader is looked up, so it changes even when no scene can be
// opened. The popup itself is shown later, from the loader's callback.
void StorefrontsManager::ShowTabbedStorefrontPopup(const std::string& context, std::function<void()> onDismiss)
{
    _context = context;
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the store " + context + " is not opened");
        return;
    }
    loader->LoadSceneForViewModelNamed(
        TabbedPopupStoreViewModelClass,
        [context, onDismiss = std::move(onDismiss)](ViewModel& viewModel) mutable {
            // The callback is mutable so that the dismiss handler can be moved on to the popup. It
            // captures no manager and so needs no test of _alive.
            if (auto* popup = dynamic_cast<StorefrontPopupViewModelVeoV2*>(&viewModel))
                popup->ShowWithDismissCallback(context, nullptr, std::move(onDismiss));
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
    // Started here and not in the scene's callback, unlike in ShowTabbedStorefrontWithMessage.
    StartCoroutine(RaiseStoreShownEventOnceStorefrontIsReady(context));
}

void StorefrontsManager::ShowTabbedStorefrontWithMessage(
    std::shared_ptr<StoreMessage> message, const std::string& context)
{
    _context = context;
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the store " + context + " is not opened");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    loader->LoadSceneForViewModelNamed(
        TabbedPopupStoreViewModelClass,
        [this, alive, message, context](ViewModel& viewModel) {
            // This callback starts a coroutine on the manager, which may have been destroyed while
            // the scene was loading; then the screen is not shown either.
            if (alive.expired())
                return;
            if (auto* screen = dynamic_cast<IStorefrontScreen*>(&viewModel))
                screen->Show(context, message);
            StartCoroutine(RaiseStoreShownEventOnceStorefrontIsReady(context));
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
}

std::string StorefrontsManager::TabbedMainStoreContext(const std::string& context) const
{
    // A context whose tab is not active falls back to the main store's name, so the caller gets a
    // store to open in either case.
    return IsStoreTabActive(context) ? context : GetMainStoreFrontName();
}

} // namespace ruvo::ui
