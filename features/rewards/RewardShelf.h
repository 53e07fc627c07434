#pragma once

// The reward shelf of the end-of-game screens: a row where the special rewards of a finished game land. It is a tween
// target of its context and type; each flight that arrives there leaves one element (the reward's icon and quantity),
// one per commodity key, the first flight's quantity kept. Tapping an element asks the end-of-game flow to open that
// reward (OpenEndOfGameEvent). A skip of the end-of-game sequence fills the shelf at once from the finished game's
// reward cards (each card's first special reward) while the game's rewards are unclaimed. The shelf is emptied when
// it is activated and when it is deactivated. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/widgets/TweenTargets.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ruvo {
struct SkipEndOfGameEvent;
}

namespace ruvo::engine {
class TemplateAsset;
}

namespace ruvo::ui {

class RewardShelfElementView : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Text> _quantityText;
    engine::Handle<uikit::Button> _button;
    engine::Handle<uikit::Image> _commodityImage;

    // Shows the amount as decimal text and the sprite, remembers the key and listens to the button.
    void Init(std::shared_ptr<uikit::Sprite> sprite, const std::string& key, std::int64_t amount);
    // Raises OpenEndOfGameEvent for the element's commodity.
    void OnClick();
    // Removes the button's listeners and destroys the element.
    void Exit();
    const std::string& CommodityKey() const { return _commodityKey; }

    static void Register(engine::TypeRegistry& registry);

private:
    std::string _commodityKey;
};

class RewardShelfTweenTarget : public TweenTargetEventListener {
public:
    // The element made for each reward (holds a RewardShelfElementView).
    std::shared_ptr<const engine::TemplateAsset> _itemPrefab;

    RewardShelfElementView* CreateElement(
        std::shared_ptr<uikit::Sprite> sprite, const std::string& key, std::int64_t quantity);
    void RemoveElement(const std::string& key);
    void RemoveAllElements();
    void OnSkip();

    const std::map<std::string, engine::Handle<RewardShelfElementView>>& Elements() const { return _elements; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Init() override;
    void DeInit() override;
    void OnTargetReached(const TweenTargetReachedEvent& reached) override;

private:
    std::map<std::string, engine::Handle<RewardShelfElementView>> _elements;
    std::shared_ptr<GenericHandler<SkipEndOfGameEvent>> _skipHandler;
};

namespace RewardShelfTemplates {
// A shelf element: the icon above its quantity, the whole element a button.
std::shared_ptr<const engine::TemplateAsset> ElementTemplate();
// The shelf: a horizontal row at the bottom of parent, the end-of-game context's RewardShelf target.
RewardShelfTweenTarget& BuildRewardShelf(engine::World& world, engine::GameObject& parent);
} // namespace RewardShelfTemplates

} // namespace ruvo::ui
