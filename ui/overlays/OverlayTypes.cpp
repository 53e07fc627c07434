/*
 * Fills a type registry with the overlay classes, so that they can be created and bound by name. A
 * class is looked up first and its own Register runs only when the lookup finds nothing, which
 * lets the whole list be run again on the same registry. The doober classes are called directly.
 */
#include "ui/overlays/OverlayTypes.h"

#include "ui/overlays/BusySpinner.h"
#include "ui/overlays/CyclingPopup.h"
#include "ui/overlays/FirstDMSGameOverlayViewModel.h"
#include "ui/overlays/SilhouetteTooltip.h"
#include "ui/overlays/SimpleDoober.h"
#include "ui/overlays/StackView.h"
#include "ui/overlays/TactileFeedback.h"
#include "ui/overlays/ToastBroadcast.h"
#include "ui/overlays/Toasts.h"
#include "ui/overlays/VideoPopup.h"
#include "ui/overlays/WaitingForServiceViewModel.h"

#include <typeinfo>

namespace ruvo::ui {

namespace {
// The lookup goes by C++ type, not by the name a class passes to Define.
template<class T> bool Missing(const engine::TypeRegistry& registry)
{
    return registry.Find(typeid(T)) == nullptr;
}
} // namespace

// The test fixture calls this on the shared registry for each test, so a repeated run has to be
// harmless.
void OverlayTypes::Register(engine::TypeRegistry& registry)
{
    if (Missing<IndeterminateOperationsViewModel>(registry))
        IndeterminateOperationsViewModel::Register(registry);
    if (Missing<TactileFeedbackViewModel>(registry))
        TactileFeedbackViewModel::Register(registry);
    if (Missing<TactileFeedbackBinding>(registry))
        TactileFeedbackBinding::Register(registry);
    if (Missing<SilhouetteTooltipViewModel>(registry))
        SilhouetteTooltipViewModel::Register(registry);
    // Its Register names TriggerBinding as the base but does not add it, so that base has to be in
    // the registry before this call.
    if (Missing<SilhouetteTooltipTrigger>(registry))
        SilhouetteTooltipTrigger::Register(registry);
    if (Missing<CyclingPopupViewModel>(registry))
        CyclingPopupViewModel::Register(registry);
    if (Missing<CyclingPopupItemViewModel>(registry))
        CyclingPopupItemViewModel::Register(registry);
    if (Missing<StackView>(registry))
        StackView::Register(registry);
    // These three return early by themselves when already registered; the trigger binding also
    // adds TriggerBinding if that is missing.
    SimpleDooberTarget::Register(registry);
    SimpleDoober::Register(registry);
    SimpleDooberTriggerBinding::Register(registry);
    if (Missing<ToastBroadcastViewModel>(registry))
        ToastBroadcastViewModel::Register(registry);
    if (Missing<VideoPopupViewModel>(registry))
        VideoPopupViewModel::Register(registry);
    if (Missing<ToasterViewModel>(registry))
        ToasterViewModel::Register(registry);
    if (Missing<ToastGroupViewModel>(registry))
        ToastGroupViewModel::Register(registry);
    if (Missing<ToastViewModel>(registry))
        ToastViewModel::Register(registry);
    if (Missing<ToastViewModelVeo>(registry))
        ToastViewModelVeo::Register(registry);
    if (Missing<WaitingForServiceViewModel>(registry))
        WaitingForServiceViewModel::Register(registry);
    if (Missing<FirstDMSGameOverlayViewModel>(registry))
        FirstDMSGameOverlayViewModel::Register(registry);
}

} // namespace ruvo::ui
