/*
 * Checks the bonus-roll counter's view model on its own: with no inventory set up it must count
 * zero, still offer its button and open the store as a popup. The fixture puts a recording fake
 * into the service factory, builds the view model on a game object and steps one frame, so a test
 * starts with a running component whose store calls can be read back as text.
 */
#include "features/gameboard/BonusRollsCounterViewModel.h"

#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/store/IStorefrontsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// Keeps each opening as one line of text, so that a single comparison covers the kind of display,
// the store's name and the advert flag.
class FakeStorefronts final : public IStorefrontsManager {
public:
    void RequestUpdateStoreListingsListings() override { }
    bool AreStorefrontMappingsReady() const override { return true; }
    bool IsUpdatingStoreListings() const override { return false; }
    void ShowMainStorefront(const std::string& name) override { Opened.push_back("main " + name); }
    void ShowStorefrontPopup(const std::string& name) override { Opened.push_back("popup " + name); }
    void ShowStorefrontPopup(const std::string& name, bool withAdvert) override
    {
        Opened.push_back("popup " + name + (withAdvert ? " with advert" : ""));
    }
    std::vector<std::string> Opened;
};

class BonusRollsCounterTest : public GameboardScreenFixture {
protected:
    BonusRollsCounterTest()
    {
        presentationtest::RegisterTypes();
        // The fake goes in before the component exists, so it is there whenever the view model
        // looks the service up.
        CommonServiceFactory::Register<IStorefrontsManager>(Storefronts);
        Counter = &World().CreateGameObject("Counter").AddComponent<BonusRollsCounterViewModel>();
        StepFrames(1);
    }
    // The factory is shared by the whole process, so the fake is taken out again before the next
    // test.
    ~BonusRollsCounterTest() override { CommonServiceFactory::Unregister<IStorefrontsManager>(); }

    std::shared_ptr<FakeStorefronts> Storefronts = std::make_shared<FakeStorefronts>();
    BonusRollsCounterViewModel* Counter = nullptr;
};

TEST_F(BonusRollsCounterTest, TheButtonOpensTheBonusRollStoreAndTheCountIsZeroWithoutAnInventory)
{
    EXPECT_EQ(Counter->BonusRolls(), 0);
    EXPECT_TRUE(Counter->ShowBonusRollsButton());
    Counter->ShowStore();
    EXPECT_EQ(Storefronts->Opened, (std::vector<std::string> {"popup BonusRollStore with advert"}))
        << "no dynamic board on top of the stack: the store always opens";
}

} // namespace
} // namespace ruvo::ui
