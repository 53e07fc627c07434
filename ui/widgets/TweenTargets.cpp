/*
 * Keeps one registry, shared by the whole process, of the places that animations fly to, and
 * passes on the news that such an animation has arrived. Targets enter the registry when enabled
 * and leave it when disabled, filed by context and type or, for the Dynamic type, by context and a
 * string identifier. Registrations under one key share an entry with a count, and the provider
 * turns an entry into a target or a position. Apart from that, a dispatcher raises an event when
 * its Sequenceable completes, and a listening target handles that event between Init and DeInit.
 */
#include "ui/widgets/TweenTargets.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"

#include <map>
#include <utility>

namespace ruvo::ui {

namespace {

// The handle can go empty while the count is above zero, so users of an entry must test the
// target.
struct TweenTargetRefContainer {
    engine::Handle<TweenTarget> Target;
    std::int32_t ReferenceCount = 0;
};

struct Registry {
    std::map<TweenTargetContext, std::map<TweenTargetType, TweenTargetRefContainer>> Targets;
    std::map<TweenTargetContext, std::map<std::string, TweenTargetRefContainer>> DynamicTargets;
};

// Built at the first call and kept from then on. No lock guards the maps, so registration and
// lookup belong on one thread.
Registry& Shared()
{
    static Registry registry;
    return registry;
}

// The first target to take a key keeps it: if A and then B are added under one key, the entry
// still names A and its count is 2. A later target takes over only when the handle has gone empty.
template<class Key> void Add(std::map<Key, TweenTargetRefContainer>& entries, const Key& key, TweenTarget& target)
{
    auto [entry, added] = entries.try_emplace(key, TweenTargetRefContainer {&target, 1});
    if (added)
        return;
    ++entry->second.ReferenceCount;
    if (!entry->second.Target) // the first target is gone: the entry must not point at nothing
        entry->second.Target = &target;
}

// Works by key alone and does not ask which target lets go: a count of 2 drops to 1, a count of 1
// removes the entry, and an unknown key changes nothing.
template<class Key> void Release(std::map<Key, TweenTargetRefContainer>& entries, const Key& key)
{
    auto entry = entries.find(key);
    if (entry == entries.end())
        return;
    if (entry->second.ReferenceCount > 1)
        --entry->second.ReferenceCount;
    else
        entries.erase(entry);
}

// Uses find throughout, so that a lookup does not add empty maps. The pointer it returns holds
// only until the entry is released or the registry is cleared.
const TweenTargetRefContainer* Find(
    TweenTargetContext context, TweenTargetType type, const std::string& dynamicIdentifier)
{
    Registry& registry = Shared();
    if (type == TweenTargetType::Dynamic) {
        if (dynamicIdentifier.empty())
            return nullptr;
        if (auto map = registry.DynamicTargets.find(context); map != registry.DynamicTargets.end())
            if (auto entry = map->second.find(dynamicIdentifier); entry != map->second.end())
                return &entry->second;
    }
    // A Dynamic lookup that missed above also gets here and finds nothing, since
    // RegisterTweenTarget files no Dynamic target by type.
    if (auto map = registry.Targets.find(context); map != registry.Targets.end())
        if (auto entry = map->second.find(type); entry != map->second.end())
            return &entry->second;
    return nullptr;
}

} // namespace

// The unnamed parameter only selects the overload. The table is built once, so the returned
// reference stays valid.
const engine::EnumInfo& DescribeEnum(TweenTargetContext)
{
    static const engine::EnumInfo info {"TweenTargetContext", typeid(TweenTargetContext),
        {{"EndOfGame", 0}, {"Maze", 1}, {"Scratchers", 2}, {"Rewards", 3}, {"TreeClimb", 4}, {"DailyGifting", 5}}};
    return info;
}

const engine::EnumInfo& DescribeEnum(TweenTargetType)
{
    static const engine::EnumInfo info {"TweenTargetType", typeid(TweenTargetType),
        {{"BonusRoll", 0}, {"Xp", 1}, {"Diamond", 2}, {"RewardShelf", 3}, {"RewardHeader", 4}, {"Stats", 5}, {"REZ", 6},
            {"GachaToken", 7}, {"REZScratcher", 8}, {"MegaScratcher", 9}, {"SuperScratcher", 10},
            {"CommonScratcher", 11}, {"Profile", 12}, {"VanityItem", 13}, {"TreeClimbProfile", 14}, {"Dynamic", 15},
            {"MazeCurrency", 16}, {"Bust", 17}, {"SuperJackpot", 18}}};
    return info;
}

void TweenTarget::OnEnable()
{
    engine::Component::OnEnable();
    Init();
}

void TweenTarget::OnDisable()
{
    engine::Component::OnDisable();
    DeInit();
}

void TweenTarget::Init()
{
    TweenTargetsProvider::RegisterTweenTarget(Context(), *this, DynamicIdentifier);
}

// Finds the entry by the context, type and identifier as they are now, so these must be the same
// as at Init, or another key is released.
void TweenTarget::DeInit()
{
    TweenTargetsProvider::UnregisterTweenTarget(Context(), *this, DynamicIdentifier);
}

// For a sole registrant this removes the entry and makes a new one that names this target. With
// others on the key the count only dips and recovers, and the entry keeps its target unless that
// is gone.
void TweenTarget::Reinitialise()
{
    DeInit();
    Init();
}

engine::Vector2 TweenTarget::WorldPosition() const
{
    const auto* transform = uikit::Transform::Of(GetGameObject());
    if (!transform)
        return {0, 0};
    const auto position = transform->Position();
    return {position.X, position.Y};
}

// Gives the position in the root's own space, without depth. A target that is itself the root
// therefore gets (0, 0), the same answer as when a transform is missing.
engine::Vector2 TweenTarget::RootPosition() const
{
    const auto* transform = uikit::Transform::Of(GetGameObject());
    const auto* root = uikit::Transform::Of(GetGameObject().Root());
    if (!transform || !root)
        return {0, 0};
    const auto position = root->InverseTransformPoint(transform->Position());
    return {position.X, position.Y};
}

void TweenTargetEventListener::Init()
{
    TweenTarget::Init();
    // The handler captures this, so DeInit has to run before the listener goes away.
    _eventHandler = DomainEvents::RegisterDomainEventHandler<TweenTargetReachedEvent>(
        [this](const TweenTargetReachedEvent& reached) { OnTargetReached(reached); });
}

void TweenTargetEventListener::DeInit()
{
    TweenTarget::DeInit();
    // Empties the field before unregistering, so a second DeInit in a row finds no handler and
    // skips this.
    if (auto handler = std::exchange(_eventHandler, nullptr))
        DomainEvents::UnregisterDomainEventHandler<TweenTargetReachedEvent>(*handler);
}

void TweenTargetEventDispatcher::Awake()
{
    engine::Component::Awake();
    _sequenceable = GetComponent<Sequenceable>();
}

void TweenTargetEventDispatcher::OnEnable()
{
    engine::Component::OnEnable();
    auto* sequenceable = _sequenceable.Get();
    // A subscription still held must not be doubled, or one completion would raise the event
    // twice.
    if (!sequenceable || _subscription)
        return;
    // The callback holds a handle, not this, so a completion after the dispatcher is gone raises
    // nothing. AnimationData is read when the sequence completes, not here.
    engine::Handle<TweenTargetEventDispatcher> self(this);
    _subscription = sequenceable->OnComplete.Subscribe([self](Sequenceable&) {
        if (auto* dispatcher = self.Get())
            DomainEvents::Raise(TweenTargetReachedEvent {dispatcher->AnimationData});
    });
}

void TweenTargetEventDispatcher::OnDisable()
{
    if (auto* sequenceable = _sequenceable.Get(); sequenceable && _subscription)
        sequenceable->OnComplete.Unsubscribe(*_subscription);
    // Cleared even when the Sequenceable is gone, since OnEnable subscribes only while this is
    // empty.
    _subscription.reset();
    engine::Component::OnDisable();
}

void TweenTargetsProvider::RegisterTweenTarget(
    TweenTargetContext context, TweenTarget& target, const std::string& dynamicIdentifier)
{
    Registry& registry = Shared();
    if (target.Type == TweenTargetType::Dynamic) {
        RegisterDynamicTweenTarget(context, target, dynamicIdentifier);
        return;
    }
    Add(registry.Targets[context], target.Type, target);
}

void TweenTargetsProvider::UnregisterTweenTarget(
    TweenTargetContext context, TweenTarget& target, const std::string& dynamicIdentifier)
{
    Registry& registry = Shared();
    if (target.Type == TweenTargetType::Dynamic) {
        UnregisterDynamicTweenTarget(context, target, dynamicIdentifier);
        return;
    }
    if (auto map = registry.Targets.find(context); map != registry.Targets.end())
        Release(map->second, target.Type);
}

void TweenTargetsProvider::RegisterDynamicTweenTarget(
    TweenTargetContext context, TweenTarget& target, const std::string& dynamicIdentifier)
{
    // An empty identifier is ignored here and in the matching unregister, so the counts stay in
    // step.
    if (!dynamicIdentifier.empty())
        Add(Shared().DynamicTargets[context], dynamicIdentifier, target);
}

void TweenTargetsProvider::UnregisterDynamicTweenTarget(
    TweenTargetContext context, TweenTarget& /*target*/, const std::string& dynamicIdentifier)
{
    Registry& registry = Shared();
    if (auto map = registry.DynamicTargets.find(context);
        !dynamicIdentifier.empty() && map != registry.DynamicTargets.end())
        Release(map->second, dynamicIdentifier);
}

// Null has two meanings: no entry under the key, or an entry whose target is gone. In the second
// case the reference count is still above zero.
TweenTarget* TweenTargetsProvider::GetTweenTarget(
    TweenTargetContext context, TweenTargetType type, const std::string& dynamicIdentifier)
{
    const auto* entry = Find(context, type, dynamicIdentifier);
    return entry ? entry->Target.Get() : nullptr;
}

std::int32_t TweenTargetsProvider::GetReferenceCountForTweenTarget(
    TweenTargetContext context, TweenTargetType type, const std::string& dynamicIdentifier)
{
    const auto* entry = Find(context, type, dynamicIdentifier);
    return entry ? entry->ReferenceCount : 0;
}

engine::Vector2 TweenTargetsProvider::GetDestinationByContextAndType(
    TweenTargetContext context, TweenTargetType type, bool useWorldPosition, const std::string& dynamicIdentifier)
{
    // Only this case is logged; a key without a live target gives (0, 0) silently, which a caller
    // cannot tell from a real position at the origin.
    if (type == TweenTargetType::Dynamic && dynamicIdentifier.empty()) {
        engine::Console::LogError("The Dynamic Identifier is null and should not be at this point");
        return {0, 0};
    }
    const TweenTarget* target = GetTweenTarget(context, type, dynamicIdentifier);
    if (!target)
        return {0, 0};
    return useWorldPosition ? target->WorldPosition() : target->RootPosition();
}

void TweenTargetsProvider::Clear()
{
    // Drops all counts at once. A target still enabled finds no entry at its later DeInit, which
    // then does nothing, unless the key has been registered anew in between.
    Shared() = Registry {};
}

} // namespace ruvo::ui
