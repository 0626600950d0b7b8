/*
 * Plays the voting result as a timed sequence. StartVote runs Vote as a routine, which waits for
 * the panel's animation, plays the opening clip, runs both counters and then hands over to
 * ShowResult. The result text plays in resultCtrl, and its finished event brings in the confirm
 * button. Taps reach the counters through ClickDetection from the start of Vote until ShowResult.
 * Sound, music, background, animator and tweener may each be absent, and the sequence still goes
 * on.
 */
#include "game/ui/VotingResultPanelCtrl.h"

#include "game/audio/BGMPlayer.h"
#include "game/audio/SFXPlayer.h"
#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

thread_local VotingResultPanelCtrl* VotingResultPanelCtrl::self_ = nullptr;

VotingResultPanelCtrl* VotingResultPanelCtrl::self() {
    return self_;
}

VotingResultPanelCtrl::VotingResultPanelCtrl(const Host& host, const StageData& stage,
                                             std::array<const PlayerSessionDataManager*, 2> PM)
    : BaseStagePanel(host, kTemplate), stage_(stage), PM_(PM) {
    self_ = this;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        PlayerHead[i] = std::make_unique<CharacterHeadCtrl>(BindNode("PlayerHead" + n));
        PlayerPopularity[i] = &Bind<ui::Text>("PlayerPopularity" + n);
        WinIcon[i] = &BindNode("WinIcon" + n);
        WinIcon[i]->SetActive(false);
        PopularityCounter[i] = std::make_unique<NumberCounter>(
            Bind<ui::Text>("PlayerPopularity" + n + "/Counter"), SFXPlayer::self());
    }
    ClickDetection =
        std::make_unique<VotingResultPanel_ClickDetection>(Bind<ui::Button>("ClickDetection"));
    resultCtrl =
        std::make_unique<ResultCtrl>(scheduler(), Bind<ui::Text>("ResultText"), *ClickDetection,
                                     SFXPlayer::self(), BGMPlayer::self());
    // The confirm can't grow before the result's own animation reports its end.
    resultCtrl->OnAnimationFinished.Add([this] { ShowConfirmBtn(); });
    // Shrunk to nothing rather than deactivated; ShowConfirmBtn brings it back by scale alone.
    if (ConfirmBtn) ConfirmBtn->node().SetScale({0, 0});
    if (BG) BG->node().SetActive(false);
}

VotingResultPanelCtrl::~VotingResultPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

void VotingResultPanelCtrl::OpenPanel(bool) {
    for (std::size_t i = 0; i < 2; ++i)
        PlayerHead[i]->SetupHead(stage_.PlayerDefinitions()[i]);
    if (SFXPlayer* sfx = SFXPlayer::self(); sfx != nullptr && !OpenSFX.empty())
        sfx->PlayEffect(OpenSFX);
}

bool VotingResultPanelCtrl::AnimPlaying() const {
    // No animator, no current clip and an ended clip all count as not playing, so the waits in
    // Vote pass straight through without an animation.
    return anim && !anim->CurrentState().empty() && !anim->ClipEnded();
}

Routine VotingResultPanelCtrl::Vote(bool win, bool first_time_stage_clear) {
    endCounting_ = ClickDetection->OnClickedEvent.Subscribe([this] { EndCounting(); });
    if (BGMPlayer* bgm = BGMPlayer::self()) bgm->FadeOut(BGMPlayer::kFadeSeconds);
    // Lets a clip that is already running finish before the opening clip takes its place.
    co_await WaitUntil{[this] { return !AnimPlaying(); }};
    if (BG) BG->node().SetActive(true);
    if (anim) anim->Play(kOpenClip);
    if (SFXPlayer* sfx = SFXPlayer::self()) sfx->PlayEffect("WindowOpen");
    co_await WaitUntil{[this] { return !AnimPlaying(); }};
    // The result must wait for this: ShowResult ends the tap subscription and marks the winner,
    // which would give the outcome away mid-count.
    co_await CountVotes();
    ShowResult(win, first_time_stage_clear);
}

void VotingResultPanelCtrl::StartVote(bool win, bool first_time_stage_clear) {
    handles().Start(Vote(win, first_time_stage_clear));
}

Routine VotingResultPanelCtrl::CountVotes() {
    // Both count in the same frames.
    handles().Start(PopularityCounter[0]->StartCount(PM_[0] ? PM_[0]->Total_Popularity() : 0));
    handles().Start(PopularityCounter[1]->StartCount(PM_[1] ? PM_[1]->Total_Popularity() : 0));
    // Waiting in turn ends with the slower counter: if the first takes 2 seconds and the second 3,
    // the second wait lasts 1 more; the other way round it passes at once.
    co_await WaitUntil{[this] { return !PopularityCounter[0]->Counting(); }};
    co_await WaitUntil{[this] { return !PopularityCounter[1]->Counting(); }};
}

void VotingResultPanelCtrl::EndCounting() {
    for (auto& counter : PopularityCounter)
        counter->End();
}

void VotingResultPanelCtrl::ShowResult(bool win, bool first_time_stage_clear) {
    // From here a tap no longer reaches the counters.
    endCounting_.Reset();
    // Index 0 gets the mark on a win and index 1 on a loss; both were hidden in the constructor.
    WinIcon[win ? 0 : 1]->SetActive(true);
    resultCtrl->ShowResultText(win, first_time_stage_clear);
    ShowTapHint(true);
}

// Nothing on the result says what comes next until the confirm grows: a line asks for a tap.
void VotingResultPanelCtrl::ShowTapHint(bool show) {
    // A template without the hint node simply shows no hint.
    if (ui::Node* hint = root().Find(kTapHint)) hint->SetActive(show);
}

void VotingResultPanelCtrl::ShowConfirmBtn() {
    ShowTapHint(false);
    if (!ConfirmBtn) return;
    // The tween holds a reference that can be checked instead of a plain pointer, so a step that
    // comes after the node has gone does nothing.
    ui::NodeRef button = ConfirmBtn->node().Ref();
    auto grow = [button](float s) {
        if (ui::Node* node = button.get()) node->SetScale({s, s});
    };
    if (Tweener* tweener = Tweener::self()) {
        // Kept among the panel's handles, with the routines of the show.
        handles().Add(tweener->To<float>(0, 1, kConfirmGrowSeconds, grow));
    } else {
        // Without a tweener the button goes to full size at once; otherwise it would stay at the
        // scale of 0 set in the constructor.
        grow(1);
    }
}

}  // namespace vb
