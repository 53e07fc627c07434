#pragma once

// The speech bubble of a wagering (High Rollers) game: after the player's turn it tells how many hours the opponent
// has to call the bet or to play, with a live countdown on the approximate server clock. It shows with the end-of-turn
// overlay's scrim while the board is on top, leaves by itself after chatBubbleTime or on an upward swipe, and is
// hidden by every refresh into a state where it does not apply. The opponent's name is player text and is escaped for
// the rich-text label. Main thread.

#include "core/wire/TimeSpan.h"
#include "features/gameboard/CommonGameboardViewModel.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class NewGameBoardPvpWageringBubbleViewModel : public CommonGameboardViewModel {
public:
    // The turn time assumed without a limit: 23 h 59 min 59 s, so it reads as 23 hours.
    static constexpr TimeSpan oneDay = TimeSpan(23, 59, 59);
    static constexpr TimeSpan oneSecond = TimeSpan(0, 0, 1);

    static void Register(engine::TypeRegistry& registry);
    ~NewGameBoardPvpWageringBubbleViewModel() override { UnregisterHandlers(); }

    // Scene settings.
    float minSwipeDistance = 50;
    float maxSwipeTime = 0.5f;
    float chatBubbleTime = 1.5f;

    bool IsBubbleActive() const { return _isActive; }
    void SetIsBubbleActive(bool active);
    std::string PvpWageringBubbleText() const;
    std::string TimerText() const;

    void Show();
    void Reset();
    engine::Routine UpdateTime();
    engine::Routine Dismiss(float seconds);
    void HandleTouchSwipe();
    void HandleSwipe() { HandleTouchSwipe(); }
    void HandleMouseSwipe();
    void BeginSwipe(uikit::Vector2 position);
    void EndSwipe(uikit::Vector2 position);

    void OnLoaded() override;
    void OnGameboardRefreshed(GameDataUpdateContext context) override;
    void OnParentWillTransitionOut() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartRoutines();
    void StopRoutines();
    void OnScrimShown();
    void UnregisterHandlers();
    double Now() const;

    bool _isActive = false;
    TimeSpan _timeleft;
    double _fingerStartTime = 0;
    uikit::Vector2 _fingerStartPos;
    uikit::Vector2 _swipeVec;
    uikit::Vector2 _lastTouchPos;
    bool _isSwipe = false;
    bool _touching = false;
    bool _mouseDown = false;
    engine::Coroutine _countdown;
    engine::Coroutine _dismiss;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
