#pragma once
// Sound of the tower-defence kit through the engine's audio, switched by
// DataManager::is_audio.
#include <string>

class TdefAudioManager {
public:
    // The two music tracks and seven effects under "Audio/"; a file that
    // cannot be loaded is logged by the audio engine and the rest go on.
    static void PreLoadAll();
    // Looping, at the volume; nothing while sound is off.
    static void PlayBGM(const std::string& name, float volume);
    // Once, at the volume; nothing while sound is off.
    static void PlayEffect(const std::string& name, float volume);
    static void StopEffectAll();
    // Pauses music and effects and turns sound off.
    static void CloseAudio();
    // Resumes both and turns sound on.
    static void OpenAudio();
};
