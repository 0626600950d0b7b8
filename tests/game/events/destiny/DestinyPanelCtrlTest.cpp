// The destiny panel in the record book: no stage is running, so nothing can be answered and
// the candidates are named by role.

#include "game/ui/panels/DestinyPanelCtrl.h"

#include <gtest/gtest.h>

#include "game/data/GameDataManager.h"
#include "platform/resources/Resources.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Templates.h"

namespace vb {
namespace {

// Builds the panel with game data but no stage. The data is not handed to the panel, yet the panel
// reads names and heads from it, so it is created first. The members are declared in order of
// need: templates after resources, and the panel last so that it is destroyed before what its host
// refers to.
struct RecordBookPanel : ::testing::Test {
    RecordBookPanel() {
        auto data = std::make_shared<GameData>();
        StageData& stage = data->_stage_datas.emplace_back();
        stage._playerDefinitions[0]._character_name = "岳希德";
        stage._playerDefinitions[0]._head_sprite_filename = "Head_Sid";
        stage._playerDefinitions[1]._character_name = "加爾多";
        gameData = std::make_unique<GameDataManager>(data);
        panel = std::make_unique<DestinyPanelCtrl>(
            BaseStagePanel::Host{scheduler, templates, screen.get()});
    }
    std::string Text(const char* path) { return ui::TextOf(panel->root(), path); }

    Scheduler scheduler;
    Resources resources;
    ui::Templates templates{resources};
    std::shared_ptr<ui::Node> screen = ui::Node::Create("Book");
    std::unique_ptr<GameDataManager> gameData;
    std::unique_ptr<DestinyPanelCtrl> panel;
};

TEST_F(RecordBookPanel, TheQuestionCannotBeAnswered) {
    DestinyBaseEvent e;
    e._pre_message = "要出錢修橋嗎？";
    panel->ShowMessage(e);
    EXPECT_EQ(Text("Unlocked/Context"), "要出錢修橋嗎？");
    // The button stays visible, so the refusal shows in the return value of Press and not in a
    // hidden node.
    EXPECT_TRUE(ui::IsShown(panel->root(), "AcceptBtn"));
    EXPECT_FALSE(panel->AcceptBtn->Press());
    EXPECT_FALSE(panel->CancelBtn->Press());
}

TEST_F(RecordBookPanel, AResultNamesTheCandidateByRoleAndOffersNoAd) {
    struct Case {
        int target;
        const char* name;
    };
    // Targets -1 and 0 both show the first candidate, 2 shows the second. The case with 0 comes
    // last, so the head checked after the loop is the first candidate's.
    for (const Case& c : {Case{-1, "岳希德"}, Case{2, "加爾多"}, Case{0, "岳希德"}}) {
        SCOPED_TRACE(c.target);
        DestinyResult r;
        r.Effective_target = c.target;
        r.Get_money_ratio = 0.5f;  // no stage: the default
        // This amount is shown instead of a share of money: -200 in thousands reads −$200K, and
        // the ratio of 0.5 has no influence.
        r.Get_money_default = -200;
        r.Post_ad_multiplier = 2;
        r.Post_message = "錢包掉了。";
        panel->ShowResult(0, "", r);
        EXPECT_EQ(Text("Unlocked/TargetHead/PlayerName"), c.name);
        EXPECT_EQ(Text("Unlocked/MoneyText/Num"), "−$200K");
        // The result carries an ad multiplier of 2, and the ad button must stay hidden all the
        // same.
        EXPECT_FALSE(ui::IsShown(panel->root(), "AdBtn"));
        EXPECT_TRUE(ui::IsShown(panel->root(), "ConfirmBtn_M"));
    }
    EXPECT_EQ(panel->TargetHead.PlayerHeadImage.sprite, "Sprites/Characters/Heads/Head_Sid");
}

TEST_F(RecordBookPanel, AResultNotYetSeenIsCovered) {
    panel->ShowLocked(true);
    EXPECT_TRUE(ui::IsShown(panel->root(), "Locked"));
    EXPECT_FALSE(ui::IsShown(panel->root(), "Unlocked/Context"));
    // Switched back on the same panel, because covering must be reversible: the cover and the text
    // swap places both ways.
    panel->ShowLocked(false);
    EXPECT_FALSE(ui::IsShown(panel->root(), "Locked"));
    EXPECT_TRUE(ui::IsShown(panel->root(), "Unlocked/Context"));
}

}  // namespace
}  // namespace vb
