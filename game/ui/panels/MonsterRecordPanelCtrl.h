#pragma once

#include "game/stage/PlayerSessionData.h"
#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

// The guild's judgement of a monster record, with the popularity it brought or cost.
class MonsterRecordPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/MonsterRecordPanel";
    static constexpr double kSoundDelay = 0.25;

    explicit MonsterRecordPanelCtrl(const Host& host);
    ~MonsterRecordPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static MonsterRecordPanelCtrl* self();

    ui::Text& context;
    MoneyPopLabelCtrl popText;

    // pop is the change applied, negative for a failure.
    void ChangeMessage(PlayerSessionData::MonsterRecord record, int pop);

  private:
    static thread_local MonsterRecordPanelCtrl* self_;
};

}  // namespace vb
