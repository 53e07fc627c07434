/*
 * Runs a video player as a small state machine in the frame loop. Prepare and Play only set flags;
 * Update acts on them, opening the media in one frame and advancing the time in later ones. The
 * facts returned by the video source mark the player as prepared, and Stop discards them.
 * Callbacks run from inside Update and may change the player, so state is settled before they are
 * called.
 */
#include "platform/media/Video.h"

#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

namespace ruvo::media {

// A clip wins over the address, and error is written only when neither gives a result.
std::optional<VideoInfo> HeadlessVideoSource::Open(const VideoClip* clip, const std::string& url, std::string& error)
{
    if (clip)
        return clip->Info;
    if (auto it = _urls.find(url); it != _urls.end())
        return it->second;
    error = url.empty() ? "no video to open" : "cannot open the video at '" + url + "'";
    return std::nullopt;
}

void VideoPlayer::OnEnable()
{
    if (PlayOnAwake)
        Play();
}

// Does nothing while media is open, so a changed Clip or Url takes effect only after Stop.
void VideoPlayer::Prepare()
{
    if (!_info)
        _preparing = true;
}

void VideoPlayer::Play()
{
    Prepare();
    // Play on a paused player only resumes it; Started is not announced again.
    if (!_playing) {
        _playing = true;
        _startPending = true;
    }
    _paused = false;
}

void VideoPlayer::SetDirectAudioMute(std::uint16_t track, bool mute)
{
    if (mute)
        _mutedTracks.insert(track);
    else
        _mutedTracks.erase(track);
}

bool VideoPlayer::GetDirectAudioMute(std::uint16_t track) const
{
    return _mutedTracks.contains(track);
}

void VideoPlayer::Pause()
{
    if (_playing)
        _paused = true;
}

void VideoPlayer::Stop()
{
    _playing = false;
    _paused = false;
    _startPending = false;
    _preparing = false;
    _info.reset();
    _time = 0;
}

void VideoPlayer::SetTime(double seconds)
{
    // std::clamp would let NaN through, and it would then stay in every later time.
    if (!std::isfinite(seconds))
        return;
    _time = std::clamp(seconds, 0.0, Length());
}

std::int64_t VideoPlayer::Frame() const
{
    if (!_info)
        return -1;
    return static_cast<std::int64_t>(std::floor(_time * _info->FrameRate));
}

std::uint64_t VideoPlayer::FrameCount() const
{
    if (!_info)
        return 0;
    // Rounds, so that a product a hair below a whole number does not lose a frame.
    return static_cast<std::uint64_t>(std::llround(_info->Length * _info->FrameRate));
}

void VideoPlayer::Open()
{
    // Cleared before the callbacks, so a handler of ErrorReceived can call Prepare again and have
    // it honoured next frame.
    _preparing = false;
    static const auto shared = std::make_shared<HeadlessVideoSource>();
    IVideoSource& decoder = Decoder ? *Decoder : *shared;
    std::string error;
    const VideoClip* clip = Source == VideoSourceKind::VideoClip ? Clip.get() : nullptr;
    auto info = decoder.Open(clip, Source == VideoSourceKind::Url ? Url : std::string(), error);
    // Frame and FrameCount multiply by these values and convert to integers, so they must be
    // finite. A length of 0 is accepted.
    if (info
        && !(std::isfinite(info->Length) && info->Length >= 0 && std::isfinite(info->FrameRate)
            && info->FrameRate > 0)) {
        info.reset();
        error = "the video reports an invalid length or frame rate";
    }
    if (!info) {
        _playing = false;
        _startPending = false;
        if (ErrorReceived)
            ErrorReceived(*this, error);
        return;
    }
    _info = info;
    _time = 0;
    if (PrepareCompleted)
        PrepareCompleted(*this);
}

void VideoPlayer::Update()
{
    // Tells after a callback whether the player still exists.
    engine::Handle<VideoPlayer> self(this);
    if (_preparing) {
        // Opening takes this frame; playing starts in the next one, as when a device decodes the first frame.
        Open();
        return;
    }
    if (!_info || !_playing || _paused)
        return;
    if (_startPending) {
        _startPending = false;
        if (Started)
            Started(*this);
        // Started may have destroyed the player or stopped it, and Stop clears the _info read
        // below.
        if (!self || !_playing)
            return;
    }
    _time += GetWorld().GetTime().UnscaledDeltaTime() * PlaybackSpeed;
    if (_time < _info->Length)
        return;
    // fmod keeps the overshoot: 0.6 s into a 0.5 s video goes on at 0.1. A zero length has no
    // remainder, so it ends instead.
    if (IsLooping && _info->Length > 0) {
        _time = std::fmod(_time, _info->Length);
    } else {
        _time = _info->Length;
        _playing = false;
    }
    if (LoopPointReached)
        LoopPointReached(*this);
}

} // namespace ruvo::media
