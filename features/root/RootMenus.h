#pragma once

// The menus around the root screen: ExpandingMenuViewModel collapses its list to the first item and back;
// DismissMenuScript is the tap-catcher behind the gameboard menu, shown while the menu of its kind is open, that
// closes the menu when tapped; QuickLinkButtonsDataComparer orders the family lobby's quick-link buttons by priority;
// ApplicationRootViewModel is the earlier generation of the root with its own five pages. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>

namespace ruvo {
struct GameboardMenuOpenedEvent;
struct GameboardMenuClosedEvent;
} // namespace ruvo

namespace ruvo::ui {

class ExpandingMenuViewModel final : public ViewModel {
public:
    engine::Handle<CollectionBinding> _collection;

    static void Register(engine::TypeRegistry& registry);
    // Flips the list between its first item only and all items; true when it shows the first item only.
    bool ToggleList();
};

class DismissMenuScript final : public engine::Component, public engine::Reflectable {
public:
    // Set in the scene: which menu (the tutorial's or the game's) this catcher stands behind.
    bool _isTutorial = false;

    static void Register(engine::TypeRegistry& registry);
    void DismissMenu();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GenericHandler<GameboardMenuOpenedEvent>> _opened;
    std::shared_ptr<GenericHandler<GameboardMenuClosedEvent>> _closed;
};

struct QuickLinkButtonsData {
    enum class QuickLinkType { Messages = 0, Members = 1, Feast = 2, GameNight = 3, FamilyBundle = 4 };
    QuickLinkType QuickLink = QuickLinkType::Messages;
    engine::Handle<uikit::RectTransform> Button;
    int Priority = 0;
};

struct QuickLinkButtonsDataComparer {
    // -1, 0 or 1 by ascending priority; a missing record sorts last (1 when only b is missing, else -1).
    int Compare(const QuickLinkButtonsData* a, const QuickLinkButtonsData* b) const;
};

class ApplicationRootViewModel final : public ViewModel {
public:
    enum class RootScreens { MainLobby = 0, Goals = 1, Arenas = 2, Pallos = 3, Store = 4 };

    static void Register(engine::TypeRegistry& registry);

    RootScreens ActivePage() const { return _activePage; }
    void SetActivePage(RootScreens page);
    std::int32_t ActivePageNumber() const { return static_cast<std::int32_t>(_activePage); }
    void OpenMainLobby() { SetActivePage(RootScreens::MainLobby); }
    void OpenGoals() { SetActivePage(RootScreens::Goals); }
    void OpenArenas() { SetActivePage(RootScreens::Arenas); }
    void OpenPallos() { SetActivePage(RootScreens::Pallos); }
    void OpenStore() { SetActivePage(RootScreens::Store); }

protected:
    void Start() override;

private:
    RootScreens _activePage = RootScreens::MainLobby;
};

} // namespace ruvo::ui
