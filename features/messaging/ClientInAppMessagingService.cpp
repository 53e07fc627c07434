/*
 * Runs in-app messages through two paths that meet at the loaded flag. The fetch path goes from
 * Initialize through SetUpRoutine and LoadInAppMessages to the platform; the lists that come back
 * wait in the shared inbox until Update drains them through ReceiveMessages. The trigger path
 * starts at TriggerPlacement, waits for that flag, and comes back from the platform through
 * OnInAppMessageTriggered, which builds a popup record and raises it as an event. Callbacks that
 * can outlive the component hold the inbox, the platform handle or a weak reference to _alive and
 * test it before touching members.
 */
#include "features/messaging/ClientInAppMessagingService.h"

#include "features/onboarding/IOnboardingManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/ValueConversion.h"
#include "features/messaging/InAppMessageConstants.h"
#include "features/messaging/InAppMessageExtension.h"
#include "features/messaging/UserDataService.h"
#include "platform/engine/Asset.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserEvents.h"
#include "services/account/UserService.h"
#include "services/content/AssetBundleManager.h"
#include "services/core/OrvantaServices.h"
#include "services/messaging/InAppMessagesService.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "services/sdk/PellidorPlatform.h"
#include "ui/theming/ITextureManager.h"

#include <cctype>
#include <set>

namespace ruvo::ui {

namespace {

using Keys = InAppMessageConstants::TemplatePropertyKeys;

// Asked for at each use: the installed logger factory may change (tests install their own).
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ClientInAppMessagingService");
}

std::string UpperCase(std::string text)
{
    // The cast matters: toupper is undefined for negative values, which a plain char can hold.
    // "Store" becomes "STORE".
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool PlayerIsReadyToPlay()
{
    // An installed hook decides alone; without one, a missing AuthenticationManager counts as not
    // ready, so the set-up keeps waiting.
    if (ClientInAppMessagingService::IsReadyToPlay)
        return ClientInAppMessagingService::IsReadyToPlay();
    const auto* authentication = AuthenticationManager::Instance();
    return authentication && authentication->IsReadyToPlay();
}

// The message's bundle when the client may use it; a name that is not one plain file-name part is ignored.
std::optional<std::string> UsableBundle(const InAppMessage& message)
{
    if (message.Bundle.empty())
        return std::nullopt;
    if (!ClientInAppMessagingService::IsPlainBundleName(message.Bundle)) {
        Log()->Warn("In-app message " + message.Id + " names a bundle that is not a plain name; ignored");
        return std::nullopt;
    }
    return message.Bundle;
}

} // namespace

bool ClientInAppMessagingService::IsPlainBundleName(const std::string& bundle)
{
    // "." and ".." need their own test because dots pass the character check below. "summer" is
    // accepted, while "../../secrets" fails at its first slash; 128 characters is the longest name
    // allowed.
    if (bundle.empty() || bundle.size() > 128 || bundle == "." || bundle == "..")
        return false;
    for (char c : bundle)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

ClientInAppMessagingService::~ClientInAppMessagingService() = default;

void ClientInAppMessagingService::Awake()
{
    // Aliasing an empty shared_ptr gives a pointer that owns nothing: the locator can find the
    // component but does not delete it, as its lifetime belongs to the engine. OnDestroy must
    // therefore take the entry out again.
    CommonServiceFactory::Register<ClientInAppMessagingService>(
        std::shared_ptr<ClientInAppMessagingService>(std::shared_ptr<void>(), this));
}

void ClientInAppMessagingService::Start()
{
    StartCoroutine(WaitForServices());
}

void ClientInAppMessagingService::OnDestroy()
{
    // The subscription's handler captures this, so it has to go before the component does. The
    // handle tests false if the platform object was destroyed first.
    if (_platform && _subscription)
        _platform->OnTriggeredNewInAppMessage.Unsubscribe(*_subscription);
    if (_onLogin)
        DomainEvents::UnregisterDomainEventHandler<UserLoggedInEvent>(*_onLogin);
    _onLogin.reset();
    // Another instance may have registered since; its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<ClientInAppMessagingService>() == this)
        CommonServiceFactory::Unregister<ClientInAppMessagingService>();
}

engine::Routine ClientInAppMessagingService::WaitForServices()
{
    while (!OrvantaServices::IsInitialized)
        co_await engine::WaitForNextFrame {};
    // Initialize may already have been called directly with a platform; running it again here
    // would replace that one.
    if (!_isInitialized)
        Initialize(PellidorPlatform::Instance().GetPellidorMessagingPlatform());
}

void ClientInAppMessagingService::Initialize(PellidorMessagingPlatform& platform)
{
    // On a repeated call the earlier subscription is dropped first; otherwise one trigger would
    // raise its popup twice.
    if (_platform && _subscription)
        _platform->OnTriggeredNewInAppMessage.Unsubscribe(*_subscription);
    _platform = engine::Handle<PellidorMessagingPlatform>(&platform);
    platform.StopInAppMessagePoller();
    _subscription = platform.OnTriggeredNewInAppMessage.Subscribe(
        [this](const std::string& placement, const InAppMessage& message) {
            OnInAppMessageTriggered(&message, placement);
        });
    // The SDK may hand lists over on any thread: they only go into the inbox, which the main thread empties.
    platform.OnInAppMessagesRetrieved([inbox = _inbox](const std::vector<InAppMessage>& messages) {
        std::lock_guard lock(inbox->Lock);
        inbox->Lists.push_back(messages);
    });
    // Registered once, however often Initialize runs, so that a login is handled a single time.
    if (!_onLogin)
        _onLogin = DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>(
            [this](const UserLoggedInEvent& login) { OnUserLoggedIn(login); });
    // Must be set before the routine starts: if the player is already ready, the routine can go
    // straight on to LoadInAppMessages, which refuses to work while this flag is false.
    _isInitialized = true;
    StartCoroutine(SetUpRoutine());
}

engine::Routine ClientInAppMessagingService::SetUpRoutine()
{
    while (!_isInitialized || !PlayerIsReadyToPlay())
        co_await engine::WaitForNextFrame {};
    // The id is recorded before the fetch, so that OnUserLoggedIn can tell a repeated login from a
    // change of player.
    if (auto* users = CommonServiceFactory::GetServiceIfExists<UserService>(); users && users->User())
        _currentUserId = users->User()->Id;
    LoadInAppMessages();
}

void ClientInAppMessagingService::OnUserLoggedIn(const UserLoggedInEvent& login)
{
    // While no id is recorded the first set-up is still pending and will read the user itself.
    // With id 5 recorded, another login of 5 returns here, and a login of 6 goes on to the reset.
    if (!login.User || _currentUserId == UninitializedUserId || login.User->Id == _currentUserId)
        return;
    // Nothing of the previous player is kept for the next one: messages, the loaded flag and the attributes.
    _inAppMessages.reset();
    _areMessagedLoaded = false;
    {
        // Lists already posted but not yet taken belong to the previous player; left here, the
        // next Update would install them and set the loaded flag again.
        std::lock_guard lock(_inbox->Lock);
        _inbox->Lists.clear();
    }
    if (auto* attributes = CommonServiceFactory::GetServiceIfExists<UserDataService>())
        attributes->Clear();
    StartCoroutine(SetUpRoutine());
}

void ClientInAppMessagingService::LoadInAppMessages()
{
    if (!_isInitialized || !_platform) {
        Log()->Warn(NotInitializedWarning);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The fetcher is set before the fetch that needs it. The platform may keep it longer than this
    // component lives, hence the weak check before GetInAppMessages.
    _platform->OnInAppMessagesRawServerFetched([this, alive](std::function<void(const std::string&)> callback) {
        if (alive.lock())
            GetInAppMessages(std::move(callback));
    });
    _platform->FetchInAppMessages();
}

void ClientInAppMessagingService::GetInAppMessages(std::function<void(const std::string&)> callback)
{
    if (!_isInitialized) {
        Log()->Warn(NotInitializedWarning);
        return;
    }
    // Without the service the callback is not called, so this request yields no list and waiting
    // placements go on waiting.
    if (auto* service = CommonServiceFactory::GetServiceIfExists<InAppMessagesService>())
        service->GetAllInAppMessages(std::move(callback));
    else
        Log()->Warn("No InAppMessagesService to fetch in-app messages from");
}

void ClientInAppMessagingService::StopPoller()
{
    if (!_isInitialized || !_platform) {
        Log()->Warn(NotInitializedWarning);
        return;
    }
    _platform->StopInAppMessagePoller();
}

void ClientInAppMessagingService::Update()
{
    TakeReceivedLists();
}

void ClientInAppMessagingService::TakeReceivedLists()
{
    std::vector<std::vector<InAppMessage>> lists;
    {
        std::lock_guard lock(_inbox->Lock);
        // Swapping under the lock keeps it short: a thread posting a list does not wait for the
        // caching work done in ReceiveMessages.
        lists.swap(_inbox->Lists);
    }
    // Taken in order of arrival; each list replaces the one before, so the last one stays.
    for (auto& list : lists)
        ReceiveMessages(std::move(list));
}

void ClientInAppMessagingService::ReceiveMessages(std::vector<InAppMessage> messages)
{
    // The ids are collected before the list is moved away; the set folds duplicates into one.
    std::set<std::string> ids;
    for (const auto& message : messages)
        ids.insert(message.Id);
    _inAppMessages = std::move(messages);
    if (_platform)
        _platform->ChangePrefetchedMessages(std::move(ids));
    CacheMessageContents();
    _areMessagedLoaded = true;
}

void ClientInAppMessagingService::CacheMessageContents()
{
    if (!_inAppMessages)
        return;
    auto* bundles = CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>();
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    for (const auto& message : *_inAppMessages) {
        // A message with a usable bundle skips the address even when it has one, as the address is
        // then just the fallback. An unusable bundle name falls through to the address.
        if (const auto bundle = UsableBundle(message)) {
            if (bundles)
                bundles->PreloadAssetBundleToDisk(*bundle, {});
            continue;
        }
        engine::Value image;
        if (!InAppMessageExtension::TryGetTemplateValue(message, Keys::Image::CustomImage, image))
            continue;
        if (const auto* url = image.TryGet<std::string>(); url && textures)
            textures->PrefetchToDiskCache(*url);
    }
}

void ClientInAppMessagingService::TriggerPlacement(const std::string& placement)
{
    // With no onboarding manager registered the placement goes ahead. The test is made at the
    // call, so a dropped placement is not retried when onboarding ends.
    if (auto* onboarding = CommonServiceFactory::GetSeam<IOnboardingManager>();
        onboarding && onboarding->OnboardingIsInProgress(OnboardingPhase::All, true)) {
        Log()->Info("Skipping In-App Message placement [" + placement + "] because onboarding is in progress");
        return;
    }
    StartCoroutine(TriggerWhenLoaded(placement));
}

// The placement is taken by value because the routine can outlive the caller's string.
engine::Routine ClientInAppMessagingService::TriggerWhenLoaded(std::string placement)
{
    // Both flags are read again each frame, so a placement triggered after a change of player
    // waits for the new list.
    while (!_areMessagedLoaded || !_isInitialized)
        co_await engine::WaitForNextFrame {};
    if (_platform)
        _platform->TriggerInAppMessage(UpperCase(placement));
}

void ClientInAppMessagingService::OnInAppMessageTriggered(const InAppMessage* message, const std::string& placement)
{
    if (!message)
        return;
    // A message without a popup type ends here and reports nothing.
    const auto type = InAppMessageExtension::GetPopupType(*message);
    if (!type)
        return;
    const std::string screenName = ToString(*type);
    const std::string entityCategory = ruvo::ToString(message->Type);
    // The callbacks hold copies of the handle, the id and the texts, not this or the message,
    // since the popup may call them much later. The handle is tested again at each call.
    auto platform = _platform;
    InAppMessageShowCallback onShow = [=, id = message->Id](ViewModel*) {
        DomainEvents::Raise(InAppMessageTransitionEvent {InAppMessageTransitionEvent::State::OnWillShow});
        if (platform)
            platform->HandleImpression(id, placement, "0", screenName, entityCategory);
    };
    InAppMessageDismissCallback onDismiss = [=, id = message->Id](const std::string& buttonId) {
        DomainEvents::Raise(InAppMessageTransitionEvent {InAppMessageTransitionEvent::State::OnWillDismiss});
        if (platform)
            platform->HandleAction(id, placement, "0", screenName, buttonId, "", "", entityCategory);
    };
    StartCoroutine(WaitThenRaiseInAppMessagePopupEvent(*message, *type, std::move(onShow), std::move(onDismiss)));
}

// The message is held by value: the routine may wait several frames for the image, by when the
// caller's reference may be gone.
engine::Routine ClientInAppMessagingService::WaitThenRaiseInAppMessagePopupEvent(std::optional<InAppMessage> message,
    PopupType type, InAppMessageShowCallback onShow, InAppMessageDismissCallback onDismiss)
{
    if (!message) {
        LogManager::Instance().GetLogger()->Error("InAppMessage is null");
        co_return;
    }
    const auto* properties = &message->TemplateProperties;
    std::string error;
    if (type == PopupType::InAppMessageConfirm) {
        // Create returns no record when the properties do not parse and puts the reason in error.
        auto record = InAppMessagePopupConfirmDto::Create(properties, std::move(onShow), std::move(onDismiss), error);
        if (!record) {
            Log()->Warn("In-app message " + message->Id + " is not shown: " + error);
            co_return;
        }
        DomainEvents::Raise(InAppMessageEvent {type, record});
        co_return;
    }
    if (type != PopupType::InAppMessageStandard) {
        Log()->Warn("Trying to show an In App Message template that's not supported in this version");
        co_return;
    }
    auto record = InAppMessagePopupStandardDto::Create(properties, std::move(onShow), std::move(onDismiss), error);
    if (!record) {
        Log()->Warn("In-app message " + message->Id + " is not shown: " + error);
        co_return;
    }
    // The image may come in a later frame; the shared slot outlives this routine if it is stopped first.
    auto arrived = std::make_shared<std::optional<MessageImage>>();
    LoadMessageContent(*message, [arrived](MessageImage image) { *arrived = std::move(image); });
    // If the callback has already run, as with an image decoded directly from a bundle, no frame
    // is waited.
    while (!arrived->has_value())
        co_await engine::WaitForNextFrame {};
    const auto image = std::move(**arrived);
    // Separates two cases without a sprite: no image named, which drops the message, and a failed
    // load, where HasSource stays true and the popup shows without a picture.
    if (!image.HasSource)
        co_return;
    record->CustomImage = image.Sprite;
    // The release hook is set just when there is something to give back. It holds its own copy of
    // the image, and the weak check covers a popup that finishes hiding after the service is gone.
    if (image.Sprite || image.BundleAsset) {
        std::weak_ptr<bool> alive = _alive;
        record->OnSegueOutComplete = [this, alive, image] {
            if (alive.lock())
                ReleaseImage(image);
        };
    }
    DomainEvents::Raise(InAppMessageEvent {type, record});
}

void ClientInAppMessagingService::LoadMessageContent(const InAppMessage& message, ImageCallback callback)
{
    const auto bundle = UsableBundle(message);
    auto* bundles = CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>();
    if (!bundle || !bundles) {
        LoadFromUrl(message, std::move(callback));
        return;
    }
    // The bundle's "custom_image" is the image file itself; the texture manager decodes it.
    std::weak_ptr<bool> alive = _alive;
    bundles->LoadAsset<engine::TextAsset>(
        *bundle, std::string(Keys::Image::CustomImage),
        [this, alive, message, callback = std::move(callback), name = *bundle](
            std::shared_ptr<engine::TextAsset> asset) {
            if (!alive.lock())
                return;
            SpritePtr sprite;
            // sprite is a local filled by reference and read right after the call, so this relies
            // on GetSpriteFromBytes calling back before it returns. The key for bundle "summer" is
            // "summer/custom_image".
            if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>(); textures && asset)
                textures->GetSpriteFromBytes(asset->Bytes(), name + "/" + Keys::Image::CustomImage, this,
                    [&sprite](SpritePtr decoded) { sprite = std::move(decoded); });
            if (sprite) {
                // The asset travels with the sprite, so its hold lasts until ReleaseImage.
                callback({sprite, asset, true});
                return;
            }
            // The asset loaded but gave no sprite: it is given back here, since the fallback image
            // will not carry it.
            if (asset)
                if (auto* manager = CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>())
                    manager->ReleaseLoadedAsset(asset);
            LoadFromUrl(message, callback);
        },
        AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
}

void ClientInAppMessagingService::LoadFromUrl(const InAppMessage& message, ImageCallback callback)
{
    engine::Value image;
    if (!InAppMessageExtension::TryGetTemplateValue(message, Keys::Image::CustomImage, image)) {
        // The false marks that no image is named; the default result further down keeps HasSource
        // true, so a missing texture manager costs the picture but not the popup.
        callback({nullptr, nullptr, false});
        return;
    }
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures) {
        callback({});
        return;
    }
    const auto* text = image.TryGet<std::string>();
    // A value that is not a string is turned into text and used as the address.
    const std::string url = text ? *text : ValueToText(image);
    textures->GetSprite(url, this, false, [callback = std::move(callback)](SpritePtr sprite) {
        callback({std::move(sprite), nullptr, true});
    });
}

void ClientInAppMessagingService::ReleaseImage(const MessageImage& image) const
{
    // Each part goes back to the manager that supplied it: an image from an address has a sprite
    // alone, one from a bundle has both. The sprite is released under the same owner, this, that
    // requested it.
    if (image.Sprite)
        if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
            textures->ReleaseSprite(image.Sprite, this);
    if (image.BundleAsset)
        if (auto* bundles = CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>())
            bundles->ReleaseLoadedAsset(image.BundleAsset);
}

} // namespace ruvo::ui
