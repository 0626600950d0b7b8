#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"
#include "platform/ui/Text.h"

namespace vb {

class BGMPlayer;
class SFXPlayer;
class VotingResultPanel_ClickDetection;

// The result text "勝選" or "敗選" with its animation, the taps after it and the result's
// sound and music. On a first clear the stage-clear sequence follows.
class ResultCtrl {
  public:
    static constexpr const char* kStageClearClip = "StageClear";
    static constexpr double kStageClearSeconds = 2.5;
    static constexpr double kMusicDelay = 1.5;

    ResultCtrl(Scheduler& scheduler, ui::Text& resultText,
               VotingResultPanel_ClickDetection& clickDetection, SFXPlayer* sfx, BGMPlayer* bgm);

    ui::Text& ResultText;
    std::unique_ptr<Animator> anim;
    int _clicked_cnt = 0;
    bool _stageClear = false;
    VotingResultPanel_ClickDetection& ClickDetection;
    bool _win = false;
    // The triggers set so far, in order.
    std::vector<std::string> triggers;
    // Raised when the result may be confirmed.
    Event<> OnAnimationFinished;

    void ShowResultText(bool win, bool first_time_stage_clear);
    void ClickScreen();
    void AnimationFinished();
    void FinishText() { SetTrigger("TextFinished"); }

  private:
    void SetTrigger(const std::string& name);
    void PlayResultMusic();

    HandleGroup handles_;
    SFXPlayer* sfx_;
    BGMPlayer* bgm_;
    Subscription taps_;
};

}  // namespace vb
