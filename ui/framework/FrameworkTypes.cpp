#include "ui/framework/FrameworkTypes.h"

#include "ui/framework/bindings/ActiveBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/CollectionBindingVariants.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/bindings/ViewModelDataBinding.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <typeinfo>

namespace ruvo::ui {

namespace {
template<class T> bool Missing(const engine::TypeRegistry& registry)
{
    return registry.Find(typeid(T)) == nullptr;
}
} // namespace

void FrameworkTypes::Register(engine::TypeRegistry& registry)
{
    if (Missing<ViewModel>(registry))
        ViewModel::Register(registry);
    if (Missing<ViewModelBinding>(registry))
        ViewModelBinding::Register(registry);
    if (Missing<PropertyBinding>(registry))
        PropertyBinding::Register(registry);
    if (Missing<CommandBinding>(registry))
        CommandBinding::Register(registry);
    if (Missing<TriggerBinding>(registry))
        TriggerBinding::Register(registry);
    if (Missing<ViewModelDataBinding>(registry))
        registry.Define<ViewModelDataBinding, PropertyBinding>("ViewModelDataBinding")
            .Creatable()
            .Setting("_targetViewModel", &ViewModelDataBinding::_targetViewModel);
    if (Missing<InstanceBinding>(registry))
        registry.Define<InstanceBinding, PropertyBinding>("InstanceBinding")
            .Creatable()
            .Setting("itemPrefab", &InstanceBinding::itemPrefab);
    if (Missing<PrefabBinding>(registry))
        registry.Define<PrefabBinding, PropertyBinding>("PrefabBinding").Creatable();
    if (Missing<PrefabBoolBinding>(registry))
        registry.Define<PrefabBoolBinding, PropertyBinding>("PrefabBoolBinding")
            .Creatable()
            .Setting("_prefab", &PrefabBoolBinding::_prefab);
    if (Missing<PoolObjectChildBinding>(registry))
        registry.Define<PoolObjectChildBinding, PropertyBinding>("PoolObjectChildBinding")
            .Creatable()
            .Setting("_poolName", &PoolObjectChildBinding::_poolName)
            .Setting("_prefab", &PoolObjectChildBinding::_prefab)
            .Setting("_shouldRebindProperties", &PoolObjectChildBinding::_shouldRebindProperties)
            .Setting("_shouldReparent", &PoolObjectChildBinding::_shouldReparent)
            .Setting("_worldPositionStaysOnReparent", &PoolObjectChildBinding::_worldPositionStaysOnReparent);
    if (Missing<ActiveBinding>(registry))
        ActiveBinding::Register(registry);
    if (Missing<StatesActiveBinding>(registry))
        StatesActiveBinding::Register(registry);
    if (Missing<StateActivation>(registry))
        registry.Define<StateActivation, engine::Reflectable>("StateActivation").Creatable();
    if (Missing<ActiveBindingsResetter>(registry))
        registry.Define<ActiveBindingsResetter, engine::Reflectable>("ActiveBindingsResetter").Creatable();
    if (Missing<CollectionBinding>(registry))
        CollectionBinding::Register(registry);
    if (Missing<AutoFillCollectionBinding>(registry))
        registry.Define<AutoFillCollectionBinding, CollectionBinding>("AutoFillCollectionBinding")
            .Creatable()
            .Setting("emptyPrefab", &AutoFillCollectionBinding::emptyPrefab)
            .Setting("desiredCellsPerRow", &AutoFillCollectionBinding::desiredCellsPerRow);
    if (Missing<KeepLastCollectionBinding>(registry))
        registry.Define<KeepLastCollectionBinding, CollectionBinding>("KeepLastCollectionBinding")
            .Creatable()
            .Setting("lastItemInList", &KeepLastCollectionBinding::lastItemInList);
    if (Missing<CustomPositioningCollectionBinding>(registry))
        registry.Define<CustomPositioningCollectionBinding, CollectionBinding>("CustomPositioningCollectionBinding")
            .Creatable()
            .Setting("_positionParents", &CustomPositioningCollectionBinding::_positionParents);
    if (Missing<MultiplePrefabCollectionBinding>(registry))
        registry.Define<MultiplePrefabCollectionBinding, CollectionBinding>("MultiplePrefabCollectionBinding")
            .Creatable()
            .Setting("_additionalItemPrefabs", &MultiplePrefabCollectionBinding::_additionalItemPrefabs);
    if (Missing<MixedCollectionBinding>(registry))
        registry.Define<MixedCollectionBinding, CollectionBinding>("MixedCollectionBinding")
            .Creatable()
            .Setting("allowableItems", &MixedCollectionBinding::allowableItems);
    if (Missing<SegueCompleteCollectionBinding>(registry))
        registry.Define<SegueCompleteCollectionBinding, CollectionBinding>("SegueCompleteCollectionBinding")
            .Creatable();
    if (Missing<CollectionMaxItemsPerFrameBinding>(registry))
        registry.Define<CollectionMaxItemsPerFrameBinding, PropertyBinding>("CollectionMaxItemsPerFrameBinding")
            .Creatable();
    if (Missing<CollectionSegueObsoleteItemsBinding>(registry))
        registry.Define<CollectionSegueObsoleteItemsBinding, PropertyBinding>("CollectionSegueObsoleteItemsBinding")
            .Creatable();
    if (Missing<CollectionInterruptCollectionHandlingBinding>(registry))
        registry
            .Define<CollectionInterruptCollectionHandlingBinding, PropertyBinding>(
                "CollectionInterruptCollectionHandlingBinding")
            .Creatable();
}

} // namespace ruvo::ui
