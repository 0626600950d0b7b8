/*
 * Fills in the warning and passes both answers to the stage button that asked. Yes calls
 * StartStage directly, which skips the check for another saved session and so doesn't ask again.
 * Cancel calls CloseWarning, which hides this view and destroys it a frame later.
 */
#include "game/stageselect/FileOverwriteWarningCtrl.h"

#include "game/stageselect/StageBtnCtrl.h"

namespace vb {

FileOverwriteWarningCtrl::FileOverwriteWarningCtrl(ui::Templates& templates, ui::Node& parent,
                                                   StageBtnCtrl& asking,
                                                   const std::string& savedStageName)
    : View(templates, kTemplate, &parent),
      text(Bind<ui::Text>("Window/Message")),
      stageBtnCtrl(asking),
      YesBtn(BindNode("Window/ConfirmBtn")),
      CancelBtn(BindNode("Window/CancelBtn")) {
    text.text = Message(savedStageName);
    YesBtn.onClick().Add([this] { stageBtnCtrl.StartStage(); });
    CancelBtn.onClick().Add([this] { stageBtnCtrl.CloseWarning(); });
}

std::string FileOverwriteWarningCtrl::Message(const std::string& savedStageName) {
    return "之前參選的 <color=yellow>" + savedStageName +
           "</color> 還沒有結束呢！\n開始新選戰將會覆蓋前一場選戰的存檔紀錄，\n確定要繼續嗎？";
}

}  // namespace vb
