#pragma once

// The gameboard shown as an overlay above the survivor event's round screen: a dynamic board screen that is pushed as
// an isolated view without back (never swapped in place), shows the current user's round result in its corner colour
// and images, is active while the round screen is in the navigation stack, and announces the player's last turn with
// OverlayGameboardLastTurnPlayedEvent. It registers itself as OverlayGameboardViewModel and IOverlayGameboardScreen
// (not as the dynamic board's screen) while it lives. Main thread.

#include "core/competitive/SurvivorPlayerDto.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "platform/ui/Geometry.h"

namespace ruvo::ui {

class OverlayGameboardViewModel final : public DynamicGameboardViewModel, public IOverlayGameboardScreen {
public:
    static void Register(engine::TypeRegistry& registry);
    ~OverlayGameboardViewModel() override { UnregisterOverlayHandlers(); }

    // Scene settings.
    uikit::Color _colorTopLeftBackgroundDefault {1, 1, 1, 1};
    uikit::Color _colorTopLeftBackgroundLoss {0.85f, 0.2f, 0.2f, 1};
    uikit::Color _colorTopLeftBackgroundWin {0.2f, 0.7f, 0.3f, 1};

    // --- IGameboardScreen (both bases) ---
    bool IsTransitioning() const override { return ViewModel::IsTransitioning(); }
    bool TransitionSegueComplete() const override { return DynamicGameboardViewModel::TransitionSegueComplete(); }
    void SetData(const GameboardScreenData& data) override { DynamicGameboardViewModel::SetData(data); }
    void SetData(const engine::Value& data) override { DynamicGameboardViewModel::SetData(data); }
    void Show(
        bool didShowPreGameAnim, bool ignoreOngoingTransition, bool skipSnapshot, bool didShowSplashScreen) override;

    uikit::Color TopLeftBackgroundColor() const;
    bool ShowFailOrSuccessImages() const { return IsSurvivor() && _showFailOrSuccessImages; }
    bool ShowSuccessImage() const { return _showSuccessImage; }
    bool ShouldOverlayGameboardBeActive() const { return _shouldOverlayGameboardBeActive; }
    bool IsSurvivor() const;
    std::vector<std::shared_ptr<GameboardCategoryCellInfo>> SurvivorCells() const;
    int SurvivorCellCount() const { return static_cast<int>(SurvivorCells().size()); }

    void UpdateGameboardRoundInfo(bool success);
    void OnGameboardRefreshed(GameDataUpdateContext context) override;
    void OnLoaded() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTopLeftBackgroundColor(uikit::Color colour);
    void SetShowFailOrSuccessImages(bool show);
    void SetShowSuccessImage(bool show);
    void SetShouldOverlayGameboardBeActive(bool active);
    bool IsCurrentUser(const std::shared_ptr<SurvivorPlayerDto>& player) const;
    void UnregisterOverlayHandlers();

    uikit::Color _colorTopLeftBackground {1, 1, 1, 1};
    bool _showFailOrSuccessImages = false;
    bool _showSuccessImage = false;
    bool _shouldOverlayGameboardBeActive = false;
    std::vector<std::function<void()>> _overlayHandlers;
};

} // namespace ruvo::ui
