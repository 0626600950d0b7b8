// Story scripts: any bytes play to their end with log lines for what cannot be played,
// never a crash or a hang. The first byte picks how the player is driven: bit 0 turns skip
// mode on at the start, bit 1 presses End part way through.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "game/audio/BGMPlayer.h"
#include "game/story/DialogueManager.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Templates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static vb::Resources resources;  // read once: the templates do not change between inputs
    static vb::ui::Templates templates(resources);
    const std::uint8_t mode = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    vb::LogCapture log;
    vb::Scheduler scheduler;
    vb::Tweener tweener(scheduler);
    vb::BGMPlayer bgm;
    auto screen = vb::ui::Node::Create("Screen");
    vb::DialogueManager dm(scheduler, tweener, resources, templates, screen.get(), &bgm);
    bool ended = false;
    dm.OnDialogueEndedEvent.Add([&] {
        if (ended) std::abort();  // ends once
        ended = true;
    });
    dm.SetStoryText(text, "fuzz");
    dm.StartDialogue();
    if (mode & 1) dm.Skip();
    // Every letter, every transition and every skip step fit in this much virtual time.
    const int frames = static_cast<int>(size) * 2 + 40 * static_cast<int>(size) + 400;
    for (int frame = 0; frame < frames && !ended; ++frame) {
        if ((mode & 2) && frame == mode) dm.EndBtn->Press();
        if (dm.WaitingForTap()) dm.ClickDetection->Press();
        scheduler.Tick(0.05);
    }
    if (!ended) std::abort();  // a hang
    return 0;
}
