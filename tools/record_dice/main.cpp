// Records the dice throws that scripted rolls play: throws one die with the physics from
// seed after seed and keeps each throw by the face it ends on, until every face has enough.
//
//   record_dice [out_dir] [throws_per_face] [first_seed]
//
// out_dir defaults to the packaged assets' Animations/Dice; files are <face>/Throw<k>.txt.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "platform/dice/ThrowRecorder.h"
#include "platform/log/Log.h"

namespace {

bool Save(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out =
        argc > 1 ? argv[1] : std::filesystem::path(VOTEBANK_ASSETS_DIR) / "Animations/Dice";
    const int per_face = argc > 2 ? std::atoi(argv[2]) : 4;
    std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    if (per_face < 1) {
        std::fprintf(stderr, "usage: record_dice [out_dir] [throws_per_face] [first_seed]\n");
        return 2;
    }
    vb::LogCapture quiet;  // the throws' "stucked" lines are no news here
    std::array<int, 7> kept{};
    int missing = 6 * per_face;
    for (; missing > 0; ++seed) {
        vb::Random random(seed);
        const std::optional<vb::RecordedThrow> recorded = vb::ThrowRecorder::Record(random);
        if (!recorded || kept[recorded->Face()] == per_face) continue;
        const int face = recorded->Face();
        const auto file = out / std::to_string(face) / fmt::format("Throw{0}.txt", kept[face]);
        const std::string note = fmt::format("recorded by tools/record_dice from seed {0}", seed);
        if (!Save(file, recorded->Text(note))) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s: %.2f s\n", file.c_str(), recorded->Duration());
        ++kept[face];
        --missing;
    }
    return 0;
}
