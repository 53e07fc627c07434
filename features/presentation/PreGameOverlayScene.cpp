#include "features/presentation/PreGameOverlayScene.h"

#include "features/presentation/PreGameAvatarAnimation.h"
#include "features/presentation/PreGameOverlayViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/widgets/GradientEffects.h"

#include <string>
#include <utility>

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr float BladeHeight = 360;
constexpr float AvatarSide = 180;

template<class Binding> Binding& Bind(engine::GameObject& object, const char* property)
{
    auto& binding = object.AddComponent<Binding>();
    binding.propertyName = property;
    return binding;
}

// A white panel whose colours follow a vertical (top/bottom) colour map; until a map comes (or when one without both
// colours comes) it keeps the layout's own colour.
engine::GameObject& VerticalGradientPanel(engine::World& world, engine::GameObject& parent, std::string name,
    const RectSpec& spec, engine::Color color, const char* property)
{
    auto& panel = AddPanel(world, parent, std::move(name), spec, Palette::White).GetGameObject();
    auto& effect = panel.AddComponent<UIVerticalGradientEffect>();
    effect.SetColorTop(color);
    effect.SetColorBottom(color);
    Bind<VerticalGradientColorBinding>(panel, property);
    return panel;
}

// White at both ends: a white panel keeps its look until the first colour map comes.
void KeepLayoutColour(UIHorizontalGradient& gradient)
{
    gradient.SetColorLeft(Palette::White);
    gradient.SetColorRight(Palette::White);
}

// A blade: its left/right gradient, its pattern tinted by the image colours, the name and the landing frame.
engine::GameObject& Blade(engine::World& world, engine::GameObject& parent, std::string name, float y, bool left,
    const char* colours, const char* pattern, const char* patternColours, const char* playerName)
{
    const float x = left ? -90 : 90;
    auto& blade
        = AddPanel(world, parent, std::move(name), Centered(DesignWidth + 180, BladeHeight, x, y), Palette::White)
              .GetGameObject();
    KeepLayoutColour(blade.AddComponent<UIHorizontalGradient>());
    Bind<HorizontalGradientColorBinding>(blade, colours);
    auto& image = AddPanel(world, blade, "Pattern", Stretch(), Palette::White).GetGameObject();
    Bind<ImageBinding>(image, pattern);
    KeepLayoutColour(image.AddComponent<UIHorizontalGradient>());
    Bind<HorizontalGradientColorBinding>(image, patternColours);
    const float nameX = left ? 120 : -120;
    auto& label = AddBoundLabel(world, blade, "Name", Centered(420, 70, nameX, -110), playerName, 40, Palette::White);
    // The opponent's name reaches the text binding boxed as untrusted text, which escapes it.
    label.SetFontStyle(uikit::FontStyle::Bold);
    auto& die = AddPanel(world, blade, "VanityDie", Centered(64, 64, nameX, -30), Palette::Paper).GetGameObject();
    AddLabel(world, die, "Pips", Stretch(), "\u2684", 44, Palette::Ink);
    return blade;
}

} // namespace

PreGameOverlayViewModel& BuildPreGameOverlay(engine::World& world, engine::GameObject* parent)
{
    auto& root = world.CreateGameObject("PreGameOverlay");
    if (parent)
        root.SetParent(parent);
    auto& rect = root.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // Its own sorting, so that the flying avatars (one above it) and the board (below) draw in order.
    auto& canvas = root.AddComponent<uikit::Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingOrder = 40;

    auto& background
        = VerticalGradientPanel(world, root, "Background", Stretch(), Palette::Night, "BackgroundColorGradient");
    auto& backgroundPattern = AddPanel(world, background, "Pattern", Stretch(), Palette::White).GetGameObject();
    Bind<ImageBinding>(backgroundPattern, "BackgroundSprite");
    auto& patternGradient = backgroundPattern.AddComponent<UIVerticalGradientEffect>();
    patternGradient.SetColorTop(Palette::White);
    patternGradient.SetColorBottom(Palette::White);
    Bind<VerticalGradientColorBinding>(backgroundPattern, "BackgroundImageColorGradient");

    Blade(world, root, "PlayerBlade", 300, true, "PlayerBladeColorGradient", "PlayerBladePatternSprite",
        "PlayerBladeImageColorGradient", "LeftPlayerName");
    Blade(world, root, "OpponentBlade", -160, false, "OpponentBladeColorGradient", "OpponentBladePatternSprite",
        "OpponentBladeImageColorGradient", "RightPlayerName");
    auto& versus = AddLabel(world, root, "Versus", Centered(200, 120, 0, 70), "VS", 80, Palette::Gold);
    versus.SetFontStyle(uikit::FontStyle::Bold);

    // The rivalry bar: the track backing in the mode's tint, the rival rank or the prompt before a rivalry.
    auto& rivalry = AddRect(world, root, "RivalryBar", Centered(640, 120, 0, -430));
    BindActive(rivalry, "ShouldShowRivalry");
    auto& track = AddPanel(world, rivalry, "TrackBacking", Stretch(), Palette::White).GetGameObject();
    Bind<ColorBinding>(track, "RivalryTrackBackingTint");
    auto& rank = AddRect(world, rivalry, "RivalRank", Centered(600, 100));
    BindActive(rank, "ShouldShowRivalRank");
    AddLabel(world, rank, "Title", Centered(300, 60, -140, 0), "RIVAL RANK", 30, Palette::Paper);
    AddBoundLabel(world, rank, "Level", Centered(120, 80, 170, 0), "RivalRank", 56, Palette::Gold);
    auto& prompt
        = AddBoundLabel(world, rivalry, "PreRivalryPrompt", Centered(600, 100), "PreRivalryPrompt", 30, Palette::Paper);
    BindActive(prompt.GetGameObject(), "ShouldShowPreRivalryPrompt");

    // The tournament's title art and the reward tray with the mode's title.
    auto& title = AddPanel(world, root, "TournamentTitle", Centered(520, 150, 0, 560), Palette::White).GetGameObject();
    BindActive(title, "ShouldShowTournamentsX");
    Bind<ImageBinding>(title, "TournamentTitleImage");
    auto& tray
        = VerticalGradientPanel(world, root, "RewardTray", Centered(640, 220, 0, -480), Palette::Deep, "TrayBGColor");
    BindActive(tray, "ShouldShowRewards");
    const std::pair<const char*, const char*> titles[] {
        {"TournamentXSPRewardsTitle", "ShouldShowRewardsTournamentXSP"},
        {"TournamentXMPRewardsTitle", "ShouldShowTournamentXMPRewardsTitle"},
        {"TreeClimbRewardsTitle", "ShouldShowRewardsTreeClimb"},
        {"HighRollersRewardsTitle", "ShouldShowRewardsHighRollers"},
        {"ZaveVirerRewardsTitle", "ShouldShowZaveVirerRewardsTitle"},
    };
    for (const auto& [property, shown] : titles) {
        auto& label = AddBoundLabel(world, tray, property, Centered(600, 120, 0, 30), property, 36, Palette::White);
        BindActive(label.GetGameObject(), shown);
    }
    // The reward cells go in this row.
    AddRect(world, tray, "Rewards", Centered(600, 80, 0, -60));
    auto& ingredients = AddRect(world, root, "FeastIngredients", Centered(640, 120, 0, -620));
    BindActive(ingredients, "ShouldShowFeastIngredientInfo");

    // Where the avatars land on the overlay (child 0 the device player's, child 1 the opponent's).
    auto& targets = AddRect(world, root, "PreGameAvatarTargetContainer", Stretch());
    targets.AddComponent<PreGameAvatarTargetContainer>();
    auto& playerLanding
        = AddPanel(world, targets, "PlayerLanding", Centered(AvatarSide, AvatarSide, -200, 330), Palette::Deep)
              .GetGameObject();
    auto& opponentLanding
        = AddPanel(world, targets, "OpponentLanding", Centered(AvatarSide, AvatarSide, 200, -130), Palette::Deep)
              .GetGameObject();

    // The flights start beyond the screen's edges, level with their landing spots.
    auto& playerOrigin = AddRect(world, root, "PlayerAvatarOrigin", Centered(AvatarSide, AvatarSide, -600, 330));
    auto& opponentOrigin = AddRect(world, root, "OpponentAvatarOrigin", Centered(AvatarSide, AvatarSide, 600, -130));
    AddRect(world, playerLanding, "PlayerShinyDestination", Stretch());
    AddRect(world, opponentLanding, "OpponentShinyDestination", Stretch());

    auto& model = root.AddComponent<PreGameOverlayViewModel>();
    model._playerAvatarAnimationOrigin = uikit::RectTransform::Of(playerOrigin);
    model._opponentAvatarAnimationOrigin = uikit::RectTransform::Of(opponentOrigin);
    model._preGameOverlayData = std::make_shared<PreGameOverlayData>();
    return model;
}

} // namespace ruvo::ui
