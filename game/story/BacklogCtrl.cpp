/*
 * Collects story lines and turns them into views only when the backlog is opened. Add just stores
 * a line; Show(true) rebuilds the list from the stored lines and places it at its newest end, and
 * Scroll then moves it between top_ and Lowest.
 */
#include "game/story/BacklogCtrl.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

// One line's view: the speaker's plate and the sentence.
class LineView : public ui::View {
  public:
    LineView(ui::Templates& templates, ui::Node& parent, const BacklogCtrl::Line& line)
        : View(templates, BacklogCtrl::kLineTemplate, &parent) {
        // Narration has an empty speaker, so its name plate is hidden.
        BindNode("NamePlate").SetActive(!line.speaker.empty());
        Bind<ui::Text>("NamePlate/Name").text = line.speaker;
        Bind<ui::Text>("Text").text = line.text;
    }
};

}  // namespace

BacklogCtrl::BacklogCtrl(ui::Templates& templates, ui::Node* parent, ui::UIModel* ui)
    : View(templates, kTemplate, parent),
      CloseBtn(Bind<ui::Button>("Panel/CloseBtn")),
      templates_(templates),
      ui_(ui),
      view_(BindNode("Panel/View")),
      list_(BindNode("Panel/View/Lines")),
      empty_(BindNode("Panel/Empty")),
      top_(list_.position().y) {
    CloseBtn.onClick.Add([this] { Show(false); });
    // Without a UI model there are no drags, but Scroll can still be called directly; the
    // destructor makes the same check.
    if (ui_ != nullptr) {
        dragTarget_ =
            ui_->AddDragTarget({view_.Ref(), [this](Vector2 delta) { Scroll(delta.y); }, nullptr});
    }
    root().SetActive(false);
}

BacklogCtrl::~BacklogCtrl() {
    if (ui_ != nullptr) ui_->RemoveDragTarget(dragTarget_);
}

void BacklogCtrl::Add(Line line) {
    lines_.push_back(std::move(line));
}

void BacklogCtrl::Clear() {
    lines_.clear();
    Show(false);
}

// Lines added while the backlog is open appear at the next Show(true).
void BacklogCtrl::Show(bool show) {
    if (show) Build();
    root().SetActive(show);
}

void BacklogCtrl::Build() {
    shown_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto line = std::make_unique<LineView>(templates_, list_, lines_[i]);
        // Rows are placed by their middle: the first at -65, the second at -195.
        line->root().SetPosition({0, -kLineHeight * (static_cast<float>(i) + 0.5f)});
        shown_.push_back(std::move(line));
    }
    // The height must be set before Lowest reads it below.
    list_.SetSize({list_.size().x, kLineHeight * static_cast<float>(lines_.size())});
    empty_.SetActive(lines_.empty());
    // The newest line is the one just read: it shows at the bottom.
    list_.SetPosition({list_.position().x, Lowest()});
}

float BacklogCtrl::Lowest() const {
    // A list 1300 high in a view of 800 can move up by 500; one that fits stays at top_.
    return top_ + std::max(0.0f, list_.size().y - view_.size().y);
}

void BacklogCtrl::Scroll(float dy) {
    const float y = std::clamp(list_.position().y + dy, top_, Lowest());
    list_.SetPosition({list_.position().x, y});
}

float BacklogCtrl::Offset() const {
    return list_.position().y - top_;
}

}  // namespace vb
