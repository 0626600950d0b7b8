/*
 * Lets the player preview a direction and then commit to it. The owner passes in the open slots
 * and the reachable squares; the first press goes through PeekDestination and ColourButtons and
 * reveals the confirm button. A repeated press or the confirm button leads to ConfirmDirection,
 * which locks the panel, waits a moment, reports the direction and closes. The press handling,
 * colouring and placing share _peek_direction and possible_directions, so EnableBtns has to run
 * before the other two can take account of the open arrows.
 */
#include "game/ui/DirectionSelectPanel.h"

#include <string>

#include "game/audio/SFXPlayer.h"
#include "game/board/Tile.h"
#include "game/ui/StageLayout.h"
#include "game/ui/UserUICtrl.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

namespace {

// A button's look when it is the previewed way, and when it is one of the others.
constexpr ui::Color kNormalColour{1, 1, 1, 1};
constexpr ui::Color kDisabledColour{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

thread_local DirectionSelectPanel* DirectionSelectPanel::self_ = nullptr;

DirectionSelectPanel* DirectionSelectPanel::self() {
    return self_;
}

DirectionSelectPanel::DirectionSelectPanel(const Host& host) : BaseStagePanel(host, kTemplate) {
    self_ = this;
    for (int dir = 0; dir < 4; ++dir) {
        auto& button = Bind<ui::Button>("DirectionBtn" + std::to_string(dir));
        button.onClick.Add([this, dir] { ClickDirectionBtn(dir); });
        directionBtns[static_cast<std::size_t>(dir)] = &button;
    }
    // Shown and usable only once a direction has been previewed: until then the arrows are the
    // only thing to press.
    if (ConfirmBtn) {
        ConfirmBtn->interactable(false);
        ConfirmBtn->node().SetActive(false);
    }
}

DirectionSelectPanel::~DirectionSelectPanel() {
    // A newer panel may already have taken self_, and destroying the older one must not clear it.
    if (self_ == this) self_ = nullptr;
}

void DirectionSelectPanel::EnableBtns(const std::array<bool, 4>& Possible_NextTile) {
    possible_directions = Possible_NextTile;
    for (std::size_t dir = 0; dir < 4; ++dir) {
        directionBtns[dir]->node().SetActive(possible_directions[dir]);
    }
}

// The two lists run in parallel: directions[i] is the way that leads to tiles[i]. A square
// reachable two ways is listed twice, once per direction.
void DirectionSelectPanel::SetDestinations(const std::vector<Tile*>& tiles,
                                           const std::vector<int>& directions) {
    destination_tiles = tiles;
    destination_tiles_directions = directions;
}

void DirectionSelectPanel::ClickDirectionBtn(int dir) {
    if (dir < 0 || dir > 3 || confirmed_) return;
    // Presses made while the user is looking at the map are dropped, without a sound or a change
    // of preview.
    if (UserUICtrl* user = UserUICtrl::self(); user != nullptr && user->isLookingAtMap()) return;
    if (dir == _peek_direction) {
        directionBtns[static_cast<std::size_t>(dir)]->enabled = false;
        ConfirmDirection();
    } else {
        _peek_direction = dir;
        PeekDestination(dir);
        ColourButtons(dir);
        if (ConfirmBtn) {
            ConfirmBtn->node().SetActive(true);
            ConfirmBtn->interactable(true);
        }
    }
    if (SFXPlayer* sfx = SFXPlayer::self()) sfx->PlayEffect("SelectDirection");
}

void DirectionSelectPanel::PeekDestination(int dir) {
    // Old frames have to go first, because the loop skips squares already marked as destinations.
    // With a square listed for directions 1 and 2, previewing 1 frames it at the first entry, and
    // the skip keeps the second entry from hiding it again.
    HideDestinationFrames();
    for (std::size_t i = 0; i < destination_tiles.size(); ++i) {
        Tile* tile = destination_tiles[i];
        // A square reachable several ways is framed if any of them is dir.
        if (tile->IsDestination()) continue;
        bool this_way =
            i < destination_tiles_directions.size() && destination_tiles_directions[i] == dir;
        tile->ShowDestinationFrame(this_way);
    }
}

void DirectionSelectPanel::ConfirmDirection() {
    // Both ways of confirming end here, so this check makes the choice happen once and refuses it
    // before any preview.
    if (confirmed_ || _peek_direction < 0) return;
    confirmed_ = true;
    HideDestinationFrames();
    DisableBtn(ConfirmBtn.get());
    DisableMapOrScrollEvent.Invoke();
    // ClickDirectionBtn ignores presses once confirmed_ is set, so the previewed direction stays
    // put during the delay. Listeners get it before the panel closes.
    handles().After(kConfirmDelay, [this] {
        OnDirectionConfirmedEvent.Invoke(_peek_direction);
        ClosePanel();
    });
}

void DirectionSelectPanel::ClickConfirmBtn() {
    ConfirmDirection();
}

void DirectionSelectPanel::ColourButtons(int selected) {
    for (std::size_t dir = 0; dir < 4; ++dir) {
        if (!possible_directions[dir]) continue;
        bool is_selected = static_cast<int>(dir) == selected;
        directionBtns[dir]->node().Add<ui::Image>().color =
            is_selected ? kNormalColour : kDisabledColour;
    }
}

void DirectionSelectPanel::HideDestinationFrames() {
    for (Tile* tile : destination_tiles)
        tile->ShowDestinationFrame(false);
}

// Moves the whole panel so that the confirm button's centre lands on square, then pushes it back
// until the open arrows fit inside the layout margins. Without a confirm button there is no centre
// to measure from and the panel stays where it is.
void DirectionSelectPanel::StandAt(Vector2 square) {
    if (!ConfirmBtn) return;
    const Vector2 centre = ConfirmBtn->node().position();
    Vector2 shift{square.x - centre.x, square.y - centre.y};
    constexpr float kW = ui::UIModel::kWidth / 2, kH = ui::UIModel::kHeight / 2;
    for (std::size_t i = 0; i < directionBtns.size(); ++i) {
        if (!possible_directions[i] || directionBtns[i] == nullptr) continue;
        const ui::Node& arrow = directionBtns[i]->node();
        const Vector2 at{arrow.position().x + shift.x, arrow.position().y + shift.y};
        const float hx = arrow.size().x / 2, hy = arrow.size().y / 2;
        const float left = -kW + StageLayout::kMarginX + hx,
                    right = kW - StageLayout::kMarginRight - hx;
        const float bottom = -kH + StageLayout::kMarginBottom + hy,
                    top = kH - StageLayout::kMarginTop - hy;
        // An arrow reaching 30 points past the left limit adds 30 to shift.x, and one past the
        // right limit subtracts its excess. The correction carries over, so later arrows are
        // tested at the already moved position.
        shift.x += std::max(0.0f, left - at.x) - std::max(0.0f, at.x - right);
        shift.y += std::max(0.0f, bottom - at.y) - std::max(0.0f, at.y - top);
    }
    root().SetPosition(shift);
}

}  // namespace vb
