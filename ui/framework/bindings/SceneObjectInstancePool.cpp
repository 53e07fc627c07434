/*
 * Recycles copies of a template object through a process-wide table of pools looked up by name.
 * Both ways of taking an instance go through HandOut, which purges entries whose object is gone,
 * picks the first free entry or clones the template, then moves, activates and rebinds as the
 * pool's flags say. Return runs the reverse: unbind, park, mark free. The table owns the pools,
 * while the pools hold their objects through handles, so a destroyed object shows up as an empty
 * handle.
 */
#include "ui/framework/bindings/SceneObjectInstancePool.h"

#include "platform/engine/Console.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/startup/PrefabPrunerUtility.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>

namespace ruvo::ui {

namespace {

std::map<std::string, std::unique_ptr<SceneObjectInstancePool>>& Pools()
{
    static std::map<std::string, std::unique_ptr<SceneObjectInstancePool>> pools;
    return pools;
}

// Moves the object under parent; with worldPositionStays it is shifted back to where it was in the world.
void Reparent(engine::GameObject& object, engine::GameObject* parent, bool worldPositionStays)
{
    uikit::Transform* transform = uikit::Transform::Of(object);
    const uikit::Vector3 before = transform ? transform->Position() : uikit::Vector3 {};
    object.SetParent(parent);
    if (!transform || !worldPositionStays)
        return;
    // The shift is worked out in the new parent's space, where local and anchored positions are
    // expressed. With an unscaled, unrotated parent at x 100 and an object that stood at world x
    // 110 but now stands at 210, wanted is 10, now is 110 and delta is -100.
    const uikit::Transform* above = transform->ParentTransform();
    const auto local = [&](uikit::Vector3 world) { return above ? above->InverseTransformPoint(world) : world; };
    const uikit::Vector3 wanted = local(before);
    const uikit::Vector3 now = local(transform->Position());
    const uikit::Vector3 delta {wanted.X - now.X, wanted.Y - now.Y, wanted.Z - now.Z};
    if (auto* rect = dynamic_cast<uikit::RectTransform*>(transform)) {
        const uikit::Vector2 anchored = rect->AnchoredPosition();
        rect->SetAnchoredPosition({anchored.X + delta.X, anchored.Y + delta.Y});
        if (delta.Z != 0) {
            // Read after the anchored position is set, so the new X and Y survive when Z is
            // written.
            const uikit::Vector3 position = rect->LocalPosition();
            rect->SetLocalPosition({position.X, position.Y, position.Z + delta.Z});
        }
        return;
    }
    const uikit::Vector3 position = transform->LocalPosition();
    transform->SetLocalPosition({position.X + delta.X, position.Y + delta.Y, position.Z + delta.Z});
}

} // namespace

std::unique_ptr<SceneObjectInstancePool> SceneObjectInstancePool::Make(
    const std::string& name, engine::GameObject* prefab, bool shouldRebindProperties, bool shouldReparent)
{
    auto pool = std::make_unique<SceneObjectInstancePool>();
    pool->_name = name;
    pool->_prefab = prefab;
    pool->_shouldRebindProperties = shouldRebindProperties;
    pool->_shouldReparent = shouldReparent;
    // Without a current world no root is made, and the next GetPool for the name then takes the
    // pool for stale and builds another.
    if (shouldReparent && engine::World::Current()) {
        auto& root = engine::World::Current()->CreateGameObject(name + "PoolRoot");
        root.SetActive(false);
        pool->_poolParent = &root;
    }
    return pool;
}

SceneObjectInstancePool& SceneObjectInstancePool::GetPool(
    const std::string& name, engine::GameObject* prefab, bool shouldRebindProperties, bool shouldReparent)
{
    // Indexing inserts an empty slot for an unknown name, which counts as no pool below. Replacing
    // a stale pool destroys it, so references kept to it become invalid.
    auto& pool = Pools()[name];
    const bool stale = pool && pool->_shouldReparent && !pool->_poolParent;
    if (!pool || stale)
        pool = Make(name, prefab, shouldRebindProperties, shouldReparent);
    return *pool;
}

void SceneObjectInstancePool::PreInstantiatePool(const std::string& name, engine::GameObject* prefab, int size)
{
    if (Pools().count(name) != 0) {
        engine::Console::LogWarning("Pool already exists.");
        return;
    }
    // A null template still takes the name, with an empty pool that has nothing to hand out.
    auto pool = Make(name, prefab, false, false);
    for (int i = 0; i < size && prefab; ++i)
        pool->Clone(true);
    Pools()[name] = std::move(pool);
}

SceneObjectInstancePool* SceneObjectInstancePool::Find(const std::string& name)
{
    auto found = Pools().find(name);
    return found == Pools().end() ? nullptr : found->second.get();
}

void SceneObjectInstancePool::ClearAll()
{
    Pools().clear();
}

void SceneObjectInstancePool::RemovePool(const std::string& name)
{
    auto found = Pools().find(name);
    if (found == Pools().end())
        return;
    // Moved out before the erase, so the pool outlives its table entry until its instances are
    // back.
    auto pool = std::move(found->second);
    Pools().erase(found);
    // Return changes flags but neither adds nor erases entries, so it does not disturb this
    // iteration. It also brings used instances under the root, which is what lets them go with it
    // below.
    for (auto& [id, entry] : pool->_instances)
        if (auto* instance = entry.InstanceObj.Get(); instance && entry.IsInUse)
            pool->Return(*instance, true);
    if (auto* root = pool->_poolParent.Get())
        root->GetWorld().Destroy(root);
}

SceneObjectInstancePool::PoolInstanceData& SceneObjectInstancePool::Clone(bool cacheViewModel)
{
    engine::GameObject& made = engine::Instantiate(*_prefab, _poolParent.Get());
    PoolInstanceData entry {&made, cacheViewModel ? made.GetComponent<ViewModel>() : nullptr, false};
    shell::PrefabPrunerUtility::StripParticleSystemsForCrippledDevices(made);
    // The returned reference stays valid when more entries are added, because std::map does not
    // move its elements.
    return _instances[made.InstanceId()] = entry;
}

SceneObjectInstancePool::Lease SceneObjectInstancePool::HandOut(
    engine::GameObject* parent, int siblingIndex, bool cacheViewModel)
{
    // Purging comes first because a dead entry that is not in use could otherwise be chosen below
    // and its empty handle dereferenced.
    std::erase_if(_instances, [](const auto& entry) { return !entry.second.InstanceObj; });
    PoolInstanceData* chosen = nullptr;
    for (auto& [id, entry] : _instances)
        if (!entry.IsInUse) {
            chosen = &entry;
            break;
        }
    if (!chosen) {
        if (!_prefab)
            return {};
        chosen = &Clone(cacheViewModel);
    }
    chosen->IsInUse = true;
    engine::GameObject& instance = *chosen->InstanceObj;
    if (_shouldReparent) {
        instance.SetParent(parent);
        if (siblingIndex >= 0)
            instance.SetSiblingIndex(static_cast<std::size_t>(siblingIndex));
        instance.SetActive(true);
    }
    // Bound last, so in a reparenting pool the instance is already under its new parent and
    // activated when its bindings run.
    if (_shouldRebindProperties)
        for (PropertyBinding* binding : instance.GetComponentsInChildren<PropertyBinding>(true))
            binding->Bind(false);
    // The downcast holds because Clone fills this handle only from GetComponent<ViewModel>() or
    // with null.
    return {&instance, static_cast<ViewModel*>(chosen->InstanceViewModel.Get())};
}

engine::GameObject* SceneObjectInstancePool::Get(engine::GameObject* parent, int siblingIndex)
{
    return HandOut(parent, siblingIndex, false).Instance;
}

SceneObjectInstancePool::Lease SceneObjectInstancePool::GetWithCachedViewModel(
    engine::GameObject* parent, int siblingIndex)
{
    return HandOut(parent, siblingIndex, true);
}

void SceneObjectInstancePool::Return(engine::GameObject& instance, bool worldPositionStays)
{
    // Unbinding precedes the move, so bindings let go while the instance is still where its user
    // had it.
    if (_shouldRebindProperties)
        for (PropertyBinding* binding : instance.GetComponentsInChildren<PropertyBinding>(true))
            binding->UnBind();
    if (_shouldReparent) {
        Reparent(instance, _poolParent.Get(), worldPositionStays);
        instance.SetActive(false);
    }
    if (auto found = _instances.find(instance.InstanceId()); found != _instances.end())
        found->second.IsInUse = false;
}

void SceneObjectInstancePool::Remove(const engine::GameObject& instance)
{
    _instances.erase(instance.InstanceId());
}

std::size_t SceneObjectInstancePool::FreeCount() const
{
    std::size_t free = 0;
    // An object destroyed elsewhere keeps its entry until the next HandOut, so it is skipped here
    // although Count() still includes it.
    for (const auto& [id, entry] : _instances)
        free += !entry.IsInUse && entry.InstanceObj ? 1 : 0;
    return free;
}

} // namespace ruvo::ui
