/*
 * Plays real turns on a board with scripted dice and checks what the tray tells the rest of the
 * screen. Each test builds a tray, then acts on the board or the tray. The results are read from
 * recorded triggers, domain events, property changes and skin requests. The recorders are created
 * or cleared just before the step under test, so that their contents belong to that step alone.
 * Time moves only when a test advances it, which lets roll clips end and skin routines finish.
 */
#include "features/presentation/DazuRollsViewModel.h"

#include "features/presentation/DazuTrayTestSupport.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/ui/Texture.h"
#include "services/app/AppConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace presentationtest;

// The ten values after the first five are all sixes, so a die freed for the second roll lands on 6
// whether or not the held dice use up values.
class DazuRollsViewModelTest : public DazuTrayFixture {
protected:
    // A board whose first roll is 1 2 3 4 5 and second 6 6 6.
    std::shared_ptr<DynamicGameboard> Board = OpenBoard({1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});

    // Rolls and waits until the clips have ended. Without the wait the tray would still be rolling
    // and would refuse the holds that the tests make next.
    void RollAndLand()
    {
        Board->Roll();
        AdvanceTime(1.0);
    }

    static const Dazu3DRotationData& Rotation(const RaisedTrigger& trigger)
    {
        return trigger.Data.Get<Dazu3DRotationData>();
    }
};

// The first roll gives 1 2 3 4 5. Holding indices 1 and 3 keeps the 2 and the 4, so the second
// roll may start only dice 0, 2 and 4, and each of those must end on 6.
TEST_F(DazuRollsViewModelTest, ARollWithDiceTwoAndFourHeldAnimatesOnlyTheOthers)
{
    auto& tray = BuildTray();
    RollAndLand();
    ASSERT_FALSE(tray.IsRolling) << "every started die landed";
    tray.ToggleDieHeld(1);
    tray.ToggleDieHeld(3);
    ASSERT_TRUE(Board->CurrentRoll()->Ruvo[1]->isHeld);
    ASSERT_TRUE(Board->CurrentRoll()->Ruvo[3]->isHeld);

    // Drops the first roll's triggers, which would otherwise stand in front of the three expected
    // below.
    Raised.Triggers.clear();
    Journal<DazuRolledEvent> rolled;
    Board->Roll();
    EXPECT_TRUE(tray.IsRolling);
    std::vector<int> indices;
    for (const auto& event : rolled.Events) {
        indices.push_back(event.Index);
        EXPECT_EQ(event.CurrentRollSequence, 2);
        EXPECT_FALSE(event.IsTutorial);
    }
    // Events carry zero-based indices while trigger names count from first to fifth, so 0, 2, 4
    // here and First, Third, Fifth below name the same dice.
    EXPECT_EQ(indices, (std::vector<int> {0, 2, 4}));
    EXPECT_EQ(TriggerTags(), (std::vector<std::string> {"FirstDieRoll", "ThirdDieRoll", "FifthDieRoll"}));
    for (const auto& trigger : Raised.Triggers) {
        EXPECT_FALSE(Rotation(trigger).updateInstantly);
        // The side index is the face value itself, from 1 to 6, not an offset into the atlas.
        EXPECT_EQ(Rotation(trigger).sideIndex, 6);
    }

    // While the dice roll, holds are refused.
    tray.ToggleDieHeld(0);
    EXPECT_FALSE(Board->CurrentRoll()->Ruvo[0]->isHeld);

    // The rolling flag must clear although dice 1 and 3 never started a clip: the tray may wait
    // only for the dice it started.
    AdvanceTime(1.0);
    EXPECT_FALSE(tray.IsRolling);
    auto* slot = tray.GetGameObject().Find("Dice/Slot0/Die");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetComponent<DazuFacePose>()->ShownFace(), 6) << "the roll clip turned the die to its value";
    EXPECT_EQ(tray.GetGameObject().Find("Dice/Slot1/Die")->GetComponent<DazuFacePose>()->ShownFace(), 2)
        << "a held die keeps its face";
}

// A reset redraws the current roll and is not a new one: every die gets its trigger with the
// instant flag, held or not, and no rolled event goes out.
TEST_F(DazuRollsViewModelTest, ResettingTheStatesShowsEveryDieAtOnce)
{
    auto& tray = BuildTray();
    RollAndLand();
    // One held die lets the last check tell a state that was carried over from one that was
    // cleared.
    tray.ToggleDieHeld(1);
    Raised.Triggers.clear();
    Journal<DazuRolledEvent> rolled;
    Journal<DazuStateChangedEvent> states;

    tray.ResetDazuStates();
    EXPECT_EQ(TriggerTags(),
        (std::vector<std::string> {"FirstDieRoll", "SecondDieRoll", "ThirdDieRoll", "FourthDieRoll", "FifthDieRoll"}));
    for (std::size_t i = 0; i < Raised.Triggers.size(); ++i) {
        EXPECT_TRUE(Rotation(Raised.Triggers[i]).updateInstantly);
        // The board still has its first roll, 1 to 5, so trigger i carries face i + 1; the third
        // trigger, for example, carries 3.
        EXPECT_EQ(Rotation(Raised.Triggers[i]).sideIndex, static_cast<int>(i) + 1);
    }
    EXPECT_TRUE(rolled.Events.empty());
    ASSERT_EQ(states.Events.size(), 5u);
    for (const auto& state : states.Events)
        EXPECT_TRUE(state.SkipTransition);
    // State events come in die order, so entry 1 belongs to the die held above.
    EXPECT_TRUE(states.Events[1].IsHeld);
}

// Takes the tray through three situations: no roll yet, a roll while hidden, and no board at all
// but with the dice forced on.
TEST_F(DazuRollsViewModelTest, NothingMovesBeforeTheFirstRollOrWhileTheTrayIsHidden)
{
    auto& tray = BuildTray();
    Journal<DazuGameboardSlotResetEvent> slotResets;
    tray.ResetDazuStates();
    EXPECT_EQ(slotResets.Events.size(), 1u) << "no roll yet: the slots reset";
    // There is no roll to hold a die of yet, so the call has to pass without effect.
    tray.ToggleDieHeld(0);
    EXPECT_FALSE(tray.ShowDazu());

    // The roll below still happens on the board. The hidden tray neither animates it nor sets its
    // rolling flag, since no clip would come to an end and clear it.
    tray.SetIsVisible(false);
    Raised.Triggers.clear();
    Journal<DazuRolledEvent> rolled;
    Board->Roll();
    EXPECT_TRUE(Raised.Triggers.empty());
    EXPECT_TRUE(rolled.Events.empty());
    EXPECT_FALSE(tray.IsRolling);

    // Once visible, the tray shows the dice of the roll it did not animate, because that roll is
    // read from the board.
    tray.SetIsVisible(true);
    EXPECT_TRUE(tray.ShowDazu());
    tray.SetForceShowDazu(true);
    // With the board taken from the service there is no roll left to justify showing dice, so a
    // true result can come only from the force flag.
    Service->Board.reset();
    EXPECT_TRUE(tray.ShowDazu()) << "forced";
}

// Fixes an asymmetry that bindings see: holding raises both properties, releasing raises only the
// check mark's, though IsHeld() itself is already false by then.
TEST_F(DazuRollsViewModelTest, ReleasingAHeldDieTellsItsCheckMarkButNotItsHeldFlag)
{
    auto& tray = BuildTray();
    RollAndLand();
    auto* slot = tray.GetGameObject().Find("Dice/Slot2")->GetComponent<DazuGameboardSlotViewModel>();
    TriggerJournal slotJournal;
    slot->AddListener(slotJournal);
    tray.ToggleDieHeld(2);
    EXPECT_TRUE(slot->IsHeld());
    EXPECT_EQ(slotJournal.Properties, (std::vector<std::string> {"IsHeld", "IsHeldHasCheckmarkColor"}));

    slotJournal.Properties.clear();
    tray.ToggleDieHeld(2);
    EXPECT_FALSE(slot->IsHeld());
    EXPECT_EQ(slotJournal.Properties, (std::vector<std::string> {"IsHeldHasCheckmarkColor"}));
    // The journal is a local variable and the slot outlives it, so the slot must let go of it
    // before the test returns.
    slot->RemoveListener(slotJournal);
}

// Counts requests to show what makes a load new. The running total is 1 for the classic die at
// start, 2 and 3 for gold with one and three copies, and 4 and 5 for the placeholder asked for
// twice.
TEST_F(DazuRollsViewModelTest, SkinsLoadOncePerRequestAndFallBackToTheClassicDie)
{
    AppConfig::SetShinyDazuEnabled(false);
    auto& tray = BuildTray();
    ASSERT_EQ(Assets->Requests.size(), 1u);
    EXPECT_EQ(Assets->Requests[0].Skin, "Classic.FakeVanityDazu");
    EXPECT_TRUE(tray.AreDazuReady());
    EXPECT_EQ(tray.DazuAtlas(), DazuSkin::GetDefault()->UnselectedAtlas);

    // Same key and same number of copies as already loaded, so no request goes out.
    tray.LoadDazuSkin("Classic.FakeVanityDazu", 1);
    EXPECT_EQ(Assets->Requests.size(), 1u) << "nothing changed";

    auto gold = std::make_shared<DazuSkin>();
    gold->UnselectedAtlas = std::make_shared<uikit::Texture2D>(96, 16, "gold");
    gold->SelectedAtlas = std::make_shared<uikit::Texture2D>(96, 16, "gold held");
    // One bad atlas is enough to reject a skin: the held atlas here has a usable size, the other
    // is 8 by 8.
    auto placeholder = std::make_shared<DazuSkin>();
    placeholder->UnselectedAtlas = std::make_shared<uikit::Texture2D>(8, 8);
    placeholder->SelectedAtlas = std::make_shared<uikit::Texture2D>(96, 16);
    Assets->Answer = [&](const std::string& skin) { return skin == "Gold.Dazu" ? gold : placeholder; };

    tray.LoadDazuSkin("Gold.Dazu", 1);
    // The request is made at once, but the skin is put on by a routine that needs frames to
    // finish.
    StepFrames(2);
    EXPECT_EQ(Assets->Requests.size(), 2u);
    EXPECT_EQ(tray.DazuAtlas(), gold->UnselectedAtlas);
    EXPECT_EQ(tray.CurrentTheme, "Gold.Dazu");
    tray.LoadDazuSkin("Gold.Dazu", 3);
    StepFrames(2);
    EXPECT_EQ(Assets->Requests.size(), 3u) << "more copies may reach another shiny tier";

    tray.LoadDazuSkin("Placeholder.Dazu", 1);
    StepFrames(2);
    EXPECT_EQ(tray.DazuAtlas(), DazuSkin::GetDefault()->UnselectedAtlas) << "an 8 by 8 atlas is no skin";
    EXPECT_EQ(tray.CurrentTheme, "Classic.FakeVanityDazu");
    tray.LoadDazuSkin("Placeholder.Dazu", 1);
    EXPECT_EQ(Assets->Requests.size(), 5u) << "the fallback changed the theme, so the same key loads again";
}

// The test passes by not crashing: the handler outlives the tray that gave it, so it has to find
// out that the tray is gone before touching it.
TEST_F(DazuRollsViewModelTest, ASkinArrivingAfterItsTrayHasGoneDoesNothing)
{
    Assets->HoldAnswers = true;
    auto& tray = BuildTray();
    ASSERT_EQ(Assets->Requests.size(), 1u);
    engine::Destroy(&tray.GetGameObject());
    // Lets the destruction take effect before the held answer is delivered.
    StepFrames(1);
    Assets->Requests[0].Handler(DazuSkin::GetDefault());
    SUCCEED() << "the late completion found no tray";
}

// First equips a die that sets no colours, so every value falls back, then one with a mix of good,
// unreadable and switched-off settings.
TEST_F(DazuRollsViewModelTest, TheEquippedVanityDieGivesTheOutlineAndCheckMarkColours)
{
    const engine::Color fallback = DevicePlayerDazuRollsViewModel::DefaultOutlineColor();
    EXPECT_EQ(fallback, (engine::Color {1.0f / 255, 1, 31.0f / 255, 1}));

    EquipVanityDie("Plain.Dazu", [](VuroDurirozazOzo&) {});
    auto& tray = BuildTray();
    EXPECT_TRUE(tray.IsVanityDazu());
    EXPECT_EQ(tray.OutlineGradient().at("ColorTop"), fallback);
    EXPECT_EQ(tray.OutlineGradient().at("ColorBottom"), fallback);
    EXPECT_EQ(tray.CheckMarkColor(), (engine::Color {1, 1, 1, 1}));
    EXPECT_FALSE(tray.HasCheckmarkColor());

    EquipVanityDie("Ember.Dazu", [](VuroDurirozazOzo& die) {
        die.HasOutlineColor = true;
        die.TopOutlineColor = "not a colour";
        die.BottomOutlineColor = "#FF8000";
        die.CheckmarkColor = "#00FFFF";
        die.HasVFX = false;
        die.VfxBundleName = "ember-vfx";
    });
    // The tray already holds the first die's definition. The reset makes it read the newly
    // equipped one.
    tray.Reset(false);
    EXPECT_EQ(tray.VanityDazuName(), "Ember.Dazu");
    EXPECT_EQ(tray.OutlineGradient().at("ColorTop"), fallback) << "only the colour that does not parse falls back";
    // Each pair of hex digits is divided by 255: FF gives 1, 80 is 128 and gives 128/255, and 00
    // gives 0.
    EXPECT_EQ(tray.OutlineGradient().at("ColorBottom"), (engine::Color {1, 128.0f / 255, 0, 1}));
    EXPECT_TRUE(tray.HasCheckmarkColor());
    EXPECT_EQ(tray.CheckMarkColor(), (engine::Color {0, 1, 1, 1}));
    EXPECT_EQ(tray.VfxBundleName(), "") << "no effects without HasVFX";
}

// Tiers ask for 1 and 5 copies. Three owned copies reach the first but not the second, and zero
// copies reach none.
TEST_F(DazuRollsViewModelTest, AShinyTierPutsItsEffectsOnTheDiceOnlyFromJsonThatPassesItsChecks)
{
    AppConfig::SetShinyDazuEnabled(true);
    auto& vanity = Vanity();
    vanity.SetCatalogue({{"Glow.Dazu", VanityItemType::VanityDazu, 0}});
    vanity.SetUnlockedItems({{"Glow.Dazu", VanityItemType::VanityDazu, 3}});
    vanity.SetEquipped(VanityItemType::VanityDazu, "Glow.Dazu");
    auto config = std::make_shared<VanityDazuConfigDto>();
    config->Id = "Glow.Dazu";
    auto first = std::make_shared<VanityDazuTierDto>();
    first->CopiesRequired = 1;
    first->AnimationConfigJson = R"({"InnerGlowColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "BehaviourStack": []})";
    auto second = std::make_shared<VanityDazuTierDto>();
    second->CopiesRequired = 5;
    config->Tiers = std::vector<std::shared_ptr<VanityDazuTierDto>> {first, second};
    vanity.SetShinyConfigs({config});
    EXPECT_EQ(VanityItemManager::GetCurrentTier(config.get(), 3), first);
    EXPECT_EQ(VanityItemManager::GetCurrentTier(config.get(), 0), nullptr);

    // The tray asks for its skin while it is being built, so catalogue, ownership and tiers have
    // to be in place before this line.
    auto& tray = BuildTray();
    StepFrames(2);
    EXPECT_EQ(tray.DazuCopiesOwned, 3);
    EXPECT_TRUE(tray.AreShinyEffectsLoaded());
    EXPECT_EQ(tray.GetComponent<Dazu3dViewModel>()->InnerGlow(), (engine::Color {1, 0.5f, 0, 1}));

    // Text from the server nested deeper than a tier's data can be is refused before it is parsed.
    std::string deep = R"({"BehaviourStack": [)";
    // Forty arrays inside the stack's own array and the outer object make 42 levels. The brackets
    // balance, so it is the depth and not a syntax error that gets the text refused.
    for (int i = 0; i < 40; ++i)
        deep += "[";
    for (int i = 0; i < 40; ++i)
        deep += "]";
    deep += "]}";
    first->AnimationConfigJson = deep;
    EXPECT_FALSE(ShinyDazuData::FromJson(deep).has_value());
    // Four copies instead of three make this a new request, while four is still below five, so the
    // same first tier is read again, now with the deep text.
    tray.LoadDazuSkin("Glow.Dazu", 4);
    StepFrames(2);
    EXPECT_FALSE(tray.AreShinyEffectsLoaded()) << "no data: the dice go without effects";
    // The switch is static and would otherwise stay on for the tests that run after this one.
    AppConfig::SetShinyDazuEnabled(false);
}

} // namespace
} // namespace ruvo::ui
