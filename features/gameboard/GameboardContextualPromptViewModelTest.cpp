/*
 * Drives the contextual prompt's view model inside a prompt built by the real scene code. A dialog
 * goes in through SetData as a boxed shared DialogDto, the prompt is closed by Dismiss, by OnClose
 * or by the hardware back event, and the tests then read what that left behind: a stored
 * preference, a raised modal event or a store opening. The fixture puts the types and the
 * recording store in place before it builds the prompt, and takes its global registrations back
 * afterwards.
 */
#include "features/gameboard/GameboardContextualPromptViewModel.h"

#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/store/IStorefrontsManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// Takes the storefronts manager's place and keeps the requested names in call order, so comparing
// Opened with a one-element list also proves that the store was opened just once.
class RecordingStore final : public IStorefrontsManager {
public:
    void RequestUpdateStoreListingsListings() override { }
    bool AreStorefrontMappingsReady() const override { return true; }
    bool IsUpdatingStoreListings() const override { return false; }
    void ShowMainStorefront(const std::string& name) override { Opened.push_back(name); }
    std::vector<std::string> Opened;
};

// The pref argument is the key under which a dismissal is stored, and showPref decides whether the
// player is offered the box. The two arguments that stay null are the same for every dialog here.
std::shared_ptr<DialogDto> Dialog(const std::string& pref, bool showPref, bool toStore = false, std::string help = "")
{
    return std::make_shared<DialogDto>(
        "HEY, WAIT!", "A message", "GOT IT", std::move(help), pref, nullptr, nullptr, showPref, toStore);
}

class ContextualPromptTest : public GameboardScreenFixture {
protected:
    ContextualPromptTest()
    {
        RegisterGameboardExtrasTypes(engine::TypeRegistry::Shared());
        CommonServiceFactory::Register<IStorefrontsManager>(Store);
        auto& screen = World().CreateGameObject("Screen");
        screen.AddComponent<uikit::RectTransform>();
        Prompt = &BuildContextualPrompt(World(), screen);
        StepFrames(1);
        // Registered after the prompt has been built and has run a frame, so Modals holds only the
        // events raised from here on.
        _modal = DomainEvents::RegisterDomainEventHandler<ModalActiveEvent>(
            std::function<void(const ModalActiveEvent&)>([this](const ModalActiveEvent& e) { Modals.push_back(e); }));
    }
    // The handler captures this and writes to Modals, so it has to go before the fixture's members
    // do. The store sits in a global factory and would otherwise still be found by the next test.
    ~ContextualPromptTest() override
    {
        DomainEvents::UnregisterDomainEventHandler<ModalActiveEvent>(*_modal);
        CommonServiceFactory::Unregister<IStorefrontsManager>();
    }
    // The default of -1 tells a key that was never written from one stored as 0 or 1.
    int Stored(const std::string& key) { return Preferences().GetInt(key, -1); }

    std::shared_ptr<RecordingStore> Store = std::make_shared<RecordingStore>();
    GameboardContextualPromptViewModel* Prompt = nullptr;
    std::vector<ModalActiveEvent> Modals;

private:
    std::shared_ptr<GenericHandler<ModalActiveEvent>> _modal;
};

TEST_F(ContextualPromptTest, APromptWithTheBoxIsStoredOnlyOnceTheBoxIsTicked)
{
    Prompt->SetData(engine::Value::Boxed(Dialog("MisplacementofQuintara", true)));
    EXPECT_EQ(Prompt->Title(), "HEY, WAIT!");
    EXPECT_TRUE(Prompt->ShowPlayerPref());
    Prompt->Dismiss();
    EXPECT_EQ(Stored("MisplacementofQuintara"), -1) << "the warning may come again";
    // One event in total means that SetData raised none and Dismiss exactly one. The assertion
    // ends the test on an empty list, before the next line would index it.
    ASSERT_EQ(Modals.size(), 1U);
    EXPECT_FALSE(Modals[0].IsActive);

    // The same prompt object is filled a second time, which is how a tick left from an earlier
    // dialog would show up.
    Prompt->SetData(engine::Value::Boxed(Dialog("MisplacementofQuintara", true)));
    EXPECT_FALSE(Prompt->NeverShowAgain()) << "each dialog starts unticked";
    Prompt->ToggleShouldNotShowAgain();
    Prompt->Dismiss();
    EXPECT_EQ(Stored("MisplacementofQuintara"), 1);
}

TEST_F(ContextualPromptTest, APromptWithoutTheBoxIsStoredAtItsFirstDismissalByButtonOrBackKey)
{
    Prompt->SetData(engine::Value::Boxed(Dialog("TripleReplayRewardShown", false)));
    Prompt->OnClose();
    EXPECT_EQ(Stored("TripleReplayRewardShown"), 1);

    // Shown again by the gameplay popups.
    Prompt->GetGameObject().SetActive(true);
    Prompt->SetData(engine::Value::Boxed(Dialog("StopShowingScoreTipsPrompt", false)));
    // The event names no prompt, so the stored 1 shows that the shown prompt itself listens for
    // the back key and treats it as a dismissal.
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_EQ(Stored("StopShowingScoreTipsPrompt"), 1);

    Prompt->SetData(engine::Value::Boxed(Dialog("", false)));
    Prompt->Dismiss();
    EXPECT_FALSE(Preferences().HasKey("")) << "no key: nothing stored";
}

TEST_F(ContextualPromptTest, OpeningTheHelpRaisesShowHelpThenHelpAndClosingOnlyShowHelp)
{
    Prompt->SetData(engine::Value::Boxed(Dialog("NUXBonusRoll", false, false, "Some help")));
    EXPECT_TRUE(Prompt->ShouldShowHelp());
    std::vector<std::string> raised;
    std::vector<PropertyChangedListener> listeners;
    for (const char* name : {"ShowHelp", "Help"}) {
        // The name is captured by value because the loop variable changes with each pass, while
        // raised is shared by reference so that both listeners write into one ordered list.
        listeners.push_back(
            MakePropertyChangedListener([&raised, name](bool, const engine::Value&) { raised.push_back(name); }));
        Prompt->AddOnPropertyChangedListener(listeners.back(), name);
    }
    Prompt->ToggleEnableHelp();
    EXPECT_EQ(raised, (std::vector<std::string> {"ShowHelp", "Help"}));
    // Emptied so that the second comparison sees only what closing the help raises.
    raised.clear();
    Prompt->ToggleEnableHelp();
    EXPECT_EQ(raised, std::vector<std::string> {"ShowHelp"});
}

TEST_F(ContextualPromptTest, TheStoreRoutingPromptOpensTheStoreFirst)
{
    // With toStore set, closing does two things, and both are checked: the store opens and the key
    // is stored as for a prompt without the box.
    Prompt->SetData(engine::Value::Boxed(Dialog("NUXPostBonusRoll", false, true)));
    Prompt->OnClose();
    EXPECT_EQ(Store->Opened, std::vector<std::string> {"BonusRollStore"});
    EXPECT_EQ(Stored("NUXPostBonusRoll"), 1);
}

} // namespace
} // namespace ruvo::ui
