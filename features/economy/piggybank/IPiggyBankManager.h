#pragma once

// What the gameboard's get-more button asks of the piggy bank: whether its get-more popup is to be offered (a valid
// piggy-bank event, its onboarding completed, the popup switched on and a balance above 0), and showing that popup,
// whose dismissal tells whether the player bought. Found in the service locator; until the piggy bank is built
// nothing is registered and the store front opens instead. Main thread.

#include <functional>

namespace ruvo::ui {

class ViewModel;

class IPiggyBankManager {
public:
    virtual ~IPiggyBankManager() = default;
    virtual bool ShouldShowGetMorePopUp() const = 0;
    virtual void ShowGetMorePopUp(std::function<void(bool purchased)> onDismissed) = 0;

    // What the main lobby asks: the feature, its sale icon (which takes the store sale's place), a fresh piggy bank
    // (the callback runs once with the answer), the automatic popup's decision, its popup's screen (its scene loaded;
    // none when it cannot be loaded) and the log-in counter the popup resets. Until the piggy bank answers, the
    // feature is off.
    virtual bool HasFeature() const { return false; }
    virtual bool ShouldShowSaleIcon() const { return false; }
    virtual void GetPiggyBank(bool fromCache, bool onlyIfStale, std::function<void()> answered)
    {
        (void)fromCache;
        (void)onlyIfStale;
        (void)answered;
    }
    virtual bool ShouldShowAutoPopUp() const { return false; }
    virtual void LoadIapPopUp(std::function<void(ViewModel* popup)> loaded)
    {
        if (loaded)
            loaded(nullptr);
    }
    virtual void ResetPiggyBankLogInCounter() { }
};

} // namespace ruvo::ui
