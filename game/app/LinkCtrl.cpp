/*
 * Passes the stored address to the opener on each click; without an opener, clicks do nothing.
 */
#include "game/app/LinkCtrl.h"

#include "platform/ui/Button.h"

namespace vb {

LinkCtrl::LinkCtrl(ui::Button& button, std::string address, Opener open)
    : url(std::move(address)), open_(std::move(open)) {
    button.onClick.Add([this] { OpenLink(); });
}

void LinkCtrl::OpenLink() {
    if (open_) open_(url);
}

}  // namespace vb
