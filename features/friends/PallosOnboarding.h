#pragma once

// What the home screens' guidance uses of the friends screens: the friends manager's first-use hint flag and what
// the player has, the friends lobby's visible tab, and the events through which the friends screens and the
// guidance keep their hints apart. Found in the service locator; until the friends screens are built nothing is
// registered and the friends hints stay off. Main thread.

namespace ruvo::ui {

enum class PallosLobbyContents { Messages = 0, Favourites = 1, SuggestedPallos = 2, Search = 3 };

class IPallosHints {
public:
    virtual ~IPallosHints() = default;
    // While true the friends screen hides its own first-use hints.
    virtual bool HideFTUEPallos() const = 0;
    virtual void SetHideFTUEPallos(bool hide) = 0;
    virtual bool HasMessages() const = 0;
    virtual bool HasFavourites() const = 0;
};

class IPallosLobby {
public:
    virtual ~IPallosLobby() = default;
    virtual PallosLobbyContents ActiveContent() const = 0;
    // Shows the friend list tab of the friends screen.
    virtual void OpenPalloList() { }
};

// The friends screen's active tab changed, and the friend conversations were refreshed; the tab bar refreshes its
// badges on both.
struct PallosV2TabActiveChangedEvent { };
struct PallosMessagesRefreshedEvent { };

// Where the friends screen's hint canvas sorts against other guidance.
struct PallosV2FTUEOrderCanvasEvent {
    enum class Position { Default = 0, OtherOnboardings = 1, IconAnimationOwnOnboarding = 2 };
    explicit PallosV2FTUEOrderCanvasEvent(Position position)
        : CanvasPosition(position)
    { }
    Position CanvasPosition;
};

// The friends hints were refreshed; one shared instance.
struct PallosMessagesRefreshedFTUEEvent {
    static const PallosMessagesRefreshedFTUEEvent& Instance()
    {
        static const PallosMessagesRefreshedFTUEEvent instance;
        return instance;
    }
};

struct PallosContentChangedEvent {
    PallosLobbyContents VisiblePallosContent = PallosLobbyContents::Messages;
};

struct FavoritesChangedEvent { };

} // namespace ruvo::ui
