#pragma once

// How many bonus rolls the player owns, and the button that opens the bonus-roll store. The count follows the
// inventory's item updates, and is announced again when the counter is enabled and when its screen is about to
// transition in. The store does not open while the dynamic board on top of the stack is submitting a turn or its
// game disables the store. Main thread only.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

class BonusRollsCounterViewModel : public ViewModel {
public:
    int BonusRolls() const;
    bool ShowBonusRollsButton() const { return true; }
    void RefreshBonusRolls() { RaisePropertyChanged("BonusRolls", BonusRolls()); }
    void ShowStore();

    void OnParentWillTransitionIn() override { RefreshBonusRolls(); }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool IsStoreBlocked() const;

    GameboardEventRegistrations _handlers;
};

} // namespace ruvo::ui
