#pragma once

// One entry of the reward inbox as the inbox manager holds it: its kind, its line items, its id and the time the
// reward was granted. Plain values, main thread.

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

struct InboxItem {
    enum class ItemType : std::int32_t { Message = 0, Award = 1, DeepLink = 2 };

    ItemType Type = ItemType::Message;
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> Rewards;
    std::string RewardId;
    DateTime RewardTimestamp;
};

// Inbox items are the same entry when they have the same reward id (the list bindings match cells by it).
struct InboxItemComparer {
    bool operator()(const InboxItem& a, const InboxItem& b) const { return a.RewardId == b.RewardId; }
};

} // namespace ruvo::ui
