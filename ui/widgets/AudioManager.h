#pragma once

// All sound goes through one AudioManager (in the service locator from its start to its destruction). It knows two
// tables of named sounds, effects and music (tag, clip, volume), shared by the class and refilled by every new
// manager, and plays a tag on one of two players made from the audio sources on its object: a looping source
// carries the music, any other the sound effects. Effects are gathered until the end of the frame (on the framework
// host, so they play even when the requesting screen closes) and a tag plays once per frame however often it is
// asked for; one music track plays at a time and remembers who asked for it. Everything respects the player's sound
// setting (AppConfig::IsAudioEnabled), read when a request is made. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/media/Audio.h"
#include "services/core/DomainEvents.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::shell {
struct PreloaderFinishedEvent;
}

namespace ruvo::ui {

struct AudioTagMapping {
    std::string clipTag;
    std::shared_ptr<const media::AudioClip> clipSource;
    float volume = 1;
};

struct AudioDetails {
    std::shared_ptr<const media::AudioClip> clipSource;
    float volume = 1;
};

using AudioDetailsByTag = std::map<std::string, AudioDetails>;

// One-shot sound effects, played together at the end of the frame.
class AudioPlayer {
public:
    AudioPlayer(media::AudioSource& source, const AudioDetailsByTag& soundEffects);
    void Play(const std::string& tag);

private:
    // Shared with the end-of-frame routine, which may outlive the player.
    struct Waiting {
        engine::Handle<media::AudioSource> Source;
        std::vector<std::pair<std::string, AudioDetails>> Sounds;
        bool Pending = false;
    };
    static engine::Routine PlayAtEndOfFrame(std::shared_ptr<Waiting> waiting);

    const AudioDetailsByTag& _soundEffectDetailsByTag;
    std::shared_ptr<Waiting> _waiting = std::make_shared<Waiting>();
};

// One looping music track at a time.
class MusicPlayer {
public:
    MusicPlayer(media::AudioSource& source, const AudioDetailsByTag& music);
    void Play(const std::string& tag, engine::GameObject* caller);
    // Nothing when a caller is given that did not ask for the track, or a tag that is not the track playing.
    void Stop(const std::string& tag, engine::GameObject* caller);
    bool HasClip(const std::string& tag) const { return _musicDetailsByTag.count(tag) != 0; }

private:
    engine::Handle<media::AudioSource> _source;
    const AudioDetailsByTag& _musicDetailsByTag;
    std::optional<std::string> _currentClip;
    engine::Handle<engine::GameObject> _caller;
};

class AudioManager : public engine::Component {
public:
    std::vector<AudioTagMapping> _soundEffectTagMap;
    std::vector<AudioTagMapping> _musicTagMap;

    void Play(const std::string& tag);
    void Play(const std::string& tag, float delaySeconds);
    bool PlayMusic(const std::string& tag, engine::GameObject* caller);
    bool PlayMusic(const std::string& tag, engine::GameObject* caller, float delaySeconds);
    void StopMusic(const std::string& tag = {}, engine::GameObject* caller = nullptr);
    bool HasGameLoaded() const { return _hasGameLoaded; }
    // Developer command: both tag lists sorted by tag.
    void DoSortFrames();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlayEffectLater(std::string tag, float delaySeconds);
    engine::Routine PlayMusicLater(std::string tag, engine::Handle<engine::GameObject> caller, float delaySeconds);

    static inline AudioDetailsByTag _soundEffectTagDict;
    static inline AudioDetailsByTag _musicTagDict;
    std::unique_ptr<AudioPlayer> _playerSoundEffects;
    std::unique_ptr<MusicPlayer> _playerMusic;
    std::shared_ptr<GenericHandler<shell::PreloaderFinishedEvent>> _onPreloaderFinished;
    bool _hasGameLoaded = false;
};

} // namespace ruvo::ui
