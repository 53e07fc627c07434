#pragma once

// Video: clips, a source that opens media (a clip or an address) and tells its facts, and the player component that
// keeps its time in the frame loop. The headless source decodes nothing: a clip carries its own facts, and addresses
// are known only when registered, so tests see the same events (prepared, started, loop point, error) as a device.

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ruvo::media {

struct VideoInfo {
    double Length = 0; // seconds
    double FrameRate = 30;
    int Width = 0;
    int Height = 0;
};

class VideoClip final : public engine::Asset {
public:
    VideoClip(std::string name, VideoInfo info)
        : Asset(std::move(name))
        , Info(info)
    { }
    std::string_view TypeName() const override { return "VideoClip"; }
    VideoInfo Info;
};

class IVideoSource {
public:
    virtual ~IVideoSource() = default;
    // The facts of the media (clip when given, else the address), or none with the reason.
    virtual std::optional<VideoInfo> Open(const VideoClip* clip, const std::string& url, std::string& error) = 0;
};

class HeadlessVideoSource final : public IVideoSource {
public:
    std::optional<VideoInfo> Open(const VideoClip* clip, const std::string& url, std::string& error) override;
    void Register(std::string url, VideoInfo info) { _urls[std::move(url)] = info; }

private:
    std::map<std::string, VideoInfo, std::less<>> _urls;
};

enum class VideoSourceKind { VideoClip, Url };

// An off-screen colour target that a video player renders into; the render back end knows it by its name.
class RenderTexture {
public:
    enum class Format { ARGB32 };
    RenderTexture(int width, int height, int depthBits, Format format)
        : Width(width)
        , Height(height)
        , DepthBits(depthBits)
        , ColorFormat(format)
    { }
    const int Width;
    const int Height;
    const int DepthBits;
    const Format ColorFormat;
    std::string Name() const { return "RenderTexture:" + std::to_string(reinterpret_cast<std::uintptr_t>(this)); }
    bool IsReleased() const { return _released; }
    void Release() { _released = true; }

private:
    bool _released = false;
};

// Plays a clip or an address into its target texture (named; the render back end owns textures). Prepare opens the
// media in the next frame; Play prepares first when needed. Time follows the unscaled frame time times PlaybackSpeed.
// At the end LoopPointReached runs, and the player goes on from the start when looping, else stops at the end.
class VideoPlayer : public engine::Component {
public:
    VideoSourceKind Source = VideoSourceKind::VideoClip;
    std::shared_ptr<const VideoClip> Clip;
    std::string Url;
    std::string TargetTexture;
    bool IsLooping = false;
    bool PlayOnAwake = false;
    float PlaybackSpeed = 1;
    // Muting of the audio tracks played directly by the player (all play unless muted).
    void SetDirectAudioMute(std::uint16_t track, bool mute);
    bool GetDirectAudioMute(std::uint16_t track) const;
    // The decoder (a shared headless one unless set).
    std::shared_ptr<IVideoSource> Decoder;

    void Prepare();
    bool IsPrepared() const { return _info.has_value(); }
    void Play();
    void Pause();
    void Stop(); // back to the start; the media must be prepared again
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    double Time() const { return _time; }
    void SetTime(double seconds);
    std::int64_t Frame() const;
    std::uint64_t FrameCount() const;
    double Length() const { return _info ? _info->Length : 0; }
    int Width() const { return _info ? _info->Width : 0; }
    int Height() const { return _info ? _info->Height : 0; }

    std::function<void(VideoPlayer&)> PrepareCompleted;
    std::function<void(VideoPlayer&)> Started;
    std::function<void(VideoPlayer&)> LoopPointReached;
    std::function<void(VideoPlayer&, const std::string&)> ErrorReceived;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void Open();

    std::optional<VideoInfo> _info;
    bool _preparing = false;
    bool _playing = false;
    bool _paused = false;
    bool _startPending = false;
    double _time = 0;
    std::set<std::uint16_t> _mutedTracks;
};

} // namespace ruvo::media
