#pragma once

// The dice trays: DazuRollsViewModel, the base of every tray (the skin of a vanity die per key and copies owned, the
// shiny effects switch, the per-die triggers "FirstDieRoll" ... "FifthDieRoll" that decide which dice animate);
// DevicePlayerDazuRollsViewModel, the device player's tray (new rolls, holds, the rolling flag, the equipped vanity
// die's outline, check-mark and effects); DazuGameboardSlotViewModel, the held flag of one die slot; and
// DazuRollDisappearBehaviour, which tells the tray when a rolling die's face may change. A tray never rolls or holds
// dice itself: the gameboard owns the turn. Main thread only.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/presentation/Dazu3D.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class RollData;
struct VuroDurirozazOzo;
} // namespace ruvo

namespace ruvo::uikit {
class Texture2D;
} // namespace ruvo::uikit

namespace ruvo::ui {

class DazuSkin;
class VanityItemManager;

class DazuRollsViewModel : public CommonGameboardViewModel {
public:
    static constexpr const char* ClassicDazuKey = "Classic.FakeVanityDazu";
    // The trigger of die 0 to 4; "" for any other index.
    static std::string DieRollTriggerName(int index);
    // The texture property of die 0 to 4 ("FirstDieTexture" ...); "" for any other index.
    static std::string DieTexturePropertyName(int index);

    ~DazuRollsViewModel() override;

    bool ShinyDazuEnabled = false;
    std::string CurrentTheme;
    int DazuCopiesOwned = 0;
    const std::shared_ptr<DazuSkin>& DieSkin() const { return _dieSkin; }
    const std::shared_ptr<DazuSkin>& LoadedSkin() const { return _loadedSkin; }
    bool AreDazuReady() const { return _areDazuReady; }

    // The screen's scene has loaded: from now on the tray hears the board's refreshes.
    void OnLoaded() override { CommonGameboardViewModel::OnLoaded(); }
    virtual std::shared_ptr<ruvo::RollData> RollData() const = 0;
    virtual void OnRoll() = 0;
    virtual void RaiseDazuSkinChanged();

    std::shared_ptr<uikit::Texture2D> FirstDieTexture() const { return DieTexture(0); }
    std::shared_ptr<uikit::Texture2D> SecondDieTexture() const { return DieTexture(1); }
    std::shared_ptr<uikit::Texture2D> ThirdDieTexture() const { return DieTexture(2); }
    std::shared_ptr<uikit::Texture2D> FourthDieTexture() const { return DieTexture(3); }
    std::shared_ptr<uikit::Texture2D> FifthDieTexture() const { return DieTexture(4); }
    std::shared_ptr<uikit::Texture2D> DieTexture(int index) const;
    std::shared_ptr<uikit::Texture2D> DazuAtlas() const;

    void LoadDazuSkin(const std::string& dazuSkin, int dazuCopiesOwned);
    engine::Routine UpdateDazuSkin();
    void DazuTextureHandler(const std::shared_ptr<DazuSkin>& skin);
    void RaiseDazuRollPropertyChanged(int index, int value, bool updateInstantly);
    void UpdateDazu(bool updateInstantly, bool isDevicePlayerRoll);

    // Whether the last skin routine put shiny effects on the dice.
    bool AreShinyEffectsLoaded() const { return _effectsLoaded; }
    bool IsSkinRoutineRunning() const { return _localSkinRoutine.IsRunning(); }

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnDestroy() override;
    // The board the tray belongs to: the scripted first game's trays say true.
    virtual bool IsTutorialTray() const { return false; }
    // A new skin is on its way: the dice are not ready until its handler has run.
    void ResetDazuReady() { _areDazuReady = false; }

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    void CleanUpShinyEffects();
    void StopSkinRoutines();

    std::shared_ptr<DazuSkin> _dieSkin;
    std::shared_ptr<DazuSkin> _loadedSkin;
    bool _areDazuReady = false;
    bool _effectsLoaded = false;
    engine::Coroutine _localSkinRoutine;
    engine::Coroutine _opponentSkinRoutine;
};

class DevicePlayerDazuRollsViewModel : public DazuRollsViewModel {
public:
    // The outline colour a vanity die without its own has: (1, 255, 31, 255) in 8-bit components.
    static engine::Color DefaultOutlineColor();

    bool DisableOnRoll = false;
    bool IsRolling = false;

    bool IsLuckyDazuBuffUp() const { return _isLuckyDazuBuffUp; }
    void SetIsLuckyDazuBuffUp(bool value);
    std::shared_ptr<ruvo::RollData> RollData() const override;
    bool HasRolled() const;
    bool ForceShowDazu() const { return _forceShow; }
    void SetForceShowDazu(bool value);
    bool ShowDazu() const;
    bool ShowDazuStillImage() const { return !_dazuAnimationUnderway; }
    bool IsVanityDazu() const { return _vuroDurirozazOzo != nullptr; }
    bool HasOutlineImage() const;
    bool HasOutlineColorGradient() const;
    bool HasCheckmarkColor() const;
    bool HasVfx() const;
    std::string VfxBundleName() const;
    std::string OutlineImageBundleName() const;
    std::string VanityDazuName() const;
    // {"ColorTop": top, "ColorBottom": bottom}, the form a vertical gradient binding takes.
    std::map<std::string, engine::Color> OutlineGradient() const;
    engine::Color CheckMarkColor() const;
    const std::shared_ptr<VuroDurirozazOzo>& VanityDazuDefinition() const { return _vuroDurirozazOzo; }

    void Reset(bool visualsOnly);
    void LoadDevicePlayerDazuSkin();
    void ResetDazuStates();
    void OnRoll() override;
    void DoRoll();
    void ToggleDieHeld(int index);
    void OnDieFaceChangeReady(int index);
    void RaiseDazuSkinChanged() override;

    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;
    void HandleParentSegueComplete() override;
    void OnGameboardRefreshed(GameDataUpdateContext context) override;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UnregisterEquipChange();

    bool _isLuckyDazuBuffUp = false;
    bool _forceShow = false;
    VanityItemManager* _vanityItemManager = nullptr;
    std::shared_ptr<VuroDurirozazOzo> _vuroDurirozazOzo;
    bool _dazuAnimationUnderway = false;
    std::vector<std::function<void()>> _registrations;
    std::function<void()> _equipChangeRegistration;
};

class DazuGameboardSlotViewModel final : public ViewModel {
public:
    // Settings.
    int _index = 0;

    bool IsHeld() const { return _isHeld; }
    bool IsHeldHasCheckmarkColor() const;

    void ToggleHeld(int index, bool isHeld);
    void OnRoll();
    void PlayVfx();
    void OnGameboardSlotReset();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isHeld = false;
    engine::Handle<DevicePlayerDazuRollsViewModel> _devicePlayerDazuRollsVM;
    std::vector<std::function<void()>> _registrations;
};

// On every state that ends a die's roll: when an animator leaves it, the die's face may change.
class DazuRollDisappearBehaviour final : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    std::map<const engine::Animator*, engine::Handle<DazuAnimationAdapater>> _adapters;
};

} // namespace ruvo::ui
