// Template layout files: any bytes give a tree or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/TemplateReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = vb::ui::TemplateReader::Parse(text, "fuzz.json", "Root");
    if (parsed.root) parsed.root->Clone();
    return 0;
}
