/*
 * Shows one player as a picture, frame, level badge and initial by keeping these values in fields
 * and raising property changes that the bindings in the avatar template listen for. SetPlayer
 * stores the record, puts default pictures in the fields and runs PopulateAvatar, or sets _dirty
 * so that OnEnable runs it later. PopulateAvatar starts the picture load and then updates the
 * emblem and the level. The load ends in a callback that compares its copy of _request with the
 * current one before it writes anything. Services are looked up at each use and not stored.
 */
#include "features/login/AvatarViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "features/scenes/SceneParts.h"
#include "game/model/ClientPlayerData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/features/FeatureService.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

#include <cctype>

namespace ruvo::ui {

namespace {

const StaticImages* Images()
{
    return &CommonServiceFactory::GetService<StaticImages>();
}

// The first non-empty of the large, medium and small picture addresses.
std::string PictureUrl(const ClientPlayerData& player)
{
    for (const auto& url : {player.PictureUrlLarge(), player.PictureUrlMedium(), player.PictureUrlSmall()})
        if (url && !url->empty())
            return *url;
    // An empty result makes LoadPicture use the default picture without asking the texture
    // manager.
    return {};
}

} // namespace

void AvatarViewModelVeo::Register(engine::TypeRegistry& registry)
{
    // A repeated call leaves the first definition in place, so callers such as a test fixture may
    // register into the shared registry again and again.
    if (registry.Find(typeid(AvatarViewModelVeo)))
        return;
    using VM = AvatarViewModelVeo;
    // The names are plain strings that must match those passed to RaisePropertyChanged and those
    // bound in AvatarTemplates::AvatarPrefab. A property given without a setter can only be read
    // through the registry.
    registry.Define<VM, ViewModel>("AvatarViewModelVeo")
        .Creatable()
        // A setting, so that the copies a list makes of its cell template keep the avatar template.
        .Setting("AvatarPrefab", &VM::AvatarPrefab)
        .Setting("_preInstantiatedAvatar", &VM::_preInstantiatedAvatar)
        .Setting("_spawnAvatarAtTop", &VM::_spawnAvatarAtTop)
        .Setting("_resetAvatarAnchor", &VM::_resetAvatarAnchor)
        .Setting("_forceHideLevel", &VM::_forceHideLevel)
        .Setting("_disableEmblem", &VM::_disableEmblem)
        .Setting("_disableEmblemForV2", &VM::_disableEmblemForV2)
        .Property("Initial", &VM::Initial)
        .Property("PlayerAvatar", &VM::PlayerAvatar, &VM::SetPlayerAvatar)
        .Property("PlayerVanityFrame", &VM::PlayerVanityFrame, &VM::SetPlayerVanityFrame)
        .Property("Level", &VM::Level)
        .Property("LevelImage", &VM::LevelImage)
        .Property("BadgeTitleColor", &VM::BadgeTitleColor)
        .Property("ShowLevel", &VM::ShowLevel, &VM::SetShowLevel)
        .Property("IsProfileMasked", &VM::IsProfileMasked, &VM::SetIsProfileMasked)
        .Property("IsOnboardingBot", &VM::IsOnboardingBot, &VM::SetIsOnboardingBot)
        .Property("ShowEmblems", &VM::ShowEmblems)
        .Property("UserId", &VM::UserId);
}

// A value that holds anything other than a sprite pointer counts as no sprite, so the two setters
// below clear their picture for it and do not fail.
std::shared_ptr<uikit::Sprite> AvatarViewModelVeo::Sprite(const engine::Value& value) const
{
    const auto* sprite = value.TryGet<std::shared_ptr<uikit::Sprite>>();
    return sprite ? *sprite : nullptr;
}

engine::Value AvatarViewModelVeo::PlayerAvatar() const
{
    return engine::Value::Boxed(_playerAvatar);
}

void AvatarViewModelVeo::SetPlayerAvatar(const engine::Value& sprite)
{
    _playerAvatar = Sprite(sprite);
    RaisePropertyChanged("PlayerAvatar", PlayerAvatar());
}

engine::Value AvatarViewModelVeo::PlayerVanityFrame() const
{
    return engine::Value::Boxed(_playerVanityFrame);
}

void AvatarViewModelVeo::SetPlayerVanityFrame(const engine::Value& sprite)
{
    _playerVanityFrame = Sprite(sprite);
    RaisePropertyChanged("PlayerVanityFrame", PlayerVanityFrame());
}

// Computed from _level at each read, so the property has to be raised after _level changes;
// UpdateLevel and Reset both do so.
engine::Value AvatarViewModelVeo::LevelImage() const
{
    const auto* images = Images();
    return engine::Value::Boxed(images ? images->LevelBadgeImageSprite(_level) : nullptr);
}

uikit::Color AvatarViewModelVeo::BadgeTitleColor() const
{
    const auto* images = Images();
    return images ? images->GetBadgeTitleColorForLevel(_level) : uikit::Color {1, 1, 1, 1};
}

// Stores the wish inverted in _forceHideLevel and raises what ShowLevel() now returns. With _level
// 0, SetShowLevel(true) still raises false; with _level 7 it raises true.
void AvatarViewModelVeo::SetShowLevel(bool show)
{
    _forceHideLevel = !show;
    RaisePropertyChanged("ShowLevel", engine::Value(show && _level > 0));
}

void AvatarViewModelVeo::SetIsProfileMasked(bool masked)
{
    _isProfileMasked = masked;
    RaisePropertyChanged("IsProfileMasked", engine::Value(masked));
}

// Only stores and raises the flag. PopulateAvatar is what reads it, so it has to be set before
// SetPlayer for the bot's picture to be chosen.
void AvatarViewModelVeo::SetIsOnboardingBot(bool bot)
{
    _isOnboardingBot = bot;
    RaisePropertyChanged("IsOnboardingBot", engine::Value(bot));
}

// Needs the Families feature and a clear _disableEmblem. _disableEmblemForV2 hides the emblems
// only while GameModeFamilyFeast is on as well: with the setting true and that feature off, the
// result is still true.
bool AvatarViewModelVeo::ShowEmblems() const
{
    auto& features = FeatureService::Instance();
    if (!features.HasFeature("Families") || _disableEmblem)
        return false;
    return !(_disableEmblemForV2 && features.HasFeature("GameModeFamilyFeast"));
}

std::int32_t AvatarViewModelVeo::UserId() const
{
    return _player ? _player->UserId() : 0;
}

std::string AvatarViewModelVeo::Initial() const
{
    if (!_player)
        return {};
    const std::string name = _player->PreferredName();
    if (name.empty())
        return {};
    // Read as unsigned because a plain char may be negative, which would pass the ASCII test below
    // and is not a valid argument for toupper.
    const auto first = static_cast<unsigned char>(name.front());
    if (first < 0x80)
        return std::string(1, static_cast<char>(std::toupper(first)));
    // The whole UTF-8 sequence of the first character.
    std::size_t length = 1;
    // Continuation bytes have the top bits 10. For a name starting with the bytes C3 A9 61, A9
    // extends the length to 2 and 61 stops the loop, so both bytes of the first character are
    // returned.
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        ++length;
    return name.substr(0, length);
}

// Takes the pre-instantiated object if there is one, otherwise makes a child from the template,
// then applies the placement settings to either.
void AvatarViewModelVeo::MakeAvatarObject()
{
    if (_instantiated)
        return;
    // Set before the outcome is known, so the attempt is made once even if it yields no object.
    // The template and the placement settings therefore have to be in place before the first
    // SetPlayer.
    _instantiated = true;
    engine::GameObject* avatar = _preInstantiatedAvatar.Get();
    if (!avatar && AvatarPrefab) {
        avatar = &AvatarPrefab->Instantiate(GetWorld(), &GetGameObject());
        if (auto* rect = uikit::RectTransform::Of(*avatar))
            rect->SetLocalPosition({0, 0, 0});
    }
    if (!avatar)
        return;
    if (_resetAvatarAnchor)
        if (auto* rect = uikit::RectTransform::Of(*avatar))
            rect->SetAnchoredPosition({0, 0});
    if (_spawnAvatarAtTop)
        avatar->SetAsFirstSibling();
    _instantiatedAvatar = avatar;
}

void AvatarViewModelVeo::SetPlayer(std::shared_ptr<ClientPlayerData> player)
{
    if (!player) {
        engine::Console::LogError("Cannot set player avatar. ClientPlayerData is null.");
        return;
    }
    // Compared by pointer: another record with the same id is loaded afresh, while changes made
    // inside the shown record are not picked up by passing it again.
    if (player == _player)
        return;
    // Made before the properties are raised, so that the object's bindings exist when the values
    // are announced.
    MakeAvatarObject();
    _player = std::move(player);
    // Makes every picture still under way for the previous player stale, and has to come before
    // LoadPicture copies the counter.
    ++_request;
    if (const auto* images = Images()) {
        // Written without raising, since PopulateAvatar raises both. An inactive widget thus
        // already returns the new player's default picture. The id is read through _player because
        // the argument has been moved from.
        _playerAvatar = images->GetDefaultProfilePicture(_player->UserId());
        _playerVanityFrame = images->DefaultVanityFrameSprite;
    }
    RaisePropertyChanged("Initial", Initial());
    RaisePropertyChanged("UserId", engine::Value(UserId()));
    if (IsActiveAndEnabled())
        PopulateAvatar();
    else
        _dirty = true;
}

// Brings everything shown in line with _player. It runs from SetPlayer on an active widget and
// from OnEnable when _dirty is set.
void AvatarViewModelVeo::PopulateAvatar()
{
    _dirty = false;
    // Cleared before any loading, because LoadPicture can finish within its own call; clearing
    // afterwards would lose that arrival.
    _finishedFetchingAvatarImage = false;
    _finishedFetchingEmblemImage = false;
    const auto* images = Images();
    // The bot has a fixed picture, no frame and level 0, which keeps the badge hidden. No fetch is
    // started, so both flags are set here.
    if (_isOnboardingBot) {
        SetPlayerAvatar(engine::Value::Boxed(images ? images->OnboardingBotSprite : nullptr));
        SetPlayerVanityFrame(engine::Value::Boxed(std::shared_ptr<uikit::Sprite>()));
        _level = 0;
        RaisePropertyChanged("ShowLevel", engine::Value(false));
        _finishedFetchingAvatarImage = true;
        _finishedFetchingEmblemImage = true;
        return;
    }
    // Reached when a widget that was Reset is enabled again. Nothing will be fetched, so both
    // flags are set to keep a waiting transition from hanging.
    if (!_player) {
        _finishedFetchingAvatarImage = true;
        _finishedFetchingEmblemImage = true;
        return;
    }
    RaisePropertyChanged("PlayerAvatar", PlayerAvatar());
    RaisePropertyChanged("PlayerVanityFrame", PlayerVanityFrame());
    LoadPicture();
    UpdateEmblem();
    UpdateLevel();
    // ShowLevel and BadgeTitleColor depend on _level, so they are raised only after UpdateLevel
    // has stored the new one.
    RaisePropertyChanged("ShowLevel", engine::Value(ShowLevel()));
    RaisePropertyChanged("BadgeTitleColor", engine::Value(BadgeTitleColor()));
}

// Needs a player. Both ways, the texture manager and the local default, end in the same callback,
// so the arrival flag is set in one place.
void AvatarViewModelVeo::LoadPicture()
{
    const std::int32_t id = _player->UserId();
    // The id alone cannot tell two records of one player apart. If player 12 is set twice with
    // different records, the first answer carries the older counter value and is dropped.
    const std::uint64_t request = _request;
    // The callback may outlive this call, so it holds a handle that it resolves when the answer
    // comes, not a raw this pointer.
    const engine::Handle<AvatarViewModelVeo> self(this);
    auto arrived = [self, id, request](std::shared_ptr<uikit::Sprite> sprite) {
        auto* widget = self.Get();
        // An answer for an earlier player (or one asked before a reset) is dropped.
        if (!widget || widget->_request != request || widget->UserId() != id)
            return;
        if (!sprite) {
            engine::Console::Log("Player avatar texture is null. Using the default profile picture static image");
            if (const auto* images = Images())
                sprite = images->GetDefaultProfilePicture(id);
        }
        widget->SetPlayerAvatar(engine::Value::Boxed(std::move(sprite)));
        // Set after the picture, so whoever sees the flag true also finds the final sprite in
        // place.
        widget->_finishedFetchingAvatarImage = true;
    };
    const std::string url = PictureUrl(*_player);
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (url.empty() || !textures) {
        const auto* images = Images();
        arrived(images ? images->GetDefaultProfilePicture(id) : nullptr);
        return;
    }
    textures->GetSprite(url, this, false, std::move(arrived));
}

void AvatarViewModelVeo::UpdateEmblem()
{
    // The emblems of families come with the families screens and the user-info cache; until then every player shows
    // no emblem parts and the emblem counts as arrived.
    _coreEmblem.clear();
    _borderEmblem.clear();
    _decorationEmblem.clear();
    _familyLevel = 1;
    _finishedFetchingEmblemImage = true;
    RaiseFamilyProperties();
}

void AvatarViewModelVeo::RaiseFamilyProperties()
{
    RaisePropertyChanged("ShowEmblems", engine::Value(ShowEmblems()));
    // Boxes a new record built from the four emblem fields, so a later change to any of them has
    // to be raised again.
    RaisePropertyChanged("EmblemVMData", engine::Value::Boxed(std::make_shared<EmblemViewData>(EmblemVMData())));
}

void AvatarViewModelVeo::UpdateLevel()
{
    if (!_player)
        return;
    _level = _player->Level();
    RaisePropertyChanged("Level", engine::Value(_level));
    RaisePropertyChanged("LevelImage", LevelImage());
}

// Raising _request drops pictures still under way. The level returns to 1, not 0, so the badge
// shows unless _forceHideLevel is set. The avatar object is kept for the next player.
void AvatarViewModelVeo::Reset()
{
    StopAllCoroutines();
    _player.reset();
    ++_request;
    if (const auto* images = Images()) {
        _playerAvatar = images->AlternateProfilePictureSprite;
        _playerVanityFrame = images->DefaultVanityFrameSprite;
    }
    _finishedFetchingAvatarImage = false;
    _finishedFetchingEmblemImage = false;
    _level = 1;
    RaisePropertyChanged("Level", engine::Value(_level));
    RaisePropertyChanged("ShowLevel", engine::Value(ShowLevel()));
    RaisePropertyChanged("BadgeTitleColor", engine::Value(BadgeTitleColor()));
    RaisePropertyChanged("LevelImage", LevelImage());
    RaisePropertyChanged("Initial", Initial());
    // Makes the next OnEnable run PopulateAvatar, unless an active SetPlayer does so first and
    // clears the flag.
    _dirty = true;
}

void AvatarViewModelVeo::OnEnable()
{
    ViewModel::OnEnable();
    // Loads before raising everything, so that the bindings receive the values of the player set
    // while the widget was inactive.
    if (_dirty)
        PopulateAvatar();
    RaiseAllPropertiesChanged();
}

namespace AvatarTemplates {

// The asset is made on the first call and shared afterwards, so widgets using it hold equal
// pointers.
std::shared_ptr<const engine::TemplateAsset> AvatarPrefab()
{
    using namespace scenes;
    static const auto asset = std::make_shared<
        const engine::TemplateAsset>("AvatarPrefab", [](engine::World& world, engine::GameObject& root) {
        auto& rect = root.AddComponent<uikit::RectTransform>();
        // Anchors at opposite corners with no size delta stretch the root over its parent, so the
        // avatar follows the size of the widget.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        const auto bound = [&world](engine::GameObject& parent, const char* name, const RectSpec& spec,
                               const char* property) -> engine::GameObject& {
            auto& object = AddRect(world, parent, name, spec);
            object.AddComponent<uikit::Image>().SetPreserveAspect(true);
            object.AddComponent<ImageBinding>().propertyName = property;
            return object;
        };
        // The frame's picture lies behind the player's, which fills its inner part.
        bound(root, "Frame", Stretch(), "PlayerVanityFrame");
        // Fractions of the parent: on a 100 by 100 widget the picture spans 12 to 88 both ways,
        // leaving a rim of 12 for the frame.
        bound(root, "Picture", {{0.12F, 0.12F}, {0.88F, 0.88F}, {0.5F, 0.5F}, {0, 0}, {0, 0}}, "PlayerAvatar");
        // Has the same anchors as the picture and is added after it, so it covers the picture and
        // leaves the frame visible.
        auto& mask = AddPanel(world, root, "Mask", {{0.12F, 0.12F}, {0.88F, 0.88F}, {0.5F, 0.5F}, {0, 0}, {0, 0}},
            {0.05F, 0.05F, 0.12F, 0.85F})
                         .GetGameObject();
        BindActive(mask, "IsProfileMasked");
        auto& badge = bound(root, "LevelBadge", {{0.66F, 0}, {1, 0.34F}, {0.5F, 0.5F}, {0, 0}, {0, 0}}, "LevelImage");
        BindActive(badge, "ShowLevel");
        // A child of the badge, so it is placed inside the badge and hidden along with it.
        AddBoundLabel(world, badge, "Level", Stretch(), "Level", 22, Palette::White);
        auto& emblem
            = AddPanel(world, root, "Emblem", {{0, 0.7F}, {0.3F, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}}, Palette::Gold)
                  .GetGameObject();
        BindActive(emblem, "ShowEmblems");
    });
    return asset;
}

} // namespace AvatarTemplates

} // namespace ruvo::ui
