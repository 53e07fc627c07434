/*
 * Plays clips as bookkeeping over a monotonic clock: a voice's position is worked out from time
 * passed, not from samples. HeadlessAudioOutput holds the voices and drops an ended one when it is
 * next asked about. AudioSource starts one main voice and a list of one-shots on an output, shared
 * through the AudioListener if the world has one. Its Update polls those voices and reports the
 * ended ones, so Ended fires from Update and not at the exact end.
 */
#include "platform/media/Audio.h"

#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

namespace ruvo::media {

// The finite check comes first because std::max(NaN, 0.0) would return NaN. Lengths end up at 0 or
// more, frequency and channels at 1 or more.
AudioClip::AudioClip(std::string name, double lengthSeconds, int frequency, int channels)
    : Asset(std::move(name))
    , _length(std::isfinite(lengthSeconds) ? std::max(lengthSeconds, 0.0) : 0.0)
    , _frequency(std::max(frequency, 1))
    , _channels(std::max(channels, 1))
{ }

HeadlessAudioOutput::HeadlessAudioOutput(std::shared_ptr<const engine::IClock> clock)
    : _clock(std::move(clock))
{ }

VoiceId HeadlessAudioOutput::Start(std::shared_ptr<const AudioClip> clip, double fromSeconds, float volume, bool loop)
{
    if (!clip)
        return 0;
    VoiceId id = _next++;
    Voice voice;
    voice.Clip = std::move(clip);
    voice.Played = std::max(fromSeconds, 0.0);
    voice.ResumedAt = _clock->Monotonic();
    voice.Volume = volume;
    voice.Loop = loop;
    _voices.emplace(id, std::move(voice));
    return id;
}

// Played holds the seconds gathered up to ResumedAt; a running voice adds the time since then. A
// paused one stands still, so it cannot reach its end.
double HeadlessAudioOutput::Elapsed(const Voice& voice) const
{
    if (voice.Paused)
        return voice.Played;
    return voice.Played + std::chrono::duration<double>(_clock->Monotonic() - voice.ResumedAt).count();
}

// Finds a voice and erases it if it has run out, even though the method is const. A looping voice
// does not run out, while a clip of length 0 without loop ends at once. The pointer is valid only
// until the voice is erased.
const HeadlessAudioOutput::Voice* HeadlessAudioOutput::Live(VoiceId voice) const
{
    auto it = _voices.find(voice);
    if (it == _voices.end())
        return nullptr;
    const Voice& v = it->second;
    if (!v.Loop && Elapsed(v) >= v.Clip->Length()) {
        _voices.erase(it);
        return nullptr;
    }
    return &v;
}

void HeadlessAudioOutput::Stop(VoiceId voice)
{
    _voices.erase(voice);
}

void HeadlessAudioOutput::SetPaused(VoiceId voice, bool paused)
{
    if (!Live(voice))
        return;
    Voice& v = _voices.at(voice);
    if (v.Paused == paused)
        return;
    // Elapsed must run before the two fields below change. Paused after 3 seconds, Played becomes
    // 3; resumed 10 seconds later, Elapsed still gives 3 and counting restarts from now.
    v.Played = Elapsed(v);
    v.ResumedAt = _clock->Monotonic();
    v.Paused = paused;
}

void HeadlessAudioOutput::SetVolume(VoiceId voice, float volume)
{
    if (Live(voice))
        _voices.at(voice).Volume = volume;
}

void HeadlessAudioOutput::SetLoop(VoiceId voice, bool loop)
{
    if (!Live(voice))
        return;
    Voice& v = _voices.at(voice);
    // The position stays where it is: fold the played time into the clip first.
    v.Played = Elapsed(v);
    // A looping 10 second clip at 23 seconds is folded to 3. Unfolded, turning the loop off would
    // end it at once, as 23 is past 10.
    if (v.Clip->Length() > 0)
        v.Played = std::fmod(v.Played, v.Clip->Length());
    v.ResumedAt = _clock->Monotonic();
    v.Loop = loop;
}

std::optional<double> HeadlessAudioOutput::Position(VoiceId voice) const
{
    const Voice* v = Live(voice);
    if (!v)
        return std::nullopt;
    double elapsed = Elapsed(*v);
    return v->Clip->Length() > 0 ? std::fmod(elapsed, v->Clip->Length()) : 0;
}

std::size_t HeadlessAudioOutput::VoiceCount() const
{
    // The ids are copied first because Live may erase from _voices, which would break a loop over
    // the map itself.
    std::vector<VoiceId> ids;
    for (const auto& [id, _] : _voices)
        ids.push_back(id);
    return static_cast<std::size_t>(std::count_if(ids.begin(), ids.end(), [&](VoiceId id) { return Live(id); }));
}

std::optional<float> HeadlessAudioOutput::Volume(VoiceId voice) const
{
    const Voice* v = Live(voice);
    return v ? std::optional<float>(v->Volume) : std::nullopt;
}

namespace {

// The returned pointer shares no ownership: it is built on an empty shared_ptr and only points at
// the clock.
std::shared_ptr<const engine::IClock> ClockOf(engine::World& world)
{
    // The world owns its clock for its whole life, and outputs made here live no longer than the world's objects.
    return std::shared_ptr<const engine::IClock>(std::shared_ptr<const engine::IClock> {}, &world.GetTime().Clock());
}

} // namespace

const std::shared_ptr<IAudioOutput>& AudioListener::SharedOutput()
{
    if (!_output)
        _output = std::make_shared<HeadlessAudioOutput>(ClockOf(GetWorld()));
    return _output;
}

IAudioOutput& AudioSource::Output()
{
    // Voices stay on the output they started on; a new one goes to the listener's output (or the source's own).
    if (!_active || (!_voice && _oneShots.empty())) {
        if (auto* listener = GetWorld().FindObjectOfType<AudioListener>()) {
            _active = listener->SharedOutput();
        } else {
            if (!_own)
                _own = std::make_shared<HeadlessAudioOutput>(ClockOf(GetWorld()));
            _active = _own;
        }
    }
    return *_active;
}

void AudioSource::OnEnable()
{
    if (PlayOnAwake)
        Play();
}

// Each one-shot keeps its own scale, so its volume can be worked out again from the new base.
void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice)
        Output().SetVolume(*_voice, Effective(1));
    for (const auto& shot : _oneShots)
        Output().SetVolume(shot.Voice, Effective(shot.Scale));
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    // Sets the same volume again so that voices already running get a fresh Effective value.
    SetVolume(_volume);
}

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    if (_voice)
        Output().SetLoop(*_voice, loop);
}

void AudioSource::Play()
{
    if (!Clip || !IsActiveAndEnabled())
        return;
    if (_voice)
        Output().Stop(*_voice);
    // Cleared before Output is called again: with no one-shots left, the new voice may then go to
    // a different output than the old one.
    _voice.reset();
    _voice = Output().Start(Clip, 0, Effective(1), _loop);
    _voiceClip = Clip;
    _paused = false;
}

void AudioSource::Stop()
{
    if (_voice)
        Output().Stop(*_voice);
    _voice.reset();
    _paused = false;
    for (const auto& shot : _oneShots)
        Output().Stop(shot.Voice);
    // Cleared only after the loop. With _voice already reset, the filled list is what keeps Output
    // on the output that holds these voices.
    _oneShots.clear();
}

// Affects the main voice only; one-shots play on.
void AudioSource::Pause()
{
    if (_voice && !_paused) {
        Output().SetPaused(*_voice, true);
        _paused = true;
    }
}

void AudioSource::UnPause()
{
    if (_voice && _paused) {
        Output().SetPaused(*_voice, false);
        _paused = false;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    VoiceId voice = Output().Start(clip, 0, Effective(scale), false);
    _oneShots.push_back({voice, std::move(clip), scale});
}

bool AudioSource::IsPlaying() const
{
    return _voice && !_paused && const_cast<AudioSource*>(this)->Output().Position(*_voice).has_value();
}

double AudioSource::Time() const
{
    if (!_voice)
        return 0;
    return const_cast<AudioSource*>(this)->Output().Position(*_voice).value_or(0);
}

std::size_t AudioSource::OneShotCount() const
{
    auto& output = const_cast<AudioSource*>(this)->Output();
    return static_cast<std::size_t>(std::count_if(
        _oneShots.begin(), _oneShots.end(), [&](const OneShot& shot) { return output.Position(shot.Voice); }));
}

// Collects the clips that ran out and clears their voices before calling any handler, so a handler
// may start new sounds without disturbing the loops. Voices ended by Stop or replaced by Play are
// not reported.
void AudioSource::Update()
{
    std::vector<std::shared_ptr<const AudioClip>> ended;
    if (_voice && !Output().Position(*_voice)) {
        ended.push_back(_voiceClip);
        _voice.reset();
    }
    auto& output = Output();
    for (auto it = _oneShots.begin(); it != _oneShots.end();) {
        if (output.Position(it->Voice)) {
            ++it;
            continue;
        }
        ended.push_back(it->Clip);
        it = _oneShots.erase(it);
    }
    // A handler may destroy this source, so the handle is tested before each call, ahead of any
    // member.
    engine::Handle<AudioSource> self(this);
    for (const auto& clip : ended)
        if (self && Ended && clip)
            Ended(*this, *clip);
}

} // namespace ruvo::media
