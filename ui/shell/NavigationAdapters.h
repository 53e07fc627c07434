#pragma once

// The start-up screens' least navigation interfaces, implemented over the client's one navigation stack (the
// RootViewStack of the service locator): the feature-lobby splash's ISplashNavigationStack and the tablet frame's
// ITabletViewStack. Without a registered stack every operation does nothing and every question answers no. The host
// registers both at start-up. Main thread.

#include "ui/shell/SplashScreens.h"
#include "ui/shell/TabletFrame.h"

namespace ruvo::shell {

class RootViewStackSplashNavigation final : public ISplashNavigationStack {
public:
    void RemoveIsolatedViews() override;
    void Push(ui::ViewModel& viewModel) override;
    void ReplaceCurrentFromBehind(ui::ViewModel& viewModel) override;
    void AddViewBehind(ui::ViewModel& viewModel, ui::ViewModel& front, bool allowBack) override;
    void PopWithoutTransitions(ui::ViewModel& viewModel) override;
    void PopTop() override;
    bool IsTransitioning(const ui::ViewModel& viewModel) const override;
    bool IsActiveAndOnTop(const ui::ViewModel& viewModel) const override;
    void PopBackTo(ui::ViewModel& viewModel) override;
};

class RootViewStackTabletStack final : public ITabletViewStack {
public:
    void SetPrepareToPush(std::function<bool(ui::ViewModel*)> veto) override;
    ui::ViewModel* Top() const override;
    bool IsMainMenuOnTop() const override;
    void PopToMainMenu() override;
    void Clear() override;
};

} // namespace ruvo::shell
