/*
 * Exercises the UI node tree: lookup by path, activity, reparenting, destruction and cloning,
 * along with the rules that decide whether a button fires. Most tests build a fresh Tree and
 * change it in place. Parents keep their children alive, so the plain references in Tree are valid
 * only while the nodes stay attached or are held elsewhere. Destroying a node and freeing its
 * memory are separate moments, and several checks depend on that difference.
 */
#include "platform/ui/Node.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/ui/Inspect.h"

namespace vb::ui {
namespace {

// Panel { Content { Title, Body { Title } }, Footer(inactive) { OkBtn } }
struct Tree {
    // The one owning pointer here; the members below are references into its tree and must be
    // initialised in this order, parent before child.
    std::shared_ptr<Node> panel = Node::Create("Panel");
    Node& content = panel->CreateChild("Content");
    Node& title = content.CreateChild("Title");
    Node& body = content.CreateChild("Body");
    Node& deepTitle = body.CreateChild("Title");
    Node& footer = panel->CreateChild("Footer");
    Node& ok = footer.CreateChild("OkBtn");
    Tree() { footer.SetActive(false); }
};

TEST(UINode, FindsDescendantsByPath) {
    Tree t;
    // Paths are relative to the node asked, and the empty path is that node itself. A leading,
    // trailing or doubled slash makes an empty segment, which matches no child.
    const struct {
        const char* path;
        Node* expected;
    } cases[] = {
        {"", t.panel.get()},          {"Content", &t.content},
        {"Content/Title", &t.title},  {"Content/Body/Title", &t.deepTitle},
        {"Footer/OkBtn", &t.ok},  // inactive nodes are found
        {"Title", nullptr},           {"Content/", nullptr},
        {"/Content", nullptr},        {"Content//Title", nullptr},
        {"Content/Missing", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.panel->Find(c.path), c.expected) << c.path;
    // Both Title nodes qualify; the one directly under Content comes first. The search leaves out
    // the starting node, hence no match for "Panel" below.
    EXPECT_EQ(t.panel->FindDeep("Title"), &t.title);
    EXPECT_EQ(t.body.FindDeep("Title"), &t.deepTitle);
    EXPECT_EQ(t.panel->FindDeep("Panel"), nullptr);
    // Path starts with the root's own name, unlike the paths Find takes.
    EXPECT_EQ(t.deepTitle.Path(), "Panel/Content/Body/Title");
}

TEST(UINode, ActiveInHierarchyFollowsEveryAncestor) {
    Tree t;
    EXPECT_TRUE(t.deepTitle.activeInHierarchy());
    EXPECT_FALSE(t.ok.activeInHierarchy());
    // Switching off the footer hides OkBtn without touching its own flag, so it shows again once
    // the footer does.
    EXPECT_TRUE(t.ok.activeSelf());
    t.content.SetActive(false);
    EXPECT_FALSE(t.deepTitle.activeInHierarchy());
    EXPECT_FALSE(IsShown(*t.panel, "Content/Body/Title"));
    t.content.SetActive(true);
    t.footer.SetActive(true);
    EXPECT_TRUE(IsShown(*t.panel, "Footer/OkBtn"));
    EXPECT_FALSE(IsShown(*t.panel, "Footer/Missing"));
}

TEST(UINode, ReparentingKeepsOrderAndRefusesLoops) {
    Tree t;
    LogCapture log;
    // A refused move returns null, logs one line and leaves the tree as it was.
    EXPECT_EQ(t.body.AddChild(t.panel), nullptr);  // would make a loop
    EXPECT_EQ(t.deepTitle.AddChild(t.content.shared_from_this()), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);

    t.footer.AddChild(t.title.shared_from_this());  // moves, it does not copy
    EXPECT_EQ(t.content.Find("Title"), nullptr);
    EXPECT_EQ(t.title.parent(), &t.footer);
    // OkBtn already holds index 0, so the moved node is appended at 1; SetSiblingIndex(0) then
    // pushes OkBtn back to 1.
    EXPECT_EQ(t.footer.child(1), &t.title);
    t.title.SetSiblingIndex(0);
    EXPECT_EQ(t.footer.child(0), &t.title);
    EXPECT_EQ(t.ok.siblingIndex(), 1u);

    // The result must be held: the parent no longer keeps Body alive. Content is then empty, since
    // Title moved out earlier.
    auto detached = t.body.Detach();
    EXPECT_EQ(detached->parent(), nullptr);
    EXPECT_EQ(t.content.childCount(), 0u);
}

struct PressCase {
    const char* name;
    bool parentActive, enabled, interactable, groupInteractable, fires;
};

TEST(UIButton, SubmitFiresOnlyWhenShownEnabledAndInteractable) {
    // Each row after the first turns off exactly one condition, so a failure points at the rule
    // that broke.
    const PressCase cases[] = {
        {"all set", true, true, true, true, true},
        {"inactive parent", false, true, true, true, false},
        {"switched off", true, false, true, true, false},
        {"not interactable", true, true, false, true, false},
        {"group not interactable", true, true, true, false, false},
    };
    for (const auto& c : cases) {
        Tree t;
        auto& button = t.ok.Add<Button>();
        int clicks = 0;
        button.onClick.Add([&] { ++clicks; });
        t.footer.SetActive(c.parentActive);
        button.enabled = c.enabled;
        button.interactable = c.interactable;
        // The group sits on the root, two levels above the button, to show that it governs
        // descendants and not just its own node.
        t.panel->Add<CanvasGroup>().interactable = c.groupInteractable;
        EXPECT_EQ(CanPress(*t.panel, "Footer/OkBtn"), c.fires) << c.name;
        EXPECT_EQ(button.Submit(), c.fires) << c.name;
        EXPECT_EQ(button.Press(), c.fires) << c.name;
        // Submit and Press add one click each; CanPress only asks and adds none.
        EXPECT_EQ(clicks, c.fires ? 2 : 0) << c.name;
    }
}

TEST(UIButton, PointerGateStopsPressesButNotSubmits) {
    auto node = Node::Create("Btn");
    auto& button = node->Add<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // Press consults this gate and Submit does not, so a closed gate still lets code submit the
    // button.
    button.pointerGate = [] { return false; };
    EXPECT_FALSE(button.Press());
    EXPECT_TRUE(button.Submit());
    EXPECT_EQ(clicks, 1);
}

TEST(UINode, DestroyDuringItsOwnClickFinishesTheClickThenFrees) {
    Tree t;
    auto& button = t.ok.Add<Button>();
    t.footer.SetActive(true);
    // A NodeRef expires when its node is destroyed, a weak_ptr only when the memory is freed; the
    // test needs both to tell the two moments apart.
    NodeRef footerRef = t.footer.Ref();
    NodeRef buttonRef = t.ok.Ref();
    std::weak_ptr<Node> memory = t.footer.shared_from_this();
    bool laterListenerRan = false;
    // Destroys the clicked button's parent from the first listener, while the listener list is
    // still being run.
    button.onClick.Add([&] { footerRef->Destroy(); });
    button.onClick.Add([&] {
        laterListenerRan = true;
        EXPECT_TRUE(buttonRef.expired());  // the AI's weak handle sees it gone at once
        EXPECT_FALSE(memory.expired());    // but nothing is freed under the running click
        EXPECT_EQ(t.panel->Find("Footer"), nullptr);
    });

    EXPECT_TRUE(button.Submit());
    EXPECT_TRUE(laterListenerRan);
    // The memory goes once Submit has returned, so t.footer, t.ok and button must not be used from
    // here on.
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(buttonRef.part<Button>(), nullptr);
    EXPECT_EQ(t.panel->childCount(), 1u);
}

TEST(UINode, DestroyedSubtreeCannotBePressedThroughKeptPointers) {
    Tree t;
    t.footer.SetActive(true);
    // Keeps the node and its Button in memory after the destroy, so the calls below are valid and
    // test the destroyed flag alone.
    auto keep = t.ok.shared_from_this();
    auto& button = keep->Add<Button>();
    // Destroying the parent marks its descendants too, including one that somebody still holds.
    t.footer.Destroy();
    EXPECT_TRUE(keep->destroyed());
    EXPECT_FALSE(button.Submit());
    EXPECT_FALSE(keep->Ref());
    // A child added under a destroyed node is dead on arrival.
    EXPECT_TRUE(keep->CreateChild("Late").destroyed());
}

TEST(UINode, CloneCopiesSettingsButNotListeners) {
    Tree t;
    t.title.Add<Text>().text = "標題";
    t.title.SetPosition({3, 4});
    t.footer.SetAnimatorClips({"Open", "Close"});
    auto& button = t.ok.Add<Button>();
    button.interactable = false;
    button.onClick.Add([] {});

    auto copy = t.panel->Clone();
    EXPECT_EQ(TextOf(*copy, "Content/Title"), "標題");
    EXPECT_EQ(copy->Find("Content/Title")->position(), (Vector2{3, 4}));
    EXPECT_FALSE(copy->Find("Footer")->activeSelf());
    EXPECT_EQ(copy->Find("Footer")->animatorClips()->size(), 2u);
    const Button* copied = copy->Find("Footer/OkBtn")->Get<Button>();
    EXPECT_FALSE(copied->interactable);
    EXPECT_FALSE(copied->onClick.HasListeners());
    // The copied part must point at the copied node; a plain member copy would still refer to the
    // original.
    EXPECT_EQ(&copied->node(), copy->Find("Footer/OkBtn"));
    // Changed after cloning to prove that the two trees share no text.
    t.title.Get<Text>()->text = "changed";
    EXPECT_EQ(TextOf(*copy, "Content/Title"), "標題");
}

}  // namespace
}  // namespace vb::ui
