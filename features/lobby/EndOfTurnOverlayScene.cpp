/*
 * Builds the end-of-turn overlay as a tree of game objects and wires it to its view model by name.
 * The overlay object carries the animator and the view model, while its child Content holds all
 * that is seen. Property and method names in the bindings must match those the view model
 * registers, and RegisterTypes supplies these types. The turn cards are copies of one hidden
 * template, each given a game from StripGames through SetData.
 */
#include "features/lobby/EndOfTurnOverlayScene.h"

#include "core/games/GameInfoDto.h"
#include "features/lobby/EndOfTurnOverlayViewModelVeo.h"
#include "features/lobby/EndOfTurnPromoCards.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/widgets/scroll/ScrollBindings.h"

#include <memory>

namespace ruvo::ui {

using namespace scenes;

namespace {

// One turn card of the strip: the opponent's name over the "Your turn" line. The full turn card comes with the
// lobby's game cells.
class EndOfTurnCardViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry)
    {
        registry.Define<EndOfTurnCardViewModel, ViewModel>("EndOfTurnCardViewModel")
            .Creatable()
            .Property("OpponentName", &EndOfTurnCardViewModel::OpponentName);
    }

    void SetData(const engine::Value& data) override
    {
        const auto* game = data.TryGet<std::shared_ptr<GameInfoDto>>();
        // Cleared first, so that a card given data without a game does not keep the previous
        // opponent. The display name wins when it is set, even if empty; with none set and the
        // plain name "Sam", the card says "Sam".
        _opponentName.clear();
        if (game && *game) {
            const auto& info = **game;
            _opponentName = info.OpponentDisplayName.value_or(info.OpponentName.value_or(""));
        }
        ViewModel::SetData(data);
        RaiseAllPropertiesChanged();
    }

    std::string OpponentName() const { return _opponentName; }

private:
    std::string _opponentName;
};

std::shared_ptr<const engine::AnimatorController> SlideInController()
{
    auto controller = std::make_shared<engine::AnimatorController>("EndOfTurnOverlaySlideIn");
    using engine::AnimatorControllerParameterType;
    controller->Parameters
        = {{"In", AnimatorControllerParameterType::Trigger}, {"PreIn", AnimatorControllerParameterType::Trigger}};
    engine::AnimatorControllerLayer layer;
    layer.Name = "Base";
    engine::AnimatorState hidden;
    hidden.Name = "Hidden";
    // Transitions must be added before the states are copied into the layer below. The trigger
    // names are the ones the view model fires: In leads from Hidden to Shown, PreIn back.
    hidden.Transitions.push_back({"Shown", {{engine::AnimatorConditionMode::If, "In"}}});
    engine::AnimatorState shown;
    shown.Name = "Shown";
    shown.Transitions.push_back({"Hidden", {{engine::AnimatorConditionMode::If, "PreIn"}}});
    layer.States = {hidden, shown};
    controller->Layers = {layer};
    return controller;
}

engine::GameObject& CardTemplate(engine::World& world, engine::GameObject& parent)
{
    auto& card = AddPanel(world, parent, "TurnCard", Centered(170, 220), Palette::Paper).GetGameObject();
    card.AddComponent<EndOfTurnCardViewModel>();
    AddPanel(world, card, "Avatar", Centered(96, 96, 0, 40), Palette::Sky);
    AddBoundLabel(world, card, "OpponentName", Centered(160, 40, 0, -40), "OpponentName", 22, Palette::Ink);
    AddLabel(world, card, "YourTurn", Centered(160, 34, 0, -82), "Your turn", 20, Palette::Go);
    return card;
}

} // namespace

void EndOfTurnOverlayScene::RegisterTypes(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(EndOfTurnOverlayViewModelVeo)))
        EndOfTurnOverlayViewModelVeo::Register(registry);
    if (!registry.Find(typeid(EndOfTurnCardViewModel)))
        EndOfTurnCardViewModel::Register(registry);
    EndOfTurnPromoCardTemplates::RegisterTypes(registry);
}

EndOfTurnOverlayViewModelVeo& EndOfTurnOverlayScene::Build(engine::World& world, engine::GameObject& parent)
{
    auto& overlay = AddRect(world, parent, "EndOfTurnOverlay", Stretch());
    auto& panelRoot = AddRect(world, overlay, "Content", Stretch());
    auto& scrim = AddPanel(world, panelRoot, "Scrim", Stretch(), {0, 0, 0, 0.55f});
    // Lets the scrim take the taps that its TapBinding turns into OnClick.
    scrim.RaycastTarget = true;
    scrim.GetGameObject().AddComponent<EndOfTurnDarkOverlayViewModel>();
    scrim.GetGameObject().AddComponent<TapBinding>().methodName = "OnClick";
    // The promo cards stand above the panel, the match of the day first.
    auto& promos = AddRect(world, panelRoot, "PromoCards", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 540}, {600, 572}});
    auto& column = promos.AddComponent<uikit::VerticalLayoutGroup>();
    column.Spacing = 16;
    column.ChildForceExpandHeight = false;
    column.ChildControlWidth = false;
    column.ChildControlHeight = false;
    // The cards gather at the lower edge, so with fewer of them the gap is at the top and not next
    // to the panel.
    column.ChildAlignment = uikit::TextAnchor::LowerCenter;
    EndOfTurnPromoCardTemplates::BuildMatchCard(world, promos, true);
    EndOfTurnPromoCardTemplates::BuildMatchCard(world, promos, false);
    EndOfTurnPromoCardTemplates::BuildDMSCard(world, promos);
    auto& panel = AddPanel(world, panelRoot, "Panel", BottomBand(520), Palette::Night).GetGameObject();
    AddLabel(world, panel, "Title", TopBand(70, 16), "Waiting for you", 36, Palette::Gold);

    // The offsets fit the 520-high panel: the area starts 92 below the top and is 520 - 250 = 270
    // high, which leaves 158 below it for the buttons, whose tops are at 120. The 190 kept free on
    // the right holds the 150-wide new-game card with 20 on either side.
    auto& container = AddRect(world, panel, "GameCards", {{0, 0}, {1, 1}, {0, 1}, {0, -92}, {-190, -250}});
    auto& strip = AddRect(world, container, "Strip", Stretch());
    auto& scroll = strip.AddComponent<uikit::ScrollRect>();
    scroll.Vertical = false;
    auto& content = AddRect(world, strip, "Content", {{0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {0, 0}});
    auto& row = content.AddComponent<uikit::HorizontalLayoutGroup>();
    row.Spacing = 14;
    row.ChildForceExpandWidth = false;
    row.ChildControlWidth = false;
    row.ChildControlHeight = false;
    row.ChildAlignment = uikit::TextAnchor::MiddleLeft;
    // The content starts with no width of its own and takes it from the cards: three cards of 170
    // with gaps of 14 make 510 + 28 = 538, which is what the strip scrolls over.
    auto& fitter = content.AddComponent<uikit::ContentSizeFitter>();
    fitter.HorizontalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
    scroll.Content = engine::Handle<uikit::RectTransform>(content.GetComponent<uikit::RectTransform>());
    strip.AddComponent<ResetScrollOnEnable>()._scrollRect = engine::Handle<uikit::ScrollRect>(&scroll);
    auto& templates = AddRect(world, container, "Templates", Stretch());
    auto& card = CardTemplate(world, templates);
    // The parent is switched off, not the card, so the template stays unseen while a copy placed
    // under the strip's content is active at once.
    templates.SetActive(false);
    auto& binding = content.AddComponent<CollectionBinding>();
    binding.propertyName = "StripGames";
    binding.itemPrefab = engine::Handle<engine::GameObject>(&card);
    // The new-game overlay that this card opens comes with the lobby's new-game screens.
    auto& newGame
        = AddPanel(world, panel, "NewGameCard", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 20}, {150, 220}}, Palette::Gold)
              .GetGameObject();
    AddLabel(world, newGame, "Label", Stretch(), "+ New game", 24, Palette::Ink);

    AddButton(world, panel, "Home", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {-60, 90}}, "Home", Palette::Paper,
        "GoToHomeScreen");
    AddButton(world, panel, "Pallos", {{0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-60, 90}}, "Friends", Palette::Sky,
        "OpenPallos");
    // Bound to the child and not to the overlay itself, so that the view model and the animator
    // stay active while the panel is hidden.
    BindActive(panelRoot, "ShouldShowEoto");

    overlay.AddComponent<engine::Animator>().SetRuntimeAnimatorController(SlideInController());
    auto& model = overlay.AddComponent<EndOfTurnOverlayViewModelVeo>();
    // Must be set before OnLoaded runs, which keeps the animator only when this handle is filled.
    // The strip lies below this container, where the view model searches for it.
    model.gameCardsContainer = engine::Handle<engine::GameObject>(&container);
    model.newGameCard = engine::Handle<engine::GameObject>(&newGame);
    return model;
}

} // namespace ruvo::ui
