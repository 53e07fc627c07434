/*
 * Turns tags into sound. A request is offered to the music player first and goes to the effects
 * player only when the tag is not music. Effects gather in a record that one end-of-frame routine
 * empties, while music acts on its source at once. Awake fills the tag tables and makes the
 * players, so requests before it do nothing; Start then publishes the manager in the service
 * locator and OnDestroy withdraws it.
 */
#include "ui/widgets/AudioManager.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "services/app/AppConfig.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <algorithm>

namespace ruvo::ui {

// --- Sound effects ---

AudioPlayer::AudioPlayer(media::AudioSource& source, const AudioDetailsByTag& soundEffects)
    : _soundEffectDetailsByTag(soundEffects)
{
    _waiting->Source = &source;
}

void AudioPlayer::Play(const std::string& tag)
{
    const auto found = _soundEffectDetailsByTag.find(tag);
    if (found == _soundEffectDetailsByTag.end()) {
        engine::Console::LogWarning("Failed to find sound effect with the tag: " + tag);
        return;
    }
    auto& sounds = _waiting->Sounds;
    if (std::none_of(sounds.begin(), sounds.end(), [&](const auto& waiting) { return waiting.first == tag; }))
        sounds.emplace_back(tag, found->second);
    // The sound is already in the list, so the routine under way will play it; a second routine
    // would find the list empty.
    if (_waiting->Pending)
        return;
    _waiting->Pending = true;
    TandriApplication::StartApplicationCoroutine(PlayAtEndOfFrame(_waiting), "sound effects");
}

engine::Routine AudioPlayer::PlayAtEndOfFrame(std::shared_ptr<Waiting> waiting)
{
    co_await engine::WaitForEndOfFrame {};
    if (auto* source = waiting->Source.Get())
        for (const auto& [tag, details] : waiting->Sounds)
            if (details.clipSource)
                source->PlayOneShot(details.clipSource, details.volume);
    // Both are reset even when the source is gone: with Pending left true, Play would go on
    // collecting and never start another routine.
    waiting->Sounds.clear();
    waiting->Pending = false;
}

// --- Music ---

MusicPlayer::MusicPlayer(media::AudioSource& source, const AudioDetailsByTag& music)
    : _source(&source)
    , _musicDetailsByTag(music)
{ }

void MusicPlayer::Play(const std::string& tag, engine::GameObject* caller)
{
    const auto found = _musicDetailsByTag.find(tag);
    if (found == _musicDetailsByTag.end()) {
        engine::Console::LogWarning("Failed to find music with the tag: " + tag);
        return;
    }
    // Set before the check for a track already playing, so that a repeated request hands over the
    // right to stop the track without restarting it.
    _caller = caller;
    auto* source = _source.Get();
    if (!source)
        return;
    // The clip alone is not enough: a stopped source keeps its clip, and the same track must be
    // able to start again.
    if (source->Clip == found->second.clipSource && source->IsPlaying())
        return;
    source->Stop();
    _currentClip = tag;
    source->SetVolume(found->second.volume);
    source->Clip = found->second.clipSource;
    source->Play();
}

void MusicPlayer::Stop(const std::string& tag, engine::GameObject* caller)
{
    // A null caller passes this check and an empty tag the next, so a call with neither stops
    // whatever plays. Once the remembered caller is destroyed, no other object matches it.
    if (caller && caller != _caller.Get())
        return;
    if (!tag.empty() && tag != _currentClip)
        return;
    if (auto* source = _source.Get())
        source->Stop();
    _currentClip.reset();
}

// --- Manager ---

void AudioManager::Awake()
{
    engine::Component::Awake();
    _soundEffectTagDict.clear();
    _musicTagDict.clear();
    // The first mapping of a tag wins; try_emplace ignores later duplicates.
    for (const AudioTagMapping& mapping : _soundEffectTagMap)
        _soundEffectTagDict.try_emplace(mapping.clipTag, AudioDetails {mapping.clipSource, mapping.volume});
    for (const AudioTagMapping& mapping : _musicTagMap)
        _musicTagDict.try_emplace(mapping.clipTag, AudioDetails {mapping.clipSource, mapping.volume});
    // With several sources of one kind, the last one gets the player.
    for (media::AudioSource* source : GetGameObject().GetComponents<media::AudioSource>()) {
        if (source->Loop())
            _playerMusic = std::make_unique<MusicPlayer>(*source, _musicTagDict);
        else
            _playerSoundEffects = std::make_unique<AudioPlayer>(*source, _soundEffectTagDict);
    }
}

void AudioManager::Start()
{
    engine::Component::Start();
    // The pointer owns nothing, as the engine object holds the component. The locator therefore
    // does not keep the manager alive, and OnDestroy has to remove the entry.
    CommonServiceFactory::Register<AudioManager>(std::shared_ptr<AudioManager>(std::shared_ptr<void>(), this));
    _onPreloaderFinished = DomainEvents::RegisterDomainEventHandler<shell::PreloaderFinishedEvent>(
        [this](const shell::PreloaderFinishedEvent&) { _hasGameLoaded = true; });
}

void AudioManager::OnDestroy()
{
    // The handler captures this, so it must not outlive the manager. It is null when Start never
    // ran.
    if (_onPreloaderFinished)
        DomainEvents::UnregisterDomainEventHandler<shell::PreloaderFinishedEvent>(*_onPreloaderFinished);
    // Another manager may have registered since; its entry has to stay.
    if (CommonServiceFactory::GetServiceIfExists<AudioManager>() == this)
        CommonServiceFactory::Unregister<AudioManager>();
    engine::Component::OnDestroy();
}

void AudioManager::Play(const std::string& tag)
{
    // PlayMusic answers true when the tag is music, so a tag found in both tables plays as music
    // and not as an effect too.
    if (!AppConfig::IsAudioEnabled() || PlayMusic(tag, nullptr))
        return;
    if (_playerSoundEffects)
        _playerSoundEffects->Play(tag);
}

void AudioManager::Play(const std::string& tag, float delaySeconds)
{
    if (AppConfig::IsAudioEnabled() && !PlayMusic(tag, nullptr, delaySeconds) && _playerSoundEffects)
        StartCoroutine(PlayEffectLater(tag, delaySeconds));
}

bool AudioManager::PlayMusic(const std::string& tag, engine::GameObject* caller)
{
    if (!AppConfig::IsAudioEnabled() || !_playerMusic || !_playerMusic->HasClip(tag))
        return false;
    _playerMusic->Play(tag, caller);
    return true;
}

bool AudioManager::PlayMusic(const std::string& tag, engine::GameObject* caller, float delaySeconds)
{
    if (!AppConfig::IsAudioEnabled() || !_playerMusic || !_playerMusic->HasClip(tag))
        return false;
    // The routine takes the caller as a handle and the tag by value, since neither the object nor
    // the caller's string need last through the delay. A caller gone by then counts as none.
    StartCoroutine(PlayMusicLater(tag, caller, delaySeconds));
    return true;
}

void AudioManager::StopMusic(const std::string& tag, engine::GameObject* caller)
{
    if (_playerMusic)
        _playerMusic->Stop(tag, caller);
}

void AudioManager::DoSortFrames()
{
    const auto byTag = [](const AudioTagMapping& a, const AudioTagMapping& b) { return a.clipTag < b.clipTag; };
    // Stable, so that duplicates of a tag keep their order and the first one, which Awake picks,
    // stays the same.
    std::stable_sort(_soundEffectTagMap.begin(), _soundEffectTagMap.end(), byTag);
    std::stable_sort(_musicTagMap.begin(), _musicTagMap.end(), byTag);
    engine::Console::Log(
        GetGameObject().Name() + "-> Sound Effect and Music Tag Maps have been sorted alphabetically.");
}

engine::Routine AudioManager::PlayEffectLater(std::string tag, float delaySeconds)
{
    co_await engine::WaitForSeconds {delaySeconds};
    if (_playerSoundEffects)
        _playerSoundEffects->Play(tag);
}

engine::Routine AudioManager::PlayMusicLater(
    std::string tag, engine::Handle<engine::GameObject> caller, float delaySeconds)
{
    co_await engine::WaitForSeconds {delaySeconds};
    if (_playerMusic)
        _playerMusic->Play(tag, caller.Get());
}

} // namespace ruvo::ui
