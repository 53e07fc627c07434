#pragma once

// What the climb lobbies share: the cell model (score, place, caret position, side), the abstract cell view model,
// the record of one list update that the lobby scroller slides the list by, and the generic lobby view model with
// its vertical list, its services, the device user's player and the list-updated callback. The concrete lobbies
// build, sort and rank their cells themselves. Main thread only.

#include "core/games/PlayerDto.h"
#include "platform/engine/Handle.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ruvo {
class UserService;
} // namespace ruvo

namespace ruvo::ui {

class ITextureManager;
class StaticImages;

class ScrollableLobbyCellModel {
public:
    virtual ~ScrollableLobbyCellModel() = default;
    int Score = 0;
    int Index = 0;
    float CaretPosition = 0;
    bool AnchorLeft = false;
};

class ScrollableLobbyCellViewModel : public ViewModel {
public:
    virtual int Index() const = 0;
    virtual bool IsMe() const = 0;
};

// One list update: where the player stood and stands now, the length of the climb, and whether to slide there.
// What the four numbers count (cells or scores) is the lobby's own choice.
struct ScrollableListData {
    int oldIndex = 0;
    int newIndex = 0;
    int cellCount = 0;
    bool moveToNewIndex = false;

    ScrollableListData() = default;
    ScrollableListData(int oldIndex, int newIndex, int cellCount, bool moveToNewIndex)
        : oldIndex(oldIndex)
        , newIndex(newIndex)
        , cellCount(cellCount)
        , moveToNewIndex(moveToNewIndex)
    { }
    friend bool operator==(const ScrollableListData&, const ScrollableListData&) = default;
};

// The part of the lobby view model that does not depend on the cell type.
class ScrollableLobbyViewModelBase : public ViewModel {
public:
    // Settings.
    engine::Handle<uikit::ScrollRect> _scrollrect;

    uikit::ScrollRect* Scrollrect() const { return _scrollrect.Get(); }
    const PlayerDto& UserInfo() const { return _userInfo; }
    void SetUserInfo(PlayerDto info) { _userInfo = std::move(info); }
    // Only the vertical flag: the horizontal one stays as it is.
    void SetVerticalScrolling(bool enable);
    // The logged-in user's display name, else its user name; empty without a user service or a user.
    std::string PlayerName() const;

    // Called by the derived lobby after it rebuilt its cells; the lobby scroller adds its slide here.
    std::function<void(const ScrollableListData&)> OnListUpdatedCallback;

    static void Register(engine::TypeRegistry& registry);

protected:
    // The services the lobbies read, from the service locator (absent ones stay empty). The locator keeps them for
    // the life of the application, longer than any screen.
    void GetBaseServices();

    UserService* _userService = nullptr;
    ITextureManager* _textureManager = nullptr;
    StaticImages* _staticImages = nullptr;
    bool _lobbyReady = false;

private:
    PlayerDto _userInfo;
};

template<class T> class ScrollableLobbyViewModel : public ScrollableLobbyViewModelBase {
    static_assert(std::is_base_of_v<ScrollableLobbyCellModel, T>);

protected:
    std::vector<std::shared_ptr<T>> _cells;
};

} // namespace ruvo::ui
