/*
 * Writes the text of a square's card and fits its frame to the number of lines. Show sets the
 * title and subtitle, asks Lines for the body, fills the rows and then lays out the background and
 * the hint from the same count. Lines picks a writer by tile type; the vote bank's writer takes
 * its toll and prices from the event classes, so the card shows what those rules answer at that
 * moment. The text is not refreshed afterwards: a change on the board shows up at the next Show.
 */
#include "game/ui/SquareCardCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/board/CoreTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/events/SquareNames.h"
#include "game/events/electoral/GrabTileEvent.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/events/electoral/TrespassTileEvent.h"
#include "game/events/electoral/UpgradeTileEvent.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/ui/MoneyPopLabelCtrl.h"

namespace vb {

namespace {

// Added to the end of a price line when the rule says the candidate cannot take the offer.
constexpr std::string_view kShort = "（經費不足）";

std::string Money(int amount) {
    return MoneyPopLabelCtrl::MoneyUnitForm(amount);
}

// An owner other than 0 or 1 means nobody holds the square.
std::string OwnerName(int owner, const StageData& stage) {
    return owner == 0 || owner == 1 ? SquareNames::Candidate(owner, stage) : "沒有人";
}

// What the candidate on turn would pay on a vote bank: the occupy of a free one, the upgrades
// of its own, the grab of the other's.
void PriceLines(const ElectoralTile& tile, const SquareCardCtrl::Context& c,
                std::vector<std::string>& lines) {
    const std::string& who = SquareNames::Candidate(c.P.Player_idx(), c.stage);
    const int owner = tile.GetOwner();
    if (owner != 0 && owner != 1) {
        const TileOffer offer = OccupyTileEvent::CheckCanOccupy(c.P, tile);
        lines.push_back(fmt::format("{} 佔領：{}，支持度 ＋{}{}", who, Money(offer.money),
                                    offer.pop, offer.can ? "" : kShort));
    } else if (owner == c.P.Player_idx()) {
        bool any = false;
        const std::vector<LevelUpgradeInfo> infos = UpgradeTileEvent::LevelInfos(c.P, tile);
        for (std::size_t k = 0; k < infos.size(); ++k) {
            const LevelUpgradeInfo& info = infos[k];
            // A reached level has no price left. For a bank whose first two levels are reached, k
            // = 0 and k = 1 are skipped and the first line printed is for k + 1 = 3.
            if (info.available == LevelUpgradeInfo::kReached) continue;
            any = true;
            lines.push_back(
                fmt::format("{} 升到 {} 級：{}{}", who, k + 1, Money(info.discount_money),
                            info.available == LevelUpgradeInfo::kAffordable ? "" : kShort));
        }
        // Reached when no level was left to list, so the card says so instead of showing no price
        // at all.
        if (!any) lines.push_back("已是最高等級");
    } else if (tile.Data().Is_stronghold()) {
        // Tested before CheckCanGrab, so a stronghold of the other candidate shows no grab price.
        // One's own stronghold has already taken the upgrade branch above.
        lines.push_back("鐵票倉不能拔樁");
    } else {
        const TileOffer offer = GrabTileEvent::CheckCanGrab(c.P, c.O, tile);
        lines.push_back(fmt::format("{} 拔樁：{}，支持度 ＋{}{}", who, Money(offer.money),
                                    offer.pop, offer.can ? "" : kShort));
    }
}

// Builds the lines in a fixed order: owner, level, toll, prices, stronghold. With four levels
// still to buy that makes 2 + 1 + 4 + 1 = 8 lines, exactly kRows; a further line would not be
// shown.
std::vector<std::string> VoteBankLines(const ElectoralTile& tile,
                                       const SquareCardCtrl::Context& c) {
    const int owner = tile.GetOwner();
    std::vector<std::string> lines{"擁有者：" + OwnerName(owner, c.stage),
                                   fmt::format("等級：{}／4", tile.GetLevel())};
    if (owner == 0 || owner == 1) {
        // The visitor is whoever does not own it.
        const bool ownerOnTurn = owner == c.P.Player_idx();
        // If candidate 0 owns the bank and is on turn, the visitor is O and the holder P; on the
        // opponent's turn the two swap, so the toll shown is the same candidate's either way.
        const PlayerSessionDataManager& visitor = ownerOnTurn ? c.O : c.P;
        const PlayerSessionDataManager& holder = ownerOnTurn ? c.P : c.O;
        const auto [money, pop] = TrespassTileEvent::Toll(visitor, holder, tile);
        lines.push_back(fmt::format("過路費：{} 停下付 {}，支持度 {}",
                                    SquareNames::Candidate(visitor.Player_idx(), c.stage),
                                    Money(money), pop));
    } else {
        lines.push_back("過路費：沒有人擁有，不收");
    }
    PriceLines(tile, c, lines);
    lines.push_back(tile.Data().Is_stronghold() ? "鐵票倉：是" : "鐵票倉：不是");
    return lines;
}

// Counts the district's vote banks by owner and looks for a stronghold among them. Owners 0, 1, 0
// and nobody give the counts 2, 1 and 1.
std::vector<std::string> CoreLines(const CoreTile& core, const SquareCardCtrl::Context& c) {
    std::array<int, 3> count{};  // the user's, the opponent's, nobody's
    bool stronghold = false;
    int holder = -1;
    for (const ElectoralTile* tile : core.GetRegionElectoralTiles()) {
        const int owner = tile->GetOwner();
        ++count[owner == 0 || owner == 1 ? owner : 2];
        // The comma keeps both assignments under the if. The holder is read below only when
        // stronghold is true, and the last stronghold tile seen decides it.
        if (tile->Data().Is_stronghold()) stronghold = true, holder = owner;
    }
    return {fmt::format("本區票倉：{} {}、{} {}、沒有人 {}", SquareNames::Candidate(0, c.stage),
                        count[0], SquareNames::Candidate(1, c.stage), count[1], count[2]),
            stronghold ? "鐵票倉：" + OwnerName(holder, c.stage) + " 的" : "鐵票倉：還沒有",
            "經過：記下本區的競選行程", "停下：升級本區自己的票倉"};
}

std::string DragonValleyNow(const DragonValleyTile& tile) {
    switch (tile.GetThisStatus()) {
        case DVStatus::CRYSTAL:
            return "現在：有一顆水晶";
        case DVStatus::MONSTER:
            return "現在：有怪物出沒";
        case DVStatus::NOTHING:
            // Leaves the switch for the shared return below, which also covers a value outside the
            // enum.
            break;
    }
    return "現在：沒有東西";
}

}  // namespace

SquareCardCtrl::SquareCardCtrl(ui::Templates& templates, ui::Node* parent)
    : View(templates, kTemplate, parent),
      Title(Bind<ui::Text>("Title")),
      Subtitle(Bind<ui::Text>("Subtitle")),
      BG(BindNode("BG")),
      Hint(BindNode("Hint")) {
    // The template must hold texts named Row0 to Row7, one for each of the kRows lines.
    for (std::size_t i = 0; i < kRows; ++i)
        Rows[i] = &Bind<ui::Text>("Row" + std::to_string(i));
    // The button sits on the card's root, so a press on the card closes it without a separate
    // close button.
    root().Add<ui::Button>().onClick.Add([this] { Close(); });
}

// The casts are unchecked: they rely on GetTileType naming the tile's real class. A type without a
// case gives no lines, and the card then shows its title and hint alone.
std::vector<std::string> SquareCardCtrl::Lines(const Tile& tile, const Context& context) {
    switch (tile.GetTileType()) {
        case TileType::GENERAL_ELECTORAL:
            return VoteBankLines(static_cast<const ElectoralTile&>(tile), context);
        case TileType::CORE:
            return CoreLines(static_cast<const CoreTile&>(tile), context);
        case TileType::HEADQUARTER:
            return {"經過：走完每個選區核心時領補助", "停下：升級任一個自己的票倉"};
        case TileType::DESTINY:
            return {"停下：抽一個命運事件"};
        case TileType::SUPERVISOR:
            return {"停下：被監察官留置並受罰"};
        case TileType::DRAGONVALLEY:
            return {DragonValleyNow(static_cast<const DragonValleyTile&>(tile)),
                    "停下：撿起水晶，或討伐怪物"};
    }
    return {};
}

void SquareCardCtrl::Show(const Tile& tile, const Context& context) {
    tile_ = &tile;
    Title.text = SquareNames::Name(tile, context.stage);
    std::string subtitle = SquareNames::District(tile, context.stage) + "・" +
                           std::string(SquareNames::Kind(tile.GetTileType()));
    // The type is tested first because the cast to ElectoralTile is valid for vote banks alone.
    if (tile.GetTileType() == TileType::GENERAL_ELECTORAL &&
        static_cast<const ElectoralTile&>(tile).Data().Is_Broker())
        subtitle += "・樁腳";
    Subtitle.text = subtitle;
    const std::vector<std::string> lines = Lines(tile, context);
    for (std::size_t i = 0; i < kRows; ++i) {
        // Rows without a line are switched off and emptied, so text from an earlier Show does not
        // stay behind. Lines beyond kRows are dropped.
        Rows[i]->node().SetActive(i < lines.size());
        Rows[i]->text = i < lines.size() ? lines[i] : "";
    }
    const std::size_t shown = std::min(lines.size(), kRows);
    // Worked for four lines: 130 - 58 * 4 - 110 = -212. The frame is then 330 + 212 = 542 high
    // with its centre at (330 - 212) / 2 = 59, and the hint sits at -212 + 55 = -157. The top edge
    // stays at 330 whatever the count.
    const float bottom = kRowTop - kRowStep * static_cast<float>(shown) - kHintRoom;
    BG.SetSize({BG.size().x, kTop - bottom});
    BG.SetPosition({0, (kTop + bottom) / 2});
    Hint.SetPosition({0, bottom + kHintRoom / 2});
}

void SquareCardCtrl::Close() {
    if (closed_) return;
    // Set before the event, so a listener that calls Close again returns at once and the event is
    // raised a single time.
    closed_ = true;
    // Listeners must not delete the card here, since root() is still used on the next line; the
    // stage screen waits until the next frame.
    OnCloseEvent.Invoke();
    root().SetActive(false);
}

}  // namespace vb
