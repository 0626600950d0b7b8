/*
 * Plays short scripts written as literals through StoryTranscript::Play and compares the text it
 * returns line by line. Each result line starts with the number of its script line, counted from 1
 * with the header lines included, so a story's first shown line is 3 and an opening's is 2. The
 * shared fixture supplies the templates and story content, and its log capture shows which
 * problems were reported.
 */
#include "game/story/StoryTranscript.h"

#include "tests/game/story/StoryFixture.h"

namespace vb::test {
namespace {

using Lines = std::vector<std::string>;

class StoryTranscriptTest : public StoryFixture {};

TEST_F(StoryTranscriptTest, StoryShowsEachLineAsAPlayerSeesIt) {
    const auto result = StoryTranscript::Play(
        "2,岳希德,$博魯多$村長的兒子\n1,希伊村\n"
        "BGM,Title,淡入\n轉場,淡入\n希伊村,,,,,,,,,\n"
        ",震動,岳希德,這是哪裡？,岳希德,1,,,博魯多,0\n"
        "改名,博魯多,博魯多\n"
        ",平靜,博魯多,你醒啦。,岳希德,0,,,博魯多,0\n"
        "漸變,黑屏\nBGM,無\n,,,（夜深了）,,,,,,\n壞掉的行\n",
        "Test", StoryTranscript::Kind::Story, content, templates);
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.lines,
              (Lines{
                  "   3  music Title, looping, fading in",
                  "   4  transition 淡入",
                  "   5  background 希伊村 [-] [-] [-]",
                  "   6  [岳希德 face 1 lit, shaking] [-] [博魯多 as 村長的兒子 face 0 dim] "
                  "岳希德: 這是哪裡？",
                  "   7  rename 博魯多 to 博魯多",
                  "   8  [岳希德 face 0 dim] [-] [博魯多 face 0 lit] 博魯多: 你醒啦。",
                  "   9  crossfade to 黑屏",
                  "  10  music stops",
                  "  11  [-] [-] [-] (no name): （夜深了）",
                  "  12  skipped: 1 columns, a dialogue or background line needs 10",
                  "      end",
              }));
}

// What a script cannot show as written is told with its line, and the transcript says what
// the player sees instead; blank lines after the last one are no problem.
TEST_F(StoryTranscriptTest, ABackgroundNotListedOrBytesNotUtf8AreToldWithTheirLine) {
    const auto result = StoryTranscript::Play(
        "1,岳希德\n1,希伊村\n希伊村,,,,,,,,,\n火星基地,,,,岳希德,0,,,,\n"
        ",,岳希德,好\xFF。,岳希德,0,,,,\n\n\n",
        "Test", StoryTranscript::Kind::Story, content, templates);
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.lines, (Lines{
                                "   3  background 希伊村 [-] [-] [-]",
                                "   4  background unchanged (火星基地 not in the script's list) "
                                "[岳希德 face 0 dim] [-] [-]",
                                "   5  [岳希德 face 0 lit] [-] [-] 岳希德: 好\uFFFD。",
                                "      end",
                            }));
    EXPECT_EQ(Problems(),
              "Test line 5: not valid UTF-8, its bad bytes show as U+FFFD\n"
              "Test line 4: background \"火星基地\" is not in the script's list\n");
}

TEST_F(StoryTranscriptTest, OpeningShowsTheHeadAndWhenItJumps) {
    const auto result =
        StoryTranscript::Play("2,岳希德,博魯多\n岳希德,一。\n岳希德,二。\n,三。\n博魯多,四。\n",
                              "Test", StoryTranscript::Kind::Opening, content, templates);
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.lines, (Lines{
                                "   2  [岳希德, jumps] 岳希德: 一。",
                                "   3  [岳希德] 岳希德: 二。",
                                "   4  [-] (no name): 三。",
                                "   5  [博魯多, jumps] 博魯多: 四。",
                                "      end",
                            }));
}

}  // namespace
}  // namespace vb::test
