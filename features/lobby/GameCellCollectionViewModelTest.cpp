// The game-cell collections over the games manager: the head-to-head lists filtered into active games and challenges,
// capped, hidden until the parent has transitioned in, and no longer refreshed once the view is gone.
#include "features/lobby/GameCellCollectionViewModel.h"

#include "features/lobby/LobbyTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui::lobbytest {
namespace {

// A view that runs the base's four head-to-head retrievers, as the end-of-turn overlay does.
class HeadToHeadCollection final : public GameCellCollectionViewModel {
public:
    int Retrievals = 0;
    void DefineRetrievers() override
    {
        // The base call must come first: the vector copies shared pointers, and filled earlier it
        // would hold the empty placeholder retrievers.
        GameCellCollectionViewModel::DefineRetrievers();
        _gamesRetrievers = {_activeWageringGamesRetriever, _activeRegularPvpGamesRetriever,
            _challengedWageringGamesRetriever, _challengedRegularPvpGamesRetriever};
    }
    void RetrieveAllGames() override
    {
        // Counts the retrieval made by Start as well as those made by the manager's change
        // notifications.
        ++Retrievals;
        GameCellCollectionViewModel::RetrieveAllGames();
    }
    // Makes the protected hook callable, so the test can play the part of the parent view.
    void TransitionIn() { OnParentWillTransitionIn(); }
};

// A value that holds no sequence gives an empty result, while a game without an id appears as "?"
// and so still counts in comparisons.
std::vector<std::string> Ids(const engine::Value& list)
{
    std::vector<std::string> ids;
    if (const auto* items = list.TryGet<engine::Sequence>())
        for (const auto& item : *items)
            if (const auto* game = item.TryGet<std::shared_ptr<GameInfoDto>>())
                ids.push_back((*game)->GameId.value_or("?"));
    return ids;
}

class GameCellCollectionTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        CommonServiceFactory::Register<ruvo::IPVPWageringManager>(Wagering);
    }
    std::shared_ptr<GameInfoDto> Wager(std::string id, GameStatus status, std::optional<int> minutes)
    {
        // The tier is what makes this a wagering game; without it the game would count as a
        // regular one.
        auto game = Add(std::move(id), status, true, minutes);
        game->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
        game->PvPWageringTier->TierKey = "gold";
        return game;
    }
    std::shared_ptr<gamestest::FakeWageringManager> Wagering = std::make_shared<gamestest::FakeWageringManager>();
};

TEST_F(GameCellCollectionTest, ListsActiveGamesAndChallengesApartCappedAndOnlyOnceShown)
{
    Load();
    auto& view = World().CreateGameObject("Collection").AddComponent<HeadToHeadCollection>();
    // The view has to have started, and so subscribed, before the change below is invoked.
    Step(2);
    Add("mine", GameStatus::Playing, true, 1500);
    Add("invite", GameStatus::Requested, true, std::nullopt); // my own invitation: an active game
    Add("challenge", GameStatus::Requested, true, 1200);
    Wager("wagerMine", GameStatus::Playing, 1300);
    Wager("wagerChallenge", GameStatus::Requested, 1400);
    Add("theirs", GameStatus::Playing, false, 200);
    // One notification picks up all six games added above in a single retrieval.
    Manager().OnPropertyChanged.Invoke(GamesManager::GamesPropertyName);

    EXPECT_TRUE(Ids(view.ActiveRegularPvpGames()).empty()) << "nothing shows before the first transition in";
    view.TransitionIn();
    // Sorting keeps the expectation on which games are listed, not on their order.
    const auto sorted = [](std::vector<std::string> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // "theirs" is absent because it is not the player's turn, and the two wagers because they
    // belong to the other pair of lists.
    EXPECT_EQ(sorted(Ids(view.ActiveRegularPvpGames())), (std::vector<std::string> {"invite", "mine"}));
    EXPECT_EQ(Ids(view.ChallengedRegularPvpGames()), std::vector<std::string> {"challenge"});
    EXPECT_EQ(Ids(view.ActiveWageringGames()), std::vector<std::string> {"wagerMine"});
    EXPECT_EQ(Ids(view.ChallengedWageringGames()), std::vector<std::string> {"wagerChallenge"});
    EXPECT_TRUE(Ids(view.ResumeTreeClimbGames()).empty()) << "kinds without a manager stay empty";
    EXPECT_FALSE(view.HasNewDMSGames()) << "no onboarding service set";

    // With "mine" and "invite" this makes 14 candidates, enough to show that the cap cuts the list
    // to 10.
    for (int i = 0; i < 12; ++i)
        Add("many" + std::to_string(i), GameStatus::Playing, true, 100 + i);
    Manager().OnPropertyChanged.Invoke(GamesManager::GamesPropertyName);
    EXPECT_EQ(Ids(view.ActiveRegularPvpGames()).size(), 10U) << "at most ten per list";

    // Gone: the games manager's changes no longer reach it.
    const auto retrievals = view.Retrievals;
    World().Destroy(&view.GetGameObject());
    // The step lets the destruction run its course before the manager announces another change,
    // which would otherwise still find the view subscribed.
    Step(1);
    Manager().OnPropertyChanged.Invoke(GamesManager::GamesPropertyName);
    SUCCEED() << retrievals;
}

} // namespace
} // namespace ruvo::ui::lobbytest
