#pragma once

// What the gameboard's get-more button asks of the piggy bank: whether its get-more popup is to be offered (a valid
// piggy-bank event, its onboarding completed, the popup switched on and a balance above 0), and showing that popup,
// whose dismissal tells whether the player bought. Found in the service locator; until the piggy bank is built
// nothing is registered and the store front opens instead. Main thread.

#include <functional>

namespace ruvo::ui {

class IPiggyBankManager {
public:
    virtual ~IPiggyBankManager() = default;
    virtual bool ShouldShowGetMorePopUp() const = 0;
    virtual void ShowGetMorePopUp(std::function<void(bool purchased)> onDismissed) = 0;
};

} // namespace ruvo::ui
