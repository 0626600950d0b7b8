#pragma once

#include <memory>
#include <utility>

#include "game/ui/panels/BaseStagePanel.h"
#include "platform/clock/Scheduler.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Node.h"
#include "platform/ui/Templates.h"

namespace vb::test {

// Stage panels from the shipped templates on their own, opened in the skip style (no clips),
// so a close destroys them at once.
struct SkipStylePanels {
    explicit SkipStylePanels(Scheduler& scheduler) : panelScheduler(scheduler) {}

    template <class Panel, class... Args>
    std::unique_ptr<Panel> Open(Args&&... args) {
        auto panel =
            std::make_unique<Panel>(BaseStagePanel::Host{panelScheduler, templates, screen.get()},
                                    std::forward<Args>(args)...);
        EXPECT_TRUE(panel->bound()) << panel->templateName();
        panel->OpenPanel(true);
        return panel;
    }

    Scheduler& panelScheduler;
    Resources resources;
    ui::Templates templates{resources};
    std::shared_ptr<ui::Node> screen = ui::Node::Create("StageUI");
};

}  // namespace vb::test
