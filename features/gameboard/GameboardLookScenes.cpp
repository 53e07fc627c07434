/*
 * Builds the category cells, the scores panel and the header of the gameboard. A cell is one
 * template for both score categories and the bonus section, with flags of its view model choosing
 * the visible half. The scores panel joins two players' columns to one view model and gives each
 * total a counter of its own, and the header places that panel between its themed background, the
 * turn marker and the back button.
 */
#include "features/gameboard/GameboardLookScenes.h"

#include "features/gameboard/CurrentPlayerMarker.h"
#include "features/gameboard/GameCellHighlight.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/gameboard/GameboardThemingViewModel.h"
#include "features/gameboard/ScoreTips.h"
#include "features/presentation/ScoreAnimator.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "platform/ui/Canvas.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color BonusPaper {0.99f, 0.93f, 0.72f, 1};
// Used for both the opponent's score and the pip, so the two read as belonging to the same player.
constexpr engine::Color OpponentInk {0.22f, 0.42f, 0.78f, 1};

// A tap has to hit something, so an image on the object is made to receive it. An object without
// an image still gets the binding but no tap area from this helper.
void Tap(engine::GameObject& object, const char* command)
{
    if (auto* image = object.GetComponent<uikit::Image>())
        image->RaycastTarget = true;
    object.AddComponent<TapBinding>().methodName = command;
}

// Expects the object to carry an image already, as the panels passed to it here do.
void BindSprite(engine::GameObject& object, const char* property)
{
    object.AddComponent<ImageBinding>().propertyName = property;
}

} // namespace

// The view model goes on the root, outside Content, so lifting or regrouping the content does not
// touch the object that decides the cell's visibility.
GameboardCategoryCellViewModel& BuildCategoryCell(
    engine::World& world, engine::GameObject& parent, const std::string& name, const RectSpec& spec)
{
    auto& root = AddRect(world, parent, name, spec);
    // The content sits on an element of its own, which a contextual prompt can lift above its dimming layer: a canvas
    // of its own and its tap detection (the cell's view model keeps the cell's own canvas group for its visibility).
    auto& cell = AddRect(world, root, "Content", Stretch());
    cell.AddComponent<uikit::Canvas>();
    cell.AddComponent<uikit::CanvasGroup>();
    cell.AddComponent<GameCellHighlight>().sortingOrder = GameCellHighlight::LiftedSortingOrder;

    auto& background = AddPanel(world, cell, "Background", Stretch(), Palette::Paper).GetGameObject();
    // The extra true inverts the binding: this background shows while IsBonusSection is false and
    // the one below while it is true, so exactly one of them is seen.
    BindActive(background, "IsBonusSection", true);
    auto& bonusBackground = AddPanel(world, cell, "BonusBackground", Stretch(), BonusPaper).GetGameObject();
    BindActive(bonusBackground, "IsBonusSection");

    // The category: icon with its text, and the title under it.
    auto& category = AddRect(world, cell, "Category", {{0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {150, 0}});
    BindActive(category, "IsScoreSection");
    auto& icon = AddPanel(world, category, "Icon", Centered(56, 56, 0, 14), Palette::White).GetGameObject();
    BindSprite(icon, "CellIcon");
    // Only the icon takes this tap, not the title under it; the score area has a command of its
    // own.
    Tap(icon, "OnIconCellClick");
    auto& iconText = AddBoundLabel(world, icon, "IconText", Stretch(), "CategoryIconText", 14, Palette::White);
    // Hides the label over icons that need no text, so nothing is drawn on top of them.
    BindActive(iconText.GetGameObject(), "CategoryIconContainsText");
    AddBoundLabel(world, category, "Title", Centered(150, 30, 0, -32), "CellTitle", 18, Palette::Ink);

    // The device player's score area.
    auto& score = AddPanel(
        world, cell, "ScoreArea", {{1, 0}, {1, 1}, {1, 0.5f}, {-70, 0}, {80, -12}}, {0.93f, 0.93f, 0.90f, 1});
    Tap(score.GetGameObject(), "OnScoreCellClick");
    BindActive(score.GetGameObject(), "IsScoreSection");
    auto& scored = AddBoundLabel(
        world, score.GetGameObject(), "Score", Stretch(), "DevicePlayerScoreWithQuintaraBonus", 36, Palette::Ink);
    // This label and the pending one below fill the same area under separate flags, so both
    // numbers would be drawn over each other if the view model raised the two together.
    BindActive(scored.GetGameObject(), "IsScoreLocked");
    auto& pending = AddBoundLabel(
        world, score.GetGameObject(), "PendingScore", Stretch(), "PendingScore", 36, {0.20f, 0.62f, 0.10f, 1});
    BindActive(pending.GetGameObject(), "HasPendingScore");
    // Draws nothing. It spans the score area to give score tips a target position, and the flag
    // marks that position as the device player's.
    auto& target = AddRect(world, score.GetGameObject(), "ScoreTarget", Stretch());
    target.AddComponent<ScoreTipTargetLocationSetter>()._isDevicePlayerScore = true;

    // The opponent's score, and the pip on the opponent's last cell.
    auto& opponent = AddRect(world, cell, "Opponent", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {66, 0}});
    // This column takes the right 66 units of the cell, and the score area ends 70 from the same
    // edge, which leaves 4 between them. Hiding the column also hides the score and the pip,
    // whatever their own flags say.
    BindActive(opponent, "ShowOpponentScoreCell");
    auto& opponentScore
        = AddBoundLabel(world, opponent, "OpponentScore", Stretch(), "OpponentPlayerScore", 30, OpponentInk);
    BindActive(opponentScore.GetGameObject(), "HasOpponentScore");
    auto& pip = AddPanel(world, opponent, "OpponentPip", Centered(16, 16, 0, 30), OpponentInk).GetGameObject();
    BindActive(pip, "ShowOpponentAvatar");

    // The bonus cell: progress toward the bonus and the bonus points.
    auto& bonus = AddRect(world, cell, "Bonus", Stretch());
    // Covers the whole cell, as the category, score area and opponent column give way in a bonus
    // cell. Progress spans -130 to 10 and the points 45 to 135, so the two texts stay 35 apart.
    BindActive(bonus, "IsBonusSection");
    AddBoundLabel(world, bonus, "BonusProgress", Centered(140, 40, -60, 0), "DevicePlayerBonus", 28, Palette::Ink);
    AddBoundLabel(
        world, bonus, "BonusPoints", Centered(90, 40, 90, 0), "BonusSectionBonusPointsText", 30, Palette::Ink);

    return root.AddComponent<GameboardCategoryCellViewModel>();
}

// Each column is 200 wide and centred 130 from the middle, so they end 30 short of it on both
// sides. The divider, 40 wide, fits into the 60 between them.
GameboardScoresViewModel& BuildGameboardScoresPanel(
    engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& panel = AddRect(world, parent, "Scores", spec);
    auto& player = AddRect(world, panel, "Player", Centered(200, 130, -130, 0));
    AddBoundLabel(world, player, "PlayerName", Centered(200, 40, 0, 30), "DevicePlayerName", 24, Palette::White);
    // A plain label and not a bound one, because the counter added to it below writes the text. It
    // reads 0 until the first total arrives.
    auto& playerScore = AddLabel(world, player, "PlayerScore", Centered(200, 60, 0, -20), "0", 48, Palette::Gold);
    auto& opponent = AddRect(world, panel, "Opponent", Centered(200, 130, 130, 0));
    AddBoundLabel(world, opponent, "OpponentName", Centered(200, 40, 0, 30), "OpponentName", 24, Palette::White);
    auto& opponentScore
        = AddLabel(world, opponent, "OpponentScore", Centered(200, 60, 0, -20), "0", 48, Palette::White);
    // Removes the opponent's whole column, name and total included, when the game has no second
    // player.
    BindActive(opponent, "IsPVP");
    AddLabel(world, panel, "Divider", Centered(40, 60, 0, -20), "-", 40, Palette::Gold);

    auto& scores = panel.AddComponent<GameboardScoresViewModel>();
    // The avatar handles point at the complete columns and not at a picture, so whatever the view
    // model does to an avatar affects the name and the total with it.
    scores._playerAvatar = engine::Handle<engine::GameObject>(&player);
    scores._opponentAvatar = engine::Handle<engine::GameObject>(&opponent);
    // The header's totals count up in half a second, each to the new total the board announces for its player.
    auto& playerTweener = playerScore.GetGameObject().AddComponent<TweeningIntOverRichText>();
    playerTweener.Duration = 0.5f;
    // Sits on the same object as the counter it feeds. The flag picks whose totals it follows, so
    // swapping the two flags would swap the scores.
    playerScore.GetGameObject().AddComponent<ScoreAnimator>()._isDevicePlayer = true;
    auto& opponentTweener = opponentScore.GetGameObject().AddComponent<TweeningIntOverRichText>();
    opponentTweener.Duration = 0.5f;
    opponentScore.GetGameObject().AddComponent<ScoreAnimator>()._isDevicePlayer = false;
    // The view model gets the very counters that the animators use, so both write to the same
    // labels.
    scores._playerScoreTweener = engine::Handle<TweeningIntOverRichText>(&playerTweener);
    scores._opponentScoreTweener = engine::Handle<TweeningIntOverRichText>(&opponentTweener);
    return scores;
}

engine::GameObject& BuildGameboardHeader(engine::World& world, engine::GameObject& screen)
{
    auto& header = AddPanel(world, screen, "Header", TopBand(150), Palette::Sky).GetGameObject();
    auto& headerBackground = AddPanel(world, header, "HeaderBackground", Stretch(), Palette::White).GetGameObject();
    headerBackground.AddComponent<ImageBinding>().propertyName = "HeaderBackground";
    // Placed on the background image's own object, so the theme is kept apart from the scores view
    // model in the sibling panel.
    headerBackground.AddComponent<GameboardThemingViewModel>();
    BuildGameboardScoresPanel(world, header, Centered(420, 150));
    // Under the total of the player whose turn it is.
    BuildCurrentPlayerMarker(world, header, -130, 130, -62);
    // Covers -360 to -240, while the device player's column begins at -230, so the button stays
    // clear of the name.
    auto& back = AddButton(world, header, "Back", Centered(120, 90, -300, 0), "<", Palette::Gold, "NavigateBack");
    // The property is phrased as hiding, so the binding is inverted: the button shows while
    // ShouldHideBackButton is false.
    BindActive(back, "ShouldHideBackButton", true);
    return header;
}

} // namespace ruvo::ui
