/*
 * Plays effects, music and rotating groups of sounds. The effect and music controllers collect the
 * audio sources below them in Initialize and then find them by object name through one shared
 * search. The group controller works on lists set in the scene instead. Muting goes through a
 * mixer and leaves the sources running.
 */
#include "game/shell/SoundControllers.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

using Sources = std::vector<Ref<AudioSource>>;

Ref<AudioSource> FindSource(const Sources& sources, std::string_view name, std::string_view notFoundText) {
    Ref<AudioSource> found;
    for (const Ref<AudioSource>& source : sources) {
        if (source->ObjectName() != name) continue;
        // The search goes on after a match for this check: two sources of one name would make the
        // choice depend on their order in the scene.
        if (found) throw InvalidOperationError(fmt::format("Two audio sources are named {}", name));
        found = source;
    }
    if (!found) mox::Jot::Error(fmt::format("{}{}   pref=", notFoundText, name));
    return found;
}

void StopEach(const Sources& sources) {
    for (const Ref<AudioSource>& source : sources) source->Stop();
}

void Switch(AudioMixer& mixer, bool isAudible) {
    // Zero decibels leaves the level unchanged. As only the mixer is touched, a track that is
    // muted and unmuted is heard again further on, not from its start.
    mixer.SetVolume(isAudible ? 0 : AudioMixer::kSilentDecibels);
}

}  // namespace

void SoundController::Initialize() {
    // Collected once, so sources added later are not found, and before this call every name counts
    // as unknown.
    _soundsList = GetComponentsInChildren<AudioSource>();
}

Ref<AudioSource> SoundController::GetSound(std::string_view nameSound) const {
    return FindSource(_soundsList, nameSound, "SoundController No Sound ");
}

void SoundController::Play(std::string_view nameSound) {
    if (const Ref<AudioSource> sound = GetSound(nameSound)) sound->Play();
}

void SoundController::Stop(std::string_view nameSound) {
    if (const Ref<AudioSource> sound = GetSound(nameSound)) sound->Stop();
}

void SoundController::StopAll() {
    for (const Ref<AudioSource>& sound : _soundsList) {
        if (sound->IsPlaying()) sound->Stop();
    }
}

void SoundController::SetAudible(bool isAudible) {
    Switch(*SoundMixer, isAudible);
}

void MusicController::Initialize() {
    _musicList = GetComponentsInChildren<AudioSource>();
}

void MusicController::Play(std::string_view nameMusic) {
    const Ref<AudioSource> track = GetMusic(nameMusic);
    // Checked before StopAll: an unknown name leaves the current music playing, and a track that
    // is already on does not restart.
    if (!track || track->IsPlaying()) return;
    StopAll();
    track->Play();
}

void MusicController::Play() {
    StopAll();
    // With no tracks, at() throws here, before the remainder below would divide by zero.
    _musicList.at(_indexCurrentMusic)->Play();
    // Three tracks play as 0, 1, 2, 0. Playing a track by name does not move this position.
    _indexCurrentMusic = (_indexCurrentMusic + 1) % _musicList.size();
}

void MusicController::Stop(std::string_view nameMusic) {
    if (const Ref<AudioSource> track = GetMusic(nameMusic)) track->Stop();
}

void MusicController::StopAll() {
    StopEach(_musicList);
}

void MusicController::SetAudible(bool isAudible) {
    Switch(*MusicMixer, isAudible);
}

Ref<AudioSource> MusicController::GetMusic(std::string_view nameMusic) const {
    return FindSource(_musicList, nameMusic, "MusicController No Music ");
}

Ref<SceneObject> LoopSoundController::PlayNextSound(std::string_view groupName) {
    const auto group = std::ranges::find(_loopSoundData, groupName, &LoopSoundData::GroupName);
    if (group == _loopSoundData.end() || group->Sounds.empty()) return nullptr;
    // The position comes from the scene data, so at() throws if it lies outside the group.
    const Ref<SceneObject> sound = group->Sounds.at(group->Index);
    sound->GetComponent<AudioSource>()->Play();
    // The position is kept in the group itself, so groups advance independently.
    group->Index = (group->Index + 1) % static_cast<int>(group->Sounds.size());
    return sound;
}

}  // namespace gobble::game
