/*
 * Keeps one looping or one-shot music clip on a single backend source and moves its volume over
 * time. The logical state (clip, loop, playing, volume) is recorded first and then passed on if a
 * backend is attached, so the player also answers without one. Fades run as per-frame callbacks
 * that change the shared volume_, and a counter lets a fade-in or scene change end earlier
 * fade-outs.
 */
#include "game/audio/BGMPlayer.h"

#include <functional>

#include "game/audio/BGM_TAGS.h"
#include "game/progress/SceneTags.h"
#include "platform/clock/Scheduler.h"
#include "platform/log/Log.h"

namespace vb {

thread_local BGMPlayer* BGMPlayer::self_ = nullptr;

BGMPlayer* BGMPlayer::self() {
    return self_;
}

BGMPlayer::BGMPlayer() {
    self_ = this;
}

BGMPlayer::~BGMPlayer() {
    if (backend_ != nullptr) backend_->CloseSource(source_);
    if (self_ == this) self_ = nullptr;
}

void BGMPlayer::SetBackend(AudioBackend* backend) {
    // The source id belongs to the old backend, so it must be closed before backend_ is replaced.
    if (backend_ != nullptr) backend_->CloseSource(source_);
    backend_ = backend;
    missing_.clear();
    source_ = backend_ != nullptr ? backend_->OpenSource() : 0;
}

void BGMPlayer::PlayBGM(std::string_view clip, bool loop) {
    if (volume_ == 0) FadeIn(kFadeSeconds);
    clip_ = clip;
    loop_ = loop;
    playing_ = true;
    if (backend_ == nullptr) return;
    AudioBackend::LoadResult loaded = backend_->LoadStream(kPath + clip_);
    if (loaded.clip == 0) {
        // insert reports true only for a new name, which limits the warning to one per clip until
        // the next SetBackend.
        if (missing_.insert(clip_).second) Log::Warning(loaded.error);
        // Without this the previous clip would go on sounding while CurrentClip names the new one.
        backend_->Stop(source_);
        return;
    }
    backend_->Play(source_, loaded.clip, loop, SourceVolume());
}

void BGMPlayer::PlayBGM() {
    if (volume_ == 0) FadeIn(kFadeSeconds);
    playing_ = true;
    if (backend_ != nullptr) backend_->Resume(source_);
}

void BGMPlayer::StopBGM() {
    playing_ = false;
    if (backend_ != nullptr) backend_->Stop(source_);
}

void BGMPlayer::BGMPause(bool pause) {
    playing_ = !pause;
    if (backend_ == nullptr) return;
    if (pause) {
        backend_->Pause(source_);
    } else {
        backend_->Resume(source_);
    }
}

// playing_ is the answer only without a backend; with one, the source itself knows whether a clip
// has ended.
bool BGMPlayer::isPlaying() const {
    return backend_ != nullptr ? backend_->IsPlaying(source_) : playing_;
}

void BGMPlayer::SetVolume(float volume) {
    volume_ = volume;
    ApplyVolume();
}

void BGMPlayer::SetUserVolume(float volume) {
    user_volume_ = volume;
    ApplyVolume();
}

// A logical volume of 1 with a user volume of 0.8 gives 1 * 0.5 * 0.8 = 0.4 at the source.
float BGMPlayer::SourceVolume() const {
    return volume_ * _volume_normalize_factor * user_volume_;
}

void BGMPlayer::ApplyVolume() {
    if (backend_ != nullptr) backend_->SetVolume(source_, SourceVolume());
}

void BGMPlayer::EveryFrameWhile(std::function<bool(float dt)> step) {
    Scheduler* scheduler = Scheduler::self();
    // The callback needs its own handle to cancel itself, but EveryFrame returns it only
    // afterwards, hence the shared cell.
    auto handle = std::make_shared<Scheduler::Handle>(0);
    std::weak_ptr<int> alive = alive_;
    *handle = scheduler->EveryFrame([step = std::move(step), scheduler, handle, alive](double dt) {
        // Expiry is tested first because step uses the player, which is gone by then.
        if (alive.expired() || !step(static_cast<float>(dt))) scheduler->Cancel(*handle);
    });
}

void BGMPlayer::FadeIn(double duration) {
    if (Scheduler::self() == nullptr || duration <= 0) {
        ++fadeOutsStopped_;
        SetVolume(_preferred_volume);
        return;
    }
    ++fadeOutsStopped_;
    SetVolume(0);
    // A preferred volume of 1 over 0.3 seconds rises by about 3.33 per second; the last step is
    // cut back to the preferred volume.
    const float step = static_cast<float>(_preferred_volume / duration);
    EveryFrameWhile([this, step](float dt) {
        if (volume_ < _preferred_volume) volume_ += step * dt;
        const bool done = volume_ >= _preferred_volume;
        if (done) volume_ = _preferred_volume;
        ApplyVolume();
        return !done;
    });
}

void BGMPlayer::FadeOut(double duration) {
    if (Scheduler::self() == nullptr || duration <= 0) {
        SetVolume(0);
        return;
    }
    const float step = static_cast<float>(volume_ / duration);
    // Keeps the counter's value from the start of the fade; once the two differ, the fade ends
    // without touching the volume again.
    EveryFrameWhile([this, step, stopped = fadeOutsStopped_](float dt) {
        if (stopped != fadeOutsStopped_) return false;
        if (volume_ > 0) volume_ -= step * dt;
        const bool done = volume_ <= 0;
        if (done) volume_ = 0;
        ApplyVolume();
        return !done;
    });
}

std::string_view BGMPlayer::SceneClip(std::string_view scene) {
    if (scene == SceneTags::TITLE) return BGM_TAGS::TITLE;
    if (scene == SceneTags::STAGE_SELECT || scene == SceneTags::STARTING_SKILLS) {
        return BGM_TAGS::STAGESELECT;
    }
    if (scene == SceneTags::END) return BGM_TAGS::VICTORY;
    return {};
}

void BGMPlayer::ChangeBGMOnSceneLoaded(std::string_view scene) {
    ++fadeOutsStopped_;
    // Comes before PlayBGM, which would start a fade-in if it found the volume at 0.
    SetVolume(_preferred_volume);
    const std::string_view clip = SceneClip(scene);
    // A scene without a clip of its own leaves the current music playing.
    if (!clip.empty()) PlayBGM(clip, true);
}

}  // namespace vb
