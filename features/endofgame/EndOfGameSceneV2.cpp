/*
 * Builds the second end-of-game screen as a tree of game objects, together with the state machine
 * that paces it. Widgets do not hold game data: bindings on them name view-model properties as
 * strings, and the view model sits on the same root. BuildContent lays out the blades, reward row,
 * tray and buttons first, then adds the animator and the model, and hands the model pointers to
 * the pieces it drives directly. The clips move nothing; their events call the model's cues, and
 * states without a clip wait for triggers or flags. Property, tag and trigger names must therefore
 * match across the layout, the controller and the model.
 */
#include "features/endofgame/EndOfGameSceneV2.h"

#include "features/endofgame/EndOfGameRewardCells.h"
#include "features/endofgame/PVPGameConsequenceViewModelVeoV2.h"
#include "features/profile/RivalryProgressViewModelV2.h"
#include "features/rewards/EOGRewardViewModelVeo.h"
#include "features/scenes/SceneParts.h"
#include "features/treeclimb/TreeClimbRewardDoober.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "ui/bindings/AnimatorBindings.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/library/ComparisonBindings.h"
#include "ui/widgets/GradientEffects.h"
#include "ui/widgets/IntLerpAnimation.h"

#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {

using namespace scenes;

namespace {

using Type = engine::AnimatorControllerParameterType;

// Adds the binding first and names its property afterwards, so the name is not yet there while the
// component is being added. The name is a plain string that the compiler cannot check. The
// returned reference lets a caller set more fields, as AddSide does for the score counter.
template<class Binding> Binding& Bind(engine::GameObject& object, const char* property)
{
    auto& binding = object.AddComponent<Binding>();
    binding.propertyName = property;
    return binding;
}

engine::AnimatorControllerParameter Parameter(const char* name, Type type)
{
    engine::AnimatorControllerParameter parameter;
    parameter.Name = name;
    parameter.Type = type;
    return parameter;
}

// A clip that animates nothing and calls the screen's cues at its times.
std::shared_ptr<engine::AnimationClip> Cues(
    const char* name, float length, std::vector<std::pair<float, const char*>> cues, const char* audio = nullptr)
{
    auto clip = std::make_shared<engine::AnimationClip>(name, length, false);
    for (const auto& [time, cue] : cues)
        clip->Events.push_back({time, cue, {}});
    // The sound's name travels as the event's argument, whereas the plain cues above carry an
    // empty value.
    if (audio)
        clip->Events.push_back({0, "ProcessAudio", engine::Value(std::string(audio))});
    return clip;
}

// Conditions in one transition must all hold; alternatives are written as separate transitions to
// the same state, as CountingUp does. With atEnd false the exit time is still stored but
// HasExitTime keeps it out of play, so the conditions alone decide.
engine::AnimatorStateTransition To(
    const char* destination, std::vector<engine::AnimatorCondition> conditions, bool atEnd = false, float exitTime = 1)
{
    engine::AnimatorStateTransition transition;
    transition.Destination = destination;
    transition.Conditions = std::move(conditions);
    transition.HasExitTime = atEnd;
    transition.ExitTime = exitTime;
    return transition;
}

// Serves Bool and Trigger parameters alike; the 0 is a threshold, which only numeric comparisons
// need.
engine::AnimatorCondition If(const char* parameter)
{
    return {engine::AnimatorConditionMode::If, parameter, 0};
}

engine::AnimatorCondition IfNot(const char* parameter)
{
    return {engine::AnimatorConditionMode::IfNot, parameter, 0};
}

// A null motion is allowed and makes a state that only waits for its transitions.
engine::AnimatorState State(const char* name, std::shared_ptr<engine::AnimationClip> motion,
    std::vector<engine::AnimatorStateTransition> transitions)
{
    engine::AnimatorState state;
    state.Name = name;
    state.Motion = std::move(motion);
    state.Transitions = std::move(transitions);
    return state;
}

// A white panel whose colours follow a left/right colour map (the layout colour until one comes).
engine::GameObject& Blade(engine::World& world, engine::GameObject& parent, const char* name, float x, bool left,
    const char* colours, const char* pattern, const char* patternColours, engine::Color color)
{
    // At 372 wide and x of -187 or 187, the player's blade spans -373 to -1 and the opponent's 1
    // to 373, which leaves a gap of 2 between them.
    auto& blade = AddPanel(world, parent, name, Centered(372, 420, x, 0), Palette::White).GetGameObject();
    auto& gradient = blade.AddComponent<UIHorizontalGradient>();
    // The gradient runs from ColorRight at the left edge to ColorLeft at the right edge.
    gradient.SetColorLeft(left ? Palette::Night : color);
    // Both blades fade to Night towards the middle of the screen. The player's (left) has its own
    // colour at its left edge and Night at its right; the opponent's has Night at its left edge
    // and its own colour at its right.
    gradient.SetColorRight(left ? color : Palette::Night);
    Bind<HorizontalGradientColorBinding>(blade, colours);
    auto& image = AddPanel(world, blade, "Pattern", Stretch(), Palette::White).GetGameObject();
    Bind<ImageBinding>(image, pattern);
    // White at both ends leaves the pattern untinted until the bound colours arrive.
    auto& patternGradient = image.AddComponent<UIHorizontalGradient>();
    patternGradient.SetColorLeft(Palette::White);
    patternGradient.SetColorRight(Palette::White);
    Bind<HorizontalGradientColorBinding>(image, patternColours);
    return blade;
}

// What differs between the two blades. From Colours on, every string is the name of a view-model
// property, not a value to show. BuildContent fills the struct by position, and most fields are
// strings, so a field moved or inserted here can shift the names without a compile error.
struct Side {
    const char* Name;
    float X;
    bool Left;
    const char* Colours;
    const char* Pattern;
    const char* PatternColours;
    engine::Color Color;
    const char* Picture;
    const char* PlayerName;
    const char* Score;
    const char* ShowScore;
    const char* OutcomeText;
    const char* Banner;
};

// Non-owning pointers to parts of a blade that the world holds; BuildContent needs them for the
// banner holders and the view model.
struct BuiltSide {
    engine::GameObject* Frame = nullptr;
    IntLerpAnimationRichText* Counter = nullptr;
    engine::GameObject* Blade = nullptr;
};

BuiltSide AddSide(engine::World& world, engine::GameObject& players, const Side& side)
{
    auto& blade = Blade(
        world, players, side.Name, side.X, side.Left, side.Colours, side.Pattern, side.PatternColours, side.Color);
    auto& frame = AddPanel(world, blade, "Frame", Centered(170, 170, 0, 95), Palette::Paper).GetGameObject();
    // The picture is 14 smaller than the 170 frame, so 7 of the frame shows as a border on each
    // side.
    auto& picture = AddRect(world, frame, "Picture", Centered(156, 156));
    picture.AddComponent<uikit::Image>();
    Bind<ImageBinding>(picture, side.Picture);
    AddBoundLabel(world, blade, "Name", Centered(340, 50, 0, -20), side.PlayerName, 30, Palette::White);

    // The score shows once the count-up starts; an outcome text ("Turn Expired" ...) takes its place.
    auto& scoreHolder = AddRect(world, blade, "ScoreHolder", Centered(340, 100, 0, -110));
    BindActive(scoreHolder, side.ShowScore);
    // Two switches guard the score: the holder follows its ShowScore property, and this child
    // waits for the CountUp tag. They sit on separate objects so that neither overwrites the
    // other's active state.
    auto& counting = AddRect(world, scoreHolder, "Counting", Stretch());
    counting.AddComponent<ActiveTriggerBinding>().bindingTag = "CountUp";
    auto& score = AddLabel(world, counting, "Score", Stretch(), "0", 72, Palette::Gold);
    score.SetFontStyle(uikit::FontStyle::Bold);
    auto& counter = Bind<IntLerpAnimationRichText>(score.GetGameObject(), side.Score);
    // The count starts at once and takes 1, inside the three seconds after which CountingUp stops
    // waiting. The inactive text equals the label's first text, so nothing jumps when the counter
    // takes over.
    counter.initialTransitionDelay = 0;
    counter.transitionTime = 1;
    counter.inactiveString = "0";
    // Uses the same rectangle as ScoreHolder, so the two would overlap if the model showed both.
    AddBoundLabel(world, blade, "OutcomeText", Centered(340, 100, 0, -110), side.OutcomeText, 36, Palette::Paper);

    // Centred at 190 and 56 high, the banner reaches 218, which is 8 above the top edge of the
    // 420-high blade. BuildContent looks it up by this name to move it under a holder, so a new
    // name has to change in both places.
    auto& banner = AddPanel(world, blade, "WinnerBanner", Centered(300, 56, 0, 190), Palette::Gold).GetGameObject();
    AddLabel(world, banner, "Text", Stretch(), "WINNER", 34, Palette::Ink);
    BindActive(banner, side.Banner);
    return {&frame, &counter, &blade};
}

// One flag selects between two effects: true gives an endless glow that starts by itself, false a
// single burst that waits to be played. Both stay below the cap of 60: the glow emits 6 a second
// living at most 2 seconds, about 12 at a time, and the burst emits 40.
engine::ParticleSystem& AddParticles(engine::World& world, engine::GameObject& parent, const char* name,
    const RectSpec& spec, engine::Color color, bool playOnAwake, std::uint32_t seed)
{
    auto& object = AddRect(world, parent, name, spec);
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.Main.PlayOnAwake = playOnAwake;
    effect.Main.Loop = playOnAwake;
    effect.Main.Duration = 2;
    effect.Main.StartLifetime = engine::ParticleRange(1.2F, 2);
    effect.Main.StartSpeed = engine::ParticleRange(60, 140);
    effect.Main.StartSize = engine::ParticleRange(8, 16);
    effect.Main.StartColor = color;
    effect.Main.MaxParticles = 60;
    effect.Emission.RateOverTime = playOnAwake ? 6 : 0;
    // The rate is 0 for this kind, so without the burst it would emit nothing.
    if (!playOnAwake)
        effect.Emission.Bursts.push_back({0, 40, 1, 0.01F});
    effect.Shape.ShapeType = engine::ParticleSystemShapeType::Circle;
    effect.Shape.Radius = 40;
    // A fixed seed makes the random ranges above come out the same on each run.
    effect.RandomSeed = seed;
    return effect;
}

// Returns the list inside the page, not the page itself; the view model receives it as its reward
// row.
engine::GameObject& AddRewardRow(engine::World& world, engine::GameObject& root)
{
    auto& page = AddPanel(world, root, "RewardPage", Centered(680, 380, 0, -130), Palette::Deep).GetGameObject();
    AddLabel(world, page, "Title", TopBand(50, 8), "Rewards", 32, Palette::Paper);
    return EndOfGameRewardCellTemplates::BuildRewardList(world, page, "RewardRow", 64, 6, -30);
}

void AddRivalryTray(engine::World& world, engine::GameObject& root)
{
    auto& tray = AddPanel(world, root, "RivalryTray", Centered(680, 200, 0, -430), Palette::White).GetGameObject();
    auto& gradient = tray.AddComponent<UIVerticalGradientEffect>();
    gradient.SetColorTop(Palette::Sky);
    gradient.SetColorBottom(Palette::Deep);
    Bind<VerticalGradientColorBinding>(tray, "UITrayGradient");
    BindActive(tray, "IsRivalryGame");

    // The rank labels are anchored to the tray's left and right edges. In the 680-wide tray the
    // old rank covers 20 to 90 from the left and the 480-wide track backing starts at 100, so they
    // stay 10 apart; the new rank mirrors this.
    AddBoundLabel(world, tray, "OldRank", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {20, 10}, {70, 70}}, "RivalryTrayOldRank",
        48, Palette::Gold);
    AddBoundLabel(world, tray, "NewRank", {{1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-20, 10}, {70, 70}}, "RivalryTrayNewRank",
        48, Palette::Gold);
    auto& backing = AddPanel(world, tray, "TrackBacking", Centered(480, 56, 0, 10), Palette::White);
    Bind<ColorBinding>(backing.GetGameObject(), "RivalryTrackBackingTint");
    // The track is a view model of its own: its nodes follow its fill.
    auto& track = AddRect(world, tray, "Track", Centered(460, 44, 0, 10));
    track.AddComponent<RivalryProgressViewModelV2>();
    for (int node = 1; node <= RivalryProgressViewModelV2::TrackNodes; ++node) {
        // Nodes stand 92 apart: node 1 at -184, node 2 at -92, node 3 at 0. The row is centred for
        // five nodes, the fifth at 184, so another TrackNodes needs a new start or step.
        const float x = -184.0F + 92.0F * static_cast<float>(node - 1);
        const auto name = "Node" + std::to_string(node);
        auto& empty = AddPanel(world, track, name, Centered(36, 36, x, 0), Palette::Night);
        auto& filled = AddPanel(world, empty.GetGameObject(), "Filled", Centered(28, 28), Palette::Go).GetGameObject();
        // The object's name doubles as the property's prefix: node 2 binds to "Node2Filled". The
        // track's model needs one such property for each node.
        BindActive(filled, name + "Filled");
    }
    // The texts sit on a dark band, readable over any tray colours.
    auto& band = AddPanel(world, tray, "TextBand", BottomBand(84, 4), {0.07F, 0.09F, 0.22F, 0.7F}).GetGameObject();
    // Two lines of 40 with margins of 2 fill the 84-high band exactly. The RankUp text stretches
    // over the same area, so it would cover both lines if all three had text at once.
    AddBoundLabel(world, band, "CompleteGames", TopBand(40, 2), "RivalryTrackCompleteGamesText", 24, Palette::Paper);
    AddBoundLabel(world, band, "NextRank", BottomBand(40, 2), "RivalryTrayNextRankText", 24, Palette::Gold);
    AddBoundLabel(world, band, "RankUp", Stretch(), "RivalryTrayRankUpText", 40, Palette::Gold);
}

} // namespace

// Built on the first call and shared by all later ones; it is const because a change would reach
// every screen that uses it.
std::shared_ptr<const engine::AnimatorController> EndOfGameSceneV2::AnimatorController()
{
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>("EndOfGameV2");
        // Bools hold facts about the game that stay set, while triggers announce a moment and are
        // used up by the transition they cause.
        for (const char* flag : {"TournamentsMultiply", "Forfeit", "RivalryGame", "RankUp"})
            built->Parameters.push_back(Parameter(flag, Type::Bool));
        for (const char* trigger : {"ScoreCountEnd", "RivalryTrackRewardAnimated", "TrayRequirementsComplete"})
            built->Parameters.push_back(Parameter(trigger, Type::Trigger));

        // Only CountingUp has a time-out. TrayFilling and TrayWaiting have no exit time, so the
        // screen stays there until RivalryTrackRewardAnimated and TrayRequirementsComplete are
        // raised.
        engine::AnimatorControllerLayer main;
        main.Name = "EndOfGame";
        main.DefaultState = "Intro";
        // Pairs of If and IfNot on one flag leave exactly one way on. Outcome plays its 1.2 clip
        // to the end, then goes to Tray if RivalryGame is set and to Done if not, so that flag
        // must be right by then. RankUp must likewise be set before the track's trigger arrives.
        // Both tray branches call ShowRivalryRewardsFlow: at 0.2 without a rank-up, and at 0.6
        // with one, after RankedUpRivalryLevel at 0.2.
        main.States = {
            State("Intro", Cues("Intro", 0.5F, {{0.5F, "OnScoreReadyToCountUp"}}, "EndOfGameIntroSound"),
                {To("CountingUp", {}, true)}),
            // A forfeit does not wait for the count; a count that never plays ends the wait after three seconds.
            State("CountingUp", nullptr,
                {To("Outcome", {If("ScoreCountEnd")}), To("Outcome", {If("Forfeit")}), To("Outcome", {}, true, 3)}),
            State("Outcome",
                Cues("Outcome", 1.2F,
                    {{0, "OnWinnerBanners"}, {0.2F, "OnPlayerCentered"}, {0.4F, "CheckActivateWinParticles"},
                        {0.7F, "OnShowRewards"}, {1.1F, "UpdateRewardsForRewardedAds"}}),
                {To("Tray", {If("RivalryGame")}, true), To("Done", {IfNot("RivalryGame")}, true)}),
            State("Tray", Cues("Tray", 0.3F, {{0.1F, "ExecuteTrayAction"}}), {To("TrayFilling", {}, true)}),
            State("TrayFilling", nullptr,
                {To("TrayRankUp", {If("RivalryTrackRewardAnimated"), If("RankUp")}),
                    To("TrayRewards", {If("RivalryTrackRewardAnimated"), IfNot("RankUp")})}),
            State("TrayRankUp",
                Cues("TrayRankUp", 0.6F, {{0.2F, "RankedUpRivalryLevel"}, {0.6F, "ShowRivalryRewardsFlow"}}),
                {To("TrayWaiting", {}, true)}),
            State("TrayRewards", Cues("TrayRewards", 0.2F, {{0.2F, "ShowRivalryRewardsFlow"}}),
                {To("TrayWaiting", {}, true)}),
            State("TrayWaiting", nullptr, {To("Done", {If("TrayRequirementsComplete")})}),
            State("Done", nullptr, {}),
        };
        built->Layers.push_back(std::move(main));
        return built;
    }();
    return controller;
}

void EndOfGameSceneV2::RegisterTypes(engine::TypeRegistry& registry)
{
    PVPGameConsequenceViewModelVeoV2::Register(registry);
    // The reward view model may already be registered by other code, so it is added only if the
    // registry lacks it.
    if (!registry.Find(typeid(EOGRewardViewModelVeo)))
        EOGRewardViewModelVeo::Register(registry);
}

// Siblings are drawn in the order they are added, so the background comes first and the buttons
// last. The model comes after everything it is given a pointer to.
PVPGameConsequenceViewModelVeoV2& EndOfGameSceneV2::BuildContent(engine::World& world, engine::GameObject& root)
{
    AddPanel(world, root, "Background", Stretch(), Palette::White)
        .SetSprite(GradientSprite(Palette::Deep, Palette::Night, "EndOfGameV2Background"));
    AddBoundLabel(world, root, "Headline", TopBand(100, 40), "GameOutcomeText", 60, Palette::Gold);
    AddLabel(world, root, "WagerReturned", TopBand(40, 140), "Wager Returned", 26, Palette::Paper);
    // The name has to match the label added just above, as the result is used straight away.
    BindActive(*root.Find("WagerReturned"), "ShowWagerReturnedText");

    auto& players = AddRect(world, root, "Players", Centered(DesignWidth, 420, 0, 320));
    // The player's glow sits behind the blades; the win particles burst above them.
    auto& glow
        = AddParticles(world, players, "PlayerGlow", Centered(200, 200, -187, 95), {1, 0.9F, 0.5F, 0.8F}, true, 7);
    const auto player = AddSide(world, players,
        {"PlayerBlade", -187, true, "PlayerBladeColorGradient", "PlayerBladePatternSprite",
            "PlayerBladeImageColorGradient", Palette::Sky, "PlayerProfilePicture", "PlayerName", "TotalPlayerScore",
            "PlayerShowScore", "PlayerGameOutcomeText", "DevicePlayerWonGame"});
    const auto opponent = AddSide(world, players,
        {"OpponentBlade", 187, false, "OpponentBladeColorGradient", "OpponentBladePatternSprite",
            "OpponentBladeImageColorGradient", Palette::Alert, "OpponentProfilePicture", "OpponentName",
            "TotalOpponentScore", "OpponentShowScore", "OpponentGameOutcomeText", "DevicePlayerLostGame"});
    // The banners wait for the winner's moment of the animation.
    for (const auto* side : {&player, &opponent}) {
        // The banner keeps its own won or lost binding, which decides who gets it, while the new
        // holder's Bling tag decides when. The holder stretches over the whole blade, so the
        // banner stays in place under its new parent.
        auto* banner = side->Blade->Find("WinnerBanner");
        auto& holder = AddRect(world, *side->Blade, "Banners", Stretch());
        banner->SetParent(&holder);
        holder.AddComponent<ActiveTriggerBinding>().bindingTag = "Bling";
    }
    AddLabel(world, players, "Versus", Centered(100, 80, 0, 95), "VS", 44, Palette::Paper);
    // Placed on the root rather than in Players, whose centre is at 320. The player's blade ends
    // at 320 + 210 = 530, so the burst at 560 starts 30 above it.
    auto& confetti = AddParticles(world, root, "WinParticles", Centered(100, 100, -187, 560), Palette::Gold, false, 11);

    auto& rewardRow = AddRewardRow(world, root);
    AddRivalryTray(world, root);

    // Starts hidden at the centre of the reward page, as both sit at (0, -130).
    auto& doober = AddPanel(world, root, "TreeClimbRewardDoober", Centered(120, 120, 0, -130), Palette::Gold);
    doober.GetGameObject().AddComponent<TreeClimbRewardDoober>();
    doober.GetGameObject().SetActive(false);

    auto& rematch = AddButton(
        world, root, "RematchOrContinue", Centered(520, 100, 0, -590), "", Palette::Go, "RematchOrContinue");
    AddBoundLabel(world, rematch, "Text", Stretch(), "RematchOrContinueText", 40, Palette::Ink);
    AddButton(world, root, "Close", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {90, 90}}, "X", Palette::Paper, "Dismiss");

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(AnimatorController());
    // Raising either tag fires the animator trigger of the same name, which lets the tray states
    // move on. The spelling must match the parameters declared in AnimatorController.
    for (const char* trigger : {"RivalryTrackRewardAnimated", "TrayRequirementsComplete"}) {
        auto& binding = root.AddComponent<AnimatorTriggerBinding>();
        binding.bindingTag = trigger;
        binding.triggerName = trigger;
    }
    // The model gets plain pointers into the tree under its own root, so those objects must not be
    // removed while it still uses them.
    auto& model = root.AddComponent<PVPGameConsequenceViewModelVeoV2>();
    model.SetEndOfGameAnimator(&animator);
    model.SetRewardRow(&rewardRow);
    model.SetScoreCounters(player.Counter, opponent.Counter);
    model.SetWinParticles({&confetti}, {&glow});
    // The picture frames, not the whole blades, are the places where the avatars land.
    model.SetAvatarLandingPlaces(uikit::RectTransform::Of(*player.Frame), uikit::RectTransform::Of(*opponent.Frame));
    model.SetAvatarTimings(0.6F, 0.45F, 0.1F);
    return model;
}

} // namespace ruvo::ui
