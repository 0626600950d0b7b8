#include "game/ui/StageLayout.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/ui/Templates.h"

namespace vb {
namespace {

// Every square panel the game ships opens whole on the canvas and, unless it fills the canvas
// as a modal, leaves the status boxes along the top in view.
TEST(StageLayoutTest, EveryStagePanelOpensOnTheCanvasUnderTheStatusBoxes) {
    Resources resources;
    ui::Templates templates(resources);
    const float hudBottom = ui::UIModel::kHeight / 2 - StageLayout::kMarginTop;
    int checked = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(resources.root() / "Prefabs" / "StagePanels")) {
        const std::string name = "StagePanels/" + file.path().stem().string();
        auto panel = templates.Instantiate(name);
        ASSERT_NE(panel, nullptr) << name;
        const Vector2 size = panel->size();
        if (size.x >= ui::UIModel::kWidth && size.y >= ui::UIModel::kHeight) continue;
        const Vector2 at = StageLayout::PanelPosition(size);
        EXPECT_LE(at.y + size.y / 2, hudBottom) << name;
        EXPECT_GE(at.y - size.y / 2, -ui::UIModel::kHeight / 2) << name;
        EXPECT_GE(at.x - size.x / 2, -ui::UIModel::kWidth / 2) << name;
        EXPECT_LE(at.x + size.x / 2, ui::UIModel::kWidth / 2) << name;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST(StageLayoutTest, APanelThatFitsTheRoomOpensInItsMiddle) {
    EXPECT_EQ(StageLayout::PanelPosition({900, 560}), StageLayout::RoomMiddle());
    EXPECT_EQ(StageLayout::PanelPosition({1920, 1080}), (Vector2{0, 0}));
}

}  // namespace
}  // namespace vb
