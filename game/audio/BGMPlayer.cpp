#include "game/audio/BGMPlayer.h"

#include "platform/clock/Scheduler.h"

namespace vb {

thread_local BGMPlayer* BGMPlayer::self_ = nullptr;

BGMPlayer::BGMPlayer() {
    self_ = this;
}

BGMPlayer::~BGMPlayer() {
    if (self_ == this) self_ = nullptr;
}

void BGMPlayer::PlayBGM(std::string_view clip, bool loop) {
    clip_ = clip;
    loop_ = loop;
    playing_ = true;
}

void BGMPlayer::FadeIn(double duration) {
    volume_ = 0;
    Scheduler* scheduler = Scheduler::self();
    if (scheduler == nullptr || duration <= 0) {
        volume_ = _preferred_volume;
        return;
    }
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
    });
}

}  // namespace vb
