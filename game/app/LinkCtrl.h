#pragma once

#include <functional>
#include <string>

namespace vb {

namespace ui {
class Button;
}

// A button that opens its web address in the system's browser.
class LinkCtrl {
  public:
    using Opener = std::function<void(const std::string& url)>;

    LinkCtrl(ui::Button& button, std::string url, Opener open);

    void OpenLink();

    std::string url;

  private:
    Opener open_;
};

}  // namespace vb
