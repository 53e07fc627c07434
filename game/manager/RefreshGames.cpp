/*
 * Implements pull-to-refresh for lists of games. The base class waits for the layout to settle,
 * measures how far the content is pulled past its resting position, and runs one refresh at a time
 * as a coroutine. Two components derive from it and decide how a pull is shown, when it is far
 * enough and which managers are asked for new data. Each manager has a watcher with a HasUpdated
 * flag; the refresh ends once all flags are set or time runs out. RefreshGame does nothing until
 * the first layout is finished.
 */
#include "game/manager/RefreshGames.h"

#include "core/common/CommonServiceFactory.h"
#include "game/manager/GamesManagerEvents.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "services/device/PerformanceThrottler.h"
#include "services/features/FeatureService.h"

#include <algorithm>
#include <cmath>

namespace ruvo {
namespace {

template<class T> T* Service()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

// A missing feature service counts as the feature being off.
bool TournamentsXIsOn()
{
    const auto* features = Service<FeatureService>();
    return features && features->HasFeature("TournamentsX");
}

} // namespace

// ---- the shared pull and refresh

engine::CallbackList<>& RefreshGamesBase::ScreenLayoutChanged()
{
    static engine::CallbackList<> changes;
    return changes;
}

void RefreshGamesBase::Start()
{
    CreateWatchers();
    if (auto* scroll = GetComponentInChildren<uikit::ScrollRect>()) {
        _scrollRect = scroll;
        _scrollRectContents = scroll->Content;
    }
    ShowLoadingCell(false);
    _started = true;
    _layoutRoutine = StartCoroutine(LayoutRoutine());
    _layoutToken = ScreenLayoutChanged().Subscribe([this] {
        if (IsActiveAndEnabled()) {
            // An earlier layout pass may still be waiting for its frames. It is stopped first, so
            // that two passes do not run side by side.
            StopCoroutine(_layoutRoutine);
            _layoutRoutine = StartCoroutine(LayoutRoutine());
        }
    });
}

void RefreshGamesBase::OnEnable()
{
    // A list disabled before it was laid out lays itself out when enabled again.
    if (_started && !_isInitialized) {
        _layoutRoutine = StartCoroutine(LayoutRoutine());
    }
}

void RefreshGamesBase::OnDisable()
{
    StopRoutines();
}

void RefreshGamesBase::OnDestroy()
{
    StopRoutines();
    ScreenLayoutChanged().Unsubscribe(_layoutToken);
}

void RefreshGamesBase::StopRoutines()
{
    StopCoroutine(_layoutRoutine);
    // The refresh may run on another component, so it has to be stopped through the component that
    // started it.
    if (auto* host = _refreshHost.Get()) {
        host->StopCoroutine(_refreshRoutine);
    }
    _refreshHost = {};
    // A stopped routine never reaches its own EndRefresh. Without this call _isRefreshing would
    // stay true and later pulls would be refused.
    if (_isRefreshing) {
        EndRefresh();
    }
}

// Scrolls to the top in two successive frames and only then records the resting position. Pulls
// are measured from that position, so _isInitialized is set last.
engine::Routine RefreshGamesBase::LayoutRoutine()
{
    co_await engine::WaitForNextFrame {};
    if (auto* scroll = _scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1);
    }
    co_await engine::WaitForNextFrame {};
    if (auto* scroll = _scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1);
    }
    InitializeLayout();
    _isInitialized = true;
}

void RefreshGamesBase::InitializeLayout()
{
    if (auto* content = _scrollRectContents.Get()) {
        _contentsStartPosition = content->AnchoredPosition().Y;
    }
}

float RefreshGamesBase::PullDistance() const
{
    const auto* content = _scrollRectContents.Get();
    // Positive when the content lies below its resting position: a start of 0 and a current Y of
    // -60 give a pull of 60.
    return content ? _contentsStartPosition - content->AnchoredPosition().Y : 0;
}

void RefreshGamesBase::RefreshGame()
{
    if (!_isInitialized) {
        return;
    }
    const float distance = PullDistance();
    if (distance > 0) {
        if (ShowPull(distance)) {
            StartRefresh();
        }
    } else if (IsLoadingCellShown() && !_isRefreshing) {
        ShowLoadingCell(false);
    }
}

bool RefreshGamesBase::IsPointerDown()
{
    // Without a touch service no pointer counts as down, so the wait for release in RefreshRoutine
    // ends at once.
    const auto* touches = Service<ITouchInput>();
    return touches && touches->TouchCount() > 0;
}

void RefreshGamesBase::ShowLoadingCell(bool shown)
{
    if (auto* cell = _loadingCell.Get()) {
        cell->SetActive(shown);
    }
}

bool RefreshGamesBase::IsLoadingCellShown() const
{
    const auto* cell = _loadingCell.Get();
    return cell && cell->ActiveSelf();
}

void RefreshGamesBase::SetLoadingCellInLayout(bool inLayout)
{
    auto* cell = _loadingCell.Get();
    if (!cell) {
        return;
    }
    auto* element = cell->GetComponent<uikit::LayoutElement>();
    // The layout element is added on first use and found again by later calls.
    if (!element) {
        element = &cell->AddComponent<uikit::LayoutElement>();
    }
    const auto size = LoadingCellMinimumSize();
    element->IgnoreLayout = !inLayout;
    element->MinWidthValue = inLayout ? size.X : -1;
    element->MinHeightValue = inLayout ? size.Y : -1;
}

void RefreshGamesBase::StartRefresh()
{
    // On the games manager's component, so that the wait outlives the list; on this one without a manager.
    engine::Component* host = Service<GamesManager>();
    if (!host || !host->IsActiveAndEnabled()) {
        host = this;
    }
    // Remembered so that StopRoutines can reach the routine, and stored before the start because
    // the routine clears it when it finishes.
    _refreshHost = host;
    _refreshRoutine = host->StartCoroutine(RefreshRoutine());
}

// Asks for new data, then waits in three steps: a minimum time, the watchers' answers, and the
// release of the finger. StopRoutines can cut it short at any wait and does the cleanup itself.
engine::Routine RefreshGamesBase::RefreshRoutine()
{
    _isRefreshing = true;
    SetLoadingCellInLayout(true);
    const auto& time = GetWorld().GetTime();
    const double started = time.ScaledTime();
    RequestRefreshes();
    // Keeps the loading cell up for a minimum time even when the answers come at once.
    while (time.ScaledTime() - started < MinimumRefreshSeconds) {
        co_await engine::WaitForNextFrame {};
    }
    // The maximum is measured from the same start, so it includes the minimum wait. A manager that
    // never answers delays the end only until then.
    while (!HaveAllModesUpdated() && time.ScaledTime() - started < MaximumRefreshSeconds) {
        co_await engine::WaitForNextFrame {};
    }
    BeforeWaitingForRelease();
    // If the refresh ended under a held finger, the content would still be pulled down and the
    // next RefreshGame could start another one.
    while (IsPointerDown()) {
        co_await engine::WaitForNextFrame {};
    }
    _refreshHost = {};
    EndRefresh();
}

void RefreshGamesBase::EndRefresh()
{
    ShowLoadingCell(false);
    // Clears the flags so that answers to this refresh do not count for the next.
    ClearUpdated();
    _isRefreshing = false;
    SetLoadingCellInLayout(false);
}

// ---- the current component

RefreshGamesVeo::Watchers::Watchers(engine::Component& host)
    : Games(host, GamesManager::GamesPropertyName)
    , Towers(host, "Towers")
    , Events(host, "Rewards")
    , TournamentsX(host, "PlayerTournamentsInfo")
    , ZaveVirer(host, "PlayerEvents")
    , Survivor(host, "CurrentSurvivorProperty")
    , GameNight(host, "PlayerQuestCards")
{ }

void RefreshGamesVeo::CreateWatchers()
{
    _modes = std::make_unique<Watchers>(*this);
    if (auto* cell = _loadingCell.Get()) {
        _loadingCellGroup = cell->GetComponent<uikit::CanvasGroup>();
    }
}

void RefreshGamesVeo::InitializeLayout()
{
    if (auto* content = _scrollRectContents.Get()) {
        _contentsStartPosition = _isHorizontal ? content->AnchoredPosition().X : content->AnchoredPosition().Y;
    }
    if (const auto* own = GetGameObject().GetComponent<uikit::RectTransform>()) {
        // The threshold is raised to a quarter of the component's width but never lowered: a width
        // of 1200 gives at least 300. A repeated layout can therefore only keep or increase it.
        _refreshScrollThreshold = std::max(_refreshScrollThreshold, std::abs(own->GetRect().Width / 4));
    }
}

float RefreshGamesVeo::PullDistance() const
{
    const auto* content = _scrollRectContents.Get();
    if (!content) {
        return 0;
    }
    // The signs differ by axis: a horizontal pull moves the content towards larger X, a vertical
    // one towards smaller Y.
    return _isHorizontal ? content->AnchoredPosition().X - _contentsStartPosition
                         : _contentsStartPosition - content->AnchoredPosition().Y;
}

bool RefreshGamesVeo::ShowPull(float distance)
{
    // With a threshold of 200, a pull up to 100 shows nothing, one above 100 and up to 150 shows a
    // half-faded cell, and one beyond 150 starts the refresh.
    const float ratio = std::clamp(distance / _refreshScrollThreshold, 0.0F, 1.0F);
    // The finger must be down, so content that only swings past its edge after a flick does not
    // start a refresh.
    if (ratio <= 0.5F || _isRefreshing || !IsPointerDown()) {
        return false;
    }
    ShowLoadingCell(true);
    auto* group = _loadingCellGroup.Get();
    if (ratio > 0.75F) {
        if (group) {
            group->Alpha = 1;
        }
        return true;
    }
    if (group) {
        group->Alpha = ratio;
    }
    return false;
}

uikit::Vector2 RefreshGamesVeo::LoadingCellMinimumSize() const
{
    return _isHorizontal ? uikit::Vector2 {100, 0} : uikit::Vector2 {0, 80};
}

// Every mode must either be asked or be marked as updated here. One that is neither would hold the
// refresh until the maximum time.
void RefreshGamesVeo::RequestRefreshes()
{
    auto& modes = *_modes;
    // A manager that does not exist has nothing to announce: it counts as refreshed.
    modes.Games.HasUpdated = !modes.Games.Manager();
    modes.Events.HasUpdated = !modes.Events.Manager();
    UpdateGamesEvent update;
    // Captures nothing from this component and looks the services up when it runs, so it can be
    // called after the list is gone.
    update.callBack = [] {
        const auto refreshGames = [] {
            if (auto* games = Service<GamesManager>()) {
                games->RefreshGames(nullptr, true);
            }
        };
        if (auto* inbox = Service<IRewardInbox>()) {
            // With an inbox, the games refresh is passed on as the callback of the rewards update;
            // without one it runs directly.
            inbox->UpdateRewards(refreshGames);
        } else {
            refreshGames();
        }
    };
    DomainEvents::Raise(update);

    const auto* zaveVirer = modes.ZaveVirer.Manager();
    const bool zaveVirerActive = zaveVirer && zaveVirer->IsFeatureActive();
    // Towers are asked only while ZaveVirer is inactive or absent; otherwise they are marked as
    // updated without a request.
    if (auto* towers = modes.Towers.Manager(); towers && !zaveVirerActive) {
        towers->UpdateTowers(nullptr);
    } else {
        modes.Towers.HasUpdated = true;
    }
    if (auto* tournaments = modes.TournamentsX.Manager(); tournaments && TournamentsXIsOn()) {
        tournaments->RefreshTournamentsInfo(nullptr);
    } else {
        modes.TournamentsX.HasUpdated = true;
    }
    if (auto* world = modes.ZaveVirer.Manager(); world && world->IsFeatureActive()) {
        world->GetZaveVirerEvents();
    } else {
        modes.ZaveVirer.HasUpdated = true;
    }
    if (auto* survivor = modes.Survivor.Manager(); survivor && survivor->IsFeatureActive()) {
        survivor->DownloadSurvivorEvents(nullptr);
    } else {
        modes.Survivor.HasUpdated = true;
    }
    if (auto* night = modes.GameNight.Manager(); night && night->IsFeatureActive()) {
        night->FetchGameNightOverview(nullptr);
    } else {
        modes.GameNight.HasUpdated = true;
    }
}

bool RefreshGamesVeo::HaveAllModesUpdated()
{
    const auto& m = *_modes;
    return m.Games.HasUpdated && m.Towers.HasUpdated && m.Events.HasUpdated && m.TournamentsX.HasUpdated
        && m.ZaveVirer.HasUpdated && m.Survivor.HasUpdated && m.GameNight.HasUpdated;
}

void RefreshGamesVeo::ClearUpdated()
{
    if (!_modes) {
        return;
    }
    auto& m = *_modes;
    m.Games.HasUpdated = m.Towers.HasUpdated = m.Events.HasUpdated = m.TournamentsX.HasUpdated = m.ZaveVirer.HasUpdated
        = m.Survivor.HasUpdated = m.GameNight.HasUpdated = false;
}

// ---- the earlier component

RefreshGames::Watchers::Watchers(engine::Component& host)
    : Games(host, GamesManager::GamesPropertyName)
    , Towers(host, "Towers")
    , Events(host, "Rewards")
{ }

void RefreshGames::CreateWatchers()
{
    _modes = std::make_unique<Watchers>(*this);
}

// White with a varying alpha, so the image keeps its own colours and only fades.
void RefreshGames::SetCellAlpha(float alpha)
{
    if (auto* image = _loadingCellImage.Get()) {
        image->SetColor(uikit::Color {1, 1, 1, alpha});
    }
}

// Unlike the other component, this one shows the cell from the first bit of pull and does not ask
// for a finger on the screen. Its alpha follows the pull, so 60 percent of FullPullDistance gives
// 0.6, and above 95 percent the refresh starts.
bool RefreshGames::ShowPull(float distance)
{
    const float ratio = std::clamp(distance / FullPullDistance, 0.0F, 1.0F);
    // Returns before the cell is touched, so a pull during a refresh cannot change its alpha.
    if (_isRefreshing) {
        return false;
    }
    ShowLoadingCell(true);
    if (ratio > 0.95F) {
        SetCellAlpha(1);
        return true;
    }
    SetCellAlpha(ratio);
    return false;
}

void RefreshGames::RequestRefreshes()
{
    // A manager that does not exist has nothing to announce: it counts as refreshed.
    if (auto* games = _modes->Games.Manager()) {
        games->UpdateGameSummaries(nullptr, true);
    } else {
        _modes->Games.HasUpdated = true;
    }
    if (auto* inbox = _modes->Events.Manager()) {
        inbox->UpdateRewards(nullptr);
    } else {
        _modes->Events.HasUpdated = true;
    }
    if (auto* towers = _modes->Towers.Manager()) {
        towers->UpdateTowers(nullptr);
    } else {
        _modes->Towers.HasUpdated = true;
    }
}

void RefreshGames::BeforeWaitingForRelease()
{
    // Makes the cell invisible while the finger is still down. It keeps its place in the layout
    // until EndRefresh, so the content does not jump during the touch.
    SetCellAlpha(0);
}

bool RefreshGames::HaveAllModesUpdated()
{
    return _modes->Games.HasUpdated && _modes->Towers.HasUpdated && _modes->Events.HasUpdated;
}

void RefreshGames::ClearUpdated()
{
    // The watchers exist only after CreateWatchers has run, hence the check.
    if (_modes) {
        _modes->Games.HasUpdated = _modes->Towers.HasUpdated = _modes->Events.HasUpdated = false;
    }
}

} // namespace ruvo
