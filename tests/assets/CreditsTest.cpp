/*
 * Holds credits.json against the assets folder, so that a picture, sound, font, licence or
 * soundfont without its credit fails the build's tests. Each test parses the file afresh with
 * Credits(). Matches ties file paths to the globs of an entry, and Complete decides whether an
 * entry says enough to count.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frontend/FontLocator.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = VOTEBANK_ASSETS_DIR;

// A missing or broken file makes parse throw, which fails the calling test.
nlohmann::json Credits() {
    std::ifstream in(kAssets / "credits.json");
    return nlohmann::json::parse(in);
}

// "*" stands for any run of characters within a folder, "**" for any run across folders.
bool Matches(std::string_view glob, std::string_view path) {
    if (glob.empty()) return path.empty();
    // Must come before the single star, or "**" would be read as two stars that both stop at a
    // slash.
    if (glob.starts_with("**")) {
        // i runs up to the full length, so the stars may take nothing or the whole rest.
        for (std::size_t i = 0; i <= path.size(); ++i)
            if (Matches(glob.substr(2), path.substr(i))) return true;
        return false;
    }
    if (glob[0] == '*') {
        // Stops once the character just skipped is a slash: on "UI/a" the star may take "", "U" or
        // "UI", but not "UI/".
        for (std::size_t i = 0; i <= path.size() && (i == 0 || path[i - 1] != '/'); ++i)
            if (Matches(glob.substr(1), path.substr(i))) return true;
        return false;
    }
    return !path.empty() && glob[0] == path[0] && Matches(glob.substr(1), path.substr(1));
}

// A missing key counts as empty. The values must be strings, since value() throws on another type,
// such as a plain true for "modified".
bool Complete(const nlohmann::json& entry) {
    for (const char* key : {"source", "author", "license", "modified"})
        if (entry.value(key, "").empty()) return false;
    return true;
}

}  // namespace

TEST(CreditsTest, GlobsStayInTheirFolders) {
    EXPECT_TRUE(Matches("Sprites/UI/*", "Sprites/UI/PanelBG.png"));
    EXPECT_FALSE(Matches("Sprites/UI/*", "Sprites/UI/Dialogue/End.png"));
    EXPECT_TRUE(Matches("Sprites/**", "Sprites/UI/Dialogue/End.png"));
    EXPECT_FALSE(Matches("Sprites/Board/**", "Sprites/BoardX/Tile.png"));
}

TEST(CreditsTest, EveryShippedPictureAndSoundHasAnEntry) {
    const auto credits = Credits();
    int checked = 0;
    for (const auto& file : fs::recursive_directory_iterator(kAssets)) {
        const std::string ext = file.path().extension().string();
        if (!file.is_regular_file() || !(ext == ".png" || ext == ".ogg" || ext == ".wav")) continue;
        // Forward slashes on every platform, as in the globs.
        const std::string path = fs::relative(file.path(), kAssets).generic_string();
        bool credited = false;
        // One entry must both match and be complete; two entries cannot make up for each other.
        for (const auto& entry : credits["assets"])
            for (const auto& glob : entry["files"])
                credited = credited || (Matches(glob.get<std::string>(), path) && Complete(entry));
        EXPECT_TRUE(credited) << path << " has no complete credits entry";
        ++checked;
    }
    // Without this, a folder with no such files would pass unchecked.
    EXPECT_GT(checked, 0);
}

TEST(CreditsTest, EveryFontTheGameLoadsHasAnEntry) {
    const auto credits = Credits();
    for (std::string_view family : {vb::FontLocator::kFamily, vb::FontLocator::kStoryFamily}) {
        bool credited = false;
        for (const auto& entry : credits["fonts"])
            credited = credited || (entry.value("family", "") == family && Complete(entry));
        EXPECT_TRUE(credited) << family;
    }
}

TEST(CreditsTest, EveryLicenceNamedHasItsText) {
    const auto credits = Credits();
    for (const char* list : {"assets", "fonts", "soundfonts"}) {
        for (const auto& entry : credits[list]) {
            // The licence name is also the file name: "X" needs licenses/X.txt.
            const fs::path text = kAssets / "licenses" / (entry.value("license", "") + ".txt");
            // The existence check comes first because file_size throws on a missing file; the size
            // rules out an empty or stub text.
            EXPECT_TRUE(fs::exists(text) && fs::file_size(text) > 200) << text;
        }
    }
}

// The music was rendered with these: each is credited with its own copyright notice.
TEST(CreditsTest, EverySoundfontHasItsNotice) {
    const auto credits = Credits();
    // An empty list would let the loop below pass without a check.
    ASSERT_FALSE(credits["soundfonts"].empty());
    for (const auto& entry : credits["soundfonts"]) {
        EXPECT_TRUE(Complete(entry)) << entry.dump();
        const fs::path notice = kAssets / "licenses" / (entry.value("name", "") + ".txt");
        EXPECT_TRUE(fs::exists(notice) && fs::file_size(notice) > 200) << notice;
    }
}
