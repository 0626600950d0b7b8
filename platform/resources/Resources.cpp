/*
 * Turns resource paths into files under one root folder. A lookup first passes the path through
 * Accepts, then Find tries the extensions of its kind in turn, and Resolve logs a miss; LoadText
 * goes on to read the file. List works the other way, from a folder's files back to paths that the
 * same kind can look up again. Constructing an object makes it the thread's current instance,
 * until it is destroyed or another is constructed.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <span>

#include "platform/log/Log.h"
#include "platform/resources/AssetsFolder.h"

namespace vb {

namespace {

using Extensions = std::span<const std::string_view>;

// Tried from left to right, so "notes.json" is first looked for as "notes.json.txt" and the bare
// name comes last.
constexpr std::array<std::string_view, 4> kTextExtensions{".txt", ".json", ".lua", ""};
constexpr std::array<std::string_view, 1> kPictureExtensions{".png"};
constexpr std::array<std::string_view, 2> kAudioExtensions{".ogg", ".wav"};
constexpr std::array<std::string_view, 1> kTemplateExtensions{".json"};

Extensions ExtensionsOf(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text:
            return kTextExtensions;
        case ResourceKind::Picture:
            return kPictureExtensions;
        case ResourceKind::Audio:
            return kAudioExtensions;
        case ResourceKind::Template:
            return kTemplateExtensions;
    }
    return {};
}

const char* NameOf(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text:
            return "text";
        case ResourceKind::Picture:
            return "picture";
        case ResourceKind::Audio:
            return "audio";
        case ResourceKind::Template:
            return "template";
    }
    return "resource";
}

std::string FullPath(std::string_view path, ResourceKind kind) {
    return kind == ResourceKind::Template ? "Prefabs/" + std::string(path) : std::string(path);
}

// Reads a whole file; nullopt when it cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    return bytes;
}

// Name order with runs of digits compared by value, so numbered files list as numbered.
bool NaturalLess(std::string_view a, std::string_view b) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            const size_t a_end = std::find_if_not(a.begin() + i, a.end(), digit) - a.begin();
            const size_t b_end = std::find_if_not(b.begin() + j, b.end(), digit) - b.begin();
            std::string_view x = a.substr(i, a_end - i);
            std::string_view y = b.substr(j, b_end - j);
            // With leading zeros gone, the run with more digits left is the larger: 2 sorts before
            // 10 by length alone, and equal lengths compare as text. Nothing is converted to a
            // number, so long runs cannot overflow.
            x.remove_prefix(std::min(x.find_first_not_of('0'), x.size()));
            y.remove_prefix(std::min(y.find_first_not_of('0'), y.size()));
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            i = a_end;
            j = b_end;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // At least one name has run out here, and the shorter rest goes first. When both ended
    // together, as with "Sid_02" and "Sid_2", text order decides, so only identical names count as
    // equal.
    return a.size() - i < b.size() - j || (a.size() - i == b.size() - j && a < b);
}

}  // namespace

thread_local Resources* Resources::self_ = nullptr;

Resources* Resources::self() {
    return self_;
}

Resources::Resources() : Resources(AssetsFolder::Default()) {}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {
    self_ = this;
}

Resources::~Resources() {
    // An older instance destroyed after a newer one was made must not clear the newer one's place.
    if (self_ == this) self_ = nullptr;
}

std::optional<std::string> Resources::CheckPath(std::string_view path) {
    if (path.empty()) return "it is empty";
    // Joined with the / operator of std::filesystem, an absolute right side would replace root_.
    if (path.front() == '/') return "it is absolute";
    // File system calls end a name at NUL, so the file opened would differ from the path checked.
    if (path.find('\0') != std::string_view::npos) return "it contains a NUL character";
    if (path.find('\\') != std::string_view::npos) return "it contains a backslash";
    size_t start = 0;
    // Whole segments are compared, so "a/../b" is refused but "a..b" passes.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return "it contains \"..\"";
        start = end + 1;
    }
    return std::nullopt;
}

bool Resources::Accepts(std::string_view path, ResourceKind kind) {
    auto problem = CheckPath(path);
    if (problem) Log::Errorf("Rejected {} resource path \"{}\": {}", NameOf(kind), path, *problem);
    return !problem;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     ResourceKind kind) const {
    const std::string base = FullPath(path, kind);
    for (std::string_view ext : ExtensionsOf(kind)) {
        std::filesystem::path file = root_ / (base + std::string(ext));
        // With ec, a failed check counts as no such file instead of throwing, and the next
        // extension gets its turn.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        ResourceKind kind) const {
    if (!Accepts(path, kind)) return std::nullopt;
    auto file = Find(path, kind);
    if (!file) {
        Log::Errorf("Missing {} resource \"{}\" under {}", NameOf(kind), FullPath(path, kind),
                    root_.string());
    }
    return file;
}

std::optional<std::string> Resources::LoadText(std::string_view path, ResourceKind kind) const {
    auto file = Resolve(path, kind);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) Log::Errorf("Cannot read resource file {}", file->string());
    return text;
}

std::optional<std::filesystem::path> Resources::ResolvePicture(std::string_view path) const {
    return Resolve(path, ResourceKind::Picture);
}

std::optional<std::filesystem::path> Resources::ResolveAudio(std::string_view path) const {
    return Resolve(path, ResourceKind::Audio);
}

bool Resources::Exists(std::string_view path, ResourceKind kind) const {
    // Goes to Find directly, since Resolve would log a miss as an error.
    return Accepts(path, kind) && Find(path, kind).has_value();
}

std::vector<std::string> Resources::List(std::string_view folder, ResourceKind kind) const {
    std::vector<std::string> names;
    if (!Accepts(folder, kind)) return names;
    std::error_code ec;
    std::filesystem::directory_iterator it(root_ / FullPath(folder, kind), ec);
    // A folder that cannot be opened sets ec, which skips the loop; an error while stepping ends
    // it with the names found so far.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = it->path().extension().string();
        const Extensions exts = ExtensionsOf(kind);
        // The Text kind includes the empty extension, so without the first test files with no
        // extension would be listed too.
        if (ext.empty() || std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
        names.push_back(it->path().stem().string());
    }
    // Sorting puts equal stems side by side, as unique needs: a sound with both .ogg and .wav is
    // listed once.
    std::sort(names.begin(), names.end(), NaturalLess);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // The caller's folder goes in front, not FullPath's, so a Template name can be looked up again
    // without getting Prefabs/ twice.
    std::string base(folder);
    if (!base.ends_with('/')) base += '/';
    for (std::string& name : names)
        name.insert(0, base);
    return names;
}

}  // namespace vb
