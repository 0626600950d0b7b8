// Feeds any text to the reader of "UserSessionData" and "OpponentSessionData" (one reader
// serves both) on the stage of the golden files; with a record that fits, the owner takes it and
// writes it back. Then the first stage plays a day on from the text as a saved candidate.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/abilities/BaseAbility.h"
#include "game/board/Board.h"
#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"
#include "tests/fuzz/FuzzTurn.h"
#include "tests/game/stage/SessionFixture.h"

namespace {

struct Candidate {
    Candidate() {
        std::vector<std::string> errors;
        board = vb::Board::Load(vb::test::RingBoard(1, 1), "Fuzz.json", errors);
        owner = std::make_unique<vb::PlayerSessionDataManager>("Player", 0, data, *board, 2, files);
        std::vector<std::unique_ptr<vb::BaseAbility>> abilities;
        for (const auto& def : defs)
            abilities.push_back(std::make_unique<vb::BaseAbility>(def));
        owner->SetAbilities(std::move(abilities));
    }
    vb::LogCapture quiet;
    vb::RealFileSystem files;
    vb::StageData data = vb::test::SessionFixture::MakeStage();
    std::vector<vb::AbilityDefinition> defs = vb::test::SessionFixture::MakeAbilities();
    std::unique_ptr<vb::Board> board;
    std::unique_ptr<vb::PlayerSessionDataManager> owner;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Candidate candidate;
    static vb::test::FuzzTurn turn;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (auto record = candidate.owner->DecodeData(text, "UserSessionData", error)) {
        candidate.owner->ApplyData(std::move(*record));
        candidate.owner->HasShield(false);
        candidate.owner->EncodeData();
    }
    const bool opponent = size > 0 && bytes[0] % 2 == 1;
    turn.PlayFrom(opponent ? turn.content().Opponent_session_save_file()
                           : turn.content().User_session_save_file(),
                  text);
    candidate.quiet.Clear();
    return 0;
}
