#pragma once

#include <memory>

#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/View.h"

namespace vb {

class GameData;
class UserDataManager;

// The title screen: a tap opens stage select, or the first main story chapter on a first run.
class TitleCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "Title/Title";

    TitleCtrl(ui::Templates& templates, ui::Node& parent, const GameData& data,
              UserDataManager& user);

    void Click();

    ButtonClickOnce TapArea;
    // What the user record's reading had to mend, shown under the title.
    ui::Text& Notice;

  private:
    const GameData& data_;
    UserDataManager& user_;
};

}  // namespace vb
