/*
 * Checks a board by running the real loader; the loaded result is dropped and only its errors are
 * returned.
 */
#include "game/board/BoardContentCheck.h"

#include "game/board/Board.h"

namespace vb {

std::vector<std::string> BoardContentCheck::Check(const nlohmann::json& board,
                                                  std::string_view stage_file) {
    std::vector<std::string> errors;
    Board::Load(board, stage_file, errors);
    return errors;
}

}  // namespace vb
