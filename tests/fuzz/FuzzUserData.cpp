// libFuzzer target: the "UserData" reader, with its backup and recovery, on any file text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "game/data/GameData.h"
#include "game/progress/UserDataManager.h"
#include "platform/files/FileSystem.h"
#include "platform/json/Json.h"

namespace {

// Files in memory, so that a run touches no disk.
class MemoryFileSystem : public vb::FileSystem {
  public:
    std::optional<std::string> ReadFile(const std::string& path) override {
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    bool Exists(const std::string& path) override { return files.contains(path); }
    // Answers an empty list even when files are stored, so code run on this class finds files by
    // exact path only.
    std::vector<std::string> List(const std::string&) override { return {}; }
    // Replaces whatever the path held and cannot fail, so failed writes are not exercised here.
    bool WriteFile(const std::string& path, std::string_view text) override {
        files[path] = std::string(text);
        return true;
    }
    bool SyncFile(const std::string&) override { return true; }
    // Takes the place of a file already at the target, as a save through a temporary file needs. A
    // missing source answers false and leaves the target untouched.
    bool Rename(const std::string& from, const std::string& to) override {
        auto it = files.find(from);
        if (it == files.end()) return false;
        // The subscript may insert a new entry, but a std::map insertion leaves other iterators
        // valid, so it still points at the source.
        files[to] = std::move(it->second);
        files.erase(from);
        return true;
    }
    bool Remove(const std::string& path) override { return files.erase(path) > 0; }
    bool SyncDirectory(const std::string&) override { return true; }
    bool CreateDirectories(const std::string&) override { return true; }

    std::map<std::string, std::string> files;
};

// Builds three stages of three events each, enough for records to be matched by stage, type and
// number. The events carry no text.
vb::GameData MakeGame() {
    vb::GameData data;
    data._data_folder = "/fuzz";
    for (int i = 0; i < 3; ++i) {
        vb::StageData& stage = data._stage_datas.emplace_back();
        stage._stage_num = i;
        for (int n = 0; n < 3; ++n) {
            vb::DestinyBaseEvent e;
            e._type = n == 0 ? vb::DestinyType::STORY : vb::DestinyType::GENERAL;
            // Numbers run separately for each type: n = 0, 1, 2 gives STORY 0, GENERAL 0, GENERAL
            // 1. STORY 0 and GENERAL 0 share a number, so the number alone does not identify an
            // event.
            e._event_num = n == 0 ? 0 : n - 1;
            e._story = n == 0 ? std::optional(vb::StoryBaseEvent{}) : std::nullopt;
            e.AcceptResult.resize(2);
            // Gives 0, 1 and 2 reject results in turn, against a fixed 2 accept results, so an
            // event that cannot be rejected is covered as well.
            e.RejectResult.resize(static_cast<std::size_t>(n));
            stage._destiny_events.push_back(e);
        }
        // One entry to go with the single STORY event above.
        stage._destiny_stories_events.resize(1);
    }
    return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Built once and const, so every input meets the same game.
    static const vb::GameData game = MakeGame();
    // New for each input: a backup or a set-aside file from one run must not help the next one
    // recover.
    MemoryFileSystem fs;
    const std::string path = game.User_data_save_file();
    // The raw bytes are placed at the game's own save path before the manager exists, so reading
    // meets them as a file left by an earlier session.
    fs.files[path] = std::string(reinterpret_cast<const char*>(bytes), size);
    vb::UserDataManager manager(fs, game);
    manager.ReadData(path);

    // Whatever was read, the record has an entry per stage and saves to a file that reads
    // back to the same text.
    if (manager.Data().Stage_destiny_records().size() < 3) std::abort();
    // From here the record is written, read into an empty one and written again. The two texts
    // must match, whether the data came from the input or from recovery.
    const std::string text = vb::JsonEncode(manager.Data());
    vb::UserData again;
    if (!vb::JsonDecode(text, again, "UserData").ok) std::abort();
    if (vb::JsonEncode(again) != text) std::abort();
    // A damaged file is never lost: it is kept aside.
    if (!manager.LoadProblem().empty() && !fs.Exists(path + ".damaged")) std::abort();
    (void)manager.AllDestinyStoryRecorded(0);
    (void)manager.GetDestinyProgress(1, false, 1);
    return 0;
}
