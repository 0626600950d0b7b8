#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace vb {

namespace ui {
class Button;
class Templates;
class UIModel;
}  // namespace ui

// The backlog of a story: every line shown so far, its speaker's name (none for narration)
// and its sentence, newest at the bottom. It opens scrolled to the newest line; a finger
// dragged over the list moves it, from the first line at the top to the last at the bottom.
class BacklogCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "Dialogue/Backlog";
    static constexpr const char* kLineTemplate = "Dialogue/BacklogLine";
    static constexpr float kLineHeight = 130;

    struct Line {
        std::string speaker;
        std::string text;
    };

    // ui, when there is one, brings the drags over the list.
    BacklogCtrl(ui::Templates& templates, ui::Node* parent, ui::UIModel* ui);
    ~BacklogCtrl() override;

    void Add(Line line);
    const std::vector<Line>& Lines() const { return lines_; }
    void Clear();

    void Show(bool show);
    bool Shown() const { return root().activeSelf(); }
    // Moves the list up (dy > 0) or down within its ends.
    void Scroll(float dy);
    // How far the list is moved up from its first line at the top.
    float Offset() const;

    ui::Button& CloseBtn;

  private:
    void Build();
    float Lowest() const;

    ui::Templates& templates_;
    ui::UIModel* ui_;
    ui::Node& view_;
    ui::Node& list_;
    ui::Node& empty_;
    float top_;
    std::vector<Line> lines_;
    // The list's line views, built when the backlog opens.
    std::vector<std::unique_ptr<ui::View>> shown_;
    int dragTarget_ = 0;
};

}  // namespace vb
