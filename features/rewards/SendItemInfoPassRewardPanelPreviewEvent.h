#pragma once

// SendItemInfoPassRewardPanelPreviewEvent: a reward cell of the prize pass asks for the preview panel of its reward.
// The prize pass raises it from the trigger of a milestone's reward cell, with the reward and the cell's place on
// screen; its prizes tab hears it and asks for the panel, adding the viewport of its milestone list. A plain record
// on the domain-event bus, with no behaviour of its own.

#include "platform/engine/Handle.h"
#include "platform/engine/Value.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <string>
#include <utility>

namespace ruvo::ui {

struct SendItemInfoPassRewardPanelPreviewEvent {
    SendItemInfoPassRewardPanelPreviewEvent() = default;
    SendItemInfoPassRewardPanelPreviewEvent(std::string commodityKey, std::int32_t quantity,
        engine::Handle<uikit::RectTransform> targetRectTransform, engine::Vector3 worldDestination)
        : CommodityKey(std::move(commodityKey))
        , Quantity(quantity)
        , TargetRectTransform(targetRectTransform)
        , WorldPosition(worldDestination)
    { }

    std::string CommodityKey;
    std::int32_t Quantity = 0;
    // The reward cell the panel points at (none once the cell is gone).
    engine::Handle<uikit::RectTransform> TargetRectTransform;
    engine::Vector3 WorldPosition;
};

} // namespace ruvo::ui
