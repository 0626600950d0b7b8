/*
 * Checks effect templates by name and remembers the answer, found or missing, so a repeated
 * question neither searches nor warns again.
 */
#include "game/stage/EffectTemplates.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vb {

std::string EffectTemplates::Path(std::string_view fx_name) {
    return "Effects/" + std::string(fx_name);
}

bool EffectTemplates::Has(std::string_view fx_name) {
    // The map's transparent comparison finds a string_view without building a string.
    if (auto it = checked_.find(fx_name); it != checked_.end()) return it->second;
    const bool found = resources_.Exists(Path(fx_name), ResourceKind::Template);
    if (!found) Log::Warningf("No effect template Prefabs/Effects/{0}", fx_name);
    checked_.emplace(std::string(fx_name), found);
    return found;
}

}  // namespace vb
