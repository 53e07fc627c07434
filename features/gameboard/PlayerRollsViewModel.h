#pragma once

// A dice panel of one player (the device player's or the opponent's) on the scripted first game's board. It is driven
// by the board's messages, not by a gameboard: the roll message "PlayerRolled" (sent by name to the board's child
// view models, carrying a PlayerRolledEvent) and, for the device player's panel, PlayerHeldDazuChangedEvent. It turns
// them into the dice trays' per-die triggers ("FirstDieRoll" ... "FifthDieRoll", with the face to show) and, for each
// re-rolled die, the trigger "Roll" followed by the die index. Each die's texture follows that die's own held flag.
// PlayerRolledReanimateOnEnable replays its animation on enabling unless the board said to skip the roll animation.
// Main thread.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/TimedActivation.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace ruvo {
struct VuroDurirozazOzo;
}

namespace ruvo::uikit {
class Texture2D;
}

namespace ruvo::ui {

class DazuSkin;
class VanityItemManager;
struct PlayerRolledEvent;

class PlayerRollsViewModel : public ViewModel {
public:
    static constexpr int DazuCount = 5;
    static void Register(engine::TypeRegistry& registry);

    // --- Scene settings ---
    bool _isDevicePlayer = false;
    // The panel starts hidden (unless _isTutorial) and a roll message shows it.
    bool _activateOnRolled = false;
    // The wait before the properties refresh after a re-roll; 0 = at once.
    float _rerollDelaySeconds = 0;
    bool _isTutorial = false;

    // The commodity key of the equipped vanity dice.
    std::string CurrentTheme;

    // --- Bound properties ---
    std::shared_ptr<uikit::Texture2D> DieTexture1() const { return GetDieTextureAt(0); }
    std::shared_ptr<uikit::Texture2D> DieTexture2() const { return GetDieTextureAt(1); }
    std::shared_ptr<uikit::Texture2D> DieTexture3() const { return GetDieTextureAt(2); }
    std::shared_ptr<uikit::Texture2D> DieTexture4() const { return GetDieTextureAt(3); }
    std::shared_ptr<uikit::Texture2D> DieTexture5() const { return GetDieTextureAt(4); }
    std::shared_ptr<uikit::Texture2D> DieTexture6() const { return GetDieTextureAt(5); }
    // {"ColorTop": top, "ColorBottom": bottom}, as the device player's tray computes it.
    std::map<std::string, engine::Color> OutlineGradient() const;
    bool Is3dDazu() const;
    bool IsVanityDazu() const { return _vuroDurirozazOzo != nullptr; }

    // --- Operations ---
    // The roll message of the parent board.
    void PlayerRolled(const PlayerRolledEvent& evt);
    void UpdateDazu(bool updateInstantly, bool isDevicePlayerRoll);
    void RaiseDazuRollPropertyChanged(int index, int value, bool updateInstantly);
    void UpdateDazuSkin();
    // The held atlas of the skin when that die is held, else the unheld one; none without a skin. An index without a
    // die shows the unheld atlas.
    std::shared_ptr<uikit::Texture2D> GetDieTextureAt(int index) const;
    engine::Routine RaiseAllPropertiesChangedDeferred();
    bool CheckIsDifferentGame(const PlayerRolledEvent& /*evt*/) const { return false; }

    const std::array<int, DazuCount>& Rolls() const { return _rolls; }
    const std::array<bool, DazuCount>& DazuHeld() const { return _dazuHeld; }
    bool IsFirstRoll() const { return _isFirstRoll; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<DazuSkin> _dieSkin;
    std::array<int, DazuCount> _rolls {};
    std::array<bool, DazuCount> _dazuHeld {};
    bool _isFirstRoll = true;
    std::shared_ptr<VuroDurirozazOzo> _vuroDurirozazOzo;
    VanityItemManager* _vanityItemManager = nullptr;
    GameboardEventRegistrations _handlers;
};

// Replays its animation state each time its object is enabled, unless the scripted first game's board has said that
// the roll animation is skipped (PlayerRollsSkipAnimEvent).
class PlayerRolledReanimateOnEnable final : public ReanimateOnEnable {
public:
    static void Register(engine::TypeRegistry& registry);
    bool AnimationEnabled() const { return _animatonEnabled; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool _animatonEnabled = true;
    GameboardEventRegistrations _handlers;
};

} // namespace ruvo::ui
