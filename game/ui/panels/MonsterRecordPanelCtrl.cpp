/*
 * Words the verdict on a monster record, plays the matching sound after kSoundDelay and shows the
 * popularity change.
 */
#include "game/ui/panels/MonsterRecordPanelCtrl.h"

#include "game/audio/SFXPlayer.h"

namespace vb {

thread_local MonsterRecordPanelCtrl* MonsterRecordPanelCtrl::self_ = nullptr;

MonsterRecordPanelCtrl::MonsterRecordPanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      context(Bind<ui::Text>("Context")),
      popText(BindNode("PopText"), false) {
    self_ = this;
}

MonsterRecordPanelCtrl::~MonsterRecordPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

MonsterRecordPanelCtrl* MonsterRecordPanelCtrl::self() {
    return self_;
}

void MonsterRecordPanelCtrl::ChangeMessage(PlayerSessionData::MonsterRecord record, int pop) {
    // Any record other than FAILED is worded and sounded as a success.
    const bool failed = record == PlayerSessionData::MonsterRecord::FAILED;
    context.text =
        failed ? "魔物討伐失敗\n冒險者們對你感到失望" : "魔物討伐成功\n冒險者們對你崇拜萬分";
    if (SFXPlayer* sfx = SFXPlayer::self()) {
        sfx->PlayEffectDelayed(failed ? "MonsterRecord_failed" : "MonsterRecord_success",
                               kSoundDelay);
    }
    // The sign is the caller's and is not checked against the record: -5 goes to the label as -5.
    popText.SetNum(pop);
}

}  // namespace vb
