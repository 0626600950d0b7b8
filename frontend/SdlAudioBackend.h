#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioBackend.h"

namespace vb {

class Resources;

// Plays clips through SDL_mixer: every clip is decoded once into memory, and every source
// is a mixer channel of its own; a streamed clip is decoded as it plays on the mixer's one
// music stream, which the source that last started one owns. A clip that is not packaged
// is refused quietly (the caller gets the reason and nothing plays). When the sound device cannot
// be opened ok() is false and the window uses the silent backend instead.
class SdlAudioBackend : public AudioBackend {
  public:
    explicit SdlAudioBackend(const Resources& resources);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool ok() const { return open_; }
    const std::string& error() const { return error_; }

    LoadResult LoadClip(std::string_view resource_path) override;
    LoadResult LoadStream(std::string_view resource_path) override;
    double ClipLength(ClipId clip) const override;

    SourceId OpenSource() override;
    void CloseSource(SourceId source) override;

    void Play(SourceId source, ClipId clip, bool loop, float volume) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    void Resume(SourceId source) override;
    void SetVolume(SourceId source, float volume) override;
    float Volume(SourceId source) const override;
    bool IsPlaying(SourceId source) const override;

  private:
    struct Clip {
        Mix_Chunk* chunk;   // or
        Mix_Music* stream;  // decoded as it plays
        double seconds;
    };
    struct Source {
        int channel;
        float volume = 1;
    };

    const Source* Find(SourceId source) const;
    Source* Find(SourceId source) { return const_cast<Source*>(std::as_const(*this).Find(source)); }
    double LengthOf(const Mix_Chunk& chunk) const;
    // The clip already loaded from resource_path, or the file to load it from.
    LoadResult Known(std::string_view resource_path, std::string& file) const;
    ClipId Add(std::string_view resource_path, Clip clip);
    bool OwnsStream(SourceId source) const { return source != 0 && source == stream_owner_; }

    const Resources& resources_;
    bool open_ = false;
    std::string error_;
    std::vector<Clip> clips_;  // clip id - 1
    std::map<std::string, ClipId, std::less<>> by_path_;
    std::map<SourceId, Source> sources_;
    std::vector<int> free_channels_;
    int channels_ = 0;
    SourceId next_source_ = 1;
    SourceId stream_owner_ = 0;
};

}  // namespace vb
