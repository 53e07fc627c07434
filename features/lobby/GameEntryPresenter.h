#pragma once

// GameEntryPresenter: how the gameboard services and the games manager's game entries reach the player. Their
// alerts go to the popup manager as alert requests (it queues them and shows them one at a time), their busy
// spinner is one blocking wait shared by every nested BeginBusy and closed by the last EndBusy, and the root
// screen's input block is the navigation's request to the root screen. Texts come from the localization tables.
// The composition root registers one in the service locator. Main thread only.

#include "game/gameboard/GameboardServiceCollaborators.h"
#include "ui/overlays/BusySpinner.h"

#include <string>

namespace ruvo::ui {

class GameEntryPresenter final : public IGameEntryPresenter {
public:
    void ShowAlert(GameEntryAlert alert) override;
    void BeginBusy() override;
    void EndBusy() override;
    void BlockRootInput(bool block) override;
    std::string GetString(const std::string& key, const std::string& defaultText) const override;

private:
    IndeterminateOperationPopup _busy {false};
};

} // namespace ruvo::ui
