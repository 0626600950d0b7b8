/*
 * Steps through the result screen by counting taps. The first tap ends the text animation and
 * starts the sound and music; without a first clear it also finishes the result. On a first clear
 * the second tap plays the stage-clear clip, and the end of that clip finishes the result instead.
 */
#include "game/ui/ResultCtrl.h"

#include "game/audio/BGMPlayer.h"
#include "game/audio/BGM_TAGS.h"
#include "game/audio/SFXPlayer.h"
#include "game/ui/VotingResultPanel_ClickDetection.h"

namespace vb {

namespace {

// The state and its clip share one name, which Play asks for and the clip-end handler compares.
AnimatorController ResultClips() {
    AnimState clear;
    clear.name = ResultCtrl::kStageClearClip;
    clear.clip = Clip{ResultCtrl::kStageClearClip, ResultCtrl::kStageClearSeconds};
    return AnimatorController{{clear}};
}

}  // namespace

ResultCtrl::ResultCtrl(Scheduler& scheduler, ui::Text& resultText,
                       VotingResultPanel_ClickDetection& clickDetection, SFXPlayer* sfx,
                       BGMPlayer* bgm)
    : ResultText(resultText),
      anim(std::make_unique<Animator>(scheduler, ResultClips(), false)),
      ClickDetection(clickDetection),
      handles_(scheduler),
      sfx_(sfx),
      bgm_(bgm) {
    // The stage-clear sequence calls back when it ends.
    anim->OnClipEnd.Add([this](const std::string& clip) {
        if (clip == kStageClearClip) AnimationFinished();
    });
}

// The tap count is not reset here, so the tap steps run once per object.
void ResultCtrl::ShowResultText(bool win, bool first_time_stage_clear) {
    _win = win;
    _stageClear = first_time_stage_clear;
    ResultText.text = win ? "勝選" : "敗選";
    taps_ = ClickDetection.OnClickedEvent.Subscribe([this] { ClickScreen(); });
    anim->SetBool("Win", win);
    anim->SetEnabled(true);
}

void ResultCtrl::SetTrigger(const std::string& name) {
    anim->SetTrigger(name);
    triggers.push_back(name);
}

void ResultCtrl::ClickScreen() {
    ++_clicked_cnt;
    if (_clicked_cnt == 1) {
        FinishText();
        // Listeners run inside this call and the music starts after it, so they must not destroy
        // this object.
        if (!_stageClear) AnimationFinished();
        PlayResultMusic();
    } else if (_stageClear && _clicked_cnt == 2) {
        SetTrigger("StageClear");
        anim->Play(kStageClearClip);
        if (sfx_ != nullptr) {
            sfx_->StopEffect("Win");
            sfx_->PlayEffect("StageClear");
        }
    } else if (_stageClear && _clicked_cnt == 3) {
        // A subscribed tap gets here only while the clip runs, as its end drops the subscription.
        SetTrigger("StageClearFinished");
    }
}

void ResultCtrl::PlayResultMusic() {
    if (sfx_ != nullptr) sfx_->PlayEffect(_win ? "Win" : "Lose");
    handles_.After(kMusicDelay, [this] {
        if (bgm_ != nullptr) bgm_->PlayBGM(_win ? BGM_TAGS::VICTORY : BGM_TAGS::DEFEAT, true);
    });
}

void ResultCtrl::AnimationFinished() {
    taps_.Reset();
    OnAnimationFinished.Invoke();
}

}  // namespace vb
