/*
 * Creates, reuses and removes the child objects that bindings keep under their own object as
 * values arrive. Each ReceiveValue first checks the new value against what it holds, by comparer
 * or identity, by template name, by flag or by whether a child is already borrowed, so that a
 * repeat leaves the child in place. The copying bindings destroy their child when it is no longer
 * wanted, while the pool binding empties it and gives it back.
 */
#include "ui/framework/bindings/InstanceBindings.h"

#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <typeinfo>

namespace ruvo::ui {

// Does nothing for an object without a uikit transform. A fresh copy keeps its template's scale,
// while a pooled child, which may have had another parent before, is rescaled too.
void ResetLocalPlacement(engine::GameObject& object, bool scale)
{
    if (auto* transform = uikit::Transform::Of(object)) {
        transform->SetLocalPosition({0, 0, 0});
        transform->SetLocalRotation({});
        if (scale)
            transform->SetLocalScale({1, 1, 1});
    }
}

// Searches by the model's dynamic type, so "Item" leads to "ItemComparer" on the derived class. An
// unregistered type, a missing property or a value of another type gives an empty function, which
// the caller must test before calling.
ValueEqualityComparer FindValueComparer(ViewModel& viewModel, const std::string& propertyName)
{
    const engine::TypeInfo* type = engine::TypeRegistry::Shared().Find(typeid(viewModel));
    if (const engine::PropertyInfo* property = type ? type->FindProperty(propertyName + "Comparer") : nullptr) {
        // The value is kept while the comparer is copied out: a getter may box a new comparer at every read.
        const engine::Value value = property->Get(viewModel);
        if (const auto* comparer = value.TryGet<ValueEqualityComparer>())
            return *comparer;
    }
    return {};
}

// Two separate boxes holding equal contents count as different. The kinds are compared first
// because std::get throws when a value is not boxed.
bool IsSameValue(const engine::Value& a, const engine::Value& b)
{
    using Kind = engine::Value::Kind;
    if (a.GetKind() != b.GetKind())
        return false;
    if (a.GetKind() == Kind::Boxed)
        return std::get<engine::Value::Box>(a.Raw()).Data == std::get<engine::Value::Box>(b.Raw()).Data;
    if (a.GetKind() == Kind::Sequence)
        return a.AsSequence() == b.AsSequence();
    return a == b;
}

void InstanceBinding::ReceiveValue(const engine::Value& value)
{
    engine::GameObject* prefab = itemPrefab.Get();
    if (!prefab)
        return;
    // The lookup happens once, and the flag is set even when it finds nothing, so a comparer
    // published after the first value is not picked up.
    if (!_hasFetchedComparer) {
        _hasFetchedComparer = true;
        if (ViewModel* viewModel = GetViewModel())
            _comparer = FindValueComparer(*viewModel, propertyName);
    }
    // Before the first item _instanceData is none, so a comparer must cope with none on either
    // side.
    const bool same = _comparer ? _comparer(value, _instanceData) : IsSameValue(value, _instanceData);
    if (same)
        return;
    if (!value.IsNull()) {
        if (!_instance) {
            engine::GameObject& made = engine::Instantiate(*prefab, &GetGameObject());
            ResetLocalPlacement(made, false);
            _instance = &made;
        }
        _instanceData = value;
        if (auto* viewModel = _instance->GetComponent<ViewModel>())
            viewModel->SetData(value);
        return;
    }
    if (engine::GameObject* instance = _instance.Get())
        GetWorld().Destroy(instance);
    // Clearing the data as well makes the next item count as new: item, none, same item builds a
    // second copy under the default comparison.
    _instance = nullptr;
    _instanceData = {};
}

// Templates are told apart by name only, and a value that is no game object counts as none.
void PrefabBinding::ReceiveValue(const engine::Value& value)
{
    engine::GameObject* prefab = value.AsObject<engine::GameObject>();
    if (prefab) {
        if (_instance && _instance->Name() == prefab->Name())
            return;
        if (engine::GameObject* old = _instance.Get())
            GetWorld().Destroy(old);
        engine::GameObject& made = engine::Instantiate(*prefab, &GetGameObject());
        // The name check above relies on this: a copy under any other name would be replaced at
        // every repeat.
        made.SetName(prefab->Name());
        _instance = &made;
        return;
    }
    if (engine::GameObject* old = _instance.Get())
        GetWorld().Destroy(old);
    _instance = nullptr;
}

// A value that is not a boolean leaves the copy as it is, present or absent.
void PrefabBoolBinding::ReceiveValue(const engine::Value& value)
{
    const bool* on = value.TryGet<bool>();
    if (!on)
        return;
    if (*on) {
        if (!_instance && _prefab)
            _instance = &engine::Instantiate(*_prefab, &GetGameObject());
        return;
    }
    if (engine::GameObject* old = _instance.Get())
        GetWorld().Destroy(old);
    _instance = nullptr;
}

void PoolObjectChildBinding::ReceiveValue(const engine::Value& value)
{
    _data = value;
    _pool = &SceneObjectInstancePool::GetPool(_poolName, _prefab.Get(), _shouldRebindProperties, _shouldReparent);
    if (!value.IsNull()) {
        if (!_child) {
            // Without an instance the value is not handed on; the next value that is not none
            // tries again.
            const auto lease = _pool->GetWithCachedViewModel(nullptr, -1);
            if (!lease.Instance)
                return;
            // Placement is relative to the parent, so the reset has to follow the move.
            lease.Instance->SetParent(&GetGameObject());
            ResetLocalPlacement(*lease.Instance, true);
            _child = lease.Instance;
            _childVM = lease.CachedViewModel;
        }
        if (auto* viewModel = static_cast<ViewModel*>(_childVM.Get()))
            viewModel->SetData(value);
        return;
    }
    if (engine::GameObject* child = _child.Get()) {
        // Emptied before the return, so the pooled child does not wait with the old item in its
        // view model.
        if (auto* viewModel = static_cast<ViewModel*>(_childVM.Get()))
            viewModel->SetData({});
        _childVM = nullptr;
        _pool->Return(*child, _worldPositionStaysOnReparent);
        _child = nullptr;
    }
}

} // namespace ruvo::ui
