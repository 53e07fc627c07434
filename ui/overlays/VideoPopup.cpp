/*
 * Plays one video at a time into a shared render texture and shows it in a popup. The popup's
 * SetData hands the url to the manager, which builds the texture and prepares the player; when
 * that completes, the manager announces it and the popup refreshes its bindings. The popup keeps
 * no playback state and asks the manager through a handle that may be empty. Dismissing stops the
 * player and releases the texture, so a further video has to come through SetData again.
 */
#include "ui/overlays/VideoPopup.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/Screen.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/device/DeviceQualityManager.h"
#include "services/network/DeviceInfo.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/ITextureManager.h"

namespace ruvo::ui {

// --- VideoPlayerManager ---

void VideoPlayerManager::Awake()
{
    // The shared pointer has no owner and deletes nothing: the game object owns the component.
    // OnDestroy must therefore take the entry out of the locator.
    CommonServiceFactory::Register<VideoPlayerManager>(
        std::shared_ptr<VideoPlayerManager>(std::shared_ptr<void>(), this));
}

void VideoPlayerManager::Start()
{
    EnsurePlayer();
    // EnsurePlayer has applied the current audio setting; this handler follows later changes. It
    // captures this, so it has to be unregistered on destruction.
    _onAudio = DomainEvents::RegisterDomainEventHandler<OnAudioEnabledChangedEvent>(
        [this](const OnAudioEnabledChangedEvent& changed) { ApplyAudio(changed.Enabled); });
}

void VideoPlayerManager::OnDestroy()
{
    if (_onAudio)
        DomainEvents::UnregisterDomainEventHandler<OnAudioEnabledChangedEvent>(*_onAudio);
    Release();
    // Another manager may have registered since, and its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<VideoPlayerManager>() == this)
        CommonServiceFactory::Unregister<VideoPlayerManager>();
}

// Does nothing while a player exists. Setup calls it too, so a video can be set before Start has
// run.
void VideoPlayerManager::EnsurePlayer()
{
    if (_videoPlayer.Get())
        return;
    auto& player = GetGameObject().AddComponent<media::VideoPlayer>();
    player.Source = media::VideoSourceKind::Url;
    player.PlayOnAwake = false;
    player.Decoder = Decoder;
    _videoPlayer = &player;
    ApplyAudio(AppConfig::IsAudioEnabled());
}

void VideoPlayerManager::ApplyAudio(bool enabled)
{
    // Mutes track 0 only. Without a player the change is dropped, and EnsurePlayer reads the
    // setting when it creates one.
    if (auto* player = _videoPlayer.Get())
        player->SetDirectAudioMute(0, !enabled);
}

bool VideoPlayerManager::IsPlaying() const
{
    return _videoPlayer.Get() && _videoPlayer.Get()->IsPlaying();
}

bool VideoPlayerManager::IsContentReady() const
{
    return _videoPlayer.Get() && _videoPlayer.Get()->IsPrepared();
}

bool VideoPlayerManager::IsLastFrame() const
{
    auto* player = _videoPlayer.Get();
    return player && player->Frame() == static_cast<std::int64_t>(player->FrameCount());
}

void VideoPlayerManager::Setup()
{
    // The smallest width holds for low-memory and crippled devices, and also when no device info
    // is available.
    int width = 256;
    if (!DeviceQualityManager::IsLowMemoryDevice() && !DeviceQualityManager::IsCrippledDevice()) {
        const auto info = DeviceInfo::Instance();
        switch (info ? info->Fidelity() : FidelityType::Low) {
        case FidelityType::High:
            width = 512;
            break;
        case FidelityType::ExtraHigh:
            width = 1024;
            break;
        case FidelityType::Low:
            width = 256;
            break;
        }
    }
    // Multiplying first keeps the screen's proportions in whole numbers: 512 wide on a 1080 by
    // 1920 screen gives 512 * 1920 / 1080 = 910. Dividing first would give 1 and a height of 512.
    const int height = width * uikit::Screen::Height() / uikit::Screen::Width();
    // One texture at a time: a second video replaces the texture of the first.
    Release();
    _rt = std::make_shared<media::RenderTexture>(width, height, 0, media::RenderTexture::Format::ARGB32);
    EnsurePlayer();
    // The player finds its target by name. This must follow Release, which clears the name.
    _videoPlayer.Get()->TargetTexture = _rt->Name();
}

void VideoPlayerManager::SetData(const Video& video)
{
    // An empty url leaves the present video and its texture untouched.
    if (video.Url.empty())
        return;
    Setup();
    auto* player = _videoPlayer.Get();
    player->Url = video.Url;
    // Both callbacks are set before Prepare so that a completion can't be missed.
    // "LoopPointReached" serves as a signal to subscribers.
    player->PrepareCompleted = [this](media::VideoPlayer&) { RaisePropertyChanged("IsContentReady"); };
    player->LoopPointReached = [this](media::VideoPlayer&) { RaisePropertyChanged("LoopPointReached"); };
    player->Prepare();
}

void VideoPlayerManager::Play()
{
    if (auto* player = _videoPlayer.Get())
        player->Play();
}

void VideoPlayerManager::Pause()
{
    if (auto* player = _videoPlayer.Get())
        player->Pause();
}

// Moves on by the average length of a frame: 10 seconds with 300 frames give about 0.033. The
// check on the frame count prevents a division by zero.
void VideoPlayerManager::StepForward()
{
    auto* player = _videoPlayer.Get();
    if (player && player->IsPrepared() && player->FrameCount() > 0)
        player->SetTime(player->Time() + player->Length() / static_cast<double>(player->FrameCount()));
}

void VideoPlayerManager::Stop()
{
    // The player stops before its target texture is released.
    if (auto* player = _videoPlayer.Get())
        player->Stop();
    Release();
}

// May be called repeatedly or with no texture. Clearing the target name keeps the player from
// pointing at a released texture.
void VideoPlayerManager::Release()
{
    if (_rt)
        _rt->Release();
    _rt.reset();
    if (auto* player = _videoPlayer.Get())
        player->TargetTexture.clear();
}

// --- VideoPopupViewModel ---

void VideoPopupViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<VideoPopupViewModel, ViewModel>("VideoPopupViewModel")
        .Creatable()
        .Property("Title", &VideoPopupViewModel::Title)
        .Property("Message", &VideoPopupViewModel::Message)
        .Property("ActionLabel", &VideoPopupViewModel::ActionLabel)
        .Property("TitleImage", &VideoPopupViewModel::TitleImageValue)
        .Property("VideoTexture", &VideoPopupViewModel::VideoTextureValue)
        .Property("IsPlaying", &VideoPopupViewModel::IsPlaying)
        .Property("IsContentReady", &VideoPopupViewModel::IsContentReady)
        .Property("IsLastFrame", &VideoPopupViewModel::IsLastFrame)
        .Method("Play", &VideoPopupViewModel::Play)
        .Method("Pause", &VideoPopupViewModel::Pause)
        .Method("Dismiss", &VideoPopupViewModel::Dismiss);
}

namespace {
// The cast is unchecked, so the handle must hold nothing but a VideoPlayerManager; SetupManager is
// where it is assigned. An empty handle gives null.
VideoPlayerManager* ManagerOf(const engine::Handle<engine::Component>& handle)
{
    return static_cast<VideoPlayerManager*>(handle.Get());
}
} // namespace

std::shared_ptr<media::RenderTexture> VideoPopupViewModel::VideoTexture() const
{
    auto* manager = ManagerOf(_manager);
    return manager ? manager->VideoTexture() : nullptr;
}

bool VideoPopupViewModel::IsPlaying() const
{
    auto* manager = ManagerOf(_manager);
    return manager && manager->IsPlaying();
}

bool VideoPopupViewModel::IsContentReady() const
{
    auto* manager = ManagerOf(_manager);
    return manager && manager->IsContentReady();
}

bool VideoPopupViewModel::IsLastFrame() const
{
    // The readiness check comes first because it also proves that the manager exists, which the
    // second call relies on.
    return IsContentReady() && ManagerOf(_manager)->IsLastFrame();
}

void VideoPopupViewModel::Start()
{
    ViewModel::Start();
    GetGameObject().SetActive(false); // hidden until pushed
}

void VideoPopupViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    Unsubscribe();
    // Expires the weak pointer held by a pending image callback, which then leaves this object
    // alone.
    _alive.reset();
}

void VideoPopupViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // The payload may come as a boxed pointer or in the form PopupPayloadAs unpacks. Clearing
    // first keeps an earlier payload from surviving.
    _popupModel.reset();
    if (const auto* dto = data.TryGet<std::shared_ptr<VideoPopupDto>>())
        _popupModel = *dto;
    else
        _popupModel = PopupPayloadAs<VideoPopupDto>(data);
    if (_popupModel && !_popupModel->ImageUrl.empty())
        if (auto* textures = CommonServiceFactory::GetSeam<ITextureManager>()) {
            // The image may arrive after the popup is destroyed or has received another payload.
            // The callback keeps its own payload alive and stores the image there, but announces
            // it only if the popup lives and still shows that payload. The alive check must come
            // first, as the comparison reads a member.
            const std::weak_ptr<bool> alive = _alive;
            const auto payload = _popupModel;
            textures->GetSprite(
                _popupModel->ImageUrl, this, false, [this, alive, payload](std::shared_ptr<uikit::Sprite> sprite) {
                    payload->Image = std::move(sprite);
                    if (!alive.expired() && payload == _popupModel)
                        RaisePropertyChanged("TitleImage", TitleImageValue());
                });
        }
    SetupManager();
    RaiseAllPropertiesChanged();
}

void VideoPopupViewModel::SetupManager()
{
    // Must run before _manager is replaced, since the token belongs to the old manager.
    Unsubscribe();
    auto* manager = CommonServiceFactory::GetServiceIfExists<VideoPlayerManager>();
    _manager = manager;
    if (!manager)
        return;
    if (_popupModel)
        manager->SetData(Video(_popupModel->Url));
    // Subscribing after the video is set loses nothing, because SetData refreshes all properties
    // once this method returns.
    _managerToken = manager->OnPropertyChanged.Subscribe([this](const std::string& name) {
        if (name == "IsContentReady" || name == "LoopPointReached")
            RaiseAllPropertiesChanged();
    });
}

void VideoPopupViewModel::Unsubscribe()
{
    if (auto* manager = ManagerOf(_manager))
        manager->OnPropertyChanged.Unsubscribe(_managerToken);
    _managerToken = 0;
}

void VideoPopupViewModel::Play()
{
    if (auto* manager = ManagerOf(_manager))
        manager->Play();
    // The manager announces nothing when it plays or pauses, so the popup refreshes its own
    // bindings.
    RaiseAllPropertiesChanged();
}

void VideoPopupViewModel::Pause()
{
    if (auto* manager = ManagerOf(_manager))
        manager->Pause();
    RaiseAllPropertiesChanged();
}

void VideoPopupViewModel::Dismiss()
{
    // A dismissal during a transition is ignored entirely, so OnDismiss isn't called for it
    // either.
    if (IsTransitioning())
        return;
    if (auto* manager = ManagerOf(_manager))
        manager->Stop();
    Unsubscribe();
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveIsolatedView(this);
    // Runs last, when the video is stopped and the view has been taken off the stack, so the
    // callback can open something else. It runs even if there is no manager or stack.
    if (_popupModel && _popupModel->OnDismiss)
        _popupModel->OnDismiss();
}

} // namespace ruvo::ui
