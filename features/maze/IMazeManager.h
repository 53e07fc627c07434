#pragma once

// What the end-of-game screens ask of the maze service: whether its event runs and the icon of its currency.
// The maze manager implements it and registers under this type; until it exists the screens ask for it as a
// seam and leave maze currency out. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class ViewModel;

// The maze skin's main-menu pictures that commodity icons use.
struct MazeSkinGlobal {
    std::shared_ptr<uikit::Sprite> MazeCurrencyIcon;
    std::shared_ptr<uikit::Sprite> PrizeBoxSprite;
    // The store entries' maze coin packs, smallest first.
    std::shared_ptr<uikit::Sprite> PileofCoinsExtraExtraSmallBundle;
    std::shared_ptr<uikit::Sprite> PileofCoinsExtraSmallBundle;
    std::shared_ptr<uikit::Sprite> PileofCoinsSmallBundle;
    std::shared_ptr<uikit::Sprite> PileofCoinsMediumBundle;
    std::shared_ptr<uikit::Sprite> PileofCoinsLargeBundle;
    std::shared_ptr<uikit::Sprite> PileofCoinsExtraLargeBundle;
};

class IMazeManager {
public:
    virtual ~IMazeManager() = default;
    virtual bool IsEventStarted() const = 0;
    virtual bool IsEventFinished() const = 0;
    virtual std::shared_ptr<uikit::Sprite> MazeCurrencySprite() const = 0;
    // The name of the current maze event's currency (server text); none without an event.
    virtual std::optional<std::string> CurrentEventCurrencyName() const { return std::nullopt; }
    // What the lobby's maze entry asks: the main menu's assets are ready, and the maze screen (its scene loaded; none
    // when it cannot be loaded). Until the maze screens exist the assets never are.
    virtual bool AreMainMenuAssetsReady() const { return false; }
    // What the store asks: a maze event is loaded, and its coin store is switched on (with the main menu's assets
    // ready).
    virtual bool HasMazeEvent() const { return false; }
    virtual bool IsCoinStoreActive() const { return false; }
    // The maze is in its warning period before it ends (the store's countdown sale).
    virtual bool IsCountdownSale() const { return false; }
    virtual void LoadMazeScreen(std::function<void(ViewModel* screen)> loaded)
    {
        if (loaded)
            loaded(nullptr);
    }
    // The title artwork of the current maze skin (the end-of-game reward cell's background); none without a skin.
    virtual void GetMazeSkinTitleArtwork(std::function<void(std::shared_ptr<uikit::Sprite>)> handler)
    {
        if (handler)
            handler(nullptr);
    }
    // Waits for the current maze event and its content, then hands the main-menu skin to the handler (none without a
    // skin).
    virtual void LoadSkinImageMainMenu(std::function<void(std::shared_ptr<const MazeSkinGlobal>)> handler)
    {
        if (handler)
            handler(nullptr);
    }
};

} // namespace ruvo::ui
