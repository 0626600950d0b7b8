/*
 * Builds a fixed screen in the constructor alone: a background on the canvas itself, then a
 * heading node and one text node holding the reasons joined by line breaks.
 */
#include "game/app/ProblemScene.h"

#include "game/app/Game.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace vb {

ProblemScene::ProblemScene(Game& game, std::string name, const std::string& title,
                           const std::vector<std::string>& lines)
    : Scene(std::move(name), game.ui()) {
    canvas().Add<ui::Image>().color = {0.12f, 0.11f, 0.14f, 1};
    ui::Node& heading = canvas().CreateChild("Title");
    heading.SetPosition({0, 300});
    heading.SetSize({1700, 100});
    auto& h = heading.Add<ui::Text>();
    h.text = title;
    h.fontSize = 56;
    h.bold = true;
    h.color = {1, 0.85f, 0.4f, 1};
    std::string body;
    // Lines past kMaxLines are dropped without a mark: of 15 reasons the first 12 show. An empty
    // list leaves only the heading.
    for (std::size_t i = 0; i < lines.size() && i < kMaxLines; ++i)
        body += lines[i] + "\n";
    ui::Node& message = canvas().CreateChild("Message");
    message.SetPosition({0, -60});
    message.SetSize({1700, 600});
    auto& m = message.Add<ui::Text>();
    m.text = body;
    m.fontSize = 30;
    m.align = ui::TextAlign::Left;
}

}  // namespace vb
