#pragma once

// The tip overlays that explain a board variant's bonus. GameboardTipOverlayViewModel announces its description each
// time it is enabled (Bingo: the bonus per completed line; Solitaire: the stack bonus; other boards: nothing) and
// closes through the dynamic screen. GameboardTipOverlayStarsViewModel fills its table from StarsTipsDisplayEvent: row
// i earns the i-th combo bonus. Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "game/boards/StarsScoreSheet.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo {
struct StarsTipsDisplayEvent;
}

namespace ruvo::ui {

class GameboardTipOverlayViewModel : public CommonGameboardViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::string GameboardTipDescription() const;
    void DismissOverlay();

protected:
    void OnEnable() override;
};

class GameboardTipOverlayStarsViewModel final : public GameboardTipOverlayViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    ~GameboardTipOverlayStarsViewModel() override { Unregister(); }

    const std::vector<StarsTipOverlayRow>& StarsTipRows() const { return _tipRows; }
    int StarsTipRowCount() const { return static_cast<int>(_tipRows.size()); }
    void OnStarsTipsDisplay(const StarsTipsDisplayEvent& event);

    void OnLoaded() override;
    void OnParentWillTransitionOut() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen();
    void Unregister();
    std::vector<StarsTipOverlayRow> _tipRows;
    std::shared_ptr<GenericHandler<StarsTipsDisplayEvent>> _handler;
};

} // namespace ruvo::ui
