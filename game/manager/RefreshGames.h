#pragma once

// The lobby's pull to refresh. A list pulled past its edge refreshes the games and the lists of the
// feature managers beside them, and shows a loading cell until every refreshed manager has announced its
// list (at least 1.5 s, at most 20 s) and the finger is lifted. RefreshGamesVeo is the current component
// (seven managers, vertical or horizontal lists); RefreshGames the earlier one (games, towers, reward inbox;
// vertical lists). RefreshGame is wired by the scene to the scroll view's position changes.
//
// The refresh routine runs on the games manager's component, so that a list that scrolls away does not cut
// the wait short; but a component that is disabled or destroyed stops every routine it started (there
// included) and puts its loading cell away, since the routine works on the component's own cell and flags.
// The managers' own requests go on either way.
//
// Main thread.

#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/manager/RefreshModeData.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"

#include <memory>
#include <optional>

namespace ruvo {

class RefreshGamesBase : public engine::Component {
public:
    static constexpr double MinimumRefreshSeconds = 1.5;
    static constexpr double MaximumRefreshSeconds = 20;

    // Raised by the screen layer on every change of the screen's layout (orientation, size); every refresh
    // component lays itself out again on it.
    static engine::CallbackList<>& ScreenLayoutChanged();

    // Decides whether the pull starts a refresh (once initialised).
    void RefreshGame();

    bool IsRefreshing() const { return _isRefreshing; }
    bool IsInitialized() const { return _isInitialized; }
    float RefreshScrollThreshold() const { return _refreshScrollThreshold; }

    // Set by the scene.
    engine::Handle<engine::GameObject> _loadingCell;
    engine::Handle<uikit::Image> _loadingCellImage;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The managers to watch.
    virtual void CreateWatchers() = 0;
    // Starts the refreshes of every manager.
    virtual void RequestRefreshes() = 0;
    virtual bool HaveAllModesUpdated() = 0;
    virtual void ClearUpdated() = 0;
    // How far the content has been pulled past its start.
    virtual float PullDistance() const;
    // Shows the pull; true when it is far enough to start the refresh.
    virtual bool ShowPull(float distance) = 0;
    virtual void InitializeLayout();
    // The loading cell's minimum width and height while it takes part in the layout.
    virtual uikit::Vector2 LoadingCellMinimumSize() const { return {0, 80}; }
    // Between the wait for the managers and the wait for the finger.
    virtual void BeforeWaitingForRelease() { }

    static bool IsPointerDown();
    void ShowLoadingCell(bool shown);
    bool IsLoadingCellShown() const;
    void SetLoadingCellInLayout(bool inLayout);

    engine::Handle<uikit::ScrollRect> _scrollRect;
    engine::Handle<uikit::RectTransform> _scrollRectContents;
    float _refreshScrollThreshold = 100;
    float _contentsStartPosition = 0;
    bool _isRefreshing = false;
    bool _isInitialized = false;

private:
    engine::Routine LayoutRoutine();
    engine::Routine RefreshRoutine();
    void StartRefresh();
    void EndRefresh();
    void StopRoutines();

    engine::Coroutine _layoutRoutine;
    engine::Coroutine _refreshRoutine;
    engine::Handle<engine::Component> _refreshHost;
    engine::CallbackList<>::Token _layoutToken = 0;
    bool _started = false;
};

class RefreshGamesVeo : public RefreshGamesBase {
public:
    // Set by the scene: the list scrolls horizontally.
    bool _isHorizontal = false;
    void SetRefreshScrollThreshold(float threshold) { _refreshScrollThreshold = threshold; }

protected:
    void CreateWatchers() override;
    void RequestRefreshes() override;
    bool HaveAllModesUpdated() override;
    void ClearUpdated() override;
    float PullDistance() const override;
    bool ShowPull(float distance) override;
    void InitializeLayout() override;
    uikit::Vector2 LoadingCellMinimumSize() const override;

private:
    struct Watchers {
        explicit Watchers(engine::Component& host);
        RefreshModeData<GamesManager> Games;
        RefreshModeData<ITowersManager> Towers;
        RefreshModeData<IRewardInbox> Events;
        RefreshModeData<ITournamentsXManager> TournamentsX;
        RefreshModeData<IZaveVirerManager> ZaveVirer;
        RefreshModeData<ISurvivorManager> Survivor;
        RefreshModeData<IGameNightManager> GameNight;
    };
    std::unique_ptr<Watchers> _modes;
    engine::Handle<uikit::CanvasGroup> _loadingCellGroup;
};

class RefreshGames : public RefreshGamesBase {
public:
    static constexpr float FullPullDistance = 130;

protected:
    void CreateWatchers() override;
    void RequestRefreshes() override;
    bool HaveAllModesUpdated() override;
    void ClearUpdated() override;
    bool ShowPull(float distance) override;
    void BeforeWaitingForRelease() override;

private:
    void SetCellAlpha(float alpha);

    struct Watchers {
        explicit Watchers(engine::Component& host);
        RefreshModeData<GamesManager> Games;
        RefreshModeData<ITowersManager> Towers;
        RefreshModeData<IRewardInbox> Events;
    };
    std::unique_ptr<Watchers> _modes;
};

} // namespace ruvo
