// Opening briefings: any bytes play to their end after the start-of-stage animation, never
// a crash or a hang. The first byte picks how the briefing is driven: bit 0 turns skip mode
// on once it starts, bit 1 presses End part way through.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/story/OpeningDialogueManager.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Templates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static vb::Resources resources;  // read once: the template does not change between inputs
    static vb::ui::Templates templates(resources);
    const std::uint8_t mode = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    vb::LogCapture log;
    vb::Scheduler scheduler;
    auto screen = vb::ui::Node::Create("Screen");
    vb::OpeningDialogueManager odm(scheduler, resources, templates, screen.get());
    bool ended = false;
    odm.OnDialogueEndedEvent.Add([&] {
        if (ended) std::abort();  // ends once
        ended = true;
    });
    odm.SetStoryText(text, "fuzz");
    odm.PlayStartStageAnimation();
    const int frames = static_cast<int>(size) * 4 + 400;
    bool skipped = false;
    for (int frame = 0; frame < frames && !ended; ++frame) {
        if ((mode & 1) && !skipped && odm.Dialogue->activeSelf()) {
            odm.Skip();
            skipped = true;
        }
        if ((mode & 2) && frame == mode + 40) odm.EndBtn->Press();
        if (odm.WaitingForTap()) odm.ClickDetection->Press();
        scheduler.Tick(0.05);
    }
    if (!ended) std::abort();
    if (!screen->children().empty()) std::abort();  // the briefing takes its screen away
    return 0;
}
