#pragma once

// Silhouette tooltips: a bubble that explains one item of a scrolling list, placed at the item. The items carry a
// SilhouetteTooltipTrigger that sends their position and texts over the event bus; the list's one
// SilhouetteTooltipViewModel shows them, and when the bubble would stick out above or below the list's viewport it
// asks the list's scroll binding ("MoveScrollRectByTooltip") to scroll just far enough. The list hands over its
// scroll view through a component-sending binding answering "TooltipScrollRect" with GetScrollRect (scene data).
// Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/overlays/SilhouetteTooltipEvents.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

// What an item's trigger carries; with the show flag alone it hides the tooltip.
struct SilhouetteTooltipTriggerData {
    SilhouetteTooltipTriggerData(std::string title, std::shared_ptr<uikit::Sprite> icon, std::string description,
        std::int32_t rewardPoints, bool shouldShowSilhouetteTooltip)
        : Title(std::move(title))
        , Icon(std::move(icon))
        , Description(std::move(description))
        , RewardPoints(rewardPoints)
        , ShouldShowSilhouetteTooltip(shouldShowSilhouetteTooltip)
    { }
    explicit SilhouetteTooltipTriggerData(bool shouldShowSilhouetteTooltip)
        : ShouldShowSilhouetteTooltip(shouldShowSilhouetteTooltip)
    { }
    std::string Title;
    std::shared_ptr<uikit::Sprite> Icon;
    std::string Description;
    std::int32_t RewardPoints = 0;
    bool ShouldShowSilhouetteTooltip = false;
};

class SilhouetteTooltipViewModel : public ViewModel {
public:
    static constexpr const char* MoveScrollRectByTooltip = "MoveScrollRectByTooltip";
    static constexpr const char* TooltipScrollRect = "TooltipScrollRect";
    static constexpr float MoveToTooltipDuration = 0.2f;
    static constexpr float TooltipPercentageDownOffset = 0.06f;

    static void Register(engine::TypeRegistry& registry);

    // Each setter announces its property only when the value changes.
    std::string Title() const { return _title; }
    void SetTitle(std::string title);
    std::shared_ptr<uikit::Sprite> Icon() const { return _icon; }
    void SetIcon(std::shared_ptr<uikit::Sprite> icon);
    std::string Description() const { return _description; }
    void SetDescription(std::string description);
    std::int32_t RewardPoints() const { return _rewardPoints; }
    void SetRewardPoints(std::int32_t points);
    bool ShouldShowSilhouetteTooltip() const { return _shouldShowSilhouetteTooltip; }
    void SetShouldShowSilhouetteTooltip(bool show);

    // The list's scroll view, handed over by the list.
    void GetScrollRect(uikit::ScrollRect* scrollRect);
    void SetTooltipData(const SendItemInfoToSilhouetteTooltip& info);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckIfTooltipIsOutOfViewport(engine::Vector3 worldPosition);
    void MoveScrollViewToSeeWholeTooltip(float overflow, bool up);

    std::string _title;
    std::string _description;
    std::int32_t _rewardPoints = 0;
    bool _shouldShowSilhouetteTooltip = false;
    std::shared_ptr<uikit::Sprite> _icon;
    engine::Handle<uikit::ScrollRect> _scrollRect;
    engine::Handle<uikit::RectTransform> _currentRectTransform;
    std::shared_ptr<GenericHandler<SendItemInfoToSilhouetteTooltip>> _sendItemInfoToSilhouetteTooltip;
    float _tooltipDownOffset = 0;
};

// On an item of the list: sends the item's position and its tooltip data to the list's tooltip.
class SilhouetteTooltipTrigger : public TriggerBinding {
public:
    static void Register(engine::TypeRegistry& registry);
    void OnTriggerRaised(const engine::Value& data) override;
};

} // namespace ruvo::ui
