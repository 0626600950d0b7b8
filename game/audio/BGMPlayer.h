#pragma once

#include <string>
#include <string_view>

namespace vb {

// The one background-music player of the run. It knows what plays; the sound itself comes
// from the audio backend once that is attached.
class BGMPlayer {
  public:
    BGMPlayer();
    ~BGMPlayer();
    BGMPlayer(const BGMPlayer&) = delete;
    BGMPlayer& operator=(const BGMPlayer&) = delete;

    // The live instance of this thread.
    static BGMPlayer* self() { return self_; }

    // Plays "Audios/BGM/" + clip from the start.
    void PlayBGM(std::string_view clip, bool loop);
    const std::string& CurrentClip() const { return clip_; }
    bool IsLooping() const { return loop_; }

  private:
    std::string clip_;
    bool loop_ = false;
    static thread_local BGMPlayer* self_;
};

}  // namespace vb
