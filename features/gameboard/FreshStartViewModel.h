#pragma once

#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

// The fresh-start overlay of a showdown game: it hides its own scene object a fixed time after each
// time it became active. Registered in the service locator while it lives (the views holder hands it
// out as the fresh-start overlay view). Main thread.
class FreshStartViewModel : public ViewModel {
public:
    // Seconds the overlay stays up; the scene may set another value.
    double timeToWait = 2.5;
    double waitTimer = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace ruvo::ui
