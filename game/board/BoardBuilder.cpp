/*
 * Turns the board part of a stage's JSON into a linked Board, or into a list of problems. Squares
 * are read and created first, then linked, then checked for movement, headquarters, listing orders
 * and cores, each step relying on what the earlier ones stored. Problems do not stop the build,
 * apart from a missing squares list, so one run reports as many as it can. Names of unreadable
 * squares are kept in broken_, which spares the later steps from reporting the same fault again.
 */
#include "game/board/BoardBuilder.h"

#include <algorithm>
#include <climits>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/board/CoreTile.h"
#include "game/board/DestinyTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/board/HQTile.h"
#include "game/board/SupervisorTile.h"

namespace vb {

namespace {

using nlohmann::json;

// The position in names becomes the enum value, so the table must follow the enum's order: a match
// on the third name gives value 2. The match is exact, including case, and anything but a string
// gives no value.
template <class E, std::size_t N>
std::optional<E> ParseName(const json& value, const std::array<std::string_view, N>& names) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end()) return std::nullopt;
    return static_cast<E>(it - names.begin());
}

// Whole numbers and fractions both pass, but the array must hold exactly three numbers.
std::optional<TilePosition> ParsePosition(const json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    for (const auto& axis : value)
        if (!axis.is_number()) return std::nullopt;
    return TilePosition{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// The result is used as a C string, so the names in the table must be null-terminated.
const char* KindName(TileType type) {
    return kTileTypeNames[static_cast<int>(type)].data();
}

}  // namespace

std::unique_ptr<Board> BoardBuilder::Build(const json& content) {
    // The caller's list may already hold messages, so success is judged by whether it grew from
    // this size, not by whether it is empty.
    first_error_ = errors_.size();
    // Board's constructor is private and open to this class as a friend, which std::make_unique
    // could not use.
    board_.reset(new Board());
    // The contains test must come before the lookup, as reading a missing key through operator[]
    // on a const json object is undefined.
    if (!content.is_object() || !content.contains("squares") || !content["squares"].is_array()) {
        FailBoard("the board needs a \"squares\" list");
        return nullptr;
    }
    ReadSquares(content["squares"]);
    // Linking waits until all squares exist, because a square may name a neighbour that stands
    // later in the list.
    Link();
    CheckWaysOn();
    CheckHeadquarters();
    // The three orders fill the lists that CheckCores reads next, so they must come before it.
    ReadOrder(content, "electoral_order", TileType::GENERAL_ELECTORAL, board_->electoral_);
    ReadOrder(content, "dragon_valley_order", TileType::DRAGONVALLEY, board_->dragon_valley_);
    ReadOrder(content, "core_order", TileType::CORE, board_->cores_);
    CheckCores();
    ReadStoryLocations(content);
    if (errors_.size() != first_error_) return nullptr;
    // A member is not moved implicitly on return; the move hands the board over and leaves the
    // builder without one.
    return std::move(board_);
}

void BoardBuilder::ReadSquares(const json& squares) {
    for (std::size_t i = 0; i < squares.size(); ++i) {
        auto square = ReadSquare(squares[i], i);
        if (!square) {
            // Its name, when it has one, is known: links to it are not reported again.
            if (squares[i].is_object() && squares[i].contains("name") &&
                squares[i]["name"].is_string())
                broken_.insert(squares[i]["name"].get<std::string>());
            continue;
        }
        // The first square keeps the name. The later one is neither created nor linked, and its
        // name is not marked broken because it still leads to a square.
        if (board_->by_name_.contains(square->name)) {
            Fail(square->name, "the name is used by another square; names must be unique");
            continue;
        }
        AddTile(*square);
        squares_.push_back(std::move(*square));
    }
}

std::optional<BoardBuilder::Square> BoardBuilder::ReadSquare(const json& item, std::size_t index) {
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
        item["name"].get_ref<const std::string&>().empty()) {
        // Without a usable name the square can only be identified by its index in the list.
        FailBoard(fmt::format("squares[{}] needs a non-empty \"name\"", index));
        return std::nullopt;
    }
    Square square;
    square.name = item["name"].get<std::string>();
    auto type =
        item.contains("kind") ? ParseName<TileType>(item["kind"], kTileTypeNames) : std::nullopt;
    auto region =
        item.contains("region") ? ParseName<Region>(item["region"], kRegionNames) : std::nullopt;
    auto position = item.contains("position") ? ParsePosition(item["position"]) : std::nullopt;
    // The three fields are all checked before giving up, so a square with a bad kind and a bad
    // position gets both messages at once.
    if (!type) Fail(square.name, "\"kind\" is not a square kind");
    if (!region) Fail(square.name, "\"region\" is not a region");
    if (!position) Fail(square.name, "\"position\" must be three numbers");
    if (!type || !region || !position) return std::nullopt;
    square.type = *type;
    square.region = *region;
    square.position = *position;
    if (!ReadLinks(item, square)) return std::nullopt;
    if (square.type == TileType::GENERAL_ELECTORAL && !ReadElectoralValues(item, square))
        return std::nullopt;
    if (square.type == TileType::CORE && !ReadCoreName(item, square)) return std::nullopt;
    return square;
}

bool BoardBuilder::ReadCoreName(const json& item, Square& square) {
    // The name is optional; a core without one keeps whatever core_name a new Square starts with.
    if (!item.contains("core_name")) return true;
    if (!item["core_name"].is_string()) {
        Fail(square.name, "\"core_name\" must be a text");
        return false;
    }
    square.core_name = item["core_name"].get<std::string>();
    return true;
}

bool BoardBuilder::ReadLinks(const json& item, Square& square) {
    if (!item.contains("neighbours") || !item["neighbours"].is_object()) {
        Fail(square.name, "\"neighbours\" must map directions to square names");
        return false;
    }
    bool ok = true;
    for (const auto& [direction, target] : item["neighbours"].items()) {
        // The key is wrapped in a json value so that ParseName can match it like any other name.
        auto pos = ParseName<CheckPos>(json(direction), kCheckPosNames);
        if (!pos || !target.is_string()) {
            Fail(square.name, fmt::format("neighbour \"{}\" must be UP, RIGHT, DOWN or LEFT "
                                          "with a square name",
                                          direction));
            // The loop goes on after a bad entry, so each bad neighbour is reported before the
            // square is refused.
            ok = false;
            continue;
        }
        square.links[static_cast<int>(*pos)] = target.get<std::string>();
    }
    return ok;
}

bool BoardBuilder::ReadElectoralValues(const json& item, Square& square) {
    const json* price = item.contains("base_price") ? &item["base_price"] : nullptr;
    // Only JSON integers pass, so 100 is accepted but 100.0 is not. The value is compared as long
    // long before it is narrowed; with a 32-bit int the highest accepted price is 214748364, which
    // can be multiplied by ten without overflow.
    if (!price || !price->is_number_integer() || price->get<long long>() < 0 ||
        price->get<long long>() > INT_MAX / 10) {
        Fail(square.name, "an electoral square needs a whole, non-negative \"base_price\"");
        return false;
    }
    square.base_price = price->get<int>();
    if (item.contains("broker")) {
        if (!item["broker"].is_boolean()) {
            Fail(square.name, "\"broker\" must be true or false");
            return false;
        }
        square.broker = item["broker"].get<bool>();
    }
    return true;
}

void BoardBuilder::AddTile(const Square& s) {
    std::unique_ptr<Tile> tile;
    switch (s.type) {
        case TileType::GENERAL_ELECTORAL: {
            ElectoralTileData data(s.broker, s.base_price);
            tile = std::make_unique<ElectoralTile>(s.name, s.region, s.position, data);
            break;
        }
        case TileType::CORE: {
            CoreTileData data;
            data._core_name = s.core_name;
            tile = std::make_unique<CoreTile>(s.name, s.region, s.position, std::move(data));
            break;
        }
        case TileType::HEADQUARTER:
            tile = std::make_unique<HQTile>(s.name, s.region, s.position);
            break;
        case TileType::DESTINY:
            tile = std::make_unique<DestinyTile>(s.name, s.region, s.position);
            break;
        case TileType::SUPERVISOR:
            tile = std::make_unique<SupervisorTile>(s.name, s.region, s.position);
            break;
        case TileType::DRAGONVALLEY:
            tile = std::make_unique<DragonValleyTile>(s.name, s.region, s.position);
            break;
    }
    // Ids follow content order and start at 1: the first square is added while the list is empty
    // and gets 0 + 1.
    tile->SetInstanceID(static_cast<int>(board_->tiles_.size()) + 1);
    // The map holds a plain pointer. It stays valid after the move below, since moving a
    // unique_ptr does not move the tile itself.
    board_->by_name_[s.name] = tile.get();
    board_->tiles_.push_back(std::move(tile));
}

void BoardBuilder::Link() {
    // Links go one way, from the square that names them; nothing here adds the opposite link. The
    // index k stands for the same direction as in ReadLinks, and an empty target means no link
    // that way.
    for (const auto& square : squares_) {
        Tile* tile = board_->FindTile(square.name);
        for (int k = 0; k < 4; ++k) {
            const std::string& target = square.links[k];
            if (target.empty()) continue;
            Tile* neighbour = board_->FindTile(target);
            // The target's own fault is already reported, so the link is left unset without a
            // message.
            if (neighbour == nullptr && broken_.contains(target)) {
                continue;
            } else if (neighbour == nullptr) {
                Fail(square.name, fmt::format("its {} neighbour \"{}\" is not on the board",
                                              kCheckPosNames[k], target));
            } else if (neighbour == tile) {
                Fail(square.name, fmt::format("its {} neighbour is itself", kCheckPosNames[k]));
            } else {
                tile->SetNeighbourTile(k, neighbour);
            }
        }
    }
}

// The movement never steps straight back, so every square needs a way on from every square
// that leads into it.
void BoardBuilder::CheckWaysOn() {
    // Squares that link to a broken one have incomplete neighbours here, and judging them would
    // blame them for a way that the content does give.
    std::set<std::string> links_to_broken;
    for (const auto& square : squares_)
        for (const auto& target : square.links)
            if (broken_.contains(target)) links_to_broken.insert(square.name);
    for (const auto& tile : board_->tiles_) {
        if (links_to_broken.contains(tile->name())) continue;
        // A set, because two directions leading to the same square count as one way on.
        std::set<Tile*> ways;
        for (Tile* n : tile->NeighbourTiles())
            if (n) ways.insert(n);
        if (ways.empty()) {
            Fail(tile->name(), "it has no neighbour: a piece could never leave it");
            continue;
        }
        if (ways.size() > 1) continue;
        Tile* only = *ways.begin();
        const auto& back = only->NeighbourTiles();
        // With a single way on, the test is whether that square leads back here. If A links to B
        // and B only to A, a piece going from A to B is stuck and B is reported; if A does not
        // link to B, no piece arrives from A and B passes.
        if (std::find(back.begin(), back.end(), tile.get()) != back.end())
            Fail(tile->name(),
                 fmt::format("a piece coming from \"{}\" has no way on but back", only->name()));
    }
}

void BoardBuilder::CheckHeadquarters() {
    std::vector<std::string> names;
    for (const auto& tile : board_->tiles_) {
        if (tile->GetTileType() != TileType::HEADQUARTER) continue;
        names.push_back("\"" + tile->name() + "\"");
        // The first headquarters found is kept even when there are more, since the count below
        // then fails the build anyway.
        if (!board_->hq_) board_->hq_ = static_cast<HQTile*>(tile.get());
    }
    if (names.size() != 1)
        FailBoard(fmt::format("it needs exactly one HEADQUARTER square, it has {}{}{}",
                              names.size(), names.empty() ? "" : ": ", fmt::join(names, ", ")));
}

template <class T>
void BoardBuilder::ReadOrder(const json& content, const char* key, TileType type,
                             std::vector<T*>& order) {
    // Holds the squares accepted so far, which serves both to find repeats and, at the end, to
    // find squares left out.
    std::set<Tile*> listed;
    // A missing list is no error by itself, but every square of the kind is then reported as
    // missing from it. A board without such squares can omit the key.
    const json* list = content.contains(key) ? &content[key] : nullptr;
    if (list && !list->is_array()) FailBoard(fmt::format("\"{}\" must be a list of names", key));
    for (std::size_t i = 0; list && list->is_array() && i < list->size(); ++i) {
        const json& item = (*list)[i];
        Tile* tile =
            item.is_string() ? board_->FindTile(item.get_ref<const std::string&>()) : nullptr;
        const std::string where = fmt::format("{}[{}]", key, i);
        if (!tile && item.is_string() && broken_.contains(item.get<std::string>())) {
            continue;
        } else if (!tile) {
            FailBoard(fmt::format("{} names no square of the board", where));
        } else if (tile->GetTileType() != type) {
            Fail(tile->name(), fmt::format("{} lists it, but it is not {}", where, KindName(type)));
        } else if (!listed.insert(tile).second) {
            // Given "A" twice, the first entry is taken and the one at index 1 is reported, so
            // order holds each square once.
            Fail(tile->name(), fmt::format("{} lists it a second time", where));
        } else {
            // The cast rests on the kind check above, so a caller must pass the type that belongs
            // to T.
            order.push_back(static_cast<T*>(tile));
        }
    }
    // Runs over the board's own squares, which never include broken ones, so those are not
    // reported as missing.
    for (const auto& tile : board_->tiles_)
        if (tile->GetTileType() == type && !listed.contains(tile.get()))
            Fail(tile->name(), fmt::format("it is missing from \"{}\"", key));
}

void BoardBuilder::CheckCores() {
    // A later core of the same region replaces an earlier one.
    for (CoreTile* core : board_->cores_)
        board_->core_of_region_[core->GetRegion()] = core;
    std::set<Region> reported;
    for (ElectoralTile* tile : board_->electoral_) {
        Region region = tile->GetRegion();
        // The insert runs only for a region without a core and fails from the second time on, so
        // each such region gives one message, naming its first square in electoral order.
        if (board_->core_of_region_.contains(region) || !reported.insert(region).second) continue;
        FailBoard(fmt::format("region {} has electoral squares (\"{}\" first) but no CORE square",
                              kRegionNames[static_cast<int>(region)], tile->name()));
    }
}

void BoardBuilder::ReadStoryLocations(const json& content) {
    // The list is optional, and without it the board simply has no story locations.
    if (!content.contains("story_locations")) return;
    const json& list = content["story_locations"];
    // The is_array test keeps the loop from running over an object or a single value, which is
    // reported once after it.
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
        const json& item = list[i];
        auto type = item.is_object() && item.contains("tileType")
                        ? ParseName<TileType>(item["tileType"], kTileTypeNames)
                        : std::nullopt;
        auto region = item.is_object() && item.contains("region")
                          ? ParseName<Region>(item["region"], kRegionNames)
                          : std::nullopt;
        if (!type || !region) {
            FailBoard(
                fmt::format("story_locations[{}] needs a square kind \"tileType\" and a "
                            "\"region\"",
                            i));
            continue;
        }
        board_->story_locations_.push_back({*type, *region});
    }
    if (!list.is_array()) FailBoard("\"story_locations\" must be a list");
}

void BoardBuilder::Fail(std::string_view square, std::string_view problem) {
    // Adding the message is also what makes Build answer null at the end, so no separate failure
    // flag is needed.
    errors_.push_back(fmt::format("{}: square \"{}\": {}", source_, square, problem));
}

void BoardBuilder::FailBoard(std::string_view problem) {
    errors_.push_back(fmt::format("{}: board: {}", source_, problem));
}

}  // namespace vb
