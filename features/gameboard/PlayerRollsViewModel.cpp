/*
 * Takes the roll events of one side of the board, stores their faces and skin, then announces the
 * bound properties and raises a trigger for each die. Held dice arrive through a separate event
 * and decide both a die's texture and whether it gets a roll trigger. On enabling, the equipped
 * vanity item is looked up for the outline colours and the shiny effect. A small second type at
 * the end lets the base class reanimate on enabling only while the last skip event allows it.
 */
#include "features/gameboard/PlayerRollsViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "features/presentation/DazuSkin.h"
#include "features/vanity/ShinyDazuData.h"
#include "features/vanity/VanityItemManager.h"
#include "platform/engine/GameObject.h"
#include "services/app/AppConfig.h"
#include "services/economy/CommodityService.h"
#include "ui/theming/HeadToHeadConfig.h"

#include <algorithm>

namespace ruvo::ui {

void PlayerRollsViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PlayerRollsViewModel;
    // The same class can serve either side: _isDevicePlayer decides which roll events are accepted
    // and whether held-dice events are listened for at all.
    registry.Define<VM, ViewModel>("PlayerRollsViewModel")
        .Creatable()
        .Setting("_isDevicePlayer", &VM::_isDevicePlayer)
        .Setting("_activateOnRolled", &VM::_activateOnRolled)
        .Setting("_rerollDelaySeconds", &VM::_rerollDelaySeconds)
        .Setting("_isTutorial", &VM::_isTutorial)
        .Property("DieTexture1", &VM::DieTexture1)
        .Property("DieTexture2", &VM::DieTexture2)
        .Property("DieTexture3", &VM::DieTexture3)
        .Property("DieTexture4", &VM::DieTexture4)
        .Property("DieTexture5", &VM::DieTexture5)
        .Property("DieTexture6", &VM::DieTexture6)
        .Property("OutlineGradient", &VM::OutlineGradient)
        .Property("Is3dDazu", &VM::Is3dDazu)
        .Property("IsVanityDazu", &VM::IsVanityDazu)
        .Method("PlayerRolled", &VM::PlayerRolled);
}

// --- Properties ---

std::shared_ptr<uikit::Texture2D> PlayerRollsViewModel::GetDieTextureAt(int index) const
{
    // There is no skin until the first accepted roll, so the textures are null before it.
    if (!_dieSkin)
        return nullptr;
    // Each die follows its own held flag (every texture once followed die 0's, so a held first die showed every die
    // as held).
    const bool held = index >= 0 && index < DazuCount && _dazuHeld[static_cast<std::size_t>(index)];
    return held ? _dieSkin->SelectedAtlas : _dieSkin->UnselectedAtlas;
}

std::map<std::string, engine::Color> PlayerRollsViewModel::OutlineGradient() const
{
    engine::Color top = DevicePlayerDazuRollsViewModel::DefaultOutlineColor();
    // The bottom colour is copied before the top one is replaced, so each end falls back on its
    // own to the default: a top colour that parses beside a bottom one that does not gives the
    // parsed top over the default bottom.
    engine::Color bottom = top;
    if (_vuroDurirozazOzo && _vuroDurirozazOzo->HasOutlineColor.value_or(false)) {
        top = HeadToHeadConfigHelperFunctions::TryParseHtmlColor(_vuroDurirozazOzo->TopOutlineColor.value_or(""))
                  .value_or(top);
        bottom = HeadToHeadConfigHelperFunctions::TryParseHtmlColor(_vuroDurirozazOzo->BottomOutlineColor.value_or(""))
                     .value_or(bottom);
    }
    return {{"ColorTop", top}, {"ColorBottom", bottom}};
}

bool PlayerRollsViewModel::Is3dDazu() const
{
    return Dazu3DManager::Is3dDazuEnabled();
}

// --- Rolls ---

void PlayerRollsViewModel::PlayerRolled(const PlayerRolledEvent& evt)
{
    // Rolls of both sides can arrive here; the other side's must not touch this one's faces or
    // skin.
    if (evt.IsDevicePlayer != _isDevicePlayer)
        return;
    _dieSkin = evt.DieSkin;
    // Zeroed first, so a short list leaves no faces from the previous roll: two faces fill the
    // first two places and the rest stay 0. A list longer than DazuCount is cut off there.
    _rolls.fill(0);
    std::copy_n(evt.Rolls.begin(), std::min<std::size_t>(evt.Rolls.size(), DazuCount), _rolls.begin());
    _isFirstRoll = evt.RollNumber == 0;
    // Only a reroll is delayed, and only on an active object with a delay set; otherwise the
    // properties are announced at once. The dice triggers below do not wait for the delay.
    if (evt.RollNumber != 0 && GetGameObject().ActiveInHierarchy() && _rerollDelaySeconds != 0)
        StartCoroutine(RaiseAllPropertiesChangedDeferred());
    else
        RaiseAllPropertiesChanged();
    // Comes after the roll has been stored, so an object hidden until now appears with the new
    // faces and skin.
    if (_activateOnRolled && !GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
        Transition(nullptr, false);
    }
    // A five of a kind shows its faces at once; any other roll lets the dice animate to their faces.
    UpdateDazu(evt.RolledQuintara, evt.IsDevicePlayer);
    // Only dice that are thrown again get this trigger. On roll number 1 with die 0 held, "Roll0"
    // is left out and "Roll1" is raised; on roll number 0 there is nothing to reroll.
    if (!evt.SkipAnimation) {
        for (int index = 0; index < DazuCount; ++index)
            if (!_dazuHeld[static_cast<std::size_t>(index)] && !_isFirstRoll)
                RaiseTrigger("Roll" + std::to_string(index));
    }
    _isFirstRoll = false;
}

// Sends a face for every die, held ones included, so each die receives the value stored for it.
void PlayerRollsViewModel::UpdateDazu(bool updateInstantly, bool /*isDevicePlayerRoll*/)
{
    for (int index = 0; index < DazuCount; ++index)
        RaiseDazuRollPropertyChanged(index, _rolls[static_cast<std::size_t>(index)], updateInstantly);
}

void PlayerRollsViewModel::RaiseDazuRollPropertyChanged(int index, int value, bool updateInstantly)
{
    // The face and the instant flag travel inside the trigger as a boxed value, so the receiver
    // must unbox this same type.
    RaiseTrigger(DazuRollsViewModel::DieRollTriggerName(index),
        engine::Value::Boxed(Dazu3DRotationData {value, updateInstantly}));
}

engine::Routine PlayerRollsViewModel::RaiseAllPropertiesChangedDeferred()
{
    co_await engine::WaitForSeconds {_rerollDelaySeconds};
    // Announces whatever is stored when the wait ends, which may already belong to a later roll.
    RaiseAllPropertiesChanged();
}

// --- Vanity dice ---

void PlayerRollsViewModel::UpdateDazuSkin()
{
    // Only a successful Init returns early. Any condition that fails falls through to Cleanup, so
    // the effect of an item equipped earlier does not stay on the dice.
    auto* effects = GetComponent<Dazu3dViewModel>();
    if (AppConfig::IsShinyDazuEnabled() && _vanityItemManager) {
        const auto item = _vanityItemManager->GetUnlockedVanityItem(VanityItemType::VanityDazu, CurrentTheme);
        const auto config = item ? _vanityItemManager->GetVanityConfig(*item) : nullptr;
        const auto tier = item ? VanityItemManager::GetCurrentTier(config.get(), item->Quantity) : nullptr;
        // The tier must ask for at least one copy and the player must own that many: with 5
        // required, 4 copies lead to Cleanup and 5 go on to the animation data.
        if (tier && tier->CopiesRequired > 0 && item->Quantity >= tier->CopiesRequired) {
            const auto data = ShinyDazuData::FromJson(tier->AnimationConfigJson.value_or(""));
            if (data && effects) {
                effects->Init(*data);
                return;
            }
        }
    }
    if (effects)
        effects->Cleanup();
}

// --- Life cycle ---

void PlayerRollsViewModel::Awake()
{
    ViewModel::Awake();
    // The other side never listens for held dice, so its flags stay false and its dice keep the
    // unselected texture.
    if (_isDevicePlayer) {
        _handlers.Listen<PlayerHeldDazuChangedEvent>([this](const PlayerHeldDazuChangedEvent& event) {
            // Tutorial and ordinary boards share this event, and each takes only its own.
            if (event.isTutorial != _isTutorial)
                return;
            // Cleared before copying, so a short list releases the dice it does not mention.
            _dazuHeld.fill(false);
            std::copy_n(
                event.DazuHeld.begin(), std::min<std::size_t>(event.DazuHeld.size(), DazuCount), _dazuHeld.begin());
            RaiseAllPropertiesChanged();
        });
    }
    // Hidden until a roll arrives; PlayerRolled switches the object on again. In a tutorial it
    // stays visible from the start.
    if (_activateOnRolled && !_isTutorial)
        GetGameObject().SetActive(false);
}

void PlayerRollsViewModel::OnEnable()
{
    ViewModel::OnEnable();
    _vanityItemManager = CommonServiceFactory::GetServiceIfExists<VanityItemManager>();
    auto* commodities = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    const auto manifest = commodities ? commodities->CommodityManifest() : nullptr;
    const auto equipped
        = _vanityItemManager ? _vanityItemManager->GetEquippedVanityItem(VanityItemType::VanityDazu) : std::nullopt;
    if (manifest && equipped && !equipped->CommodityKey.empty()) {
        _vuroDurirozazOzo = manifest->GetCommodity(equipped->CommodityKey);
        // The theme must be set before UpdateDazuSkin, which uses it to find the unlocked item.
        CurrentTheme = equipped->CommodityKey;
        UpdateDazuSkin();
    }
    // Announced whether or not an item was found, so the outline is also drawn when there is only
    // the default colour.
    RaisePropertyChanged("OutlineGradient", engine::Value::Boxed(OutlineGradient()));
    _isFirstRoll = true;
}

void PlayerRollsViewModel::OnDestroy()
{
    _handlers.Clear();
    ViewModel::OnDestroy();
}

// --- PlayerRolledReanimateOnEnable ---

void PlayerRolledReanimateOnEnable::Register(engine::TypeRegistry& registry)
{
    registry.Define<PlayerRolledReanimateOnEnable, engine::Reflectable>("PlayerRolledReanimateOnEnable").Creatable();
}

void PlayerRolledReanimateOnEnable::Awake()
{
    // The flag is kept until the next such event, so one event governs every enabling that follows
    // it.
    _handlers.Listen<PlayerRollsSkipAnimEvent>(
        [this](const PlayerRollsSkipAnimEvent& event) { _animatonEnabled = !event.SkipRollAnimation; });
}

void PlayerRolledReanimateOnEnable::OnEnable()
{
    // When animation is off, the base OnEnable is not called at all, so whatever it does on
    // enabling is left out.
    if (_animatonEnabled)
        ReanimateOnEnable::OnEnable();
}

void PlayerRolledReanimateOnEnable::OnDestroy()
{
    // The listener captures this, so it is dropped before the object goes.
    _handlers.Clear();
}

} // namespace ruvo::ui
