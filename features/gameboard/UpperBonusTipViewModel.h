#pragma once

// The bubble that explains the upper-section bonus: opened by OpenUpperBonusTipEvent and closed by
// CloseUpperBonusTipEvent of its own board (the tutorial board's copy hears only tutorial events, the real board's
// only the others), closed at every game over. Each kind of board says the required sum and the bonus points; the
// gameboard screen's tip also hides itself on every board refresh. Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"

#include <string>

namespace ruvo::ui {

class UpperBonusTipViewModel : public CommonGameboardViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    bool _isTutorial = false;

    virtual int UpperScoreNeededForBonus() const = 0;
    virtual int UpperScoreBonus() const = 0;
    virtual void OpenUpperBonusTip(int sectionIndex);
    void HideUpperBonusTip();
    void OnTap();
    void OnLoaded() override { CommonGameboardViewModel::OnLoaded(); }

    bool ShowUpperBonusTip() const { return _showUpperBonusTip; }
    std::string UpperBonusTipDescription() const;

protected:
    void Awake() override { RegisterHandlers(); }
    void OnDestroy() override;
    // Run when the component wakes; subclasses extend it.
    virtual void RegisterHandlers();

    GameboardEventRegistrations _handlers;

private:
    bool _showUpperBonusTip = false;
};

class GameboardUpperSectionBonusTipViewModel final : public UpperBonusTipViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    int UpperScoreNeededForBonus() const override;
    int UpperScoreBonus() const override;
    void OnGameboardRefreshed(GameDataUpdateContext context) override;
};

} // namespace ruvo::ui
