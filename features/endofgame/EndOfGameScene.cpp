/*
 * Assembles the head-to-head result screen as a tree of panels, labels and buttons that are tied
 * to the view model on the root by property and method names. BuildContent lays out the players,
 * the reward page and the rivalry page through the helpers above it, and adds the view model last,
 * when the picture frames it needs already exist. The names are plain strings, so renaming a
 * property or a child object means changing it here as well.
 */
#include "features/endofgame/EndOfGameScene.h"

#include "features/endofgame/EndOfGameRewardCells.h"
#include "features/endofgame/PVPGameConsequenceViewModelVeo.h"
#include "features/scenes/SceneParts.h"
#include "features/treeclimb/TreeClimbRewardDoober.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

// One player's column: picture, name, score and the trophy shown while that side defends its title.
void AddPlayer(engine::World& world, engine::GameObject& parent, const char* name, float x, const char* picture,
    const char* playerName, const char* score, const char* champ)
{
    auto& column = AddRect(world, parent, name, Centered(320, 360, x, 0));
    // The name "Frame" is looked up again by BuildContent. At 170 across, it leaves a border of 10
    // on each side of the 150 picture.
    auto& frame = AddPanel(world, column, "Frame", Centered(170, 170, 0, 80), Palette::Sky).GetGameObject();
    auto& image = AddRect(world, frame, "Picture", Centered(150, 150));
    image.AddComponent<uikit::Image>();
    image.AddComponent<ImageBinding>().propertyName = picture;
    AddBoundLabel(world, column, "Name", Centered(320, 50, 0, -35), playerName, 30, Palette::Paper);
    AddBoundLabel(world, column, "Score", Centered(320, 90, 0, -115), score, 68, Palette::Gold);
    auto& trophy = AddRect(world, column, "DefendingChamp", Centered(60, 60, 105, 150));
    trophy.AddComponent<uikit::Image>();
    // Both columns use the same trophy picture; only the property passed as champ differs, so each
    // side's trophy is switched on its own.
    trophy.AddComponent<ImageBinding>().propertyName = "DefendingChampTexture";
    BindActive(trophy, champ);
}

void AddRewardPage(engine::World& world, engine::GameObject& parent)
{
    auto& page = AddPanel(world, parent, "RewardPage", Centered(680, 440, 0, -120), Palette::Deep).GetGameObject();
    AddLabel(world, page, "Title", TopBand(50, 8), "Rewards", 32, Palette::Paper);
    AddBoundLabel(world, page, "RewardLine", TopBand(40, 56), "EndOfGameRewards", 26, Palette::Gold);
    // The panel is 440 high and the list starts at 104 with 10 left free below, which gives 326.
    // Five cells of 58 with four gaps of 8 need 322, so a full list just fits.
    EndOfGameRewardCellTemplates::BuildRewardList(world, page, "RewardCarousel", 104, 8, -40);
}

void AddRivalryPage(engine::World& world, engine::GameObject& parent)
{
    auto& page = AddPanel(world, parent, "RivalryPage", Centered(680, 120, 0, -420), Palette::Deep).GetGameObject();
    AddLabel(world, page, "Title", {{0, 0.5f}, {0.5f, 1}, {0, 0.5f}, {20, 0}, {0, 0}}, "Rival rank", 28, Palette::Paper,
        uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, page, "RivalRank", {{0.4f, 0.5f}, {0.6f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "RivalRank", 40,
        Palette::Gold);
    AddLabel(world, page, "WinsTitle", {{0, 0}, {0.5f, 0.5f}, {0, 0.5f}, {20, 0}, {0, 0}}, "Wins", 28, Palette::Paper,
        uikit::TextAnchor::MiddleLeft);
    // The horizontal anchors are fractions of the 680 wide page: the player's wins take 0.35 to
    // 0.48, the opponent's 0.48 to 0.61 and the text after them starts at 0.62, so the columns do
    // not overlap. Widening one means moving its neighbours.
    AddBoundLabel(world, page, "PlayerWins", {{0.35f, 0}, {0.48f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "NumPlayerWins",
        36, Palette::Go);
    AddBoundLabel(world, page, "OpponentWins", {{0.48f, 0}, {0.61f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        "NumOpponentWins", 36, Palette::Alert);
    AddBoundLabel(world, page, "CompleteMoreGames", {{0.62f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -6}},
        "CompleteMoreGamesText", 16, Palette::Paper);
    BindActive(page, "ShouldShowRivalryPage");
}

} // namespace

PVPGameConsequenceViewModelVeo& EndOfGameScene::BuildContent(engine::World& world, engine::GameObject& root)
{
    AddPanel(world, root, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Deep, Palette::Night, "EndOfGameBackground"));
    AddBoundLabel(world, root, "Headline", TopBand(110, 50), "GameOutcomeText", 64, Palette::Gold);
    // The blocks are stacked by hand around the centre: players from 480 down to 120, rewards from
    // 100 to -340, rivalry from -360 to -480 and the button from -520 to -620. A taller block
    // needs the others moved.
    auto& players = AddRect(world, root, "Players", Centered(DesignWidth, 360, 0, 300));
    AddPlayer(world, players, "Player", -180, "PlayerProfilePicture", "PlayerName", "TotalPlayerScore",
        "PlayerDefendingChamp");
    AddPlayer(world, players, "Opponent", 180, "OpponentProfilePicture", "OpponentName", "TotalOpponentScore",
        "OpponentDefendingChamp");
    AddLabel(world, players, "Versus", Centered(100, 80, 0, 80), "VS", 44, Palette::Paper);
    AddRewardPage(world, root);
    AddRivalryPage(world, root);

    auto& doober = AddPanel(world, root, "TreeClimbRewardDoober", Centered(120, 120, 0, -120), Palette::Gold);
    doober.GetGameObject().AddComponent<TreeClimbRewardDoober>();
    // Starts inactive, so it stays out of sight over the reward page, whose centre it shares,
    // until it is switched on.
    doober.GetGameObject().SetActive(false);

    // The button's own caption is left empty because its text changes; the bound label below
    // supplies it.
    auto& rematch = AddButton(
        world, root, "RematchOrContinue", Centered(520, 100, 0, -570), "", Palette::Go, "RematchOrContinue");
    AddBoundLabel(world, rematch, "Text", Stretch(), "RematchOrContinueText", 40, Palette::Ink);
    AddButton(world, root, "Close", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {90, 90}}, "X", Palette::Paper, "Dismiss");
    // The frames are found by the names given in AddPlayer and the calls above, and the results
    // are dereferenced directly, so both columns must be built before this point.
    auto& model = root.AddComponent<PVPGameConsequenceViewModelVeo>();
    // The avatars fly onto the players' picture frames.
    model.SetAvatarLandingPlaces(uikit::RectTransform::Of(*players.Find("Player")->Find("Frame")),
        uikit::RectTransform::Of(*players.Find("Opponent")->Find("Frame")));
    model.SetAvatarTimings(0.6F, 0.45F, 0.1F);
    return model;
}

} // namespace ruvo::ui
