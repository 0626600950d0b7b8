/*
 * Checks that Templates objects given one TemplateCache share parsed templates, keyed by assets
 * folder as well as by name. Each test writes a small template to a temporary folder, loads it,
 * then changes the disk and loads again through a new Resources, so the text found tells whether
 * the cache or the file answered.
 */
#include "platform/ui/TemplateCache.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Templates.h"
#include "tests/platform/files/TempFolder.h"

namespace vb::ui {
namespace {

// Replaces any earlier Box.json; the temporary stream closes at the end of its statement, so the
// file is complete before anyone reads it.
void WriteTemplate(const std::string& root, const std::string& title) {
    std::filesystem::create_directories(root + "/Prefabs");
    std::ofstream(root + "/Prefabs/Box.json")
        << R"({"children": [{"name": "Title", "text": {"text": ")" << title << R"("}}]})";
}

// A batch of games reads each template once; a game of another assets folder reads its own.
TEST(TemplateCache, GamesOfOneFolderShareWhatTheFirstRead) {
    test::TempFolder a, b;
    WriteTemplate(a.Dir(), "first");
    WriteTemplate(b.Dir(), "other");
    auto cache = std::make_shared<TemplateCache>();
    Resources first_resources(a.Dir()), second_resources(a.Dir()), other_resources(b.Dir());
    Templates first(first_resources, cache);
    ASSERT_NE(first.Instantiate("Box"), nullptr);

    // Were the file read again, the title below would be this text instead of "first".
    WriteTemplate(a.Dir(), "changed on the disk");
    Templates second(second_resources, cache);
    auto shared = second.Instantiate("Box");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(TextOf(*shared, "Title"), "first");
    // Same pointer, so the prototype itself is shared and not merely equal.
    EXPECT_EQ(first.Load("Box").prototype, second.Load("Box").prototype);

    Templates other(other_resources, cache);
    auto own = other.Instantiate("Box");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(TextOf(*own, "Title"), "other");
}

TEST(TemplateCache, AMissingTemplateIsNotKeptAndIsReadOnceItExists) {
    test::TempFolder a;
    LogCapture log;
    auto cache = std::make_shared<TemplateCache>();
    Resources resources(a.Dir());
    Templates templates(resources, cache);
    // The failed load must leave no entry behind, or the later lookup through the same cache would
    // fail too.
    EXPECT_EQ(templates.Instantiate("Box"), nullptr);
    WriteTemplate(a.Dir(), "late");
    Resources later_resources(a.Dir());
    Templates later(later_resources, cache);
    auto box = later.Instantiate("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(*box, "Title"), "late");
}

}  // namespace
}  // namespace vb::ui
