#pragma once

// Collection bindings that change one aspect of the plain one, and three bindings that set one of its settings from
// a view-model property.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ruvo::ui {

// Fills the last row of a grid with empty cells: after each handling, desiredCellsPerRow - (count mod
// desiredCellsPerRow) cells from emptyPrefab (a whole row when the count fills its rows).
class AutoFillCollectionBinding : public CollectionBinding {
public:
    engine::Handle<engine::GameObject> emptyPrefab;
    int desiredCellsPerRow = 0;
    std::size_t EmptyCells() const { return emptyObjects.size(); }
    engine::Routine HandleNewValue(engine::Value sequence) override;
    // Waits while the binding is handling a sequence.
    engine::Routine WaitForPopulation(engine::Value sequence);

private:
    std::vector<engine::Handle<engine::GameObject>> emptyObjects;
};

// Keeps lastItemInList the last sibling after every value (items made in later frames come after it).
class KeepLastCollectionBinding : public CollectionBinding {
public:
    engine::Handle<engine::GameObject> lastItemInList;
    void ReceiveValue(const engine::Value& value) override;
};

// After each handling, moves the n items into the slots of the slot layout at index n - 1.
class CustomPositioningCollectionBinding : public CollectionBinding {
public:
    std::vector<engine::Handle<engine::GameObject>> _positionParents;
    engine::Routine HandleNewValue(engine::Value sequence) override;
};

// Chooses, per element, the first additional template whose view model accepts it (IsViableViewmodel).
class MultiplePrefabCollectionBinding : public CollectionBinding {
public:
    std::vector<engine::Handle<engine::GameObject>> _additionalItemPrefabs;
    engine::GameObject* ItemPrefab(const engine::Value& element) override;

protected:
    void OnCreated() override;

private:
    std::vector<engine::Handle<ViewModel>> _pontentialItemPrefabVMs; // parallel to _additionalItemPrefabs
};

// Chooses the template by the element's exact type, from the types each template's view model declares on its
// SetData. No pooling.
class MixedCollectionBinding : public CollectionBinding {
public:
    std::vector<engine::Handle<engine::GameObject>> allowableItems;
    engine::GameObject* ItemPrefab(const engine::Value& element) override;
    bool SupportsPool() const override { return false; }

protected:
    void OnCreated() override;

private:
    std::unordered_map<std::type_index, engine::Handle<engine::GameObject>> _itemLookup;
};

// Shows a sequence only once the screen around it has finished transitioning.
class SegueCompleteCollectionBinding : public CollectionBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
    void ServicePendingData() override;
    bool IsWaitingForTransition() const { return _waitingForTransition; }

protected:
    void OnEnabled() override;
    virtual engine::Routine WaitForTransition();

private:
    bool _waitingForTransition = false;
};

// The three setting bindings: each sits beside a collection binding and sets one of its settings.
class CollectionSettingBinding : public PropertyBinding {
protected:
    void Start() override;
    CollectionBinding* Collection() const { return _collectionBinding.Get(); }

private:
    engine::Handle<CollectionBinding> _collectionBinding;
};

class CollectionMaxItemsPerFrameBinding : public CollectionSettingBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

class CollectionSegueObsoleteItemsBinding : public CollectionSettingBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

class CollectionInterruptCollectionHandlingBinding : public CollectionSettingBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

// The exact run-time type of a value (a boxed value's own type, an object's class).
std::type_index RuntimeTypeOf(const engine::Value& value);

} // namespace ruvo::ui
