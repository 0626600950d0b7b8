#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"

namespace vb {

// The one background-music player of the run. It knows what plays; the sound itself comes
// from the audio backend once that is attached. Without one a clip never ends by itself.
class BGMPlayer {
  public:
    static constexpr const char* kPath = "Audios/BGM/";
    // The fade-in a clip started at volume 0 gets, and the scene loader's fade-out.
    static constexpr double kFadeSeconds = 0.3;

    BGMPlayer();
    ~BGMPlayer();
    BGMPlayer(const BGMPlayer&) = delete;
    BGMPlayer& operator=(const BGMPlayer&) = delete;

    // The live instance of this thread.
    static BGMPlayer* self();

    // The sound system from now on (none: silent); it must outlive the player.
    void SetBackend(AudioBackend* backend);

    // Plays kPath + clip from the start, fading in when the volume is 0; with a backend a
    // clip it cannot load does not play, and is logged as a warning once.
    void PlayBGM(std::string_view clip, bool loop);
    // Resumes the current clip, with the same fade check.
    void PlayBGM();
    void StopBGM();
    // True pauses, false resumes.
    void BGMPause(bool pause);
    const std::string& CurrentClip() const { return clip_; }
    bool IsLooping() const { return loop_; }
    // A clip that does not loop stops at its end (with a backend).
    bool isPlaying() const;

    // On the logical scale, 0 to 1.
    float GetVolume() const { return volume_; }
    void SetVolume(float volume);
    float Preferred_volume() const { return _preferred_volume; }
    // The player's own music volume (0 to 1), over every fade: it scales what is heard.
    void SetUserVolume(float volume);
    // Raises the volume from 0 to the preferred one over duration seconds, frame by frame on
    // the thread's scheduler; fades running together add up.
    void FadeIn(double duration);
    // Lowers the volume to 0 over duration seconds; the clip goes on, silent.
    void FadeOut(double duration);
    // The music of a scene that has just been loaded, at the preferred volume.
    void ChangeBGMOnSceneLoaded(std::string_view scene);
    // The clip a scene selects; empty when it selects none.
    static std::string_view SceneClip(std::string_view scene);

  private:
    // The source plays at half the logical volume.
    static constexpr float _volume_normalize_factor = 0.5f;
    float SourceVolume() const;
    void ApplyVolume();
    // Calls step with the frame time every frame until it answers false.
    void EveryFrameWhile(std::function<bool(float dt)> step);

    AudioBackend* backend_ = nullptr;
    AudioBackend::SourceId source_ = 0;
    std::string clip_;
    std::set<std::string, std::less<>> missing_;
    bool loop_ = false;
    bool playing_ = false;
    float _preferred_volume = 1;
    float volume_ = _preferred_volume;
    float user_volume_ = 1;
    // Counts the fade-ins and scene changes: a fade-out still running when one comes stops.
    int fadeOutsStopped_ = 0;
    // Fades still running when the player goes find it expired and stop.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    static thread_local BGMPlayer* self_;
};

}  // namespace vb
