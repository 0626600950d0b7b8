/*
 * Loads boards from JSON built in memory and checks the board that comes out as well as the error
 * texts for content that breaks a rule. A hand-made board of four squares covers one-way links and
 * lookups, while the ring from test::RingBoard covers the listed orders and is the valid base that
 * the validation cases spoil. Load expects no errors and hands back the board; Problems drops the
 * board and hands back the errors. The last two tests look at single tiles, where captured log
 * texts or an event counter show what a call did.
 */
#include "game/board/Board.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/board/CoreTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/board/HQTile.h"
#include "platform/log/Log.h"
#include "tests/game/board/TestBoards.h"

namespace vb {
namespace {

using nlohmann::json;

// All squares made here share one position, which Board::Load accepts. Only the electoral kind
// gets a price, because loading refuses an electoral square without one.
json Square(const char* name, const char* kind, const char* region, json neighbours) {
    json square = {{"name", name},
                   {"kind", kind},
                   {"region", region},
                   {"position", {1, 0, 2.5}},
                   {"neighbours", neighbours}};
    if (std::string(kind) == "GENERAL_ELECTORAL") square["base_price"] = 300;
    return square;
}

// E1 -> C1 is one way; two cores of one region, listed C2 before C1.
json SmallBoard() {
    // A braced list made up only of pairs that start with a string becomes a JSON object, any
    // other list an array. The extra braces round the story location therefore give an array
    // holding one object.
    return {{"squares",
             {Square("HQ", "HEADQUARTER", "NONE", {{"RIGHT", "E1"}, {"UP", "C2"}}),
              Square("E1", "GENERAL_ELECTORAL", "SIYI_VILLAGE", {{"LEFT", "HQ"}, {"RIGHT", "C1"}}),
              Square("C1", "CORE", "SIYI_VILLAGE", {{"DOWN", "C2"}, {"RIGHT", "HQ"}}),
              Square("C2", "CORE", "SIYI_VILLAGE", {{"LEFT", "HQ"}, {"UP", "C1"}})}},
            {"electoral_order", {"E1"}},
            {"core_order", {"C2", "C1"}},
            {"story_locations", {{{"tileType", "CORE"}, {"region", "SIYI_VILLAGE"}}}}};
}

// EXPECT_EQ does not end the test, so after a failed load the caller still runs on and receives a
// null pointer.
std::unique_ptr<Board> Load(const json& content) {
    std::vector<std::string> errors;
    auto board = Board::Load(content, "Stage9.json", errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
    return board;
}

TEST(Board, LinksTheListedDirectionsOnly) {
    auto board = Load(SmallBoard());
    ASSERT_TRUE(board);
    Tile* hq = board->FindTile("HQ");
    Tile* e1 = board->FindTile("E1");
    Tile* c1 = board->FindTile("C1");
    EXPECT_EQ(e1->GetNeighbourTile(static_cast<int>(CheckPos::LEFT)), hq);
    EXPECT_EQ(e1->GetNeighbourTile(static_cast<int>(CheckPos::RIGHT)), c1);
    // UP (0) and DOWN (2) have no link on E1, while 4 and -1 lie outside the four directions. Both
    // cases must answer null.
    for (int idx : {0, 2, 4, -1})
        EXPECT_EQ(e1->GetNeighbourTile(idx), nullptr) << idx;
    // One way: C1 leads nowhere back to E1.
    for (Tile* n : c1->NeighbourTiles())
        EXPECT_NE(n, e1);
    EXPECT_EQ(board->FindTile("nowhere"), nullptr);
}

TEST(Board, AnswersLookupsAndCollections) {
    auto board = Load(SmallBoard());
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetHQTile(), board->FindTile("HQ"));
    // The later core of a region in the core order wins.
    EXPECT_EQ(board->GetCoreTile(Region::SIYI_VILLAGE), board->FindTile("C1"));
    ASSERT_EQ(board->ElectoralTiles().size(), 1u);
    ElectoralTile* e1 = board->ElectoralTiles()[0];
    EXPECT_EQ(e1->name(), "E1");
    EXPECT_EQ(e1->Data().Initial_Required_money(), 300);
    // Square writes no "broker" key, so this pins the value that a missing key stands for.
    EXPECT_FALSE(e1->Data().Is_Broker());
    EXPECT_EQ(e1->LocalPosition(), (TilePosition{1, 0, 2.5f}));
    EXPECT_EQ(board->StoryLocations(),
              (std::vector<StoryLocation>{{TileType::CORE, Region::SIYI_VILLAGE}}));
    // IDs count from 1 in the order of "squares": HQ is listed first and gets 1, C2 is fourth and
    // gets 4.
    EXPECT_EQ(board->FindTile("HQ")->InstanceID(), 1);
    EXPECT_EQ(board->FindTile("C2")->InstanceID(), 4);

    // The capture has to exist before the lookup, since the message is logged during the call.
    LogCapture log;
    EXPECT_EQ(board->GetCoreTile(Region::GUILD), nullptr);
    EXPECT_TRUE(log.Contains("No district core for region GUILD"));
}

TEST(Board, CollectionsFollowTheListedOrder) {
    auto board = Load(test::RingBoard(2, 3));
    ASSERT_TRUE(board);
    std::vector<std::string> electoral, valley;
    for (auto* tile : board->ElectoralTiles())
        electoral.push_back(tile->name());
    for (auto* tile : board->DVTiles())
        valley.push_back(tile->name());
    // With two squares per region the ring creates SIYI_VILLAGE 0 and 1, then GUILD 0 and 1, and
    // puts each new name at the front of the order, which gives this reversed list.
    EXPECT_EQ(electoral, (std::vector<std::string>{"E_GUILD_1", "E_GUILD_0", "E_SIYI_VILLAGE_1",
                                                   "E_SIYI_VILLAGE_0"}));
    EXPECT_EQ(valley, (std::vector<std::string>{"DV_2", "DV_1", "DV_0"}));
    // Index 3 is E_SIYI_VILLAGE_0. The ring marks number 0 of a region as its broker, so the flag
    // must stay with its square when the order differs.
    EXPECT_TRUE(board->ElectoralTiles()[3]->Data().Is_Broker());
}

// One way to break a valid ring: spoil edits the JSON in place, and message is the full error text
// without the file name in front.
struct BadBoard {
    const char* what;
    std::function<void(json&)> spoil;
    const char* message;
};

// Ring squares: 0 HQ, 1 Core_SIYI_VILLAGE, 2 E_SIYI_VILLAGE_0, 3 E_SIYI_VILLAGE_1,
// 4 Core_GUILD, 5 E_GUILD_0, 6 E_GUILD_1, 7 DV_0, 8 DV_1, 9 Destiny, 10 Supervisor.
const BadBoard kBadBoards[] = {
    {"duplicate name", [](json& b) { b["squares"].push_back(b["squares"][9]); },
     "square \"Destiny\": the name is used by another square; names must be unique"},
    {"link to a missing square", [](json& b) { b["squares"][2]["neighbours"]["UP"] = "Nowhere"; },
     "square \"E_SIYI_VILLAGE_0\": its UP neighbour \"Nowhere\" is not on the board"},
    {"no neighbour", [](json& b) { b["squares"][9]["neighbours"] = json::object(); },
     "square \"Destiny\": it has no neighbour: a piece could never leave it"},
    {"dead end",
     [](json& b) {
         // DV_1 still links right to Destiny, so a piece can arrive from there and finds only the
         // way back. Arriving from Supervisor is fine, as DV_1 is then open.
         b["squares"][9]["neighbours"] = {{"LEFT", "DV_1"}};
     },
     "square \"Destiny\": a piece coming from \"DV_1\" has no way on but back"},
    {"electoral region without core",
     [](json& b) {
         b["squares"][4]["kind"] = "DESTINY";
         // The order must shrink along with the changed kind, or it would still list a square that
         // is no longer a CORE and cause a second error.
         b["core_order"] = {"Core_SIYI_VILLAGE"};
     },
     "board: region GUILD has electoral squares (\"E_GUILD_1\" first) but no CORE square"},
    {"no headquarters", [](json& b) { b["squares"][0]["kind"] = "DESTINY"; },
     "board: it needs exactly one HEADQUARTER square, it has 0"},
    {"two headquarters", [](json& b) { b["squares"][9]["kind"] = "HEADQUARTER"; },
     "board: it needs exactly one HEADQUARTER square, it has 2: \"HQ\", \"Destiny\""},
    {"order lists another kind", [](json& b) { b["electoral_order"].push_back("HQ"); },
     "square \"HQ\": electoral_order[4] lists it, but it is not GENERAL_ELECTORAL"},
    {"order lists twice", [](json& b) { b["dragon_valley_order"].push_back("DV_0"); },
     "square \"DV_0\": dragon_valley_order[2] lists it a second time"},
    {"order misses a square", [](json& b) { b["dragon_valley_order"].erase(0); },
     "square \"DV_1\": it is missing from \"dragon_valley_order\""},
    {"unknown kind", [](json& b) { b["squares"][10]["kind"] = "CASINO"; },
     "square \"Supervisor\": \"kind\" is not a square kind"},
    {"electoral without price", [](json& b) { b["squares"][5].erase("base_price"); },
     "square \"E_GUILD_0\": an electoral square needs a whole, non-negative \"base_price\""},
};

// Unlike Load, this expects nothing itself, so it serves valid and spoiled content alike.
std::vector<std::string> Problems(const json& content) {
    std::vector<std::string> errors;
    Board::Load(content, "Stage9.json", errors);
    return errors;
}

TEST(BoardValidation, RejectsEachFaultWithFileAndSquare) {
    // The unspoiled ring has to load without errors first; only then does an error below come from
    // the spoiling alone.
    EXPECT_EQ(Problems(test::RingBoard(2, 2)), std::vector<std::string>{});
    for (const auto& bad : kBadBoards) {
        // A new ring for each case keeps one edit from leaking into the next.
        json content = test::RingBoard(2, 2);
        bad.spoil(content);
        auto errors = Problems(content);
        // The whole list is compared, so a case also fails when its one edit sets off a second
        // message.
        EXPECT_EQ(errors, std::vector<std::string>{std::string("Stage9.json: ") + bad.message})
            << bad.what;
    }
}

TEST(BoardValidation, ReportsEveryFaultAtOnce) {
    json content = test::RingBoard(1, 1);
    // In this smaller ring, index 2 is E_SIYI_VILLAGE_0. The broken link and the lost headquarters
    // are unrelated faults, so a check that stopped at the first would give 1 error, not 2.
    content["squares"][2]["neighbours"]["UP"] = "Nowhere";
    content["squares"][0]["kind"] = "DESTINY";
    std::vector<std::string> errors;
    EXPECT_EQ(Board::Load(content, "Stage9.json", errors), nullptr);
    EXPECT_EQ(errors.size(), 2u);
}

TEST(Tile, RefusesANullNeighbourWithItsName) {
    auto board = Load(SmallBoard());
    Tile* e1 = board->FindTile("E1");
    Tile* hq = board->GetHQTile();
    LogCapture log;
    e1->SetNeighbourTile(0, nullptr);
    // Index 7 is out of range and is ignored without a log entry, which is why the list below
    // holds just the text about null.
    e1->SetNeighbourTile(7, hq);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Assigning null neighbour of E1"});
    EXPECT_EQ(e1->GetNeighbourTile(0), nullptr);
}

TEST(ElectoralTile, DefaultSetupPricesFromTheBaseAndTheRegionRatio) {
    ElectoralTileData data;
    data.SetInitial_Required_money(200);
    data.SetOwner(1);
    data.SetIs_stronghold(true);
    ElectoralTile tile("E", Region::GUILD, {}, data);
    int owner_changes = 0;
    // The handler is added after the owner was set to 1, so it counts only changes made by
    // DefaultSetup.
    tile.Data().OnOwnerChanged.Add([&] { ++owner_changes; });
    tile.DefaultSetup(0.5f);
    const ElectoralTileData& d = tile.Data();
    std::vector<int> values;
    for (int k = 0; k < 5; ++k)
        values.push_back(d.Level_money_value(k));
    // For the base of 200 these are 1, 1.5, 4, 6.5 and 10 times the base.
    EXPECT_EQ(values, (std::vector<int>{200, 300, 800, 1300, 2000}));
    EXPECT_EQ(d.Cost_money(), 200);
    // Popularity is the price times the ratio: 200 * 0.5 = 100.
    EXPECT_EQ(d.Cost_Popularity(), 100);
    EXPECT_EQ(d.Initial_popularity(), 100);
    EXPECT_EQ(d.Owner(), -1);
    EXPECT_FALSE(d.Is_stronghold());
    // Going from owner 1 to -1 must raise the event once, not once per field that is reset.
    EXPECT_EQ(owner_changes, 1);
    EXPECT_EQ(tile.MoneyPopCP(), 0.5f);
}

}  // namespace
}  // namespace vb
