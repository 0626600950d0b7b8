/*
 * Asks fontconfig for up to three faces and keeps only answers whose language set passes the zh-tw
 * test. Find loads its own configuration, runs Match for each face and releases the configuration
 * before returning. Only a missing regular face makes the search fail; the other two fall back to
 * it.
 */
#include "frontend/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>

#include "platform/log/Log.h"

namespace vb {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Str(const char* s) {
    return reinterpret_cast<const FcChar8*>(s);
}

// The best match for the pattern, when it covers Traditional Chinese.
// With exact, only the named family itself will do, not fontconfig's nearest match.
std::optional<FontFace> Match(FcConfig* config, const char* family, int weight,
                              bool exact = false) {
    Pattern pattern(FcPatternCreate());
    if (family) FcPatternAddString(pattern.get(), FC_FAMILY, Str(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, Str("zh-tw"));
    // The pattern takes its own copy of the language set, so the set is destroyed here.
    FcPatternAddLangSet(pattern.get(), FC_LANG, langs);
    FcLangSetDestroy(langs);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    // fontconfig always answers something; make sure it can show the texts.
    FcLangSet* covered = nullptr;
    if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &covered) != FcResultMatch ||
        FcLangSetHasLang(covered, Str("zh-tw")) == FcLangDifferentLang) {
        return std::nullopt;
    }
    FcChar8* found = nullptr;
    // With exact the family must not be null, since it is compared with the first family name of
    // the match.
    if (exact && (FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
                  std::strcmp(reinterpret_cast<const char*>(found), family) != 0)) {
        return std::nullopt;
    }
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path belongs to the match pattern, which dies on return; FontFace copies it into its
    // string.
    return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontChoice> FontLocator::Find() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    auto regular = Match(config, kFamily, FC_WEIGHT_REGULAR);
    // When the nearest match to the preferred family fails the language test, a second search
    // without a family gives other fonts a chance.
    if (!regular) regular = Match(config, nullptr, FC_WEIGHT_REGULAR);
    std::optional<FontChoice> choice;
    if (regular) {
        auto bold = Match(config, kFamily, FC_WEIGHT_BOLD);
        // Without exact, a nearest match would pass for the story face and the warning would not
        // be logged.
        auto story = Match(config, kStoryFamily, FC_WEIGHT_BOLD, true);
        if (!story) Log::Warningf("{}", kStoryMissingMessage);
        choice = FontChoice{*regular, bold ? *bold : *regular, story ? *story : *regular};
    }
    FcConfigDestroy(config);
    return choice;
}

}  // namespace vb
