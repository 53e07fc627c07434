#pragma once

// What the buff views, the buff corner badges and the commodity icons ask of the timed consumables manager (the
// registry of the player's buffs): the active buffs in expiry order, the expired ones the player has not cleared yet,
// the tests of the buff types that have an effect, and the buff icons; and the events by which it announces changes.
// The manager registers under IConsumablesManager when it is created (start-up creates it only while the feature
// "Consumables" is on). Until it exists nothing is registered: the buff strip stays empty and hidden, a buff's icon
// is none and the corner badges stay off. Main thread.

#include "core/economy/DazuConsumableConstants.h"
#include "core/progression/Buffs.h"
#include "core/wire/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

enum class BuffType { None = 0, XpBoost = 1, DaduVavuduVeda = 2, TournamentRush = 3 };
// The icon of a buff: its asset names are "small", "large" and "corner".
enum class BuffImageType { Small = 0, Large = 1, Corner = 2 };

// The countdown of a buff (the field names are the manager's).
struct UserBuffRemainingTimeInfo {
    TimeSpan RemainingTime;
    std::string ReaminingTimeString;
    // Remaining time over the buff's duration; not a finite number for a buff without a duration.
    float RemainingTimePropotion = 0;
};

// One buff as the client holds it: the server's record, its commodity's description and duration, its countdown.
struct TimedConsumable {
    std::shared_ptr<UserBuffDto> BuffData;
    std::string Description;
    std::int32_t DurationSeconds = 0;
    std::int64_t DurationTicks = 0;
    std::shared_ptr<UserBuffRemainingTimeInfo> TimeInfo;
};

// The active buffs changed (a refresh, or a buff expired).
struct ActiveTimedConsumablesUpdatedEvent {
    static const ActiveTimedConsumablesUpdatedEvent& Instance()
    {
        static const ActiveTimedConsumablesUpdatedEvent instance;
        return instance;
    }
};
// Every second: the countdowns moved.
struct TimedConsumablesTimeInfoUpdatedEvent {
    static const TimedConsumablesTimeInfoUpdatedEvent& Instance()
    {
        static const TimedConsumablesTimeInfoUpdatedEvent instance;
        return instance;
    }
};
// Seen expired buffs were removed.
struct ExpiredTimeConsumablesUpdatedEvent {
    static const ExpiredTimeConsumablesUpdatedEvent& Instance()
    {
        static const ExpiredTimeConsumablesUpdatedEvent instance;
        return instance;
    }
};
// Asks the manager to fetch the buffs again.
struct RefreshActiveTimedConsumablesEvent {
    static const RefreshActiveTimedConsumablesEvent& Instance()
    {
        static const RefreshActiveTimedConsumablesEvent instance;
        return instance;
    }
};
// Marks the expired buffs seen; with ShouldRemoveSeen, first removes the ones seen before.
struct MarkAndRemoveSeenExpiredBuffsEvent {
    bool ShouldRemoveSeen = false;
    static const MarkAndRemoveSeenExpiredBuffsEvent& MarkSeen()
    {
        static const MarkAndRemoveSeenExpiredBuffsEvent instance {false};
        return instance;
    }
    static const MarkAndRemoveSeenExpiredBuffsEvent& RemoveAndMarkSeen()
    {
        static const MarkAndRemoveSeenExpiredBuffsEvent instance {true};
        return instance;
    }
};

class IConsumablesManager {
public:
    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;
    using TimedConsumables = std::vector<std::shared_ptr<TimedConsumable>>;
    static constexpr const char* FeatureName = "Consumables";

    virtual ~IConsumablesManager() = default;

    // The feature service exists and has the feature "Consumables".
    static bool IsConsumablesActive();

    // Ascending expiry, the never-expiring first.
    virtual TimedConsumables ActiveTimedConsumables() const = 0;
    // In the order the expiries were detected.
    virtual TimedConsumables ExpiredTimedConsumables() const = 0;
    virtual std::shared_ptr<TimedConsumable> GetBuff(const std::string& buffTypeKey) const = 0;
    bool IsBuffActive(const std::string& buffTypeKey) const { return GetBuff(buffTypeKey) != nullptr; }
    bool IsXpBuffActive() const { return IsBuffActive(std::string(DazuConsumableConstants::XpBoostType)); }
    bool IsDazuMasterBuffActive() const
    {
        return IsBuffActive(std::string(DazuConsumableConstants::DaduVavuduVedaType));
    }
    bool IsTournamentRushBuffActive() const
    {
        return IsBuffActive(std::string(DazuConsumableConstants::TournamentRushType));
    }
    std::shared_ptr<TimedConsumable> GetDaduVavuduVedaBuff() const
    {
        return GetBuff(std::string(DazuConsumableConstants::DaduVavuduVedaType));
    }
    std::shared_ptr<TimedConsumable> GetTournamentRushBuff() const
    {
        return GetBuff(std::string(DazuConsumableConstants::TournamentRushType));
    }
    // The type of the last active buff in expiry order, the XP boost left out; None when there is none.
    virtual BuffType GetTypeOfLastTimedConsumableToExpireCorners() const = 0;
    // The icon of a buff commodity; the handler gets none when there is none.
    virtual void GetTimedConsumableCommodityImage(
        const std::string& commodityKey, BuffImageType imageType, SpriteHandler handler)
        = 0;
    // The icon of the active buff of that type; none when no such buff is active.
    virtual void GetActiveBuffImage(BuffType type, BuffImageType imageType, SpriteHandler handler) = 0;
};

} // namespace ruvo::ui
