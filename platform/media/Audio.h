#pragma once

// Sound: clips, an output that plays voices of them, and the engine components that use it (AudioListener carries
// the output, AudioSource plays). The headless output plays nothing but keeps time on the world's clock, so a test
// sees a voice end when the fake clock has passed the clip's length.

#include "platform/engine/Asset.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ruvo::media {

class AudioClip final : public engine::Asset {
public:
    AudioClip(std::string name, double lengthSeconds, int frequency = 44100, int channels = 2);
    std::string_view TypeName() const override { return "AudioClip"; }
    double Length() const { return _length; }
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    std::int64_t Samples() const { return static_cast<std::int64_t>(_length * _frequency); }

private:
    double _length;
    int _frequency;
    int _channels;
};

using VoiceId = std::uint64_t;

// Plays voices: one clip each, from a position, at a volume, once or looping. Main thread only.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, double fromSeconds, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // Seconds into the clip; none once the voice has ended or was stopped.
    virtual std::optional<double> Position(VoiceId voice) const = 0;
    virtual std::size_t VoiceCount() const = 0;
};

// Keeps the time of every voice on the clock and plays no sound.
class HeadlessAudioOutput final : public IAudioOutput {
public:
    explicit HeadlessAudioOutput(std::shared_ptr<const engine::IClock> clock);

    VoiceId Start(std::shared_ptr<const AudioClip> clip, double fromSeconds, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    std::optional<double> Position(VoiceId voice) const override;
    std::size_t VoiceCount() const override;
    // The volume a voice plays at (none for an ended one); for tests.
    std::optional<float> Volume(VoiceId voice) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        double Played = 0; // seconds played before ResumedAt
        std::chrono::nanoseconds ResumedAt {0};
        bool Paused = false;
        float Volume = 1;
        bool Loop = false;
    };
    double Elapsed(const Voice& voice) const;
    const Voice* Live(VoiceId voice) const;

    std::shared_ptr<const engine::IClock> _clock;
    mutable std::map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
};

// Where the sources of a world play: the output of the first active listener. Without one set, it makes a headless
// output on the world's clock.
class AudioListener : public engine::Component {
public:
    IAudioOutput& Output() { return *SharedOutput(); }
    const std::shared_ptr<IAudioOutput>& SharedOutput();
    void SetOutput(std::shared_ptr<IAudioOutput> output) { _output = std::move(output); }

private:
    std::shared_ptr<IAudioOutput> _output;
};

// Plays its clip (Play: one at a time, optionally looping) and one-shot clips that overlap it and each other. Ended
// runs in the Update after a voice has ended (not for Stop). Disabling the source stops it.
class AudioSource : public engine::Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    bool PlayOnAwake = false; // plays whenever the source becomes active and enabled

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    void Stop(); // the clip and every one-shot
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    bool IsPlaying() const; // the clip of Play (paused counts as not playing)
    double Time() const; // seconds into the clip of Play; 0 when it does not play
    std::size_t OneShotCount() const;

    std::function<void(AudioSource&, const AudioClip&)> Ended;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    IAudioOutput& Output();
    float Effective(float scale) const { return _mute ? 0 : _volume * scale; }

    std::shared_ptr<IAudioOutput> _own;
    std::shared_ptr<IAudioOutput> _active; // where the voices of this source play
    std::optional<VoiceId> _voice;
    std::shared_ptr<const AudioClip> _voiceClip;
    bool _paused = false;
    struct OneShot {
        VoiceId Voice;
        std::shared_ptr<const AudioClip> Clip;
        float Scale;
    };
    std::vector<OneShot> _oneShots;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;
};

} // namespace ruvo::media
