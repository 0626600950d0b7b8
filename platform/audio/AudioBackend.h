#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// What the music and effect players need from a sound system. A source plays one clip at a
// time: the music has one, and every playing effect gets its own. Unknown clips and sources
// are ignored. Everything runs on the game loop.
class AudioBackend {
  public:
    // 0 is never a loaded clip or an open source.
    using ClipId = std::uint32_t;
    using SourceId = std::uint32_t;

    struct LoadResult {
        ClipId clip = 0;
        std::string error;  // set when clip is 0
    };

    virtual ~AudioBackend() = default;

    // The clip of a resource path such as "Audios/BGM/Stage0"; loading it again gives the
    // same clip.
    virtual LoadResult LoadClip(std::string_view resource_path) = 0;
    // Like LoadClip, for a long clip such as music: it plays from its file as it goes
    // instead of from memory. A backend may play only one streamed clip at a time.
    virtual LoadResult LoadStream(std::string_view resource_path) = 0;
    // In seconds.
    virtual double ClipLength(ClipId clip) const = 0;

    virtual SourceId OpenSource() = 0;
    virtual void CloseSource(SourceId source) = 0;

    // Starts the clip from its beginning, replacing whatever the source played.
    virtual void Play(SourceId source, ClipId clip, bool loop, float volume) = 0;
    virtual void Stop(SourceId source) = 0;
    // A paused source is not playing; Resume goes on from where it paused.
    virtual void Pause(SourceId source) = 0;
    virtual void Resume(SourceId source) = 0;
    // Volumes are clamped to 0..1.
    virtual void SetVolume(SourceId source, float volume) = 0;
    virtual float Volume(SourceId source) const = 0;
    // True from Play until the clip has ended (never for a looping one), Stop or Pause.
    virtual bool IsPlaying(SourceId source) const = 0;
};

}  // namespace vb
