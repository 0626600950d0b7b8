/*
 * Declares the builder that reads board JSON into plain Square records and makes linked tiles of
 * them. A Square names its neighbours by string while a Tile points at them, so links can be
 * resolved only once the tiles they point to exist. The builder owns the unfinished Board through
 * board_, while the error list stays with the caller.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/board/Board.h"
#include "game/board/TilePosition.h"

namespace vb {

// Turns the board member of a stage file into a linked Board, collecting every problem.
class BoardBuilder {
  public:
    // Keeps a view of source and a reference to errors, copying neither, so both must outlive the
    // builder.
    BoardBuilder(std::string_view source, std::vector<std::string>& errors)
        : source_(source), errors_(errors) {}

    std::unique_ptr<Board> Build(const nlohmann::json& content);

  private:
    struct Square {
        std::string name;
        TileType type = TileType::GENERAL_ELECTORAL;
        Region region = Region::NONE;
        TilePosition position;
        std::array<std::string, 4> links;  // by CheckPos; empty for no neighbour
        int base_price = 0;
        bool broker = false;
        std::string core_name;
    };

    void ReadSquares(const nlohmann::json& squares);
    // Empty when the item gives no usable square.
    std::optional<Square> ReadSquare(const nlohmann::json& item, std::size_t index);
    bool ReadLinks(const nlohmann::json& item, Square& square);
    bool ReadElectoralValues(const nlohmann::json& item, Square& square);
    bool ReadCoreName(const nlohmann::json& item, Square& square);
    void AddTile(const Square& square);
    void Link();
    void CheckWaysOn();
    void CheckHeadquarters();
    // Declared without a body, so a caller needs the definition or an instantiation for its T in
    // reach.
    template <class T>
    void ReadOrder(const nlohmann::json& content, const char* key, TileType type,
                   std::vector<T*>& order);
    void CheckCores();
    void ReadStoryLocations(const nlohmann::json& content);

    void Fail(std::string_view square, std::string_view problem);
    void FailBoard(std::string_view problem);

    std::string_view source_;
    std::vector<std::string>& errors_;
    std::size_t first_error_ = 0;
    std::vector<Square> squares_;
    std::set<std::string> broken_;  // names of squares that could not be read
    std::unique_ptr<Board> board_;
};

}  // namespace vb
