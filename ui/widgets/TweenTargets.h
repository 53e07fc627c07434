#pragma once

// Where reward flights land: a TweenTarget on a counter registers itself, while it is enabled, in the process-wide
// registry TweenTargetsProvider under a context (which screen's flights it receives) and a kind, or, for the kind
// Dynamic, under a free identifier (a commodity key). Several targets of one key share an entry that keeps the
// first of them and counts the registrations; a look-up never hands out a target that has been destroyed, and a
// registration under a key whose stored target is gone stores the new one. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/widgets/Sequenceable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo::ui {

enum class TweenTargetContext : std::int32_t {
    EndOfGame = 0,
    Maze = 1,
    Scratchers = 2,
    Rewards = 3,
    TreeClimb = 4,
    DailyGifting = 5,
};

enum class TweenTargetType : std::int32_t {
    BonusRoll = 0,
    Xp = 1,
    Diamond = 2,
    RewardShelf = 3,
    RewardHeader = 4,
    Stats = 5,
    REZ = 6,
    GachaToken = 7,
    REZScratcher = 8,
    MegaScratcher = 9,
    SuperScratcher = 10,
    CommonScratcher = 11,
    Profile = 12,
    VanityItem = 13,
    TreeClimbProfile = 14,
    Dynamic = 15,
    MazeCurrency = 16,
    Bust = 17,
    SuperJackpot = 18,
};

const engine::EnumInfo& DescribeEnum(TweenTargetContext);
const engine::EnumInfo& DescribeEnum(TweenTargetType);

// The value with which a binding retargets a TweenTarget.
struct TweenTargetData {
    ui::TweenTargetType TweenTargetType = ui::TweenTargetType::BonusRoll;
    std::string DynamicIdentifier;
    friend bool operator==(const TweenTargetData&, const TweenTargetData&) = default;
};

// One flight: where it lands (context and kind, or the commodity key of a Dynamic target), what it carries.
struct TweenTargetAnimationData {
    TweenTargetContext Context = TweenTargetContext::EndOfGame;
    TweenTargetType Type = TweenTargetType::BonusRoll;
    std::int32_t Quantity = 0;
    std::string Key;
    std::shared_ptr<uikit::Sprite> Sprite;
};

// Raised on the domain-event bus when a flight's sequence has completed.
struct TweenTargetReachedEvent {
    TweenTargetAnimationData AnimationData;
};

class TweenTarget : public engine::Component, public engine::Reflectable {
public:
    TweenTargetContext _context = TweenTargetContext::EndOfGame;
    TweenTargetType Type = TweenTargetType::BonusRoll;
    std::string DynamicIdentifier;

    TweenTargetContext Context() const { return _context; }
    // Unregisters and registers again, both with the current kind and identifier: a registration made under an
    // earlier key stays behind.
    void Reinitialise();
    // The world position, and the world position in the space of the hierarchy's root (x and y).
    engine::Vector2 WorldPosition() const;
    engine::Vector2 RootPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Init();
    virtual void DeInit();
};

// A target that also hears every flight that lands (TweenTargetReachedEvent) while it is enabled; OnTargetReached
// tells its own flights from the others by the data's kind (and context and key where they matter).
class TweenTargetEventListener : public TweenTarget {
protected:
    void Init() override;
    void DeInit() override;
    virtual void OnTargetReached(const TweenTargetReachedEvent& reached) = 0;

private:
    std::shared_ptr<GenericHandler<TweenTargetReachedEvent>> _eventHandler;
};

// Raises a TweenTargetReachedEvent with AnimationData (synchronously, inside the completion) each time the
// sequenceable on its object completes while it is enabled.
class TweenTargetEventDispatcher : public engine::Component, public engine::Reflectable {
public:
    TweenTargetAnimationData AnimationData;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<Sequenceable> _sequenceable;
    std::optional<engine::CallbackList<Sequenceable&>::Token> _subscription;
};

class TweenTargetsProvider {
public:
    TweenTargetsProvider() = delete;

    static void RegisterTweenTarget(
        TweenTargetContext context, TweenTarget& target, const std::string& dynamicIdentifier);
    static void UnregisterTweenTarget(
        TweenTargetContext context, TweenTarget& target, const std::string& dynamicIdentifier);
    // Under the identifier whatever the target's kind (nothing without an identifier).
    static void RegisterDynamicTweenTarget(
        TweenTargetContext context, TweenTarget& target, const std::string& dynamicIdentifier);
    static void UnregisterDynamicTweenTarget(
        TweenTargetContext context, TweenTarget& target, const std::string& dynamicIdentifier);
    static TweenTarget* GetTweenTarget(
        TweenTargetContext context, TweenTargetType type, const std::string& dynamicIdentifier = {});
    static std::int32_t GetReferenceCountForTweenTarget(
        TweenTargetContext context, TweenTargetType type, const std::string& dynamicIdentifier = {});
    // The target's world (or root-space) position; (0, 0) when none is registered (Dynamic without an identifier
    // also logs an error).
    static engine::Vector2 GetDestinationByContextAndType(TweenTargetContext context, TweenTargetType type,
        bool useWorldPosition, const std::string& dynamicIdentifier = {});

    // Forgets every registration (tests: the registry otherwise lives as long as the process).
    static void Clear();
};

} // namespace ruvo::ui
