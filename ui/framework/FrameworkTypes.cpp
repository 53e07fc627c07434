/*
 * Describes the view models and bindings of the UI framework to the type registry: the name each
 * type goes by, its base, whether it can be created, and the fields that can be set by name.
 * Register is the entry point; it takes the view models and general bindings first, hands the
 * showing and hiding bindings to RegisterActivationTypes, and ends with the collection bindings.
 * Each entry is guarded by Missing, so types the registry already knows are left as they are.
 * Bases named in a Define are registered before the types that derive from them, and new entries
 * should keep to that.
 */
#include "ui/framework/FrameworkTypes.h"

#include "ui/framework/bindings/ActiveBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/CollectionBindingVariants.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/EnableBindings.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/bindings/PendingChange.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/SparseCollectionBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/bindings/ViewModelDataBinding.h"
#include "ui/framework/bindings/library/ComparisonBindings.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/framework/viewmodel/PagedViewModel.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <typeinfo>

namespace ruvo::ui {

namespace {
// The lookup goes by C++ type and not by registered name, so it won't notice that another type
// already uses the same name. A type that is found is skipped whole, settings included: whoever
// defined it earlier must have listed its fields too.
template<class T> bool Missing(const engine::TypeRegistry& registry)
{
    return registry.Find(typeid(T)) == nullptr;
}

// Carries the guard itself, so callers need no Missing check of their own, unlike with
// DefineTarget below.
template<class B> void DefineEnableBinding(engine::TypeRegistry& registry, const std::string& name)
{
    if (Missing<B>(registry))
        DefineSwitchingBinding<B>(registry, name);
}

// Shared start for bindings that compare with an integer: it defines B as creatable with the
// "_targetInt" setting and returns the builder, so a caller can chain further settings. It does
// not check whether B is already registered; callers test Missing first. B needs an accessible
// _targetInt member, or the call does not compile.
template<class B, class Base>
engine::TypeBuilder<B> DefineTarget(engine::TypeRegistry& registry, const std::string& name)
{
    return registry.Define<B, Base>(name).Creatable().Setting("_targetInt", &B::_targetInt);
}

// Relies on Register having dealt with PropertyBinding and TriggerBinding beforehand, since many
// entries name one of them as base. Within the function ActiveBinding, VisibleBinding,
// ObjectVisibleBinding and CanvasOverrideBinding likewise come ahead of their comparison variants.
void RegisterActivationTypes(engine::TypeRegistry& registry)
{
    if (Missing<ActiveBinding>(registry))
        ActiveBinding::Register(registry);
    if (Missing<ActiveBindingUIEffect>(registry))
        ActiveBindingUIEffect::Register(registry);
    if (Missing<StatesActiveBinding>(registry))
        StatesActiveBinding::Register(registry);
    if (Missing<TopOfStackActiveBinding>(registry))
        TopOfStackActiveBinding::Register(registry);
    // This type and the resetter below derive straight from Reflectable instead of a binding, and
    // have no settings.
    if (Missing<StateActivation>(registry))
        registry.Define<StateActivation, engine::Reflectable>("StateActivation").Creatable();
    if (Missing<ActiveBindingsResetter>(registry))
        registry.Define<ActiveBindingsResetter, engine::Reflectable>("ActiveBindingsResetter").Creatable();
    DefineEnableBinding<ImageEnableBinding>(registry, "ImageEnableBinding");
    DefineEnableBinding<MaskEnableBinding>(registry, "MaskEnableBinding");
    DefineEnableBinding<LayoutGroupEnabledBinding>(registry, "LayoutGroupEnabledBinding");
    DefineEnableBinding<ContentSizeFitterEnabledBinding>(registry, "ContentSizeFitterEnabledBinding");
    // The builder chain is a single statement under the if, so a known type skips the settings as
    // well. A setting added to it must stay before the closing semicolon.
    if (Missing<VisibleBinding>(registry))
        registry.Define<VisibleBinding, PropertyBinding>("VisibleBinding")
            .Creatable()
            .Setting("_inverse", &VisibleBinding::_inverse)
            .Setting("_changeBlocksRaycasts", &VisibleBinding::_changeBlocksRaycasts)
            .Setting("_setCanvasAlphaOnly", &VisibleBinding::_setCanvasAlphaOnly);
    if (Missing<ObjectVisibleBinding>(registry))
        registry.Define<ObjectVisibleBinding, PropertyBinding>("ObjectVisibleBinding")
            .Creatable()
            .Setting("_inverse", &ObjectVisibleBinding::_inverse)
            .Setting("_setIgnoreLayout", &ObjectVisibleBinding::_setIgnoreLayout)
            .Setting("_isViewModel", &ObjectVisibleBinding::_isViewModel)
            .Setting("_resetScrollRect", &ObjectVisibleBinding::_resetScrollRect)
            .Setting("_targetScrollRect", &ObjectVisibleBinding::_targetScrollRect);
    // The setting is called "comparison" here, but "_comparison" in the visible, object-visible
    // and canvas variants. The strings follow the field names, and data that sets them has to use
    // the matching form.
    if (Missing<IntComparisonActiveBinding>(registry))
        DefineTarget<IntComparisonActiveBinding, ActiveBinding>(registry, "IntComparisonActiveBinding")
            .Setting("comparison", &IntComparisonActiveBinding::comparison);
    if (Missing<IntComparisonVisibleBinding>(registry))
        DefineTarget<IntComparisonVisibleBinding, VisibleBinding>(registry, "IntComparisonVisibleBinding")
            .Setting("_comparison", &IntComparisonVisibleBinding::_comparison);
    if (Missing<IntComparisonObjectVisibleBinding>(registry))
        DefineTarget<IntComparisonObjectVisibleBinding, ObjectVisibleBinding>(
            registry, "IntComparisonObjectVisibleBinding")
            .Setting("_comparison", &IntComparisonObjectVisibleBinding::_comparison);
    // This binding and the next two register just the target number and no comparison setting. To
    // choose the comparison through a setting, the IntComparison types above are the ones to use.
    if (Missing<IntEqualActiveBinding>(registry))
        DefineTarget<IntEqualActiveBinding, ActiveBinding>(registry, "IntEqualActiveBinding");
    if (Missing<IntLessActiveBinding>(registry))
        DefineTarget<IntLessActiveBinding, ActiveBinding>(registry, "IntLessActiveBinding");
    // The registered string repeats the class name letter for letter. Data refers to the type by
    // this string, so changing the spelling here would break that link.
    if (Missing<InGreaterActiveBinding>(registry))
        DefineTarget<InGreaterActiveBinding, ActiveBinding>(registry, "InGreaterActiveBinding");
    if (Missing<MinMaxIntActiveBinding>(registry))
        DefineTarget<MinMaxIntActiveBinding, ActiveBinding>(registry, "MinMaxIntActiveBinding")
            .Setting("_isInclusive", &MinMaxIntActiveBinding::_isInclusive);
    // Compares with text, so it can't go through DefineTarget, which binds the integer field, and
    // spells out its chain instead.
    if (Missing<StringEqualActiveBinding>(registry))
        registry.Define<StringEqualActiveBinding, ActiveBinding>("StringEqualActiveBinding")
            .Creatable()
            .Setting("_targetString", &StringEqualActiveBinding::_targetString);
    if (Missing<EnumerableHasAnyActiveBinding>(registry))
        registry.Define<EnumerableHasAnyActiveBinding, ActiveBinding>("EnumerableHasAnyActiveBinding").Creatable();
    // Has to stay ahead of the next entry, which names it as base.
    if (Missing<CanvasOverrideBinding>(registry))
        registry.Define<CanvasOverrideBinding, PropertyBinding>("CanvasOverrideBinding")
            .Creatable()
            .Setting("_inverse", &CanvasOverrideBinding::_inverse);
    if (Missing<IntComparisonCanvasOverideSortingBinding>(registry))
        DefineTarget<IntComparisonCanvasOverideSortingBinding, CanvasOverrideBinding>(
            registry, "IntComparisonCanvasOverideSortingBinding")
            .Setting("_comparison", &IntComparisonCanvasOverideSortingBinding::_comparison);
    // Built on PropertyBinding and not on ActiveBinding: it has separate settings for the objects
    // tied to true and those tied to false.
    if (Missing<BoolActiveBinding>(registry))
        registry.Define<BoolActiveBinding, PropertyBinding>("BoolActiveBinding")
            .Creatable()
            .Setting("activeOnTrueObjects", &BoolActiveBinding::activeOnTrueObjects)
            .Setting("activeOnFalseObjects", &BoolActiveBinding::activeOnFalseObjects);
    // Unlike the bindings above, this one and the next react to triggers, so their base is
    // TriggerBinding.
    if (Missing<ActiveTriggerBinding>(registry))
        registry.Define<ActiveTriggerBinding, TriggerBinding>("ActiveTriggerBinding")
            .Creatable()
            .Setting("_useSegues", &ActiveTriggerBinding::_useSegues)
            .Setting("_deactivateAfterSeconds", &ActiveTriggerBinding::_deactivateAfterSeconds)
            .Setting("_highPerformanceDuration", &ActiveTriggerBinding::_highPerformanceDuration)
            .Setting("_targetViewModel", &ActiveTriggerBinding::_targetViewModel)
            .Setting("_disableOnStart", &ActiveTriggerBinding::_disableOnStart);
    if (Missing<DeactivateTriggerBinding>(registry))
        registry.Define<DeactivateTriggerBinding, TriggerBinding>("DeactivateTriggerBinding").Creatable();
}
} // namespace

// Can be called again on the same registry: the guards then find the types present and add
// nothing. The same holds when a single type was registered on its own beforehand, for example by
// its static Register.
void FrameworkTypes::Register(engine::TypeRegistry& registry)
{
    // Types with a static Register of their own describe their settings there; the others are
    // described in place through Define. A new setting belongs wherever the type's existing ones
    // are listed.
    if (Missing<ViewModel>(registry))
        ViewModel::Register(registry);
    if (Missing<PagedViewModel>(registry))
        PagedViewModel::Register(registry);
    if (Missing<TabbedViewModel>(registry))
        TabbedViewModel::Register(registry);
    if (Missing<ViewModelBinding>(registry))
        ViewModelBinding::Register(registry);
    // The three general bindings come before everything that derives from them: the instance
    // bindings right below, the activation types and the collection helpers at the end.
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
    // Creatable but without a setting of its own here, in contrast to PrefabBoolBinding, which
    // names its prefab through "_prefab".
    if (Missing<PrefabBinding>(registry))
        registry.Define<PrefabBinding, PropertyBinding>("PrefabBinding").Creatable();
    if (Missing<PrefabBoolBinding>(registry))
        registry.Define<PrefabBoolBinding, PropertyBinding>("PrefabBoolBinding")
            .Creatable()
            .Setting("_prefab", &PrefabBoolBinding::_prefab);
    // Each setting pairs a name with a member pointer, so renaming a field is caught by the
    // compiler, but the string beside it is not. Changing the string changes what data must write.
    if (Missing<PoolObjectChildBinding>(registry))
        registry.Define<PoolObjectChildBinding, PropertyBinding>("PoolObjectChildBinding")
            .Creatable()
            .Setting("_poolName", &PoolObjectChildBinding::_poolName)
            .Setting("_prefab", &PoolObjectChildBinding::_prefab)
            .Setting("_shouldRebindProperties", &PoolObjectChildBinding::_shouldRebindProperties)
            .Setting("_shouldReparent", &PoolObjectChildBinding::_shouldReparent)
            .Setting("_worldPositionStaysOnReparent", &PoolObjectChildBinding::_worldPositionStaysOnReparent);
    // Placed after the general bindings because the activation types need them as bases.
    RegisterActivationTypes(registry);
    // Registered ahead of its variants below, from AutoFillCollectionBinding to
    // SegueCompleteCollectionBinding, which all name it as base.
    if (Missing<CollectionBinding>(registry))
        CollectionBinding::Register(registry);
    if (Missing<SparseCollectionBinding>(registry))
        SparseCollectionBinding::Register(registry);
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
    // Adds no setting, so it is told apart from a plain CollectionBinding only by its type.
    if (Missing<SegueCompleteCollectionBinding>(registry))
        registry.Define<SegueCompleteCollectionBinding, CollectionBinding>("SegueCompleteCollectionBinding")
            .Creatable();
    // Despite the names, this and the two entries after it are property bindings and not
    // collection bindings, so their base is PropertyBinding and they list no item settings.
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
