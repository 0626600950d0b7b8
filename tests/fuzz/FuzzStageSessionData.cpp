// Feeds any text to the reader of "StageSessionData" on the board of the golden files; with a
// record that fits, the board takes it and writes it back. Then the first stage plays a day on
// from the text as its saved board.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/board/Board.h"
#include "game/data/StageData.h"
#include "game/stage/StageSessionDataManager.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"
#include "tests/fuzz/FuzzTurn.h"
#include "tests/game/stage/SessionFixture.h"

namespace {

struct Stage {
    Stage() {
        std::vector<std::string> errors;
        board = vb::Board::Load(vb::test::RingBoard(1, 1), "Fuzz.json", errors);
        owner = std::make_unique<vb::StageSessionDataManager>(data, *board, files);
        owner->SetupElectoralTilesCollection();
        owner->SetupDVTilesCollection();
    }
    vb::LogCapture quiet;
    vb::RealFileSystem files;
    vb::StageData data = vb::test::SessionFixture::MakeStage();
    std::unique_ptr<vb::Board> board;
    std::unique_ptr<vb::StageSessionDataManager> owner;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Stage stage;
    static vb::test::FuzzTurn turn;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (auto record = stage.owner->DecodeData(text, "StageSessionData", error)) {
        stage.owner->ApplyData(std::move(*record));
        stage.owner->EncodeData();
    }
    turn.PlayFrom(turn.content().Stage_session_save_file(), text);
    stage.quiet.Clear();
    return 0;
}
