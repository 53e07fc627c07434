#include "ui/framework/bindings/SceneObjectInstancePool.h"

#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <map>
#include <memory>

namespace ruvo::ui {

namespace {
std::map<std::string, std::unique_ptr<SceneObjectInstancePool>>& Pools()
{
    static std::map<std::string, std::unique_ptr<SceneObjectInstancePool>> pools;
    return pools;
}
} // namespace

SceneObjectInstancePool& SceneObjectInstancePool::GetPool(
    const std::string& name, engine::GameObject* prefab, bool shouldRebindProperties, bool shouldReparent)
{
    auto& pool = Pools()[name];
    const bool stale = pool && pool->_shouldReparent && !pool->_root;
    if (!pool || stale) {
        pool = std::make_unique<SceneObjectInstancePool>();
        pool->_name = name;
        pool->_prefab = prefab;
        pool->_shouldRebindProperties = shouldRebindProperties;
        pool->_shouldReparent = shouldReparent;
        if (shouldReparent && engine::World::Current()) {
            auto& root = engine::World::Current()->CreateGameObject(name + "PoolRoot");
            root.SetActive(false);
            pool->_root = &root;
        }
    }
    return *pool;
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
    auto pool = std::move(found->second);
    Pools().erase(found);
    for (auto& entry : pool->_entries)
        if (auto* instance = entry.Instance.Get())
            instance->GetWorld().Destroy(instance);
    if (auto* root = pool->_root.Get())
        root->GetWorld().Destroy(root);
}

SceneObjectInstancePool::Lease SceneObjectInstancePool::GetWithCachedViewModel(
    engine::GameObject* parent, int siblingIndex)
{
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Instance; });
    Entry* chosen = nullptr;
    for (auto& entry : _entries)
        if (entry.Free) {
            chosen = &entry;
            break;
        }
    if (!chosen) {
        engine::GameObject* prefab = _prefab.Get();
        if (!prefab)
            return {};
        engine::GameObject& made = engine::Instantiate(*prefab, _root.Get());
        _entries.push_back({&made, made.GetComponent<ViewModel>(), false});
        chosen = &_entries.back();
    }
    chosen->Free = false;
    engine::GameObject& instance = *chosen->Instance;
    if (_shouldReparent) {
        instance.SetParent(parent);
        if (siblingIndex >= 0)
            instance.SetSiblingIndex(static_cast<std::size_t>(siblingIndex));
        instance.SetActive(true);
    }
    if (_shouldRebindProperties)
        for (PropertyBinding* binding : instance.GetComponentsInChildren<PropertyBinding>(true))
            binding->Bind(false);
    return {&instance, static_cast<ViewModel*>(chosen->ViewModel.Get())};
}

void SceneObjectInstancePool::Return(engine::GameObject& instance, bool /*worldPositionStays*/)
{
    if (_shouldRebindProperties)
        for (PropertyBinding* binding : instance.GetComponentsInChildren<PropertyBinding>(true))
            binding->UnBind();
    if (_shouldReparent) {
        instance.SetParent(_root.Get());
        instance.SetActive(false);
    }
    for (auto& entry : _entries)
        if (entry.Instance.Get() == &instance)
            entry.Free = true;
}

std::size_t SceneObjectInstancePool::FreeCount() const
{
    std::size_t free = 0;
    for (const auto& entry : _entries)
        free += entry.Free && entry.Instance ? 1 : 0;
    return free;
}

} // namespace ruvo::ui
