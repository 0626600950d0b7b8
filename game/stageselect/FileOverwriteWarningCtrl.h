#pragma once

#include <string>

#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/View.h"

namespace vb {

class StageBtnCtrl;

// Asks before a new stage overwrites the saved session of another: yes starts the asking
// stage, cancel takes the warning away.
class FileOverwriteWarningCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/FileOverwriteWarning";

    FileOverwriteWarningCtrl(ui::Templates& templates, ui::Node& parent, StageBtnCtrl& asking,
                             const std::string& savedStageName);

    // The warning's text, naming the stage whose session is saved.
    static std::string Message(const std::string& savedStageName);

    ui::Text& text;
    StageBtnCtrl& stageBtnCtrl;
    ButtonClickOnce YesBtn;
    ButtonClickOnce CancelBtn;
};

}  // namespace vb
