/*
 * Plays short inline scripts through a DialogueManager and checks what reaches the screen, the
 * music player and the log. SetStoryText takes the script, StartDialogue runs it to its first
 * pause, and from there taps, buttons and scheduler ticks move it on, so a test can stop halfway
 * through a sentence, a fade or a pause. The scripts share one format: a counted character list, a
 * counted background list, then lines that are either commands or ten columns of dialogue.
 */
#include "game/story/DialogueManager.h"

#include <string>
#include <string_view>

#include "platform/ui/Inspect.h"
#include "tests/game/story/StoryFixture.h"

namespace vb::test {
namespace {

class DialogueManagerTest : public StoryFixture {
  protected:
    void SetUp() override {
        // One typed unit takes one tick of 0.125, a power of two that floating point holds
        // exactly, so added ticks land on the typing deadline and not just beside it.
        dm.printSpeed = 0.125f;
        // Counted rather than flagged, so a dialogue that ends twice is noticed.
        dm.OnDialogueEndedEvent.Add([this] { ++ended; });
    }

    void Play(std::string_view script) {
        dm.SetStoryText(script, "Test");
        dm.StartDialogue();
    }
    void Tap() { dm.ClickDetection->Press(); }
    const std::string& Text() const { return dm.TextContent->text; }
    PortraitCtrl& Slot(int i) { return *dm.portraitCtrls[i]; }

    DialogueManager dm{scheduler, tweener, content, templates, screen.get(), &bgm};
    int ended = 0;
};

TEST_F(DialogueManagerTest, ReadsScriptFilesWithEitherLineEnd) {
    StoryBaseEvent story;
    story._file_path = "Scene";
    ASSERT_TRUE(dm.ReadStoryFile(story));
    const auto lf = dm.storyLines;
    EXPECT_EQ(lf.size(), 5u);
    story._file_path = "SceneCRLF";
    ASSERT_TRUE(dm.ReadStoryFile(story));
    EXPECT_EQ(dm.storyLines, lf);

    story._file_path = "Missing";
    EXPECT_FALSE(dm.ReadStoryFile(story));
    EXPECT_TRUE(log.Contains("Failed to load story"));
    EXPECT_EQ(log.lines().back().level, LogLevel::Error);
}

TEST_F(DialogueManagerTest, ScriptOfOnlyTheListsEndsAtOnceAndOnlyOnce) {
    // Two zero counts are two empty lists; with no line after them, StartDialogue itself reaches
    // the end.
    Play("0\n0\n");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Contains("End Dialogue"));
    dm.Next();
    dm.ClickEndBtn();
    dm.Skip();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count("End Dialogue"), 1u);
}

TEST_F(DialogueManagerTest, TypesOneUtf16UnitAtATimeAndATapShowsTheWholeSentence) {
    // The literal is split before b because a hex escape takes in every hex digit that follows,
    // and b is one. The four escaped bytes are one character but two UTF-16 units, so the sentence
    // has four units: one at once and three more ticks.
    Play(
        "0\n0\n,,甲,a\xF0\xA0\x80\x8B"
        "b,,,,,,\n,,乙,一二三,,,,,,\n");
    EXPECT_EQ(Text(), "a");  // the first unit at once
    EXPECT_TRUE(dm.timer);
    EXPECT_FALSE(dm.WaitingForTap());
    scheduler.Tick(0.125);
    EXPECT_EQ(Text(), "a");  // half of a character outside the BMP shows nothing yet
    scheduler.Tick(0.125);
    EXPECT_EQ(Text(), "a\xF0\xA0\x80\x8B");
    scheduler.Tick(0.125);
    EXPECT_EQ(Text(),
              "a\xF0\xA0\x80\x8B"
              "b");
    EXPECT_EQ(dm.charID, 4);
    EXPECT_TRUE(dm.WaitingForTap());
    EXPECT_TRUE(ui::IsShown(*dm.HintBtn, ""));
    EXPECT_EQ(dm.sentenceID, 3);

    Tap();
    EXPECT_EQ(Text(), "一");
    Tap();  // while typing: the whole sentence, then wait
    EXPECT_EQ(Text(), "一二三");
    EXPECT_TRUE(dm.WaitingForTap());
    Tap();
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogueManagerTest, ASecondQuickTapDoesNotTypeTheOldSentenceIntoTheNewOne) {
    Play("0\n0\n,,甲,一二三四,,,,,,\n,,乙,春夏秋冬,,,,,,\n");
    // The first tap completes 一二三四 and the second moves on, both before the pending typing tick is
    // due. If that tick still belonged to the old sentence, its text would land in the new one;
    // exactly one more unit must appear.
    Tap();
    Tap();
    EXPECT_EQ(Text(), "春");
    scheduler.Tick(0.125);
    EXPECT_EQ(Text(), "春夏");
}

TEST_F(DialogueManagerTest, EmptySentenceWaitsForATapLikeAnyOther) {
    Play("0\n0\n,,甲,,,,,,,\n");
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(dm.WaitingForTap());
    scheduler.RunFor(5);
    EXPECT_EQ(ended, 0);
    Tap();
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogueManagerTest, NarrationShowsNoNamePlate) {
    Play("0\n0\n,,,旁白。,,,,,,\n,,甲,你好。,,,,,,\n");
    const ui::Node& plate = *dm.SpeakerName->node().parent();
    EXPECT_FALSE(plate.activeSelf());
    Tap();
    Tap();
    EXPECT_EQ(dm.SpeakerName->text, "甲");
    EXPECT_TRUE(plate.activeSelf());
}

TEST_F(DialogueManagerTest, SpeakerIsLitByDisplayNameThroughDollarEntriesAndRenames) {
    // The last six columns are three pairs of character key and face, one for each slot from 0 to
    // 2. The entry $博魯多$村長的兒子 lists the key 博魯多 under the display name 村長的兒子, so a line names its
    // speaker by the second and fills a slot by the first.
    Play(
        "2,岳希德,$博魯多$村長的兒子\n0\n"
        ",,村長的兒子,你醒啦。,岳希德,0,,,博魯多,0\n"
        "改名,博魯多,博魯多\n"
        ",,博魯多,我叫博魯多。,岳希德,1,,,博魯多,0\n"
        ",,村長的兒子,誰？,岳希德,1,,,博魯多,0\n");
    EXPECT_EQ(dm.SpeakerName->text, "村長的兒子");
    EXPECT_TRUE(Slot(2).IsLit());
    EXPECT_EQ(Slot(2).portraitImage.color, PortraitCtrl::Bright);
    EXPECT_EQ(Slot(2).portraitImage.sprite, "Sprites/Characters/Portraits/Boruto/Boruto_0");
    EXPECT_FALSE(Slot(0).IsLit());
    EXPECT_EQ(Slot(0).portraitImage.color, PortraitCtrl::Dark);
    EXPECT_EQ(Slot(0).portraitImage.sprite, "Sprites/Characters/Portraits/Sid/Sid_0");
    EXPECT_EQ(Slot(1).Face(), -1);

    Tap();
    Tap();  // the sentence whole, then the rename and the next line
    EXPECT_TRUE(Slot(2).IsLit());
    EXPECT_EQ(Slot(0).portraitImage.sprite, "Sprites/Characters/Portraits/Sid/Sid_1");
    Tap();
    Tap();
    // After the rename no listed character is displayed as 村長的兒子, so this line lights nobody,
    // although 博魯多 still stands in slot 2. That is not logged as a problem.
    EXPECT_FALSE(Slot(2).IsLit());
    EXPECT_EQ(Problems(), "");
}

TEST_F(DialogueManagerTest, FaceMinusOneHidesAndALaterFaceShowsAgainWithoutALookUp) {
    // Each sentence is one unit long and so whole at once; a single tap therefore moves to the
    // next line throughout.
    Play(
        "1,岳希德\n0\n"
        ",,岳希德,一,岳希德,1,,,,\n"
        ",,岳希德,二,岳希德,-1,,,,\n"
        ",,岳希德,三,,,,,,\n"
        ",,岳希德,四,岳希德,0,,,,\n"
        ",,岳希德,五,岳希德,-2,,,,\n");
    // Kept to compare later: hiding the face must leave the slot's portrait in place, so that face
    // 0 comes back through the same object.
    const CharacterPortrait* sid = Slot(0).currentCP;
    ASSERT_NE(sid, nullptr);
    Tap();
    EXPECT_EQ(Slot(0).Face(), -1);
    EXPECT_EQ(Slot(0).portraitImage.color, (ui::Color{0, 0, 0, 0}));  // lighting leaves it dark
    EXPECT_EQ(Slot(0).portraitImage.sprite, "");
    Tap();
    EXPECT_EQ(Slot(0).Face(), -1);
    EXPECT_EQ(dm.current_character_in_pos[0], "岳希德");  // an empty key keeps the slot's key
    Tap();
    EXPECT_EQ(Slot(0).Face(), 0);
    EXPECT_EQ(Slot(0).currentCP, sid);
    EXPECT_EQ(Slot(0).portraitImage.color, PortraitCtrl::Bright);
    Tap();
    EXPECT_EQ(Slot(0).Face(), 0);  // other negative faces change nothing
    EXPECT_FALSE(log.Contains("Character Portrait of 岳希德 does not exists."));
}

TEST_F(DialogueManagerTest, ShakingModeShakesTheSpeakerOnEachLineUntilAnotherModeIsSet) {
    Play(
        "2,岳希德,博魯多\n0\n"
        ",震動,岳希德,哇,岳希德,0,博魯多,0,,\n"
        ",,岳希德,還在抖,岳希德,0,博魯多,0,,\n"
        ",平靜,岳希德,好了,岳希德,0,博魯多,0,,\n");
    const Vector2 rest = Slot(0).root().position();
    EXPECT_TRUE(Slot(0).IsShaking());
    EXPECT_FALSE(Slot(1).IsShaking());  // only the speaker
    scheduler.RunFor(0.5);
    EXPECT_FALSE(Slot(0).IsShaking());
    EXPECT_EQ(Slot(0).root().position(), rest);
    Tap();
    EXPECT_TRUE(Slot(0).IsShaking());
    // Half a second covers the shake and also types the rest of 還在抖, two units at 0.125 each, so
    // the single tap below goes to the next line.
    scheduler.RunFor(0.5);
    Tap();
    EXPECT_FALSE(Slot(0).IsShaking());
}

TEST_F(DialogueManagerTest, TransitionsPlayTheirAnimationAndWaitWithTapsIgnored) {
    // The cover halfway through and once the line after it shows.
    struct Case {
        // The script's command word, the animation it starts, the seconds before the next line,
        // and the cover's colour at half time and afterwards. 白光 is already opaque at half time,
        // while the two fades stand at 0.5.
        const char* word;
        const char* clip;
        double wait;
        ui::Color half, after;
    };
    for (const Case& c :
         {Case{"淡出", "Dialogue_Transition_FadeOut", 0.75, {0, 0, 0, 0.5f}, {0, 0, 0, 1}},
          Case{"淡入", "Dialogue_Transition_FadeIn", 0.75, {0, 0, 0, 0.5f}, {0, 0, 0, 0}},
          Case{"白光", "Dialogue_Transition_WhiteOut", 1.2, {1, 1, 1, 1}, {1, 1, 1, 0}}}) {
        SCOPED_TRACE(c.word);
        DialogueManager player(scheduler, tweener, content, templates, screen.get(), &bgm);
        player.SetStoryText(std::string("0\n0\n轉場,") + c.word + "\n,,甲,一,,,,,,\n", "Test");
        player.StartDialogue();
        EXPECT_EQ(player.TransitionAnimator().CurrentState(), c.clip);
        EXPECT_FALSE(player.ClickDetection->Press());
        const ui::Color& cover = player.Transition->Get<ui::Image>()->color;
        scheduler.RunFor(c.wait / 2, 0.01);
        EXPECT_NEAR(cover.a, c.half.a, 0.03f);
        EXPECT_EQ(cover.r, c.half.r);
        // Stops 0.05 before the wait is over, and the next run ends 0.05 after it. With a wait of
        // 0.75 the text is still empty at 0.70 and shows at 0.80.
        scheduler.RunFor(c.wait / 2 - 0.05, 0.01);
        EXPECT_EQ(player.TextContent->text, "");
        scheduler.RunFor(0.1, 0.01);
        EXPECT_EQ(player.TextContent->text, "一");
        EXPECT_NEAR(cover.a, c.after.a, 1e-6f);
    }
}

TEST_F(DialogueManagerTest, CrossfadeFromBlackEndsWithThePictureInFullColour) {
    Play("0\n1,希伊村\n黑屏,,,,,,,,,\n漸變,希伊村\n,,甲,一,,,,,,\n");
    EXPECT_EQ(dm.BackgroundImage->sprite, "");
    EXPECT_EQ(dm.BackgroundImage->color, (ui::Color{0, 0, 0, 1}));
    EXPECT_TRUE(log.Contains("Change"));
    scheduler.RunFor(0.15, 0.01);
    const ui::Node& bg = dm.BackgroundImage->node();
    // During the fade a second image hangs below the background, and near half time both have
    // about half alpha. It must be gone afterwards, or each crossfade would leave another child.
    ASSERT_EQ(bg.childCount(), 1u);
    EXPECT_NEAR(dm.BackgroundImage->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(bg.child(0)->Get<ui::Image>()->color.a, 0.5f, 0.05f);
    EXPECT_EQ(Text(), "");  // the next line waits for the fade
    scheduler.RunFor(0.2, 0.01);
    EXPECT_EQ(dm.BackgroundImage->sprite, "Sprites/StoryBG/bg_siyi");
    // White rather than the black that 黑屏 set, which would tint the new picture.
    EXPECT_EQ(dm.BackgroundImage->color, (ui::Color{1, 1, 1, 1}));
    EXPECT_EQ(bg.childCount(), 0u);
    EXPECT_EQ(Text(), "一");
}

TEST_F(DialogueManagerTest, MusicLinesGoStraightOn) {
    // 淡入 here raises the music's volume from 0 and is not the screen transition of the same word.
    // Typing does not wait for it: 一 shows while the volume is still 0.
    Play("0\n0\nBGM,Title,淡入\n,,甲,一,,,,,,\nBGM,無\n,,乙,二,,,,,,\n");
    EXPECT_EQ(bgm.CurrentClip(), "Title");
    EXPECT_TRUE(bgm.IsLooping());
    EXPECT_EQ(bgm.GetVolume(), 0);
    EXPECT_EQ(Text(), "一");
    scheduler.RunFor(0.15, 0.01);
    EXPECT_NEAR(bgm.GetVolume(), 0.5f, 0.05f);
    scheduler.RunFor(0.2, 0.01);
    EXPECT_EQ(bgm.GetVolume(), 1);
    Tap();
    EXPECT_FALSE(bgm.isPlaying());
    EXPECT_EQ(Text(), "二");
}

TEST_F(DialogueManagerTest, SkipShowsEverySentenceWholeAndLeavesOutTransitions) {
    Play(
        "0\n1,希伊村\n,,甲,一二三,,,,,,\n轉場,淡出\nBGM,Title\n漸變,希伊村\n"
        ",,乙,四五六,,,,,,\n,,丙,七八九,,,,,,\n");
    dm.Skip();  // while typing: the typing notices and shows the line whole
    EXPECT_EQ(dm.SkipBtn->node().Get<ui::Image>()->sprite, dm.skipBtnSprite[1]);
    scheduler.Tick(0.125);
    EXPECT_EQ(Text(), "一二三");
    // One step of 0.1 runs everything between the two sentences. The transition is left out, so
    // its animator has no state and the cover stays transparent, but the music and background
    // changes still take effect.
    scheduler.Tick(0.1);
    EXPECT_EQ(Text(), "四五六");
    EXPECT_EQ(dm.TransitionAnimator().CurrentState(), "");
    EXPECT_EQ(dm.Transition->Get<ui::Image>()->color.a, 0);
    EXPECT_EQ(bgm.CurrentClip(), "Title");
    EXPECT_EQ(dm.BackgroundImage->sprite, "Sprites/StoryBG/bg_siyi");
    scheduler.Tick(0.1);
    EXPECT_EQ(Text(), "七八九");
    scheduler.Tick(0.1);
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogueManagerTest, EndButtonEndsWhileTypingAndDuringATransition) {
    for (const char* line : {",,甲,一二三四五,,,,,,", "轉場,白光"}) {
        SCOPED_TRACE(line);
        DialogueManager player(scheduler, tweener, content, templates, screen.get(), &bgm);
        int count = 0;
        player.OnDialogueEndedEvent.Add([&] { ++count; });
        player.SetStoryText(std::string("0\n0\n") + line + "\n,,乙,六,,,,,,\n", "Test");
        player.StartDialogue();
        EXPECT_TRUE(player.EndBtn->Press());
        EXPECT_EQ(count, 1);
        EXPECT_EQ(player.EndBtn->node().Get<ui::Image>()->sprite, player.endBtnClickedSprite);
        // Two seconds outlast both the typing and the 1.2 second transition, so work left pending
        // would show up as a second count.
        scheduler.RunFor(2);
        EXPECT_EQ(count, 1);
    }
}

TEST_F(DialogueManagerTest, MalformedScriptsAreLoggedAndPlayedToTheEnd) {
    struct Case {
        const char* script;
        const char* problem;
    };
    // Each script holds the damaged part alone; a good last sentence is appended below. The first
    // case is empty, so the appended sentence itself is read as the character list, and its empty
    // first column is no count.
    const Case cases[] = {
        {"", "\"\" is no count"},
        {"x,岳希德\n0\n", "Test line 1: \"x\" is no count; reading all 1 entries"},
        {"3,岳希德\n0\n", "Test line 1: counts 3 entries but lists 1"},
        {"1,路人\n0\n", "no portraits for \"路人\""},
        {"0\n1,火星\n", "Test line 2: no picture for background \"火星\""},
        {"0\n0\n,,甲,一\n", "Test line 3: 4 columns, a dialogue or background line needs 10"},
        {"0\n0\n\n,,甲,一,,,,,,\n", "Test line 3: 1 columns"},
        {"0\n0\n,,甲,一,岳希德,0,,,,\n", "Character Portrait of 岳希德 does not exists."},
        {"1,岳希德\n0\n,,甲,一,岳希德,x,,,,\n", "face \"x\" of 岳希德 is not a number"},
        {"1,岳希德\n0\n,,甲,一,岳希德,7,,,,\n",
         "Test line 3: Character Portrait of 岳希德 has no face 7."},
        {"0\n0\n希伊村,,,,,,,,,\n", "background \"希伊村\" is not in the script's list"},
        {"0\n0\n漸變,希伊村\n", "background \"希伊村\" is not in the script's list"},
        {"0\n0\n漸變\n", "a crossfade needs a background"},
        {"0\n0\n轉場,閃爍\n", "unknown transition \"閃爍\""},
        {"0\n0\n轉場\n", "unknown transition \"\""},
        {"0\n0\nBGM\n", "a music line needs a clip"},
        {"0\n0\n改名,岳希德\n", "a rename needs a character and a name"},
        {"0\n0\n改名,岳希德,阿德\n", "cannot rename \"岳希德\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        log.Clear();
        DialogueManager player(scheduler, tweener, content, templates, screen.get(), &bgm);
        bool done = false;
        player.OnDialogueEndedEvent.Add([&] { done = true; });
        player.SetStoryText(std::string(c.script) + ",,乙,最後一句,,,,,,\n", "Test");
        player.StartDialogue();
        // 6000 frames of 0.01 allow 60 seconds; a script that hangs fails on done instead of
        // blocking the run.
        for (int frame = 0; frame < 6000 && !done; ++frame) {
            if (player.WaitingForTap()) player.ClickDetection->Press();
            scheduler.Tick(0.01);
        }
        EXPECT_TRUE(done);
        EXPECT_NE(Problems().find(c.problem), std::string::npos) << Problems();
    }
}

TEST_F(DialogueManagerTest, AutoModeGoesOnAPauseAfterALineIsTypedAndNeverCutsItShort) {
    dm.autoDelay = 1;
    Play("0\n0\n,,甲,一二,,,,,,\n,,乙,三,,,,,,\n,,丙,四,,,,,,\n");
    dm.AutoBtn->Press();
    EXPECT_TRUE(dm.Auto());
    scheduler.Tick(0.125);  // typed whole now
    EXPECT_EQ(Text(), "一二");
    scheduler.Tick(0.9);
    EXPECT_EQ(Text(), "一二");
    scheduler.Tick(0.2);
    EXPECT_EQ(Text(), "三");
    // A tap of the player's own goes on at once and the pause starts again from its line.
    scheduler.Tick(0.5);
    Tap();
    EXPECT_EQ(Text(), "四");
    // 三 came up 1.1 seconds ago but 四 only 0.6, so without a restarted pause the dialogue would
    // have gone on by now.
    scheduler.Tick(0.6);
    EXPECT_EQ(Text(), "四");
    // Off: the line waits for a tap however long.
    dm.AutoBtn->Press();
    scheduler.RunFor(10);
    EXPECT_EQ(ended, 0);
    dm.AutoBtn->Press();
    scheduler.RunFor(1.01);
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogueManagerTest, TheBacklogListsEachLineShownOnceWithItsSpeaker) {
    Play("0\n0\n,,,夜色很深。,,,,,,\n,,甲,一二三,,,,,,\n,,乙,四五,,,,,,\n");
    Tap();
    Tap();
    Tap();  // the second line whole while it types: still one entry
    dm.BacklogBtn->Press();
    ASSERT_TRUE(dm.backlog->Shown());
    const auto& lines = dm.backlog->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].speaker, "");
    EXPECT_EQ(lines[0].text, "夜色很深。");
    EXPECT_EQ(lines[1].speaker, "甲");
    EXPECT_EQ(lines[1].text, "一二三");
    // Shown: a line's view each, narration without a plate; the story stays where it was.
    ui::Node& list = *dm.backlog->root().FindDeep("Lines");
    ASSERT_EQ(list.childCount(), 2u);
    EXPECT_FALSE(list.children()[0]->Find("NamePlate")->activeSelf());
    EXPECT_EQ(list.children()[1]->FindDeep("Name")->Get<ui::Text>()->text, "甲");
    EXPECT_EQ(Text(), "一二三");
    dm.backlog->CloseBtn.Press();
    EXPECT_FALSE(dm.backlog->Shown());
    Tap();
    // A line is entered as it starts, with only 四 typed so far.
    EXPECT_EQ(dm.backlog->Lines().size(), 3u);
}

TEST_F(DialogueManagerTest, TheBacklogOpensOnTheNewestLineAndScrollsBetweenItsEnds) {
    std::string script = "0\n0\n";
    for (int i = 0; i < 12; ++i)
        script += ",,甲," + std::string(1, static_cast<char>('a' + i)) + ",,,,,,\n";
    Play(script);
    for (int i = 0; i < 11; ++i)
        Tap();
    dm.backlog->Show(true);
    BacklogCtrl& b = *dm.backlog;
    const float view = b.root().FindDeep("View")->size().y;
    // The offset at which the last of the 12 lines meets the lower edge of the view: the height of
    // all lines less the height that fits. The other end is 0.
    const float lowest = 12 * BacklogCtrl::kLineHeight - view;
    EXPECT_FLOAT_EQ(b.Offset(), lowest);
    // Scrolling past an end is clamped and not remembered, so the step of -100 afterwards counts
    // from lowest itself.
    b.Scroll(100);
    EXPECT_FLOAT_EQ(b.Offset(), lowest);
    b.Scroll(-100);
    EXPECT_FLOAT_EQ(b.Offset(), lowest - 100);
    b.Scroll(-10000);
    EXPECT_FLOAT_EQ(b.Offset(), 0);
}

TEST_F(DialogueManagerTest, AutoModeWaitsWhileTheBacklogIsOpen) {
    dm.autoDelay = 1;
    Play("0\n0\n,,甲,一,,,,,,\n,,乙,二,,,,,,\n");
    dm.SetAuto(true);
    dm.BacklogBtn->Press();
    // Five times the delay, so it is the open backlog that holds the line.
    scheduler.RunFor(5);
    EXPECT_EQ(Text(), "一");
    dm.backlog->CloseBtn.Press();
    scheduler.RunFor(1.01);
    EXPECT_EQ(Text(), "二");
}

TEST_F(DialogueManagerTest, InstantTextShowsTheWholeSentenceAtOnce) {
    dm.SetInstantText(true);
    Play("0\n0\n,,甲,一二三,,,,,,\n");
    EXPECT_EQ(Text(), "一二三");
    EXPECT_TRUE(dm.WaitingForTap());
}

}  // namespace
}  // namespace vb::test
