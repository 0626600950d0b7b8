#include "game/audio/BGMPlayer.h"

#include "platform/clock/Scheduler.h"

namespace vb {

thread_local BGMPlayer* BGMPlayer::self_ = nullptr;

BGMPlayer::BGMPlayer() {
    self_ = this;
}

BGMPlayer::~BGMPlayer() {
    if (backend_ != nullptr) backend_->CloseSource(source_);
    if (self_ == this) self_ = nullptr;
}

void BGMPlayer::SetBackend(AudioBackend* backend) {
    if (backend_ != nullptr) backend_->CloseSource(source_);
    backend_ = backend;
    source_ = backend_ != nullptr ? backend_->OpenSource() : 0;
}

void BGMPlayer::PlayBGM(std::string_view clip, bool loop) {
    clip_ = clip;
    loop_ = loop;
    playing_ = true;
    if (backend_ == nullptr) return;
    AudioBackend::LoadResult loaded = backend_->LoadClip("Audios/BGM/" + clip_);
    if (loaded.clip == 0) {
        backend_->Stop(source_);
        return;
    }
    backend_->Play(source_, loaded.clip, loop, volume_ * _volume_normalize_factor);
}

void BGMPlayer::StopBGM() {
    playing_ = false;
    if (backend_ != nullptr) backend_->Stop(source_);
}

bool BGMPlayer::isPlaying() const {
    return backend_ != nullptr ? backend_->IsPlaying(source_) : playing_;
}

void BGMPlayer::ApplyVolume() {
    if (backend_ != nullptr) backend_->SetVolume(source_, volume_ * _volume_normalize_factor);
}

void BGMPlayer::FadeIn(double duration) {
    volume_ = 0;
    Scheduler* scheduler = Scheduler::self();
    if (scheduler == nullptr || duration <= 0) {
        volume_ = _preferred_volume;
        ApplyVolume();
        return;
    }
    ApplyVolume();
    const float step = static_cast<float>(_preferred_volume / duration);
    auto handle = std::make_shared<Scheduler::Handle>(0);
    std::weak_ptr<int> alive = alive_;
    *handle = scheduler->EveryFrame([this, step, scheduler, handle, alive](double dt) {
        if (alive.expired()) {
            scheduler->Cancel(*handle);
            return;
        }
        if (volume_ < _preferred_volume) volume_ += step * static_cast<float>(dt);
        if (volume_ >= _preferred_volume) {
            volume_ = _preferred_volume;
            scheduler->Cancel(*handle);
        }
        ApplyVolume();
    });
}

}  // namespace vb
