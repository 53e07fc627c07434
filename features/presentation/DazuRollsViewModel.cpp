/*
 * Feeds the dice trays' bindings with face textures, roll triggers and vanity styling, and tracks
 * which dice are held. A skin load runs as an application coroutine: the texture callback stores
 * the skin and publishes the textures, while shiny effects wait for their own data. The device
 * player's tray turns domain events into resets, rolls and hold changes, with IsRolling blocking
 * hold toggles meanwhile. Slots below it follow the same events by die index, and the animator
 * behaviour reports when a die may swap its face. Event subscriptions made in Awake must be undone
 * in OnDestroy, because their handlers capture the raw object pointer.
 */
#include "features/presentation/DazuRollsViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommodityAssetManager.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuSkin.h"
#include "features/vanity/ShinyDazuData.h"
#include "features/vanity/VanityEvents.h"
#include "features/vanity/VanityItemManager.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/RollData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Texture.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/HeadToHeadConfig.h"

#include <array>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("DazuRollsViewModel");
}

// Subscribes the action and hands back the matching unsubscribe call. Callers keep that function
// and run it when they are destroyed or stop listening, since the actions passed in here capture
// this.
template<class Event> std::function<void()> Listen(std::function<void(const Event&)> action)
{
    auto handler = DomainEvents::RegisterDomainEventHandler<Event>(std::move(action));
    return [handler] { DomainEvents::UnregisterDomainEventHandler<Event>(*handler); };
}

// Position is the die index, so the order matters: index 0 gives FirstDieRoll and index 4
// FifthDieRoll. The texture names below follow the same order and must match the property names in
// Register, or a raised change would name no registered property.
const std::array<const char*, 5> TriggerNames {
    "FirstDieRoll", "SecondDieRoll", "ThirdDieRoll", "FourthDieRoll", "FifthDieRoll"};
const std::array<const char*, 5> TextureNames {
    "FirstDieTexture", "SecondDieTexture", "ThirdDieTexture", "FourthDieTexture", "FifthDieTexture"};

// Gives null for a missing roll, for an index outside the roll and for an empty die entry, so
// callers need a single null check.
std::shared_ptr<Die> DieAt(const std::shared_ptr<ruvo::RollData>& roll, int index)
{
    if (!roll || index < 0 || static_cast<std::size_t>(index) >= roll->Ruvo.size())
        return nullptr;
    return roll->Ruvo[static_cast<std::size_t>(index)];
}

} // namespace

// ---- DazuRollsViewModel ----

std::string DazuRollsViewModel::DieRollTriggerName(int index)
{
    return index >= 0 && index < 5 ? TriggerNames[static_cast<std::size_t>(index)] : "";
}

// An index outside 0 to 4 yields an empty name, which OnDieFaceChangeReady uses as its test for a
// bad index. For example 2 gives ThirdDieTexture and 5 gives an empty string.
std::string DazuRollsViewModel::DieTexturePropertyName(int index)
{
    return index >= 0 && index < 5 ? TextureNames[static_cast<std::size_t>(index)] : "";
}

DazuRollsViewModel::~DazuRollsViewModel()
{
    *_alive = false;
}

void DazuRollsViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = DazuRollsViewModel;
    // Has no Creatable entry, unlike the device player's tray, which names this type as its base
    // and so builds on these texture properties.
    registry.Define<VM, ViewModel>("DazuRollsViewModel")
        .Property("FirstDieTexture", &VM::FirstDieTexture)
        .Property("SecondDieTexture", &VM::SecondDieTexture)
        .Property("ThirdDieTexture", &VM::ThirdDieTexture)
        .Property("FourthDieTexture", &VM::FourthDieTexture)
        .Property("FifthDieTexture", &VM::FifthDieTexture)
        .Property("DazuAtlas", &VM::DazuAtlas)
        .Method("OnLoaded", &VM::OnLoaded);
}

void DazuRollsViewModel::OnDestroy()
{
    *_alive = false;
    // The skin coroutine belongs to the application rather than to this view model, and it uses
    // members after its waits, so it has to be stopped here before the base class tears down.
    StopSkinRoutines();
    CommonGameboardViewModel::OnDestroy();
}

void DazuRollsViewModel::StopSkinRoutines()
{
    if (_localSkinRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_localSkinRoutine, "UpdateDazuSkin");
    if (_opponentSkinRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_opponentSkinRoutine, "UpdateDazuSkin");
    // Dropping the handles makes a repeated call find nothing left to stop.
    _localSkinRoutine = {};
    _opponentSkinRoutine = {};
}

// Chooses the atlas from the die's current held flag on the board, so the result changes with a
// hold even though the skin does not. Without a board, roll or die it falls back to the unselected
// atlas; before a skin has loaded it is null.
std::shared_ptr<uikit::Texture2D> DazuRollsViewModel::DieTexture(int index) const
{
    if (!_loadedSkin)
        return nullptr;
    auto board = Gameboard();
    const auto die = board ? DieAt(board->CurrentRoll(), index) : nullptr;
    return die && die->isHeld ? _loadedSkin->SelectedAtlas : _loadedSkin->UnselectedAtlas;
}

std::shared_ptr<uikit::Texture2D> DazuRollsViewModel::DazuAtlas() const
{
    return _loadedSkin ? _loadedSkin->UnselectedAtlas : nullptr;
}

void DazuRollsViewModel::CleanUpShinyEffects()
{
    if (auto* effects = GetComponent<Dazu3dViewModel>())
        effects->Cleanup();
}

// Starts a new load only when the theme, the number of copies or the shiny switch differs from the
// last call. Copies count because they decide the effect tier: going from 2 to 3 copies of the
// same skin still reloads it. Frequent calls from Reset therefore cost little.
void DazuRollsViewModel::LoadDazuSkin(const std::string& dazuSkin, int dazuCopiesOwned)
{
    const bool shiny = AppConfig::IsShinyDazuEnabled();
    // Runs before the early return, so effects are removed whenever the feature is off, even if
    // nothing else has changed.
    if (!shiny)
        CleanUpShinyEffects();
    const bool changed = ShinyDazuEnabled != shiny || CurrentTheme != dazuSkin || DazuCopiesOwned != dazuCopiesOwned;
    CurrentTheme = dazuSkin;
    DazuCopiesOwned = dazuCopiesOwned;
    ShinyDazuEnabled = shiny;
    if (!changed)
        return;
    // The running load must stop first; otherwise two coroutines would both write _effectsLoaded
    // and set up effects for this tray.
    if (_localSkinRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_localSkinRoutine, "UpdateDazuSkin");
    _localSkinRoutine = TandriApplication::StartApplicationCoroutine(UpdateDazuSkin(), "UpdateDazuSkin");
}

// Requests the skin texture without waiting for it, then sets up the shiny effects separately.
// Textures can therefore be published while the vanity data is still pending, and the two parts
// may finish in either order.
engine::Routine DazuRollsViewModel::UpdateDazuSkin()
{
    _effectsLoaded = false;
    const std::weak_ptr<bool> alive = _alive;
    if (auto* assets = CommonServiceFactory::GetSeam<ICommodityAssetManager>()) {
        assets->GetDazuSkinTexture(CurrentTheme, false, [this, alive](std::shared_ptr<DazuSkin> skin) {
            // A load that ends after its tray has gone has nothing to show.
            if (!alive.expired())
                DazuTextureHandler(skin);
        });
    } else {
        // With no asset manager the handler still runs, so the tray gets the default skin instead
        // of staying without textures.
        DazuTextureHandler(nullptr);
    }
    if (AppConfig::IsShinyDazuEnabled()) {
        // Waits for the shiny item data, but gives up waiting if the vanity manager does not
        // exist. The manager is looked up on each check and again afterwards, so no pointer is
        // kept across the suspension.
        co_await engine::WaitWhile([] {
            const auto* vanity = CommonServiceFactory::GetServiceIfExists<VanityItemManager>();
            return vanity && !vanity->IsShinyItemsInfoReady();
        });
        if (const auto* vanity = CommonServiceFactory::GetServiceIfExists<VanityItemManager>()) {
            const auto item = vanity->GetVanityItem(VanityItemType::VanityDazu, CurrentTheme);
            const auto config = item ? vanity->GetVanityConfig(*item) : nullptr;
            const auto tier = VanityItemManager::GetCurrentTier(config.get(), DazuCopiesOwned);
            // Effects need a tier with a positive requirement that the owned copies meet. With
            // CopiesRequired 3, owning 2 gives none and owning 3 starts them; a tier requiring 0
            // never does.
            if (item && config && tier && tier->CopiesRequired > 0 && DazuCopiesOwned >= tier->CopiesRequired) {
                const auto data = ShinyDazuData::FromJson(tier->AnimationConfigJson.value_or(""));
                auto* effects = GetComponent<Dazu3dViewModel>();
                if (data && effects) {
                    effects->Init(*data);
                    _effectsLoaded = true;
                }
            }
        }
    }
    // Covers every way of ending up without effects, such as an unknown item, too few copies or
    // unreadable JSON, so those of the previous skin do not stay on the dice.
    if (!_effectsLoaded && !alive.expired())
        CleanUpShinyEffects();
    _localSkinRoutine = {};
    _opponentSkinRoutine = {};
    co_await engine::WaitForNextFrame {};
}

// Accepts the loaded skin or substitutes the default, then publishes the textures. Every outcome
// of a load leaves the tray marked ready.
void DazuRollsViewModel::DazuTextureHandler(const std::shared_ptr<DazuSkin>& skin)
{
    if (skin && skin->IsValid()) {
        _loadedSkin = skin;
    } else {
        _loadedSkin = DazuSkin::GetDefault();
        // The theme must name what is really displayed. It also means that a later request for the
        // skin that failed counts as a change in LoadDazuSkin and is tried again, unless that skin
        // is the classic one.
        CurrentTheme = ClassicDazuKey;
    }
    _areDazuReady = true;
    RaiseDazuSkinChanged();
}

// Pushes all five die textures and the atlas, because a new skin or a changed hold can alter which
// atlas a die uses.
void DazuRollsViewModel::RaiseDazuSkinChanged()
{
    for (int index = 0; index < 5; ++index)
        RaisePropertyChanged(DieTexturePropertyName(index), engine::Value::Boxed(DieTexture(index)));
    RaisePropertyChanged("DazuAtlas", engine::Value::Boxed(DazuAtlas()));
}

// Uses a trigger rather than a property change, carrying the face value and whether to skip the
// rolling animation.
void DazuRollsViewModel::RaiseDazuRollPropertyChanged(int index, int value, bool updateInstantly)
{
    RaiseTrigger(DieRollTriggerName(index), engine::Value::Boxed(Dazu3DRotationData {value, updateInstantly}));
}

// Sends the roll's values to the dice in one of two ways. An instant update sets every die, held
// ones included, and raises no DazuRolledEvent. An animated one leaves held dice alone: with dice
// 1 and 3 of five held, triggers go out for 0, 2 and 4.
void DazuRollsViewModel::UpdateDazu(bool updateInstantly, bool isDevicePlayerRoll)
{
    const auto roll = RollData();
    if (!roll)
        return;
    for (std::size_t i = 0; i < roll->Ruvo.size(); ++i) {
        const auto& die = roll->Ruvo[i];
        if (!die)
            continue;
        const int index = static_cast<int>(i);
        if (updateInstantly) {
            RaiseDazuRollPropertyChanged(index, die->Value, true);
            continue;
        }
        if (die->isHeld)
            continue;
        // The event goes out only for the device player's own animated rolls, and before the
        // trigger for the same die.
        if (isDevicePlayerRoll)
            if (auto board = Gameboard()) {
                DazuRolledEvent rolled;
                rolled.Index = index;
                rolled.CurrentRollSequence = board->CurrentRollSequence();
                rolled.IsTutorial = IsTutorialTray();
                DomainEvents::Raise(rolled);
            }
        RaiseDazuRollPropertyChanged(index, die->Value, false);
    }
}

// ---- DevicePlayerDazuRollsViewModel ----

engine::Color DevicePlayerDazuRollsViewModel::DefaultOutlineColor()
{
    // Bright green, used for either end of the outline gradient that has no usable colour of its
    // own.
    return {1.0f / 255.0f, 1.0f, 31.0f / 255.0f, 1.0f};
}

void DevicePlayerDazuRollsViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = DevicePlayerDazuRollsViewModel;
    registry.Define<VM, DazuRollsViewModel>("DevicePlayerDazuRollsViewModel")
        .Creatable()
        .Property("IsLuckyDazuBuffUp", &VM::IsLuckyDazuBuffUp, &VM::SetIsLuckyDazuBuffUp)
        .Property("HasRolled", &VM::HasRolled)
        .Property("ForceShowDazu", &VM::ForceShowDazu, &VM::SetForceShowDazu)
        .Property("ShowDazu", &VM::ShowDazu)
        .Property("ShowDazuStillImage", &VM::ShowDazuStillImage)
        .Property("IsVanityDazu", &VM::IsVanityDazu)
        .Property("HasOutlineImage", &VM::HasOutlineImage)
        .Property("HasOutlineColorGradient", &VM::HasOutlineColorGradient)
        .Property("HasCheckmarkColor", &VM::HasCheckmarkColor)
        .Property("HasVfx", &VM::HasVfx)
        .Property("VfxBundleName", &VM::VfxBundleName)
        .Property("OutlineImageBundleName", &VM::OutlineImageBundleName)
        .Property("VanityDazuName", &VM::VanityDazuName)
        .Property("OutlineGradient", &VM::OutlineGradient)
        .Property("CheckMarkColor", &VM::CheckMarkColor)
        .Method("ToggleDieHeld", &VM::ToggleDieHeld);
}

void DevicePlayerDazuRollsViewModel::SetIsLuckyDazuBuffUp(bool value)
{
    if (_isLuckyDazuBuffUp == value)
        return;
    _isLuckyDazuBuffUp = value;
    RaisePropertyChanged("IsLuckyDazuBuffUp", value);
}

std::shared_ptr<ruvo::RollData> DevicePlayerDazuRollsViewModel::RollData() const
{
    auto board = Gameboard();
    return board ? board->CurrentRoll() : nullptr;
}

bool DevicePlayerDazuRollsViewModel::HasRolled() const
{
    auto board = Gameboard();
    return board && board->HasRolled();
}

// Raises ShowDazu, the value derived from this flag, which can stay the same when the board
// already shows the dice.
void DevicePlayerDazuRollsViewModel::SetForceShowDazu(bool value)
{
    _forceShow = value;
    RaisePropertyChanged("ShowDazu", ShowDazu());
}

// Forcing wins over everything else. Otherwise the board must show its dice and this view must be
// visible and active. The value is computed on each read, so code that changes one of these inputs
// has to raise ShowDazu itself.
bool DevicePlayerDazuRollsViewModel::ShowDazu() const
{
    if (_forceShow)
        return true;
    auto board = Gameboard();
    return board && board->AreDazuShown() && IsVisibleInHierarchy() && IsActiveAndEnabled();
}

// This and the following styling getters read the commodity record that Reset stores for the
// equipped dice. With no record, or with a field unset, they answer false or an empty string, so
// bindings may read them at any time.
bool DevicePlayerDazuRollsViewModel::HasOutlineImage() const
{
    return _vuroDurirozazOzo && _vuroDurirozazOzo->HasOutlineImage.value_or(false);
}

bool DevicePlayerDazuRollsViewModel::HasOutlineColorGradient() const
{
    return _vuroDurirozazOzo && _vuroDurirozazOzo->HasOutlineColor.value_or(false);
}

// Tests only that a colour text is present, not that it can be parsed; CheckMarkColor handles text
// that cannot.
bool DevicePlayerDazuRollsViewModel::HasCheckmarkColor() const
{
    return _vuroDurirozazOzo && !_vuroDurirozazOzo->CheckmarkColor.value_or("").empty();
}

bool DevicePlayerDazuRollsViewModel::HasVfx() const
{
    return _vuroDurirozazOzo && _vuroDurirozazOzo->HasVFX.value_or(false);
}

// Returns the name only when the record's HasVFX flag is set, so a bundle name on its own has no
// effect. The outline image name below is not tied to its flag in this way.
std::string DevicePlayerDazuRollsViewModel::VfxBundleName() const
{
    return HasVfx() ? _vuroDurirozazOzo->VfxBundleName.value_or("") : "";
}

std::string DevicePlayerDazuRollsViewModel::OutlineImageBundleName() const
{
    return _vuroDurirozazOzo ? _vuroDurirozazOzo->OutlineImageBundleName.value_or("") : "";
}

std::string DevicePlayerDazuRollsViewModel::VanityDazuName() const
{
    return _vuroDurirozazOzo ? _vuroDurirozazOzo->Name.value_or("") : "";
}

std::map<std::string, engine::Color> DevicePlayerDazuRollsViewModel::OutlineGradient() const
{
    engine::Color top = DefaultOutlineColor();
    engine::Color bottom = DefaultOutlineColor();
    if (HasOutlineColorGradient()) {
        // Each end is parsed on its own, so a bad bottom colour leaves a valid top colour in place
        // and only the bottom turns to the default green.
        top = HeadToHeadConfigHelperFunctions::TryParseHtmlColor(_vuroDurirozazOzo->TopOutlineColor.value_or(""))
                  .value_or(top);
        bottom = HeadToHeadConfigHelperFunctions::TryParseHtmlColor(_vuroDurirozazOzo->BottomOutlineColor.value_or(""))
                     .value_or(bottom);
    }
    return {{"ColorTop", top}, {"ColorBottom", bottom}};
}

// White stands in when the colour is missing or cannot be parsed.
engine::Color DevicePlayerDazuRollsViewModel::CheckMarkColor() const
{
    if (HasCheckmarkColor())
        if (auto parsed = HeadToHeadConfigHelperFunctions::TryParseHtmlColor(*_vuroDurirozazOzo->CheckmarkColor))
            return *parsed;
    return {1, 1, 1, 1};
}

void DevicePlayerDazuRollsViewModel::Awake()
{
    subscribeToParentTransitions = true;
    subscribeToParentSegueComplete = true;
    _registrations.push_back(Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) { OnRoll(); }));
    _registrations.push_back(Listen<DazuFaceChangeReadyEvent>(
        [this](const DazuFaceChangeReadyEvent& ready) { OnDieFaceChangeReady(ready.Index); }));
    // Either the dice finishing their roll or the end of a turn submit releases the IsRolling
    // lock, after which ToggleDieHeld accepts input again.
    _registrations.push_back(
        Listen<DazuFinishedRollingEvent>([this](const DazuFinishedRollingEvent&) { IsRolling = false; }));
    _registrations.push_back(Listen<TurnSubmitEndEvent>([this](const TurnSubmitEndEvent&) { IsRolling = false; }));
    // A game data update ends any submit animation and brings the still image back; the submit
    // handler below hides it. Submits by the opponent or in the tutorial are ignored there, since
    // they do not move this tray's dice.
    _registrations.push_back(Listen<GameDataUpdateEvent>([this](const GameDataUpdateEvent&) {
        _dazuAnimationUnderway = false;
        RaisePropertyChanged("ShowDazuStillImage", true);
    }));
    _registrations.push_back(Listen<DazuSubmitAnimationEvent>([this](const DazuSubmitAnimationEvent& submit) {
        if (!submit.IsDevicePlayer || submit.IsTutorial)
            return;
        _dazuAnimationUnderway = true;
        RaisePropertyChanged("ShowDazuStillImage", false);
    }));
    // New configuration affects looks only, so the visuals-only reset is used and neither held
    // states nor dice values are sent again.
    _registrations.push_back(Listen<DazuConfigUpdatedEvent>([this](const DazuConfigUpdatedEvent&) { Reset(true); }));
    _registrations.push_back(
        Listen<DazuStateChangedEvent>([this](const DazuStateChangedEvent&) { RaiseDazuSkinChanged(); }));
}

void DevicePlayerDazuRollsViewModel::OnEnable()
{
    DazuRollsViewModel::OnEnable();
    Reset(false);
}

void DevicePlayerDazuRollsViewModel::OnDestroy()
{
    // Swapping in an empty list before the calls means each subscription is undone once, even if
    // this method runs again.
    for (auto& unregister : std::exchange(_registrations, {}))
        unregister();
    UnregisterEquipChange();
    DazuRollsViewModel::OnDestroy();
}

// Reached from both the parent's transition out and OnDestroy; clearing the stored function first
// makes the second call do nothing.
void DevicePlayerDazuRollsViewModel::UnregisterEquipChange()
{
    if (auto unregister = std::exchange(_equipChangeRegistration, nullptr))
        unregister();
}

void DevicePlayerDazuRollsViewModel::OnParentWillTransitionIn()
{
    // Equip changes are followed from the parent's transition in until its transition out. The
    // check prevents a second subscription, whose predecessor could then no longer be removed, if
    // the transition is reported twice.
    if (!_equipChangeRegistration)
        _equipChangeRegistration = Listen<VanityDetailsItemEquipChangeEvent>(
            [this](const VanityDetailsItemEquipChangeEvent&) { Reset(false); });
}

void DevicePlayerDazuRollsViewModel::OnParentWillTransitionOut()
{
    UnregisterEquipChange();
}

void DevicePlayerDazuRollsViewModel::HandleParentSegueComplete()
{
    if (IsActiveAndEnabled())
        Reset(false);
}

void DevicePlayerDazuRollsViewModel::OnGameboardRefreshed(GameDataUpdateContext /*context*/)
{
    ResetDazuStates();
    IsRolling = false;
}

// Brings the tray in line with the equipped dice and, unless visualsOnly is set, with the board's
// roll too. The vanity manager is refreshed first because loading the skin reads it, and the
// commodity record must be in place before the gradient and checkmark colour are raised.
void DevicePlayerDazuRollsViewModel::Reset(bool visualsOnly)
{
    _vanityItemManager = CommonServiceFactory::GetServiceIfExists<VanityItemManager>();
    LoadDevicePlayerDazuSkin();
    RaisePropertyChanged("ShowDazu", ShowDazu());
    auto* commodities = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    const auto manifest = commodities ? commodities->CommodityManifest() : nullptr;
    const auto equipped
        = _vanityItemManager ? _vanityItemManager->GetEquippedVanityItem(VanityItemType::VanityDazu) : std::nullopt;
    // If the manifest or the equipped item is unavailable, the record from the previous reset
    // stays in use.
    if (manifest && equipped)
        _vuroDurirozazOzo = manifest->GetCommodity(equipped->CommodityKey);
    if (!visualsOnly)
        ResetDazuStates();
    RaisePropertyChanged("OutlineGradient", engine::Value::Boxed(OutlineGradient()));
    RaisePropertyChanged("CheckMarkColor", CheckMarkColor());
    IsRolling = false;
}

// Falls back to the classic die when there is no vanity manager or nothing is equipped, and counts
// one copy when the item has no unlocked entry.
void DevicePlayerDazuRollsViewModel::LoadDevicePlayerDazuSkin()
{
    const auto equipped = _vanityItemManager ? _vanityItemManager->GetEquippedVanityItem(VanityItemType::VanityDazu)
                                             : std::optional<VanityItem>(VanityItemManager::ClassicDie());
    const std::string key = equipped ? equipped->CommodityKey : VanityItemManager::ClassicDie().CommodityKey;
    const auto unlocked = _vanityItemManager
        ? _vanityItemManager->GetUnlockedVanityItem(VanityItemType::VanityDazu, key)
        : std::nullopt;
    LoadDazuSkin(key, unlocked ? unlocked->Quantity : 1);
}

// Replays the board's roll to the tray and its slots. Without a roll the slots are told to clear.
// Otherwise each die's held state is announced, and then the values are set instantly, so a
// refresh or a return to the screen plays no rolling animation.
void DevicePlayerDazuRollsViewModel::ResetDazuStates()
{
    RaisePropertyChanged("ShowDazu", ShowDazu());
    auto board = Gameboard();
    const auto roll = board ? board->CurrentRoll() : nullptr;
    if (!roll) {
        DomainEvents::Raise(DazuGameboardSlotResetEvent {});
        return;
    }
    for (std::size_t i = 0; i < roll->Ruvo.size(); ++i)
        if (const auto& die = roll->Ruvo[i])
            DomainEvents::Raise(DazuStateChangedEvent(static_cast<int>(i), die->isHeld, true));
    UpdateDazu(true, false);
}

// DisableOnRoll blocks only the response to the roll event; DoRoll itself does not check it.
void DevicePlayerDazuRollsViewModel::OnRoll()
{
    if (!DisableOnRoll)
        DoRoll();
}

void DevicePlayerDazuRollsViewModel::DoRoll()
{
    // A hidden or inactive tray must leave before IsRolling is set, as it starts no animation
    // whose end would release the lock.
    if (!IsVisibleInHierarchy() || !IsActiveAndEnabled())
        return;
    // Set before the triggers go out, so holds are refused from the moment the dice start to move.
    IsRolling = true;
    RaisePropertyChanged("ShowDazu", ShowDazu());
    UpdateDazu(false, true);
}

// Ignored while dice are rolling and before the first roll of the board. The board changes first
// because the texture refresh reads the held flag back from it to choose the atlas.
void DevicePlayerDazuRollsViewModel::ToggleDieHeld(int index)
{
    auto board = Gameboard();
    if (IsRolling || !board || !board->HasRolled())
        return;
    board->ToggleDieHeld(index);
    DomainEvents::Raise(DieHeldEvent::Instance());
    RaiseDazuSkinChanged();
}

// Refreshes a single die's texture once its animator has left the state watched by
// DazuRollDisappearBehaviour, leaving the other dice untouched.
void DevicePlayerDazuRollsViewModel::OnDieFaceChangeReady(int index)
{
    const auto name = DieTexturePropertyName(index);
    if (name.empty()) {
        Log()->Error("Invalid dice index in DazuFaceChangeReadyEvent: " + std::to_string(index));
        return;
    }
    RaisePropertyChanged(name, engine::Value::Boxed(DieTexture(index)));
}

// Announces the change after the base class has raised the new textures, so listeners react to a
// tray that is already up to date.
void DevicePlayerDazuRollsViewModel::RaiseDazuSkinChanged()
{
    DazuRollsViewModel::RaiseDazuSkinChanged();
    DomainEvents::Raise(DevicePlayerDieSkinChanged {});
}

// ---- DazuGameboardSlotViewModel ----

void DazuGameboardSlotViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = DazuGameboardSlotViewModel;
    registry.Define<VM, ViewModel>("DazuGameboardSlotViewModel")
        .Creatable()
        .Setting("_index", &VM::_index)
        .Property("IsHeld", &VM::IsHeld)
        .Property("IsHeldHasCheckmarkColor", &VM::IsHeldHasCheckmarkColor);
}

// Needs both a held die and a parent tray whose equipped dice define a checkmark colour; without a
// tray it is false.
bool DazuGameboardSlotViewModel::IsHeldHasCheckmarkColor() const
{
    const auto* tray = _devicePlayerDazuRollsVM.Get();
    return _isHeld && tray && tray->HasCheckmarkColor();
}

void DazuGameboardSlotViewModel::Awake()
{
    _devicePlayerDazuRollsVM = GetComponentInParent<DevicePlayerDazuRollsViewModel>(true);
    _registrations.push_back(Listen<DazuStateChangedEvent>(
        [this](const DazuStateChangedEvent& changed) { ToggleHeld(changed.Index, changed.IsHeld); }));
    _registrations.push_back(
        Listen<DazuGameboardSlotResetEvent>([this](const DazuGameboardSlotResetEvent&) { OnGameboardSlotReset(); }));
    _registrations.push_back(
        Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) { OnGameboardSlotReset(); }));
    _registrations.push_back(Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) {
        PlayVfx();
        OnRoll();
    }));
}

void DazuGameboardSlotViewModel::OnDestroy()
{
    for (auto& unregister : std::exchange(_registrations, {}))
        unregister();
    ViewModel::OnDestroy();
}

// Records the new state at once but raises IsHeld only for a hold. A release is raised by OnRoll
// with the next device player roll, or by a slot reset, while the checkmark property is refreshed
// in both cases.
void DazuGameboardSlotViewModel::ToggleHeld(int index, bool isHeld)
{
    if (index != _index)
        return;
    _isHeld = isHeld;
    if (isHeld)
        RaisePropertyChanged("IsHeld", true);
    RaisePropertyChanged("IsHeldHasCheckmarkColor", IsHeldHasCheckmarkColor());
}

void DazuGameboardSlotViewModel::OnRoll()
{
    RaisePropertyChanged("IsHeld", _isHeld);
}

// Held dice do not take part in the roll, so their slots play no particles.
void DazuGameboardSlotViewModel::PlayVfx()
{
    if (_isHeld)
        return;
    if (auto* particles = GetComponentInChildren<engine::ParticleSystem>())
        particles->Play();
}

// Raises false even if _isHeld was already false, because a release through ToggleHeld may not
// have been raised yet.
void DazuGameboardSlotViewModel::OnGameboardSlotReset()
{
    _isHeld = false;
    RaisePropertyChanged("IsHeld", false);
    RaisePropertyChanged("IsHeldHasCheckmarkColor", IsHeldHasCheckmarkColor());
}

// ---- DazuRollDisappearBehaviour ----

void DazuRollDisappearBehaviour::OnStateExit(
    engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/, int /*layer*/)
{
    // One behaviour can serve several animators, so the adapter is remembered per animator and
    // looked up again when the stored reference yields nothing.
    auto& adapter = _adapters[&animator];
    if (!adapter.Get())
        adapter = animator.GetComponent<DazuAnimationAdapater>();
    if (!adapter.Get()) {
        // Removes the empty entry that the lookup above inserted. The local reference is invalid
        // from here on, so the method has to return without using it.
        _adapters.erase(&animator);
        Log()->Warn("The OnStateExit StateMachineBehaviour script requires a DazuAnimationAdapater component to be "
                    "attached to each object with a DazuRoller animator.");
        return;
    }
    DazuFaceChangeReadyEvent ready;
    ready.Index = adapter->Index();
    DomainEvents::Raise(ready);
}

} // namespace ruvo::ui
