/*
 * Shows where the next stage story waits and scrolls that text on the scheduler. Each progress
 * event rebuilds and measures the text, then starts a first pass and books a second one that ends
 * at rest. The handles restart_ and move_ keep an older message's passes from running into a newer
 * one's.
 */
#include "game/story/StoryHint.h"

#include <algorithm>

#include "game/progress/UserDataManager.h"
#include "game/story/StageStoryHandler.h"
#include "platform/text/Utf16Text.h"

namespace vb {

StoryHint::StoryHint(ui::Templates& templates, std::string_view templateName, ui::Node* parent)
    : View(templates, templateName, parent),
      m_TxtMsg(Bind<ui::Text>("Window/m_TxtMsg")),
      handles_(*Scheduler::self()) {
    if (UserDataManager* user = UserDataManager::self()) {
        progressed_ = user->Data().OnStageStoryProgressed.Subscribe([this] { ShowMessage(); });
    }
    // The event only reports later progress, so the first message has to be set here.
    ShowMessage();
}

std::string_view StoryHint::LocationName(const StoryLocation* location) {
    if (location == nullptr) return kNoStory;
    switch (location->tileType) {
        case TileType::GENERAL_ELECTORAL:
            return "選區票倉";
        case TileType::HEADQUARTER:
            return "競選總部";
        case TileType::DESTINY:
            return "命運";
        case TileType::SUPERVISOR:
            return "監察官";
        case TileType::DRAGONVALLEY:
            return "睡龍山麓";
        case TileType::CORE:
            break;
    }
    // Reached for CORE tiles only, or for a type not listed above: a HEADQUARTER square in
    // KOYALE_ST shows "競選總部", not the street.
    switch (location->region) {
        case Region::SIYI_VILLAGE:
            return "希伊村";
        case Region::CHAMBER_OF_COMMERCE:
            return "麥塔倫商會";
        case Region::KOYALE_ST:
            return "科亞萊街";
        case Region::GUILD:
            return "冒險者公會";
        case Region::UPPER_TOWN:
            return "上城區";
        case Region::NONE:
            break;
    }
    return kNoStory;
}

void StoryHint::ShowMessage() {
    // A second pass still booked for the old message would otherwise cut into the new one's first
    // pass.
    handles_.scheduler().Cancel(restart_);
    const StageStoryHandler* stories = StageStoryHandler::self();
    msg = LocationName(stories != nullptr ? stories->GetStoryLocation() : nullptr);
    m_TxtMsg.text = "NEXT：" + msg;
    txtWidth = PreferredWidth();
    distance = txtWidth + beginX - leftX;
    duration = distance / speed;
    Scroll();
}

// The text runs through the strip once, then comes in again and rests in the strip's middle,
// so a waiting stage screen holds still.
void StoryHint::Scroll() {
    Move(-distance, duration);
    restart_ = handles_.After(loop_time + duration, [this] {
        const float rest = RestX();
        Move(rest, (beginX - rest) / speed);
    });
}

float StoryHint::RestX() const {
    // With the default edges, a text 200 wide rests at (580 - 0 - 200) / 2 = 190; one 700 wide
    // gives a negative offset, so it rests at leftX.
    return leftX + std::max(0.0f, (beginX - leftX - txtWidth) / 2);
}

void StoryHint::Move(float to, float seconds) {
    Scheduler& scheduler = handles_.scheduler();
    scheduler.Cancel(move_);
    ui::Node& node = m_TxtMsg.node();
    node.SetPosition({beginX, node.position().y});
    const double start = scheduler.Now();
    move_ = handles_.EveryFrame([this, start, to, seconds, &node, &scheduler](double) {
        // Capped at 1, so a late frame still lands exactly on the target.
        const float t = std::min(1.0f, static_cast<float>(scheduler.Now() - start) / seconds);
        node.SetPosition({beginX + (to - beginX) * t, node.position().y});
        if (t >= 1) scheduler.Cancel(move_);
    });
}

float StoryHint::PreferredWidth() const {
    float width = 0;
    // "NEXT：命運" is four half-width letters and three full-width characters, 5 times the font size.
    for (char16_t c : Utf16Text::ToUtf16(m_TxtMsg.text))
        width += c < 0x2E80 ? m_TxtMsg.fontSize * 0.5f : m_TxtMsg.fontSize;
    return width;
}

}  // namespace vb
