// The stage-select map through its buttons: unlocking by progress, one open item, the start
// button's three ways and the destiny record book's pages.

#include "game/stageselect/StageSelectUIManager.h"

#include <gtest/gtest.h>

#include "game/stageselect/DestinyRecordCtrl.h"
#include "game/stageselect/FileOverwriteWarningCtrl.h"
#include "game/stageselect/StageSelectScene.h"
#include "game/ui/panels/DestinyPanelCtrl.h"
#include "tests/game/app/FlowFixture.h"

namespace vb {
namespace {

// Builds a destiny result that has just the message shown after the choice.
DestinyResult Result(std::string message) {
    DestinyResult r;
    r.Post_message = std::move(message);
    return r;
}

// Gives each stage three stories and the first stage two destiny events before the game is
// launched. The first event has a message, two accept results and one reject result; the second
// has one accept result and no message. The page counts in the record book test follow from these
// numbers.
class StageSelectTest : public ::testing::Test {
  protected:
    StageSelectTest() {
        for (auto& stage : f.game_data->_stage_datas) {
            stage._stage_stories.resize(3);
            for (int j = 0; j < 3; ++j) {
                stage._stage_stories[static_cast<std::size_t>(j)]._title =
                    "故事" + std::to_string(j);
                stage._stage_stories[static_cast<std::size_t>(j)]._story_type = StoryType::STAGE;
            }
        }
        DestinyBaseEvent event;
        event.event_title = "走失的羊群";
        event._pre_message = "要幫忙找羊嗎？";
        event.AcceptResult = {Result("找到了。"), Result("找到一半。")};
        event.RejectResult = {Result("羊自己回來了。")};
        DestinyBaseEvent plain;
        plain._event_num = 1;
        plain.event_title = "豐收祭";
        plain.AcceptResult = {Result("豐收。")};
        f.game_data->_stage_datas[0]._destiny_events = {event, plain};
        f.Launch();
    }

    // Starts a run on the map and returns its manager. The manager belongs to the active scene, so
    // after another Open use the new reference. The check is an EXPECT because a GoogleTest ASSERT
    // cannot be used in a function that returns a value.
    StageSelectUIManager& Open() {
        f.GM().StartRun(std::string(SceneTags::STAGE_SELECT));
        auto* scene = dynamic_cast<StageSelectScene*>(f.game->scenes().ActiveScene());
        EXPECT_NE(scene, nullptr);
        return scene->stageSelect;
    }

    test::FlowFixture f;
};

// Compares a map without progress, where the stages are closed and unnamed, with one where stage 1
// has been reached.
TEST_F(StageSelectTest, ProgressUnlocksStagesTheirStoriesAndChapters) {
    StageSelectUIManager& fresh = Open();
    for (auto& stage : fresh.StageBtns) {
        EXPECT_FALSE(stage->Btn.enabled);
        EXPECT_EQ(stage->LabelText.text, "");
    }
    EXPECT_FALSE(fresh.AllStageStoryBtns[0].stageStoryBtnsCtrl[0]->Btn.enabled);
    EXPECT_FALSE(fresh.MainStoryBtns[0]->Btn.enabled);
    EXPECT_FALSE(fresh.MainStoryBtns[0]->_newStory);

    f.User().Game_progress(1);
    f.User().Stage_story_index(1);
    f.User().Current_main_story_index(1);
    f.User().Next_Main_story_index(2);
    StageSelectUIManager& map = Open();
    EXPECT_EQ(map.StageBtns[1]->LabelText.text, "選區1");
    auto enabled = [&](int stage) {
        std::vector<bool> open;
        for (auto& story :
             map.AllStageStoryBtns[static_cast<std::size_t>(stage)].stageStoryBtnsCtrl)
            open.push_back(story->Btn.enabled);
        return open;
    };
    // Stage 0 lies below the progress of 1, so its three stories are open. Stage 1 is the one
    // reached, so the story index of 1 opens just its first story.
    EXPECT_EQ(enabled(0), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(enabled(1), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(map.AllStageStoryBtns[1].stageStoryBtnsCtrl[0]->Title.text, "故事0");
    EXPECT_FALSE(map.MainStoryBtns[1]->_newStory);
    EXPECT_FALSE(map.MainStoryBtns[2]->Btn.enabled);
}

// An open stage button cannot be pressed again until another item takes its place; opening the
// second stage must make the first one usable again.
TEST_F(StageSelectTest, OpeningAnItemClosesTheOpenOneUnlessTheMapIsDragged) {
    f.User().Game_progress(1);
    StageSelectUIManager& map = Open();
    StageBtnCtrl& first = *map.StageBtns[0];
    StageBtnCtrl& second = *map.StageBtns[1];
    ASSERT_TRUE(first.Btn.Submit());
    EXPECT_TRUE(first.DestinyRecordPanel.activeSelf());
    EXPECT_FALSE(first.Btn.interactable);
    ASSERT_TRUE(second.Btn.Submit());
    EXPECT_FALSE(first.DestinyRecordPanel.activeSelf());
    EXPECT_TRUE(first.Btn.interactable);
    // The opened stage is brought to the middle of the screen, and that view is kept.
    const float middle = -second.root().parent()->position().x;
    // The map is moved by the negative of the stage's own position, which puts that stage at 0,
    // the middle.
    EXPECT_EQ(map.TransparentBG.position().x, middle);
    EXPECT_EQ(f.GM().RestoreStageSelectView().x, middle);

    // While the map scrolls, a press still reaches the button but opens nothing, so the second
    // stage stays open. Once scrolling ends, the next press works as usual.
    map.Scrolling(true);
    ASSERT_TRUE(map.AllStageStoryBtns[0].stageStoryBtnsCtrl[0]->Btn.Submit());
    EXPECT_TRUE(second.DestinyRecordPanel.activeSelf());
    map.Scrolling(false);
    ASSERT_TRUE(first.Btn.Submit());
    EXPECT_FALSE(second.DestinyRecordPanel.activeSelf());
    EXPECT_FALSE(map.AllStageStoryBtns[0].stageStoryBtnsCtrl[0]->Label.activeSelf());
}

TEST_F(StageSelectTest, TheMapOpensOnAStageToPlayAndADragMovesIt) {
    // A saved view that shows no stage to play gives way to the stage to play.
    f.User().Game_progress(0);
    // This view lies too far off to show stage 0, the one stage open at progress 0, so the map
    // must centre on that stage instead.
    f.GM().RecordStageSelectView({-900, 0});
    StageSelectUIManager& first = Open();
    const float stage0 = first.StageBtns[0]->root().parent()->position().x;
    EXPECT_EQ(first.TransparentBG.position().x, -stage0);

    // A view that shows a playable stage is kept; a drag moves the map with the finger.
    f.User().Game_progress(1);
    f.GM().RecordStageSelectView({100, 0});
    StageSelectUIManager& map = Open();
    EXPECT_EQ(map.TransparentBG.position().x, 100);
    // Only the horizontal part of the drag counts: 100 - 250 gives -150, and the 30 upwards is
    // dropped. The view is recorded for the next visit by the time the drag has ended.
    f.game->ui().Drag({0, 0}, {-250, 30});
    EXPECT_TRUE(map._scrolling);
    EXPECT_EQ(map.TransparentBG.position(), (Vector2{-150, 0}));
    f.game->ui().EndDrag();
    EXPECT_FALSE(map._scrolling);
    EXPECT_EQ(f.GM().RestoreStageSelectView(), (Vector2{-150, 0}));
}

// Stage 1 is the saved one. Its start button reads as a continuation and goes straight on, while
// stage 0 must first ask, because starting it would overwrite the save.
TEST_F(StageSelectTest, TheSavedStageContinuesAnotherAsksFirstNamingTheSavedOne) {
    f.User().Game_progress(1);
    f.User().Played_progress(1);
    f.User().Current_stage(1);
    StageSelectUIManager& map = Open();
    StageBtnCtrl& saved = *map.StageBtns[1];
    saved.Btn.Submit();
    EXPECT_EQ(saved.StartBtnText.text, "繼續");
    EXPECT_EQ(saved.StartBtnImages[0]->color.b, 0.016f);

    StageBtnCtrl& other = *map.StageBtns[0];
    other.Btn.Submit();
    ASSERT_TRUE(other.StartBtn.Submit());
    ASSERT_NE(other.Warning(), nullptr);
    EXPECT_EQ(other.Warning()->text.text,
              "之前參選的 <color=yellow>選區1</color> "
              "還沒有結束呢！\n開始新選戰將會覆蓋前一場選戰的存檔紀錄，"
              "\n確定要繼續嗎？");
    // The destination stays empty while the warning is open, so nothing has started before the
    // player agrees.
    EXPECT_EQ(f.GM().Destination_scene(), "");
    ASSERT_TRUE(other.Warning()->CancelBtn.Submit());
    // The cancelled warning is checked after the clock has run a little, not at once on the press.
    f.game->scheduler().RunFor(0.1);
    EXPECT_EQ(other.Warning(), nullptr);

    saved.Btn.Submit();
    ASSERT_TRUE(saved.StartBtn.Submit());
    EXPECT_EQ(f.GM().Destination_scene(), "Stage1");
    EXPECT_EQ(saved.Warning(), nullptr);
}

// Stage 0 is within the played progress of 0, so it leads to the starting skills. Stage 1 is
// unlocked but not yet played to its end, so it starts directly. StartStage is called without the
// button, as just the choice of scene matters here.
TEST_F(StageSelectTest, OnlyAStagePlayedToItsEndBeforeOffersTheStartingSkills) {
    f.User().Game_progress(1);
    f.User().Played_progress(0);
    StageSelectUIManager& map = Open();
    map.StageBtns[1]->StartStage();
    EXPECT_EQ(f.GM().Destination_scene(), "Stage1");
    map.StageBtns[0]->StartStage();
    EXPECT_EQ(f.GM().Destination_scene(), SceneTags::STARTING_SKILLS);
}

// A page is named by a type and an index: -1 is the message, 0 an accept result and 1 a reject
// result. The pages run in that order, and results not yet met are shown locked.
TEST_F(StageSelectTest, TheRecordBookPagesThroughMessageAcceptAndRejectResults) {
    f.User().Game_progress(0);
    // Marks the second accept result of event 0 as seen, and on the next line the single result of
    // event 1.
    f.game->userData().RecordDestiny(0, false, 0, true, 1);
    f.game->userData().RecordDestiny(0, false, 1, true, 0);
    StageSelectUIManager& map = Open();
    StageBtnCtrl& stage = *map.StageBtns[0];
    ASSERT_EQ(stage.records.size(), 2u);
    DestinyRecordCtrl& record = *stage.records[0];
    EXPECT_EQ(record.ProgressText.text, "1 / 3");
    EXPECT_FALSE(record.PlayBtn.node().activeSelf());
    EXPECT_FALSE(stage.DestinyTags[1]->node().activeSelf());
    // One message, two accept results and one reject result make 4 pages, while the progress text
    // counts the results alone: 1 of 3 seen.
    ASSERT_EQ(record.pages, 4);
    stage.Btn.Submit();

    ASSERT_TRUE(record.btn.Submit());
    DestinyPanelCtrl& panel = *map.desintyPanel;
    auto page = [&] {
        return std::pair(record.current_showing_type, record.current_showing_result_idx);
    };
    EXPECT_EQ(page(), std::pair(-1, 0));
    EXPECT_EQ(panel.Context.text, "要幫忙找羊嗎？");
    EXPECT_FALSE(map.destinyPageGuide.destinyPrevBtn.interactable);
    std::vector<std::pair<int, int>> forward;
    std::vector<bool> locked;
    for (int i = 0; i < 3; ++i) {
        map.DestinyPanelChangePage(1);
        forward.push_back(page());
        locked.push_back(panel.Locked.activeSelf());
    }
    EXPECT_EQ(forward, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
    // Of the three result pages just (0, 1) is open, the one recorded above; the others exist but
    // stay locked.
    EXPECT_EQ(locked, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(map.destinyPageGuide.current_page, 3);
    EXPECT_FALSE(map.destinyPageGuide.destinyNextBtn.interactable);
    map.DestinyPanelChangePage(-1);
    EXPECT_EQ(page(), std::pair(0, 1));
    EXPECT_EQ(panel.Context.text, "找到一半。");

    // One result and no message: one page, no arrows.
    map.CloseDestiny();
    // The second event has been seen in full, and its single page leaves nowhere to turn, so both
    // arrows are hidden and not merely disabled.
    ASSERT_TRUE(stage.records[1]->btn.Submit());
    EXPECT_EQ(stage.records[1]->pages, 1);
    EXPECT_FALSE(map.destinyPageGuide.destinyNextBtn.node().activeSelf());
    EXPECT_FALSE(map.destinyPageGuide.destinyPrevBtn.node().activeSelf());
}

TEST_F(StageSelectTest, TheSettingsChangeTheVolumesAndKeepThemInTheirOwnFile) {
    Open();
    auto* scene = dynamic_cast<StageSelectScene*>(f.game->scenes().ActiveScene());
    ASSERT_NE(scene, nullptr);
    SettingsCtrl& settings = scene->settings;
    settings.ShowSettings(true);
    ui::Node& music = *settings.Settings.FindDeep("MusicVolume");
    // Three steps down and one up from the full 10 leave 8, shown as 80%. The master volume must
    // not move with it.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(music.FindDeep("Minus")->Get<ui::Button>()->Submit());
    ASSERT_TRUE(music.FindDeep("Plus")->Get<ui::Button>()->Submit());
    EXPECT_EQ(settings.VolumeValue[SoundSettings::MUSIC]->text, "80%");
    EXPECT_EQ(settings.VolumeValue[SoundSettings::MASTER]->text, "100%");
    EXPECT_EQ(f.game->soundSettings().Get(SoundSettings::MUSIC), 8);
    const std::string file = f.game->playerSettings().Path();
    EXPECT_NE(f.game->files().ReadFile(file).value_or("").find("\"music\": 8"), std::string::npos);
}

TEST_F(StageSelectTest, TheSettingsStepEachChoiceWithinItsEndsAndKeepItForTheNextRun) {
    Open();
    SettingsCtrl& settings =
        dynamic_cast<StageSelectScene*>(f.game->scenes().ActiveScene())->settings;
    settings.ShowSettings(true);
    // Presses a button of one settings row several times. Each press must be accepted, so the
    // buttons have to stay usable even at the end of a choice.
    auto press = [&](const char* row, const char* button, int times) {
        ui::Node& node = *settings.Settings.FindDeep(row);
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(node.FindDeep(button)->Get<ui::Button>()->Submit()) << row;
    };
    // A settings row with its starting text, a number of presses that overshoots the end, the text
    // at the end and the text one step back.
    struct Case {
        const char* row;
        SettingsCtrl::Choice choice;
        const char* first;
        int ups;  // more than the choice has
        const char* last;
        const char* back_one;
    };
    // The delay shows the idea: from 1.5 to 5.0 in steps of 0.5 takes 7 presses, and 20 are made.
    // A single Minus must then give 4.5 at once, which proves that the extra presses were not
    // stored up.
    const Case cases[] = {
        {"TextSpeed", SettingsCtrl::TEXT_SPEED, "普通", 5, "立即", "快"},
        {"AutoAdvance", SettingsCtrl::AUTO_ADVANCE, "關閉", 2, "開啟", "關閉"},
        {"AutoDelay", SettingsCtrl::AUTO_DELAY, "1.5 秒", 20, "5.0 秒", "4.5 秒"},
        {"OpponentPace", SettingsCtrl::OPPONENT_PACE, "觀看", 4, "略過", "加快"},
        {"OpponentLevel", SettingsCtrl::OPPONENT_LEVEL, "普通", 3, "困難", "普通"},
        {"LargeText", SettingsCtrl::LARGE_TEXT, "關閉", 2, "開啟", "關閉"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings.ChoiceValue[c.choice]->text, c.first) << c.row;
        press(c.row, "Plus", c.ups);
        EXPECT_EQ(settings.ChoiceValue[c.choice]->text, c.last) << c.row;
        press(c.row, "Minus", 1);
        EXPECT_EQ(settings.ChoiceValue[c.choice]->text, c.back_one) << c.row;
    }
    // The loop left these two one step below their last value, so one press puts each at its end
    // again. The text speed is left one step back, which is why Fast is expected below.
    press("OpponentLevel", "Plus", 1);
    press("LargeText", "Plus", 1);
    // A second settings object on the same files and folder stands for the next run: whatever it
    // knows it must have read from disk.
    PlayerSettings next(f.game->files(), f.game->gameData()._data_folder);
    next.Load();
    EXPECT_EQ(next.Get(), f.game->playerSettings().Get());
    EXPECT_EQ(next.GetOpponentLevel(), PlayerSettings::OpponentLevel::Hard);
    EXPECT_EQ(next.Get().text_speed, PlayerSettings::TextSpeed::Fast);
    EXPECT_TRUE(next.Get().large_text);
}

TEST_F(StageSelectTest, ReplayingTheTutorialAsksFirstThenForgetsEveryLessonInTheSavedProgress) {
    f.game->userData().RecordTutorial(TutorialType::MONEY);
    f.game->userData().RecordTutorial(TutorialType::ROLL_DICE);
    Open();
    SettingsCtrl& settings =
        dynamic_cast<StageSelectScene*>(f.game->scenes().ActiveScene())->settings;
    settings.ShowSettings(true);
    ASSERT_TRUE(settings.TutorialBtn.Submit());
    ASSERT_TRUE(settings.TutorialConfirm.activeInHierarchy());
    // No, and the back button, both leave the record as it was.
    ASSERT_TRUE(settings.TutorialConfirm.FindDeep("NoBtn")->Get<ui::Button>()->Submit());
    EXPECT_FALSE(settings.TutorialConfirm.activeSelf());
    settings.TutorialBtn.Submit();
    // While the question is open the back button closes the question alone; the settings behind it
    // stay open.
    settings.ClickBackBtn();
    EXPECT_FALSE(settings.TutorialConfirm.activeSelf());
    EXPECT_TRUE(settings.Settings.activeSelf());
    EXPECT_EQ(f.game->userData().Data().TutorialRecord().size(), 2u);

    settings.TutorialBtn.Submit();
    ASSERT_TRUE(settings.TutorialConfirm.FindDeep("YesBtn")->Get<ui::Button>()->Submit());
    EXPECT_TRUE(f.game->userData().Data().TutorialRecord().empty());
    EXPECT_TRUE(settings.TutorialNote.activeSelf());
    EXPECT_FALSE(settings.TutorialBtn.Submit());  // nothing left to forget
    const auto saved = f.game->files().ReadFile(f.game->gameData().User_data_save_file());
    // The lessons must be gone from the saved file as well as from memory, or they would count as
    // learned again after a restart.
    EXPECT_NE(saved.value_or("").find("\"_tutorial_record\":[]"), std::string::npos);
}

}  // namespace
}  // namespace vb
