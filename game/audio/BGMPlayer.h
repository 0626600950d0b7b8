#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"

namespace vb {

// The one background-music player of the run. It knows what plays; the sound itself comes
// from the audio backend once that is attached. Without one a clip never ends by itself.
class BGMPlayer {
  public:
    BGMPlayer();
    ~BGMPlayer();
    BGMPlayer(const BGMPlayer&) = delete;
    BGMPlayer& operator=(const BGMPlayer&) = delete;

    // The live instance of this thread.
    static BGMPlayer* self() { return self_; }

    // The sound system from now on (none: silent); it must outlive the player.
    void SetBackend(AudioBackend* backend);

    // Plays "Audios/BGM/" + clip from the start; with a backend a clip it cannot load does
    // not play.
    void PlayBGM(std::string_view clip, bool loop);
    void StopBGM();
    const std::string& CurrentClip() const { return clip_; }
    bool IsLooping() const { return loop_; }
    // A clip that does not loop stops at its end (with a backend).
    bool isPlaying() const;

    // On the logical scale, 0 to 1.
    float GetVolume() const { return volume_; }
    float Preferred_volume() const { return _preferred_volume; }
    // Raises the volume from 0 to the preferred one over duration seconds, frame by frame on
    // the thread's scheduler; fades running together add up.
    void FadeIn(double duration);

  private:
    // The source plays at half the logical volume.
    static constexpr float _volume_normalize_factor = 0.5f;
    void ApplyVolume();

    AudioBackend* backend_ = nullptr;
    AudioBackend::SourceId source_ = 0;
    std::string clip_;
    bool loop_ = false;
    bool playing_ = false;
    float _preferred_volume = 1;
    float volume_ = _preferred_volume;
    // Fades still running when the player goes find it expired and stop.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    static thread_local BGMPlayer* self_;
};

}  // namespace vb
