#pragma once

// What a view model asks of the navigation stack: whether it is the view on top, and to be taken off when it leaves
// for good. RootViewStack (ui/navigation) implements it and registers itself in the service locator under this
// interface too, while it lives; without one no view is on top and nothing is taken off. Main thread.

namespace ruvo::ui {

class ViewModel;

class IRootViewStack {
public:
    virtual ~IRootViewStack() = default;
    // The view on top of the stack; none when the stack is empty.
    virtual ViewModel* Current() const = 0;
    // Takes the view's entry off the stack (nothing when it has none), segueing the view out when asked to.
    virtual void Remove(ViewModel* view, bool segueRemovedView) = 0;
};

} // namespace ruvo::ui
