/*
 * Fills a type registry with the popup view models. Each class is looked up first and defined only
 * if the registry does not find it, so a repeated call adds nothing twice.
 */
#include "ui/popups/PopupTypes.h"

#include "ui/popups/CountdownAlertViewModel.h"
#include "ui/popups/OutOfStoragePopupViewModel.h"
#include "ui/popups/StandardAlertViewModel.h"
#include "ui/popups/StandardPopupViewModel.h"

#include <typeinfo>

namespace ruvo::ui {

void PopupTypes::Register(engine::TypeRegistry& registry)
{
    auto missing = [&registry](const std::type_info& type) { return registry.Find(type) == nullptr; };
    if (missing(typeid(StandardPopupViewModel)))
        StandardPopupViewModel::Register(registry);
    // Its definition names StandardPopupViewModel as the base, which the check above has put in
    // the registry by now.
    if (missing(typeid(GiftForfeitPopupViewModel)))
        GiftForfeitPopupViewModel::Register(registry);
    if (missing(typeid(CountdownAlertViewModel)))
        CountdownAlertViewModel::Register(registry);
    if (missing(typeid(StandardAlertViewModel)))
        StandardAlertViewModel::Register(registry);
    if (missing(typeid(OutOfStoragePopupViewModel)))
        OutOfStoragePopupViewModel::Register(registry);
}

} // namespace ruvo::ui
