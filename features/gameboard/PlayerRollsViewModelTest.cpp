/*
 * Exercises a dice panel from outside: each panel test builds one on an object in the world, sends
 * it the board's roll message by name, raises hold events to every subscriber, and then reads what
 * the panel announced or which atlas a die shows. A Journal attached after the panel's first frame
 * records the announcements, so nothing raised while the panel wakes up is counted. The last test
 * does the same for the component that replays the dice animation, which follows a flag carried by
 * another event.
 */
#include "features/gameboard/PlayerRollsViewModel.h"

#include "features/gameboard/ClassicGameboardScene.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuSkin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// What a panel raises: its triggers by name ("*" for an announcement of every property).
class Journal final : public IViewModelListener {
public:
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& tag, const engine::Value& data) override
    {
        // Every trigger leaves its tag, but a face is recorded just when the data carries a
        // rotation, so positions in Faces need not match positions in Triggers.
        Triggers.push_back(tag);
        if (const auto* rotation = data.TryGet<Dazu3DRotationData>())
            Faces.push_back(*rotation);
    }
    void OnRaisePropertyChanged(std::optional<std::string_view> name, const engine::Value&) override
    {
        // An absent name stands for all properties at once. A change of one named property is not
        // counted.
        if (!name)
            ++AllProperties;
    }
    std::vector<std::string> RollTriggers() const
    {
        std::vector<std::string> rolls;
        // A prefix test: "Roll2" is kept, while "FirstDieRoll" is dropped because its "Roll"
        // stands at the end.
        for (const auto& tag : Triggers)
            if (tag.rfind("Roll", 0) == 0)
                rolls.push_back(tag);
        return rolls;
    }
    std::vector<std::string> Triggers;
    std::vector<Dazu3DRotationData> Faces;
    int AllProperties = 0;
};

class PlayerRollsViewModelTest : public ruvo::testing::EngineFixture {
protected:
    PlayerRollsViewModelTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        RegisterClassicGameboardTypes(registry);
    }

    // The object is inactive while the component is added and its settings are written, so they
    // are in place when it is activated again. The listener comes after one frame, which keeps
    // start-up announcements out of Raised.
    PlayerRollsViewModel& Panel(
        bool devicePlayer, bool activateOnRolled = false, bool tutorial = true, float rerollDelay = 0)
    {
        auto& object = World().CreateGameObject("Panel");
        object.AddComponent<uikit::RectTransform>();
        object.SetActive(false);
        auto& panel = object.AddComponent<PlayerRollsViewModel>();
        panel._isDevicePlayer = devicePlayer;
        panel._activateOnRolled = activateOnRolled;
        panel._isTutorial = tutorial;
        panel._rerollDelaySeconds = rerollDelay;
        object.SetActive(true);
        StepFrames(1);
        panel.AddListener(Raised);
        return panel;
    }
    // The board's roll message, sent by name as the board sends it to its children.
    void Roll(PlayerRollsViewModel& panel, int rollNumber, std::vector<int> dice, bool devicePlayer = true,
        bool skipAnimation = false)
    {
        PlayerRolledEvent evt;
        evt.IsDevicePlayer = devicePlayer;
        evt.RollNumber = rollNumber;
        evt.Rolls = std::move(dice);
        evt.DieSkin = DazuSkin::GetDefault();
        evt.SkipAnimation = skipAnimation;
        engine::BroadcastMessage(panel.GetGameObject(), "PlayerRolled", engine::Value::Boxed(evt));
    }
    // The event is global and reaches every panel alive in the test. The tutorial flag marks which
    // board it comes from, and Panel builds tutorial panels by default, so the two defaults match.
    void Hold(std::vector<bool> held, bool tutorial = true)
    {
        DomainEvents::Raise(PlayerHeldDazuChangedEvent {std::move(held), tutorial});
    }

    // Shared by all panels of a test, so a test clears it before a roll whose triggers it wants to
    // see alone.
    Journal Raised;
};

TEST_F(PlayerRollsViewModelTest, TheFirstRollOfATurnShowsTheFacesWithoutRerollTriggers)
{
    auto& panel = Panel(true, false, true, 0.5f);
    Roll(panel, 0, {1, 2, 3, 4, 5});
    EXPECT_EQ(Raised.Triggers,
        (std::vector<std::string> {"FirstDieRoll", "SecondDieRoll", "ThirdDieRoll", "FourthDieRoll", "FifthDieRoll"}));
    ASSERT_EQ(Raised.Faces.size(), 5U);
    EXPECT_EQ(Raised.Faces[4], (Dazu3DRotationData {5, false})) << "an ordinary roll animates to its faces";
    // No frame is stepped after the roll, so the 0.5 s delay cannot have passed: roll number 0
    // does not wait for it.
    EXPECT_EQ(Raised.AllProperties, 1) << "at once, even with a re-roll delay";
}

TEST_F(PlayerRollsViewModelTest, AReRollTriggersTheUnheldDiceOnly)
{
    auto& panel = Panel(true);
    Roll(panel, 0, {1, 2, 3, 4, 5});
    Hold({true, false, false, true, false});
    Raised.Triggers.clear();
    Roll(panel, 1, {1, 6, 6, 4, 2});
    // Indexes count from 0. Dice 0 and 3 are held, which leaves 1, 2 and 4 to roll.
    EXPECT_EQ(Raised.RollTriggers(), (std::vector<std::string> {"Roll1", "Roll2", "Roll4"}));

    Raised.Triggers.clear();
    // The same three dice are still unheld, so it is the skip flag that silences their triggers.
    // The faces are stored all the same: die 4 goes from 2 to 6.
    Roll(panel, 2, {1, 6, 6, 4, 6}, true, true);
    EXPECT_TRUE(Raised.RollTriggers().empty()) << "a roll shown without animation";
    EXPECT_EQ(panel.Rolls()[4], 6);

    Raised.Triggers.clear();
    Roll(panel, 1, {3, 3, 3, 3, 3}, false);
    EXPECT_TRUE(Raised.Triggers.empty()) << "the other player's roll is ignored";
    EXPECT_EQ(panel.Rolls()[0], 1);
}

TEST_F(PlayerRollsViewModelTest, EachDieTextureFollowsItsOwnHeldFlag)
{
    auto& panel = Panel(true);
    EXPECT_EQ(panel.DieTexture1(), nullptr) << "no skin before a roll";
    Roll(panel, 0, {1, 2, 3, 4, 5});
    Hold({true, false, false, false, false});
    const auto skin = DazuSkin::GetDefault();
    EXPECT_EQ(panel.DieTexture1(), skin->SelectedAtlas);
    EXPECT_EQ(panel.DieTexture2(), skin->UnselectedAtlas) << "not die 0's flag";
    EXPECT_EQ(panel.DieTexture6(), skin->UnselectedAtlas) << "no sixth die to hold";

    // This event would release die 0 and hold die 1, but it carries the other tutorial flag. Die 0
    // still showing the held atlas proves that it was dropped.
    Hold({false, true, false, false, false}, false);
    EXPECT_EQ(panel.DieTexture1(), skin->SelectedAtlas) << "another board's holds are not this panel's";
    auto& opponent = Panel(false);
    Roll(opponent, 0, {1, 2, 3, 4, 5}, false);
    // The tutorial flag matches the opponent's panel here, so the device player setting is what
    // makes it ignore the holds.
    Hold({true, true, true, true, true});
    EXPECT_EQ(opponent.DieTexture1(), skin->UnselectedAtlas) << "the opponent's panel keeps every die unheld";
}

TEST_F(PlayerRollsViewModelTest, APanelShownByItsRollsStartsHiddenUnlessOnTheTutorial)
{
    // Panel ends by activating the object, so an inactive object here means that the panel hid
    // itself. The two panels differ in the tutorial flag alone.
    auto& hidden = Panel(true, true, false);
    EXPECT_FALSE(hidden.GetGameObject().ActiveSelf());
    auto& tutorial = Panel(true, true, true);
    EXPECT_TRUE(tutorial.GetGameObject().ActiveSelf());
}

TEST_F(PlayerRollsViewModelTest, TheReanimationFollowsTheBoardsSkipFlag)
{
    auto& object = World().CreateGameObject("Dice");
    auto& reanimate = object.AddComponent<PlayerRolledReanimateOnEnable>();
    StepFrames(1);
    EXPECT_TRUE(reanimate.AnimationEnabled());
    // The event's first field says to skip, so AnimationEnabled becomes its opposite, and a later
    // event can turn it back on.
    DomainEvents::Raise(PlayerRollsSkipAnimEvent {true, {0, 0, 0, 0, 0}, "tutorial"});
    EXPECT_FALSE(reanimate.AnimationEnabled());
    DomainEvents::Raise(PlayerRollsSkipAnimEvent {false, {}, "tutorial"});
    EXPECT_TRUE(reanimate.AnimationEnabled());
}

} // namespace
} // namespace ruvo::ui
