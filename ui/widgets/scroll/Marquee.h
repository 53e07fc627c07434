#pragma once

// Marquee: the paged carousel of the lobby banners, the event overlays, the cycling popups and the spinning reels.
// Its pages are the active children of a grid layout group (the content root) that carry a MarqueeItem; one page is
// in focus and is brought onto the focus target: by an animated move, by settling on the nearest page after a drag,
// by skipping pages on a fling, by stepping, by the automatic advance on the central timer's one-second tick, and by
// the continuous spin and its stop. An endless marquee wraps by moving one page per frame from one end to the other
// and shifting the content back by a page, so nothing jumps on screen. The item list is rebuilt only by a refresh,
// which pages and collection bindings below ask for when they change.
//
// Moves and refreshes run on the framework host (TandriApplication) so that they survive the marquee's deactivation;
// they hold a weak handle and end without a word once the marquee is gone. A move always finishes: whether it
// arrives, finds nothing to move or loses its page on the way, FocusComplete is set and OnItemFocusFinished raised,
// so no waiter hangs. A new move stops the previous one; a forced refresh does not stop a running one.
//
// Settings are plain fields; set them before the component wakes (an inactive object or an ActivationBatch), as a
// scene would. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/scroll/MarqueeItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
struct LocalizationsUpdatedEvent;
} // namespace ruvo

namespace ruvo::shell {
struct PreloaderFinishedEvent;
} // namespace ruvo::shell

namespace ruvo::ui {

enum class ScrollMode { Horizontal = 0, Vertical = 1 };
const engine::EnumInfo& DescribeEnum(ScrollMode);

class Marquee : public engine::Component, public engine::Reflectable {
public:
    // The least number of pages from which an endless marquee focuses its third page after a refresh.
    static inline int MinMarquees = 5;
    static constexpr float FocusDistanceEpsilon = 0.01f;
    static constexpr float MinDragSpeedForceAdvance = 200.0f;
    static constexpr float MinEdgeItemDragThreshold = 0.15f;
    // The engine has no physics step: the spin runs the steps of this length that each frame's time covers.
    static constexpr float FixedDeltaTime = 0.02f;

    // The analytics screen type of the root screen's active page, read by the first swipe's analytics event. The
    // root screen sets it; until it does the screen type is empty and a warning says so.
    static inline engine::Hook<std::string()> CurrentActiveScreenType {"Marquee::CurrentActiveScreenType"};

    // Settings.
    ScrollMode _scrollMode = ScrollMode::Horizontal;
    engine::Handle<uikit::GridLayoutGroup> _contentRoot;
    engine::Handle<uikit::RectTransform> _focusTarget;
    bool _infiniScroll = false;
    bool _disableManualScrolling = false;
    float _autoAdvanceSeconds = 0;
    // Page width as a multiple of the marquee's height; below the smallest positive float the percentage applies.
    float _fixedImageAspectRatio = 2.663889f;
    bool _obeyGridSizing = false;
    float _marqueePageWidthPercentage = 0.9f;
    std::int32_t _minDragSpeedGlide = 0;
    bool _resetOnDisable = false;
    bool _swipeSoundEnabled = false;
    bool _ignoreFirstTimeSkip = false;
    std::optional<engine::AnimationCurve> _customMoveToFocusCurve;
    bool _preventScrollingForSingleItem = false;

    // Events.
    engine::CallbackList<> OnItemsChanged;
    engine::CallbackList<> OnItemsAdded;
    engine::CallbackList<> OnItemFocused;
    engine::CallbackList<> OnScrollMoved;
    engine::CallbackList<> OnItemFocusFinished;
    engine::CallbackList<> OnDragPastEdgeItem;
    engine::CallbackList<> OnSpinFinished;
    engine::CallbackList<MarqueeItem*> OnItemShuffledToEnd;
    engine::CallbackList<MarqueeItem*> OnItemShuffledToStart;

    static void Register(engine::TypeRegistry& registry);

    uikit::GridLayoutGroup* ContentRoot() const { return _contentRoot.Get(); }
    bool InfiniScroll() const { return _infiniScroll; }
    void SetInfiniScroll(bool value) { _infiniScroll = value; }
    bool DisableManualScrolling() const { return _disableManualScrolling; }
    void SetDisableManualScrolling(bool value) { _disableManualScrolling = value; }
    // Writing it neither starts nor stops the timer subscription.
    float AutoAdvanceSeconds() const { return _autoAdvanceSeconds; }
    void SetAutoAdvanceSeconds(float value) { _autoAdvanceSeconds = value; }
    const std::function<bool()>& WaitPredicateBeforeRefresh() const { return _waitPredicateBeforeRefresh; }
    void SetWaitPredicateBeforeRefresh(std::function<bool()> predicate)
    {
        _waitPredicateBeforeRefresh = std::move(predicate);
    }
    // How many extra copies of the page set the owner added (the page indicators show one dot per distinct page).
    int AmountOfDuplicateMarqueeSets() const { return _amountOfDuplicateMarqueeSets; }
    void SetAmountOfDuplicateMarqueeSets(int value) { _amountOfDuplicateMarqueeSets = value; }
    bool HasInitialized() const { return _hasInitialized; }
    bool RefreshComplete() const { return _refreshComplete; }
    bool FocusComplete() const { return _focusComplete; }
    bool SwipeSoundEnabled() const { return _swipeSoundEnabled; }
    std::optional<int> FocusOnIndexAfterSetup;

    int NumberOfItems() const { return static_cast<int>(_marqueeItems.size()); }
    const std::vector<engine::Handle<MarqueeItem>>& MarqueeItems() const { return _marqueeItems; }
    MarqueeItem* FocusedItem() const { return _focusedItem.Get(); }
    // None without a focused page; -1 when the focused page has left the list.
    std::optional<int> FocusedItemIndex() const;
    bool IsFocusedOnFirst() const;
    bool IsFocusedOnLast() const;
    // False while a canvas group on the marquee or above it is fully transparent.
    bool IsVisible() const;

    void FocusItem(int index);
    void FocusItem(int index, float duration, bool useCustomCurve);
    void FocusItem(MarqueeItem* item, std::optional<float> duration = std::nullopt, bool useCustomCurve = false);
    void FocusNextItem(int deltaIndex = 1);
    void FocusPreviousItem(int deltaIndex = 1);
    void FocusItemOriginalIndex(int index);
    void FocusItemImmediately(int index);
    void FocusItemImmediately(MarqueeItem* item);
    void ResetUIAndFocusAt(int index);
    MarqueeItem* GetItemByIndex(int index) const;
    int FindFocusedItemIndex() const;
    MarqueeItem* FindFocusedItem() const;
    void RefreshItems(bool forceRefresh, bool reFocusAfterRefresh);
    void SetInitialSlide(int start, bool instantFocus, bool refresh);
    void SetFixed(bool isFixed);

    void StartAutoAdvanceIfNeeded(bool checkForPreloader);
    void StopAutoAdvanceIfNeeded();
    bool IsAutoAdvanceActive() const { return _autoAdvanceActive; }

    void StartContinuousSpin(float speed);
    // Stops the spin and travels on by the offset to the focus target plus distance pages, at the speed the curve
    // gives for the share travelled (without one: from the spin speed down to -400 at half way), then places the
    // content exactly and raises OnSpinFinished. The stop always ends: where the curve's speed is below
    // MinimumStopSpeed (a curve that stays at 0, or one that crosses it) the content moves at that speed instead.
    void StopContinuousSpinAt(int distance, std::optional<engine::AnimationCurve> slowDownCurve = std::nullopt);
    static constexpr float MinimumStopSpeed = 50.0f;

    // Called by the pages for each drag movement (delta in screen pixels) and at the end of a drag.
    void HandleDrag(MarqueeItem* item, uikit::Vector2 delta);
    void HandleEndDrag(MarqueeItem* item);

    // Helpers of the wrap, public for the owners that drive the content themselves.
    int NumShouldShuffleToEnd() const;
    int NumShouldShuffleToStart() const;
    void ShuffleToEnd();
    void ShuffleToStart();
    void Shuffle();
    void ReindexItems();
    void SetContentRootLocalPositionTo(uikit::Vector3 position);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Axis() const { return _scrollMode == ScrollMode::Horizontal ? 0 : 1; }
    uikit::RectTransform* ContentTransform() const;
    void StartMove(bool instantFocus, std::optional<float> duration, bool useCustomCurve);
    void RequestHighPerformance() const;
    void OnOneSecondTick();
    void RaiseFirstSwipeAnalytics(MarqueeItem* item);
    float DesiredContentCoordinate(MarqueeItem& item) const;

    engine::Routine Initialize();
    engine::Routine CellSizing();
    engine::Routine FocusAfterRefresh();
    engine::Routine RefreshThenFocus(int start, bool instantFocus);
    engine::Routine Spin();
    engine::Routine StopSpin(int distance, engine::AnimationCurve curve);
    static engine::Routine MoveToFocus(
        engine::Handle<Marquee> self, bool instantFocus, std::optional<float> duration, bool useCustomCurve);
    static engine::Routine ItemsUpdated(
        engine::Handle<Marquee> self, bool reFocusAfterSetup, std::function<bool()> waitPredicate);
    static void FinishMove(Marquee& marquee);

    std::vector<engine::Handle<MarqueeItem>> _marqueeItems;
    engine::Handle<MarqueeItem> _focusedItem;
    engine::Coroutine _moveToFocusRoutine;
    engine::Coroutine _itemsUpdatedRoutine;
    float _dragSpeed = 0;
    bool _hasInitialized = false;
    bool _refreshComplete = false;
    bool _focusComplete = false;
    engine::Handle<shell::RootCanvasInfoService> _rootCanvasInfo;
    bool _isFirstFocus = true;
    bool _trackedMarqueeSwipe = false;
    float _secondsElapsedSinceAutoAdvance = 0;
    bool _autoAdvanceActive = false;
    engine::Handle<CentralTimer> _tickSource;
    float _previousAutoAdvanceSeconds = 0;
    bool _startedAutoAdvancing = false;
    std::function<bool()> _waitPredicateBeforeRefresh;
    std::vector<engine::Handle<uikit::CanvasGroup>> _parentGroups;
    bool _collectedParentGroups = false;
    std::shared_ptr<GenericHandler<shell::PreloaderFinishedEvent>> _onPreloaderFinished;
    std::shared_ptr<GenericHandler<LocalizationsUpdatedEvent>> _onLocalizationsUpdated;
    int _amountOfDuplicateMarqueeSets = 0;
    engine::Coroutine _spinCoroutine;
    float _spinSpeed = 0;
    engine::Handle<CollectionBinding> _childCollection;
    bool _searchedChildCollection = false;
    std::optional<std::uint64_t> _collectionToken;
};

} // namespace ruvo::ui
