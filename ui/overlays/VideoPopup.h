#pragma once

// The video popup: a short video streamed from a URL inside a popup, with a title, a message, a title picture from
// a URL and one action button. Requested with a PopupEvent of type VideoPopup and a VideoPopupDto. Playback is done
// by the one VideoPlayerManager, which renders into an off-screen texture that the popup shows; one video at a
// time. Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/media/Video.h"
#include "services/core/IDomainEventHandler.h"
#include "services/core/PropertyNotifyingComponent.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo {
struct OnAudioEnabledChangedEvent;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

struct VideoPopupDto : PopupDtoBase {
    std::string Url; // the video
    std::string ActionLabel; // the button label
    std::string ImageUrl; // the title picture
    std::shared_ptr<uikit::Sprite> Image; // the title picture once downloaded
};

struct Video {
    explicit Video(std::string url)
        : Url(std::move(url))
    { }
    std::string Url;
};

// Wraps the engine's video player; announces "IsContentReady" when the video is prepared and "LoopPointReached"
// at its end. Registers itself in the service locator when created.
class VideoPlayerManager final : public PropertyNotifyingComponent {
public:
    // The decoder handed to the player (the shared headless one unless set).
    std::shared_ptr<media::IVideoSource> Decoder;

    const std::shared_ptr<media::RenderTexture>& VideoTexture() const { return _rt; }
    bool IsPlaying() const;
    bool IsContentReady() const;
    bool IsLastFrame() const;
    media::VideoPlayer* Player() const { return _videoPlayer.Get(); }

    // A video without a URL is ignored.
    void SetData(const Video& video);
    void Play();
    void Pause();
    void Stop(); // also releases the texture
    void StepForward();
    // A texture 256 wide on a low-memory or crippled device, else by fidelity (Low 256, High 512, ExtraHigh 1024),
    // as tall as the screen's aspect asks.
    void Setup();
    void Release();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsurePlayer();
    void ApplyAudio(bool enabled);

    engine::Handle<media::VideoPlayer> _videoPlayer;
    std::shared_ptr<media::RenderTexture> _rt;
    std::shared_ptr<GenericHandler<OnAudioEnabledChangedEvent>> _onAudio;
};

class VideoPopupViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::string Title() const { return _popupModel ? _popupModel->Title : std::string(); }
    std::string Message() const { return _popupModel ? _popupModel->Message : std::string(); }
    std::string ActionLabel() const { return _popupModel ? _popupModel->ActionLabel : std::string(); }
    std::shared_ptr<uikit::Sprite> TitleImage() const { return _popupModel ? _popupModel->Image : nullptr; }
    engine::Value TitleImageValue() const { return engine::Value::Boxed(TitleImage()); }
    std::shared_ptr<media::RenderTexture> VideoTexture() const;
    engine::Value VideoTextureValue() const { return engine::Value::Boxed(VideoTexture()); }
    bool IsPlaying() const;
    bool IsContentReady() const;
    bool IsLastFrame() const;

    void SetData(const engine::Value& data) override;
    void Play();
    void Pause();
    // Ignored while the popup is in a transition.
    virtual void Dismiss();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetupManager();
    void Unsubscribe();

    std::shared_ptr<VideoPopupDto> _popupModel;
    engine::Handle<engine::Component> _manager; // the VideoPlayerManager
    std::uint64_t _managerToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
