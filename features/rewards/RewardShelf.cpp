/*
 * Fills a row with one tappable element per commodity key and empties it again. Elements arrive by
 * two paths, a finished tween flight (OnTargetReached) or a skip of the end-of-game sequence
 * (OnSkip); both check the same key map, build through CreateElement and then record the view.
 * Init and DeInit pair the skip subscription and clear the row at either end. Views are held by
 * handles, since their objects belong to the world and can be gone before the map entry is.
 */
#include "features/rewards/RewardShelf.h"

#include "core/common/CommonServiceFactory.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/EndGameControlsManager.h"
#include "game/manager/EndGameManager.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "services/core/DomainEvents.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/WidgetTypes.h"

#include <utility>
#include <vector>

namespace ruvo::ui {

// --- RewardShelfElementView ---

void RewardShelfElementView::Register(engine::TypeRegistry& registry)
{
    // Makes repeated registration harmless; the shelf's own Register calls this one again.
    if (registry.Find(typeid(RewardShelfElementView)))
        return;
    using V = RewardShelfElementView;
    registry.Define<V, engine::Reflectable>("RewardShelfElementView")
        .Creatable()
        .Setting("_quantityText", &V::_quantityText)
        .Setting("_button", &V::_button)
        .Setting("_commodityImage", &V::_commodityImage);
}

void RewardShelfElementView::Init(std::shared_ptr<uikit::Sprite> sprite, const std::string& key, std::int64_t amount)
{
    if (auto* text = _quantityText.Get())
        text->SetText(std::to_string(amount));
    // The sprite may be null, as OnSkip passes one when it finds no picture; the element still
    // gets its amount and its tap.
    if (auto* image = _commodityImage.Get())
        image->SetSprite(std::move(sprite));
    _commodityKey = key;
    if (auto* button = _button.Get()) {
        // The listener holds a handle instead of the raw pointer, so a click that comes after the
        // view is gone finds nothing and does nothing.
        const engine::Handle<RewardShelfElementView> self(this);
        button->OnClick.AddListener([self] {
            if (auto* view = self.Get())
                view->OnClick();
        });
    }
}

void RewardShelfElementView::OnClick()
{
    DomainEvents::Raise(OpenEndOfGameEvent {_commodityKey});
}

void RewardShelfElementView::Exit()
{
    // Clears the button's whole listener list, not just the one added in Init, so anything else
    // listening to this button is cut off too.
    if (auto* button = _button.Get())
        button->OnClick.RemoveAllListeners();
    GetWorld().Destroy(&GetGameObject());
}

// --- RewardShelfTweenTarget ---

void RewardShelfTweenTarget::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(RewardShelfTweenTarget)))
        return;
    RewardShelfElementView::Register(registry);
    // TweenTarget is named as the base type in the definition below, so it has to be registered
    // before the shelf.
    if (!registry.Find(typeid(TweenTarget)))
        WidgetTypes::Register(registry);
    registry.Define<RewardShelfTweenTarget, TweenTarget>("RewardShelfTweenTarget").Creatable();
}

void RewardShelfTweenTarget::Init()
{
    TweenTargetEventListener::Init();
    // Drops elements left from an earlier activation; otherwise their keys would block new rewards
    // of the same commodity.
    RemoveAllElements();
    const engine::Handle<RewardShelfTweenTarget> self(this);
    _skipHandler = DomainEvents::RegisterDomainEventHandler<SkipEndOfGameEvent>(
        std::function<void(const SkipEndOfGameEvent&)>([self](const SkipEndOfGameEvent&) {
            if (auto* shelf = self.Get())
                shelf->OnSkip();
        }));
}

void RewardShelfTweenTarget::DeInit()
{
    TweenTargetEventListener::DeInit();
    // Resetting the handler after unregistering makes a second DeInit skip this block.
    if (_skipHandler) {
        DomainEvents::UnregisterDomainEventHandler<SkipEndOfGameEvent>(*_skipHandler);
        _skipHandler.reset();
    }
    RemoveAllElements();
}

void RewardShelfTweenTarget::OnTargetReached(const TweenTargetReachedEvent& reached)
{
    const auto& data = reached.AnimationData;
    // The event is checked for both context and type, because a flight that matches just one of
    // them is meant for another target.
    if (data.Context != Context() || data.Type != Type)
        return;
    // The first arrival wins and amounts are not added up: a flight of 5 followed by one of 3 for
    // the same key still shows 5.
    if (_elements.contains(data.Key))
        return;
    // A failed creation is not recorded, so a later flight with the same key can try again.
    if (auto* view = CreateElement(data.Sprite, data.Key, data.Quantity))
        _elements[data.Key] = view;
}

void RewardShelfTweenTarget::OnSkip()
{
    const auto* images = &CommonServiceFactory::GetService<StaticImages>();
    const auto* endGame = CommonServiceFactory::GetServiceIfExists<EndGameManager>();
    // Once the rewards are claimed, or without an end-game manager, a skip adds nothing to the
    // shelf.
    if (!endGame || !endGame->IsGameUnclaimed())
        return;
    for (const auto& card : endGame->RewardCardsData) {
        // front() on an empty list is undefined behaviour, so cards without special rewards are
        // passed over first.
        if (card.SpecialRewards.empty())
            continue;
        const auto& special = card.SpecialRewards.front();
        // Rewards whose flight landed before the skip are already in the map and are not doubled;
        // the same holds for two cards with the same commodity.
        if (_elements.contains(special.CommodityKey))
            continue;
        auto sprite = images ? images->CommodityImageSprite(special.CommodityKey, false, false, 0) : nullptr;
        if (auto* view = CreateElement(std::move(sprite), special.CommodityKey, special.Quantity))
            _elements[special.CommodityKey] = view;
    }
}

// Builds the element under the shelf's object but does not enter it in the map. The caller must
// record the returned view, or RemoveElement and RemoveAllElements will not find it.
RewardShelfElementView* RewardShelfTweenTarget::CreateElement(
    std::shared_ptr<uikit::Sprite> sprite, const std::string& key, std::int64_t quantity)
{
    if (!_itemPrefab) {
        engine::Console::LogError("The reward shelf has no element template: " + key + " is not shown");
        return nullptr;
    }
    auto& element = _itemPrefab->Instantiate(GetWorld(), &GetGameObject());
    auto* view = element.GetComponent<RewardShelfElementView>();
    if (!view) {
        engine::Console::LogError("The reward shelf's element template has no element view");
        // Without a view the new object could never be removed through the map, so it is destroyed
        // here instead of staying in the row.
        GetWorld().Destroy(&element);
        return nullptr;
    }
    view->Init(std::move(sprite), key, quantity);
    if (auto* rect = uikit::RectTransform::Of(element))
        rect->SetLocalPosition({0, 0, 0});
    return view;
}

void RewardShelfTweenTarget::RemoveElement(const std::string& key)
{
    const auto found = _elements.find(key);
    if (found == _elements.end())
        return;
    // The handle is empty if the object was already destroyed elsewhere; the map entry is erased
    // either way, which frees the key for a new element.
    if (auto* view = found->second.Get())
        view->Exit();
    _elements.erase(found);
}

void RewardShelfTweenTarget::RemoveAllElements()
{
    // The map is emptied before the views exit, so the loop walks a private copy and the shelf
    // already counts as empty while elements are torn down.
    const auto elements = std::exchange(_elements, {});
    for (const auto& [key, handle] : elements)
        if (auto* view = handle.Get())
            view->Exit();
}

// --- the layouts ---

namespace RewardShelfTemplates {

std::shared_ptr<const engine::TemplateAsset> ElementTemplate()
{
    using namespace scenes;
    // The asset is created once and shared by later calls; the builder inside it describes one
    // element and captures nothing.
    static const auto asset = std::make_shared<const engine::TemplateAsset>(
        "RewardShelfElement", [](engine::World& world, engine::GameObject& root) {
            auto& rect = root.AddComponent<uikit::RectTransform>();
            rect.SetSizeDelta({110, 130});
            // The element's own picture is the tap area (the button tints it); the backing lies inside it.
            root.AddComponent<uikit::Image>().SetColor(Palette::Gold);
            auto& button = root.AddComponent<uikit::Button>();
            AddPanel(world, root, "Backing", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-8, -8}}, Palette::Deep);
            auto& icon = AddRect(world, root, "CommodityImage", Centered(84, 84, 0, 14));
            auto& image = icon.AddComponent<uikit::Image>();
            image.SetPreserveAspect(true);
            // The text stays empty until RewardShelfElementView::Init writes the amount.
            auto& quantity = AddLabel(world, root, "Quantity", Centered(104, 34, 0, -46), "", 28, Palette::Gold);
            auto& view = root.AddComponent<RewardShelfElementView>();
            view._quantityText = &quantity;
            view._button = &button;
            view._commodityImage = &image;
        });
    return asset;
}

RewardShelfTweenTarget& BuildRewardShelf(engine::World& world, engine::GameObject& parent)
{
    using namespace scenes;
    auto& object = AddRect(world, parent, "RewardShelf", BottomBand(150, 40));
    // Kept inactive while the target component is added and set up, so that activation at the end
    // sees the context, type and element template already in place.
    object.SetActive(false);
    auto& row = object.AddComponent<uikit::HorizontalLayoutGroup>();
    row.Spacing = 14;
    row.ChildAlignment = uikit::TextAnchor::MiddleCenter;
    // With both expansions off, the elements are not stretched to share out the row's spare space.
    row.ChildForceExpandWidth = false;
    row.ChildForceExpandHeight = false;
    auto& shelf = object.AddComponent<RewardShelfTweenTarget>();
    shelf._context = TweenTargetContext::EndOfGame;
    shelf.Type = TweenTargetType::RewardShelf;
    shelf._itemPrefab = ElementTemplate();
    object.SetActive(true);
    return shelf;
}

} // namespace RewardShelfTemplates

} // namespace ruvo::ui
