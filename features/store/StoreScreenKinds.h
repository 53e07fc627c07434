#pragma once

// Marks of the store screens' view models, so that code below the screens recognises them on the navigation stack:
// the full-screen store (both of its generations) and the store shown as a popup. A store screen's view model
// derives from its mark; nothing else does.

namespace ruvo::ui {

class IFullScreenStorefront {
public:
    virtual ~IFullScreenStorefront() = default;
};

class IPopupStorefront {
public:
    virtual ~IPopupStorefront() = default;
};

} // namespace ruvo::ui
