/*
 * Buff() builds one TimedConsumable with its data and its remaining-time part, and a test puts it
 * into the public lists of FakeConsumables, whose queries read them anew on each call. Changing a
 * list raises no event, so a test that wants the views to react raises the event itself. Image
 * requests are answered before the call returns, so no frame has to pass for a sprite to arrive.
 */
#pragma once

// Shared support of the buff view tests (included by *Test.cpp only): a consumables manager whose buffs the test
// sets, buff builders, and a navigation stack whose top the test names.

#include "features/economy/consumables/IConsumablesManager.h"
#include "ui/framework/viewmodel/IRootViewStack.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::consumablestest {

inline std::shared_ptr<TimedConsumable> Buff(std::string id, std::string type, std::optional<DateTime> expiry,
    std::string text = "1h 2m", float proportion = 0.5F, std::string description = "")
{
    auto buff = std::make_shared<TimedConsumable>();
    buff->BuffData = std::make_shared<UserBuffDto>();
    buff->BuffData->Id = std::move(id);
    buff->BuffData->Type = type;
    // The key is derived from the type: type "X" gives "BF.X", and Icons has to be filled under
    // that full key.
    buff->BuffData->CommodityKey = "BF." + type;
    buff->BuffData->Expiry = expiry;
    buff->Description = std::move(description);
    buff->TimeInfo = std::make_shared<UserBuffRemainingTimeInfo>();
    buff->TimeInfo->ReaminingTimeString = std::move(text);
    buff->TimeInfo->RemainingTimePropotion = proportion;
    return buff;
}

class FakeConsumables final : public IConsumablesManager {
public:
    TimedConsumables Active;
    TimedConsumables Expired;
    BuffType LastCorner = BuffType::None;
    std::map<BuffType, std::shared_ptr<uikit::Sprite>> CornerImages;
    std::vector<BuffType> ImageRequests;
    std::map<std::string, std::shared_ptr<uikit::Sprite>> Icons; // by commodity key

    TimedConsumables ActiveTimedConsumables() const override { return Active; }
    TimedConsumables ExpiredTimedConsumables() const override { return Expired; }
    std::shared_ptr<TimedConsumable> GetBuff(const std::string& type) const override
    {
        // The first match in list order wins when two buffs share a type. Expired buffs are not
        // searched.
        for (const auto& buff : Active)
            if (buff->BuffData && buff->BuffData->Type == type)
                return buff;
        return nullptr;
    }
    BuffType GetTypeOfLastTimedConsumableToExpireCorners() const override { return LastCorner; }
    void GetTimedConsumableCommodityImage(const std::string& key, BuffImageType, SpriteHandler handler) override
    {
        const auto found = Icons.find(key);
        handler(found == Icons.end() ? nullptr : found->second);
    }
    void GetActiveBuffImage(BuffType type, BuffImageType, SpriteHandler handler) override
    {
        // Recorded before the lookup, so a request for a type without a picture counts too; its
        // handler gets null.
        ImageRequests.push_back(type);
        const auto found = CornerImages.find(type);
        handler(found == CornerImages.end() ? nullptr : found->second);
    }
};

class FakeStack final : public IRootViewStack {
public:
    // Not owned, and Remove leaves it set, so it must outlive later Current() calls.
    ViewModel* Top = nullptr;
    ViewModel* Current() const override { return Top; }
    void Remove(ViewModel*, bool) override { }
};

} // namespace ruvo::ui::consumablestest
