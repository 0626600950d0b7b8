#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vb {

class Resources;

// The packaged effects, "Prefabs/Effects/" plus the effect's name. An effect whose template
// is missing still appears on the board (its lifetime is the game's), with one warning per
// name.
class EffectTemplates {
  public:
    explicit EffectTemplates(const Resources& resources) : resources_(resources) {}

    // The resource path of an effect's template, as Resources takes it.
    static std::string Path(std::string_view fx_name);
    // Checks the template once per name.
    bool Has(std::string_view fx_name);

  private:
    const Resources& resources_;
    std::map<std::string, bool, std::less<>> checked_;
};

}  // namespace vb
