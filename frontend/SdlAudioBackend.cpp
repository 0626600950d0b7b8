/*
 * Plays sounds on SDL_mixer for callers that hold nothing but numeric clip and source ids. Loading
 * turns a path into an id through Known and Add, and Play joins a clip to a source: a decoded clip
 * goes to the source's own mixer channel, a streamed one to the single music stream. stream_owner_
 * records which source that stream belongs to, and the playback controls consult it to choose
 * between music and channel calls. After a failed device open, open_ stays false and sources are
 * still handed out, but Play does nothing.
 */
#include "frontend/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/resources/Resources.h"

namespace vb {

namespace {

constexpr int kFrequency = 48000;
constexpr int kChunkSize = 1024;

// Maps 0..1 to the mixer's integer scale, whose top is 128: 0.5 gives 64, and 1.7 is clamped and
// gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(const Resources& resources) : resources_(resources) {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        // The message is copied before Mix_Quit, while the mixer's error is still that of the
        // failed open.
        error_ = fmt::format("no sound: {}", Mix_GetError());
        Mix_Quit();
        return;
    }
    open_ = true;
    // Channels are handed out per source; none plays on its own.
    channels_ = Mix_AllocateChannels(0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    // Playback is halted before the clips are freed, so the mixer is not reading one as it goes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Clip& clip : clips_) {
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
        if (clip.stream) Mix_FreeMusic(clip.stream);
    }
    Mix_CloseAudio();
    Mix_Quit();
}

// Has three outcomes. A path loaded before gives its id and a failure gives id 0 with a reason,
// both leaving file empty; otherwise file is filled and the caller must load it. Ids are found by
// path alone, so the first loader to succeed decides whether a path is decoded or streamed.
AudioBackend::LoadResult SdlAudioBackend::Known(std::string_view resource_path,
                                                std::string& file) const {
    if (const auto known = by_path_.find(resource_path); known != by_path_.end()) {
        return {known->second, {}};
    }
    if (!open_) return {0, error_};
    // Asking first keeps a clip that is simply not there out of the error log.
    const auto found = resources_.Exists(resource_path, ResourceKind::Audio)
                           ? resources_.ResolveAudio(resource_path)
                           : std::nullopt;
    if (!found) return {0, fmt::format("no audio clip \"{}\"", resource_path)};
    file = found->string();
    return {};
}

AudioBackend::ClipId SdlAudioBackend::Add(std::string_view resource_path, Clip clip) {
    clips_.push_back(clip);
    // Taken after the push, so the first clip is id 1 and 0 stays free to mean failure.
    const auto id = static_cast<ClipId>(clips_.size());
    by_path_.emplace(std::string(resource_path), id);
    return id;
}

AudioBackend::LoadResult SdlAudioBackend::LoadClip(std::string_view resource_path) {
    std::string file;
    LoadResult known = Known(resource_path, file);
    if (file.empty()) return known;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return {0, fmt::format("audio clip \"{}\": {}", resource_path, Mix_GetError())};
    return {Add(resource_path, {chunk, nullptr, LengthOf(*chunk)}), {}};
}

AudioBackend::LoadResult SdlAudioBackend::LoadStream(std::string_view resource_path) {
    std::string file;
    LoadResult known = Known(resource_path, file);
    if (file.empty()) return known;
    Mix_Music* stream = Mix_LoadMUS(file.c_str());
    if (!stream) return {0, fmt::format("audio clip \"{}\": {}", resource_path, Mix_GetError())};
    return {Add(resource_path, {nullptr, stream, std::max(0.0, Mix_MusicDuration(stream))}), {}};
}

double SdlAudioBackend::LengthOf(const Mix_Chunk& chunk) const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    // Bytes divided by bytes per second: at 48000 Hz, 2 channels and 2 bytes a sample, 96000 bytes
    // last 0.5 seconds.
    return static_cast<double>(chunk.alen) / (static_cast<double>(frequency) * channels * bytes);
}

double SdlAudioBackend::ClipLength(ClipId clip) const {
    return clip >= 1 && clip <= clips_.size() ? clips_[clip - 1].seconds : 0;
}

AudioBackend::SourceId SdlAudioBackend::OpenSource() {
    int channel = 0;
    if (!free_channels_.empty()) {
        channel = free_channels_.back();
        free_channels_.pop_back();
    } else {
        // Channels count from 0, so the old count is the index of the one added next. Closed
        // sources' channels are reused before the mixer is asked to grow.
        channel = channels_;
        if (open_) channels_ = Mix_AllocateChannels(channels_ + 1);
    }
    const SourceId id = next_source_++;
    sources_.emplace(id, Source{channel});
    return id;
}

void SdlAudioBackend::CloseSource(SourceId source) {
    const Source* s = Find(source);
    if (!s) return;
    // Must come before the ownership is cleared, because Stop reads it to know whether the music
    // has to be halted. The erase comes last, since s points into the map.
    Stop(source);
    if (OwnsStream(source)) stream_owner_ = 0;
    free_channels_.push_back(s->channel);
    sources_.erase(source);
}

void SdlAudioBackend::Play(SourceId source, ClipId clip, bool loop, float volume) {
    Source* s = Find(source);
    if (!s || !open_ || clip < 1 || clip > clips_.size()) return;
    Stop(source);
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    const Clip& c = clips_[clip - 1];
    if (c.stream) {
        // The previous owner loses the stream here; its later calls act on its own channel.
        stream_owner_ = source;
        Mix_VolumeMusic(MixVolume(s->volume));
        Mix_PlayMusic(c.stream, loop ? -1 : 0);
        return;
    }
    // Stop leaves the ownership in place, so it is given up here; otherwise later volume and pause
    // calls would go to the music stream instead of this channel.
    if (OwnsStream(source)) stream_owner_ = 0;
    Mix_Volume(s->channel, MixVolume(s->volume));
    Mix_PlayChannel(s->channel, c.chunk, loop ? -1 : 0);
}

void SdlAudioBackend::Stop(SourceId source) {
    const Source* s = Find(source);
    if (!s || !open_) return;
    if (OwnsStream(source)) Mix_HaltMusic();
    Mix_HaltChannel(s->channel);
}

void SdlAudioBackend::Pause(SourceId source) {
    const Source* s = Find(source);
    if (!s || !open_) return;
    if (OwnsStream(source)) {
        if (Mix_PlayingMusic()) Mix_PauseMusic();
    } else if (Mix_Playing(s->channel)) {
        Mix_Pause(s->channel);
    }
}

void SdlAudioBackend::Resume(SourceId source) {
    const Source* s = Find(source);
    if (!s || !open_) return;
    if (OwnsStream(source)) {
        if (Mix_PausedMusic()) Mix_ResumeMusic();
    } else if (Mix_Paused(s->channel)) {
        Mix_Resume(s->channel);
    }
}

void SdlAudioBackend::SetVolume(SourceId source, float volume) {
    Source* s = Find(source);
    if (!s) return;
    // Stored even without a device, so Volume still reports what was set.
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    if (OwnsStream(source)) {
        Mix_VolumeMusic(MixVolume(s->volume));
    } else {
        Mix_Volume(s->channel, MixVolume(s->volume));
    }
}

float SdlAudioBackend::Volume(SourceId source) const {
    const Source* s = Find(source);
    return s ? s->volume : 0;
}

bool SdlAudioBackend::IsPlaying(SourceId source) const {
    const Source* s = Find(source);
    if (!s || !open_) return false;
    // The mixer counts paused sound as playing, hence the second test.
    if (OwnsStream(source)) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return Mix_Playing(s->channel) && !Mix_Paused(s->channel);
}

const SdlAudioBackend::Source* SdlAudioBackend::Find(SourceId source) const {
    const auto it = sources_.find(source);
    return it == sources_.end() ? nullptr : &it->second;
}

}  // namespace vb
