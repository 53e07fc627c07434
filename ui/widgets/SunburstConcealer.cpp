/*
 * Turns overlapping concealers into single hide and show events by raising only when the count of
 * enabled ones leaves zero or returns to it.
 */
#include "ui/widgets/SunburstConcealer.h"

#include "services/core/DomainEvents.h"

namespace ruvo::ui {

void SunburstConcealer::Register(engine::TypeRegistry& registry)
{
    registry.Define<SunburstConcealer, engine::Reflectable>("SunburstConcealer").Creatable();
}

void SunburstConcealer::OnEnable()
{
    if (_activeConcealers++ == 0)
        DomainEvents::Raise(SunburstVisibilityEvent {false});
}

void SunburstConcealer::OnDisable()
{
    // After ResetCount() a component may still be enabled; its disable must not take the count
    // below zero, or the next enable would raise nothing.
    if (_activeConcealers <= 0)
        return;
    if (--_activeConcealers == 0)
        DomainEvents::Raise(SunburstVisibilityEvent {true});
}

} // namespace ruvo::ui
