#include "platform/ui/Templates.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/UIModel.h"
#include "platform/ui/View.h"

namespace vb::ui {
namespace {

class TemplatesTest : public ::testing::Test {
  protected:
    // Declared first, so it exists before the resources and templates are built and outlives them.
    LogCapture log_;
    Resources resources_{VOTEBANK_TEST_DATA_DIR};
    Templates templates_{resources_};
    std::shared_ptr<Node> stage_ = Node::Create("Stage");
};

TEST_F(TemplatesTest, BuildsTheTreeWithEveryPart) {
    auto panel = templates_.Instantiate("Test/Panel", stage_.get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), stage_.get());
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_EQ(panel->size(), (Vector2{800, 600}));
    EXPECT_FLOAT_EQ(panel->Get<CanvasGroup>()->alpha, 0.5f);
    EXPECT_EQ(*panel->animatorClips(), (std::vector<std::string>{"Panel_Open", "Panel_Close"}));

    const Image& bg = *panel->Find("BG")->Get<Image>();
    EXPECT_EQ(bg.sprite, "Sprites/UI/PanelBG");
    // Colours are written as hex bytes and held as fractions of 255: 0x20 is 32, so "#20304080"
    // gives these four channels.
    EXPECT_EQ(bg.color, (Color{32 / 255.f, 48 / 255.f, 64 / 255.f, 128 / 255.f}));
    const Node& title = *panel->Find("Content/Title");
    EXPECT_EQ(title.position(), (Vector2{0, 250}));
    EXPECT_EQ(title.Get<Text>()->text, "佔領選區");
    EXPECT_EQ(title.Get<Text>()->fontSize, 48);
    EXPECT_TRUE(title.Get<Text>()->bold);
    EXPECT_EQ(title.Get<Text>()->align, TextAlign::Left);
    EXPECT_EQ(title.Get<Text>()->face, TextFace::Story);
    const Image& progress = *panel->Find("Content/Progress")->Get<Image>();
    EXPECT_FLOAT_EQ(progress.fillAmount, 0.25f);
    EXPECT_FALSE(progress.raycastTarget);

    EXPECT_EQ(TextOf(*panel, "ConfirmBtn/Label"), "確定");
    EXPECT_TRUE(CanPress(*panel, "ConfirmBtn"));
    EXPECT_FALSE(IsShown(*panel, "AdBtn"));
    // Find still reaches a node that IsShown reports as hidden, so a controller can bind to it
    // before it appears.
    EXPECT_FALSE(panel->Find("AdBtn")->Get<Button>()->interactable);
    EXPECT_EQ(panel->Find("AdBtn")->scale(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(panel->Find("AdBtn")->rotation(), 15);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(TemplatesTest, EachInstanceIsItsOwnCopy) {
    auto first = templates_.Instantiate("Test/Panel");
    auto second = templates_.Instantiate("Test/Panel");
    first->Find("Content/Title")->Get<Text>()->text = "changed";
    // Listeners must be separate as well as values, or a press on one panel would also act on the
    // other.
    first->Find("ConfirmBtn")->Get<Button>()->onClick.Add([] {});
    EXPECT_EQ(TextOf(*second, "Content/Title"), "佔領選區");
    EXPECT_FALSE(second->Find("ConfirmBtn")->Get<Button>()->onClick.HasListeners());
    // Without a parent argument the root hangs on nothing, and the returned pointer is what keeps
    // the tree alive.
    EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(TemplatesTest, MalformedOrMissingTemplateIsLoggedWithFileAndPath) {
    EXPECT_EQ(templates_.Instantiate("Test/Broken", stage_.get()), nullptr);
    EXPECT_TRUE(
        log_.Contains("Cannot build template Prefabs/Test/Broken.json: /children/1/text/fontSize: "
                      "expected a number from 1 to 1000"));
    EXPECT_EQ(templates_.Instantiate("Test/Nothing"), nullptr);
    EXPECT_TRUE(
        log_.Contains("Cannot build template Prefabs/Test/Nothing.json: template not found"));
    // Joined to the prefab folder, this name would lead back to the panel that loads above, so the
    // null shows that the name itself is refused.
    EXPECT_EQ(templates_.Instantiate("../Prefabs/Test/Panel"), nullptr);
    // The broken template was given the stage as its parent, so a failed build must not leave a
    // partial tree attached.
    EXPECT_EQ(stage_->childCount(), 0u);
}

TEST(TemplateReader, ReportsTheFirstProblemWithItsJsonPath) {
    // Each text holds one problem. The path in the error counts array elements from 0, and "/"
    // alone is the root. A root may lack a name because Parse receives one as its third argument,
    // while a child may not. The huge sortingOrder is 2^64 - 1, which would pass as -1 if it were
    // narrowed to a signed integer before the range check.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"[]", "/: expected an object"},
        {R"({"colour": "#fff"})", "/colour: unknown member"},
        {R"({"children": [{"text": {}}]})", "/children/0: a child needs a \"name\""},
        {R"({"children": [{"name": "a/b"}]})",
         "/children/0/name: a name must be non-empty and without \"/\""},
        {R"({"size": [10]})", "/size: expected [x, y]"},
        {R"({"size": [-1, 5]})", "/size/0: expected a number from 0 to 100000"},
        {R"({"rotation": 1e300})", "/rotation: expected a number from -36000 to 36000"},
        {R"({"image": {"color": "#12345"}})",
         "/image/color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"image": {"sprite": "../secret"}})",
         "/image/sprite: bad resource path: it contains \"..\""},
        {R"({"image": {"fillAmount": 1.5}})", "/image/fillAmount: expected a number from 0 to 1"},
        {R"({"text": {"align": "middle"}})",
         "/text/align: expected \"left\", \"center\" or \"right\""},
        {R"({"text": {"face": "title"}})", "/text/face: expected \"body\" or \"story\""},
        {R"({"canvas": {"sortingOrder": 1.5}})",
         "/canvas/sortingOrder: expected a whole number from -32768 to 32767"},
        {R"({"canvas": {"sortingOrder": 18446744073709551615}})",
         "/canvas/sortingOrder: expected a whole number from -32768 to 32767"},
        {R"({"button": {"interactable": 1}})", "/button/interactable: expected true or false"},
        {R"({"animator": {"clips": ["Open", 3]}})", "/animator/clips/1: expected a string"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TemplateReader::Parse(c.text, "x.json", "Root").error, "x.json: " + c.error)
            << c.text;
    }
    // Seventy children nested under the root go past the limit of 64. Each pass ends in a comma,
    // so the next "children" member can follow it. After the last pass a repeated "name" takes
    // that place, and the closing brackets then match the seventy openings.
    std::string deep = "{";
    for (int i = 0; i < 70; ++i)
        deep += R"("children": [{"name": "n", )";
    deep += R"("name": "n")";
    for (int i = 0; i < 70; ++i)
        deep += "}]";
    deep += "}";
    // Only the ending is compared, which spares the test from spelling out the long path in front
    // of it.
    EXPECT_TRUE(TemplateReader::Parse(deep, "x.json", "Root")
                    .error.ends_with(": nodes nested deeper than 64"));

    const auto syntax = TemplateReader::Parse("{\n  \"size\": [1, 2],\n}", "x.json", "Root");
    EXPECT_TRUE(syntax.error.starts_with("x.json: parse error at line 3")) << syntax.error;
}

// A controller in the way the game's panels are written.
class QuestionPanel : public View {
  public:
    // The base builds the tree before the members are initialised, so Bind can search it here.
    // Bind has to return a reference even when the node or component is absent, since a reference
    // member cannot be empty.
    QuestionPanel(Templates& templates, Node* parent, std::string_view name = "Test/Panel")
        : View(templates, name, parent),
          title(Bind<Text>("Content/Title")),
          confirm(Bind<Button>("ConfirmBtn")),
          message(Bind<Text>("Content/Message")),
          background(Bind<Text>("BG")) {}

    Text& title;
    Button& confirm;
    Text& message;     // not in the template
    Text& background;  // the node is there, but it is an image
};

TEST_F(TemplatesTest, ViewBindsNamedNodesAndReportsMissingOnes) {
    {
        QuestionPanel panel(templates_, stage_.get());
        // Addresses are compared because a bound member must be the component in the tree, not a
        // copy: writing to a copy would change nothing on screen.
        EXPECT_EQ(&panel.title, panel.root().Find("Content/Title")->Get<Text>());
        EXPECT_EQ(&panel.confirm.node(), panel.root().Find("ConfirmBtn"));
        EXPECT_FALSE(panel.bound());
        // The order is fixed: members initialise in declaration order, so message reports before
        // background. The first has no node at all, the second has a node without the wanted
        // component.
        EXPECT_EQ(log_.texts(),
                  (std::vector<std::string>{"Template Test/Panel has no node \"Content/Message\"",
                                            "Template Test/Panel: node \"BG\" has no Text"}));
        panel.message.text = "kept off screen";
        EXPECT_FALSE(panel.message.node().activeInHierarchy());
        EXPECT_EQ(stage_->childCount(), 1u);
    }
    EXPECT_EQ(stage_->childCount(), 0u);  // the tree goes with its controller
}

TEST_F(TemplatesTest, ViewOfAMissingTemplateKeepsWorkingOnStandIns) {
    QuestionPanel panel(templates_, stage_.get(), "Test/Nothing");
    EXPECT_FALSE(panel.bound());
    EXPECT_FALSE(panel.confirm.Submit());
    EXPECT_EQ(stage_->childCount(), 0u);
    EXPECT_EQ(log_.Count("Cannot build template Prefabs/Test/Nothing.json: template not found"),
              1u);
    EXPECT_EQ(log_.lines().size(), 2u);  // the missing file and the template; no binding noise
}

TEST(ConfirmDialogTemplate, ItsButtonsArePressableAndTheMaskBlocksTheRest) {
    LogCapture log;
    Resources resources;
    Templates templates(resources);
    UIModel model;
    Node& stage = model.CreateCanvas("Stage");
    Button& under = stage.CreateChild("Under").Add<Button>();
    under.node().SetSize({1920, 1080});
    Node& popup = model.CreateCanvas("Popup", 10);

    // The dialog is declared after the model and so is destroyed first, while the popup canvas it
    // hangs on still exists.
    struct Dialog : View {
        explicit Dialog(Templates& t, Node* parent)
            : View(t, "Common/ConfirmDialog", parent),
              title(Bind<Text>("Window/Title")),
              message(Bind<Text>("Window/Message")),
              confirm(Bind<Button>("Window/ConfirmBtn")),
              cancel(Bind<Button>("Window/CancelBtn")) {}
        Text& title;
        Text& message;
        Button& confirm;
        Button& cancel;
    } dialog(templates, &popup);
    ASSERT_TRUE(dialog.bound());
    EXPECT_EQ(dialog.title.text, "確認");

    std::vector<std::string> pressed;
    dialog.confirm.onClick.Add([&] { pressed.push_back("confirm"); });
    dialog.cancel.onClick.Add([&] { pressed.push_back("cancel"); });
    under.onClick.Add([&] { pressed.push_back("under"); });
    // Maps each button's local origin to screen coordinates, so the clicks follow the template
    // when its layout changes.
    const Vector2 confirmAt = dialog.confirm.node().WorldTransform().Apply({0, 0});
    const Vector2 cancelAt = dialog.cancel.node().WorldTransform().Apply({0, 0});
    EXPECT_TRUE(model.Click(confirmAt));
    EXPECT_TRUE(model.Click(cancelAt));
    // The origin is the screen's centre, so this point lies 60 from the right edge and 40 from the
    // top. It is inside the 1920 by 1080 button below, whose listener must stay silent.
    EXPECT_FALSE(model.Click({900, 500}));  // on the mask
    // Comparing the whole list checks the order of the two presses and also that "under" was not
    // added.
    EXPECT_EQ(pressed, (std::vector<std::string>{"confirm", "cancel"}));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace vb::ui
