/*
 * Checks what a single draw leaves behind on the card, the score sheet and the game data, once for
 * an accepted request and once for a refused one. SetUp builds one record into Data and Board and
 * hands that board to the service the views use. Each test turns on draw mode at the sheet, sends
 * the draw through ReplaceCell on the card with id 2, and lets Settle run the exchange before it
 * looks at the outcome. The in-flight flag is static and kept by game id, so it outlives the
 * fixture's objects.
 */
#include "features/boards/solitaire/SolitaireCategoryCellViewModel.h"
#include "features/boards/solitaire/SolitaireScenes.h"
#include "features/boards/solitaire/SolitaireScoreSheetViewModel.h"
#include "features/boards/solitaire/SolitaireTestSupport.h"
#include "game/modes/GameModesTestSupport.h"
#include "platform/engine/Messages.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/ActionSequencer.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using gamemodestest::EventReply;
using testing_screen::FakeGameboardService;
using testing_solitaire::SolitaireRecord;

// A draw from the card's tap to the reply of the game server (the scripted exchange behind the game-modes manager and
// the network service), and one the server refuses.
class SolitaireDrawExchangeTest : public gamemodestest::GameModesFixture {
protected:
    void SetUp() override
    {
        GameModesFixture::SetUp();
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        SolitaireScenes::RegisterTypes(registry);
        TandriApplication::Instance();
        CommonServiceFactory::Register<IGameboardService>(Service);
        World().CreateGameObject("Sequencer").AddComponent<ActionSequencer>();
        Record = SolitaireRecord();
        // This id ties the test together: the scripted reply carries it, and DrawInFlight and
        // ClearDrawInFlight are asked with it.
        Record->GameId = "event-game-1";
        Data = std::make_shared<SolitaireGameData>(Record);
        auto eventData = std::make_shared<ruvo::GameEventData>();
        // The event's type and id form the path of the draw request, here
        // game-events/VictoryRush/e1/..., so a change to either must also be made in the scripted
        // paths below.
        eventData->EventId = "e1";
        eventData->EventType = GameEventType::VictoryRush;
        Board = std::make_shared<DynamicGameboard>(Data, std::make_shared<DefaultRulesService>(),
            std::make_shared<testing_gameboard::FakeSubmitter>(), std::make_shared<LocalRollService>(), true,
            eventData);
        Service->Board = Board;
        auto& parent = World().CreateGameObject("Board");
        parent.AddComponent<uikit::RectTransform>().SetSizeDelta({750, 900});
        Sheet = &SolitaireScenes::BuildScoreSheet(World(), parent);
        StepFrames(1);
        engine::BroadcastMessage(parent, "OnLoaded");
        Sheet->OnParentWillTransitionIn();
        StepFrames(3);
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT could leave the flag set, and the next test uses
        // the same game id.
        SolitaireCategoryCellViewModel::ClearDrawInFlight("event-game-1");
        Service->Board.reset();
        Board.reset();
        CommonServiceFactory::Unregister<IGameboardService>();
        GameModesFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }
    // Searches the sheet afresh on each call and returns null when no card has id 2, which is why
    // the tests assert on it before they use it.
    SolitaireCategoryCellViewModel* Twos() const
    {
        for (auto* card : Sheet->GetGameObject().GetComponentsInChildren<SolitaireCategoryCellViewModel>())
            if (card->CellId() == 2)
                return card;
        return nullptr;
    }

    std::shared_ptr<FakeGameboardService> Service = std::make_shared<FakeGameboardService>();
    std::shared_ptr<GameDtoV2> Record;
    std::shared_ptr<SolitaireGameData> Data;
    std::shared_ptr<DynamicGameboard> Board;
    SolitaireScoreSheetViewModel* Sheet = nullptr;
};

TEST_F(SolitaireDrawExchangeTest, ADrawTravelsToTheServerAndItsReplyChangesTheCard)
{
    // The reply is a fresh record that differs from the board's in two places: the cell at index
    // 1, which is the card with id 2, becomes Chance, and no further draw is available.
    auto reply = SolitaireRecord();
    reply->GameId = "event-game-1";
    (*reply->GameLayout->SolitaireLayout->GameCells)[1]->Category = RollCategory::Chance;
    reply->Player->SolitaireDrawStatus->DrawAvailable = false;
    Http->On("game-events/VictoryRush/e1/game/solitaire/draw", EventReply(reply, GameEventType::VictoryRush));
    Sheet->OnDrawCardClicked();
    ASSERT_TRUE(Twos());
    Twos()->ReplaceCell();
    // Read before Settle, so it shows that ReplaceCell itself raises the flag, ahead of the reply.
    EXPECT_TRUE(SolitaireCategoryCellViewModel::DrawInFlight("event-game-1"));
    Settle();
    ASSERT_EQ(SentTo("game-events/VictoryRush/e1/game/solitaire/draw").size(), 1U);
    EXPECT_FALSE(SolitaireCategoryCellViewModel::DrawInFlight("event-game-1"));
    EXPECT_EQ(Twos()->CellCategory(), RollCategory::Chance);
    EXPECT_EQ(Data->Game(), Board->GameData()->Game());
    EXPECT_FALSE(Sheet->IsDrawAvailable()) << "the reply's game is the board's now";
    // Draw mode is checked only after this wait, while the new category and the cleared flag are
    // already in place once the reply is handled.
    AdvanceTime(1.5);
    EXPECT_EQ(Sheet->DrawingCellId(), -1) << "the draw sequence has played";
    EXPECT_FALSE(Sheet->IsDrawingSolitaire());
}

TEST_F(SolitaireDrawExchangeTest, ARefusedDrawEndsDrawModeAndFreesTheNextDraw)
{
    Http->On("game-events/VictoryRush/e1/game/solitaire/draw", gamestest::RefusedReply(500));
    Sheet->OnDrawCardClicked();
    ASSERT_TRUE(Twos());
    Twos()->ReplaceCell();
    Settle();
    EXPECT_FALSE(SolitaireCategoryCellViewModel::DrawInFlight("event-game-1"));
    EXPECT_FALSE(Sheet->IsDrawingSolitaire());
    EXPECT_EQ(Sheet->DrawingCellId(), -1);
    // The card keeps the category it had in the record, since a refusal brings no new game.
    EXPECT_EQ(Twos()->CellCategory(), RollCategory::Twos);
    // The second attempt proves the flag no longer blocks: one request from the first draw and one
    // from this make the 2 counted below.
    Sheet->OnDrawCardClicked();
    Twos()->ReplaceCell();
    Settle();
    EXPECT_EQ(SentTo("game-events/VictoryRush/e1/game/solitaire/draw").size(), 2U);
}

} // namespace
} // namespace ruvo::ui
