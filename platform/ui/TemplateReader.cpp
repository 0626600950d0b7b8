/*
 * Turns the text of a JSON layout file into a tree of nodes, or into one error message naming the
 * source and the JSON path of the first problem. Parse builds the JSON document and hands its root
 * to a Reader, whose ReadNode checks the members, creates the node, fills in its transform and
 * parts, and recurses into the children. The readers return false on failure and are chained with
 * &&, so the first failure stops the work all the way up and the partly built tree is dropped. A
 * member that is absent is no failure: the value it would have set keeps its default.
 */
#include "platform/ui/TemplateReader.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"

namespace vb::ui {

namespace {

using nlohmann::json;
using Keys = std::initializer_list<std::string_view>;

// Deep enough for any layout, shallow enough that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;
// Limits for positions and sizes, and for scales, in either direction where the sign may be
// negative. A value exactly on a limit is accepted.
constexpr float kMaxCoordinate = 100000;
constexpr float kMaxScale = 1000;

// The members each object may have. A new member needs both an entry here and a read below:
// without the entry OnlyKeys rejects the file, and without the read the member is accepted but has
// no effect. The lists may be held as initializer_list because these are namespace-scope
// variables, so their backing arrays last as long as the program.
const Keys kNodeKeys{"name", "active", "position", "size",   "scale",       "rotation", "mask",
                     "text", "image",  "button",   "canvas", "canvasGroup", "animator", "children"};
const Keys kTextKeys{"text", "fontSize", "color",         "align",
                     "bold", "face",     "raycastTarget", "enabled"};
const Keys kImageKeys{"sprite", "color", "fillAmount", "raycastTarget", "enabled"};
const Keys kButtonKeys{"enabled", "interactable"};
const Keys kCanvasKeys{"sortingOrder", "overrideSorting", "enabled"};
const Keys kGroupKeys{"alpha", "interactable", "blocksRaycasts", "enabled"};
const Keys kAnimatorKeys{"clips"};

// Extends a JSON path by one step. The root's path is empty, so At("", "text") gives "/text", and
// At of that with "fontSize" gives "/text/fontSize".
std::string At(const std::string& path, std::string_view key) {
    return fmt::format("{}/{}", path, key);
}

// Reads one file; keeps the first problem.
class Reader {
  public:
    // Empty until something fails. It is meaningful only after ReadNode has returned nullptr.
    std::string error;

    std::shared_ptr<Node> ReadNode(const json& j, const std::string& path, int depth,
                                   std::string name);

  private:
    // Always returns false, so a reader can record a problem and leave in one statement. Later
    // calls do not overwrite the message, which keeps the report on the original cause. The root's
    // empty path is shown as "/".
    bool Fail(const std::string& path, std::string_view problem) {
        if (error.empty()) error = fmt::format("{}: {}", path.empty() ? "/" : path, problem);
        return false;
    }

    // Has to run before the members are read, since the Get functions look up only the keys they
    // know and would pass over a misspelt one in silence.
    bool OnlyKeys(const json& obj, const std::string& path, Keys keys) {
        if (!obj.is_object()) return Fail(path, "expected an object");
        for (const auto& item : obj.items()) {
            if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
                return Fail(At(path, item.key()), "unknown member");
            }
        }
        return true;
    }

    // Runs read on the member key when present, after checking its members.
    template <class F>
    bool Section(const json& j, const std::string& path, const char* key, Keys keys, F&& read) {
        // An absent section succeeds without calling read, so the node gets no such part. An empty
        // one, such as "button": {}, does call it and gives a part with default settings.
        auto it = j.find(key);
        if (it == j.end()) return true;
        const std::string p = At(path, key);
        return OnlyKeys(*it, p, keys) && read(*it, p);
    }

    // The pointer leads into the parsed document and is valid only while that document lives and
    // stays unchanged.
    const json* Member(const json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    // The Get overloads share one contract: an absent member returns true and leaves out
    // untouched, a wrong one returns false with the problem recorded. The type of out chooses the
    // overload. An explicit null counts as present and so fails the type check.
    bool Get(const json& obj, const std::string& path, const char* key, bool& out) {
        const json* v = Member(obj, key);
        if (!v) return true;
        if (!v->is_boolean()) return Fail(At(path, key), "expected true or false");
        out = v->get<bool>();
        return true;
    }

    bool Get(const json& obj, const std::string& path, const char* key, std::string& out) {
        const json* v = Member(obj, key);
        if (!v) return true;
        if (!v->is_string()) return Fail(At(path, key), "expected a string");
        out = v->get<std::string>();
        return true;
    }

    bool Number(const json& v, const std::string& path, float& out, float lo, float hi) {
        // A value that is no number is replaced by one just below the range, so a single test and
        // a single message cover both cases. With the range 0 to 1, the string "x" becomes -1 and
        // is refused.
        const double d = v.is_number() ? v.get<double>() : lo - 1.0;
        // Written as a negated "inside the range" so that a NaN, for which every comparison is
        // false, is refused as well.
        if (!(d >= lo && d <= hi)) {
            return Fail(path, fmt::format("expected a number from {} to {}", lo, hi));
        }
        out = static_cast<float>(d);
        return true;
    }

    bool Get(const json& obj, const std::string& path, const char* key, float& out, float lo,
             float hi) {
        const json* v = Member(obj, key);
        return !v || Number(*v, At(path, key), out, lo, hi);
    }

    bool Get(const json& obj, const std::string& path, const char* key, int& out, int lo, int hi) {
        const json* v = Member(obj, key);
        if (!v) return true;
        // The bounds are compared as double before the cast to int, so a huge integer in the file
        // is refused instead of overflowing. A number written with a fraction, even 3.0, is not an
        // integer to the JSON library and fails too.
        const bool fits =
            v->is_number_integer() && v->get<double>() >= lo && v->get<double>() <= hi;
        if (!fits)
            return Fail(At(path, key),
                        fmt::format("expected a whole number from {} to {}", lo, hi));
        out = static_cast<int>(v->get<double>());
        return true;
    }

    bool Get(const json& obj, const std::string& path, const char* key, Vector2& out, float lo,
             float hi) {
        const json* v = Member(obj, key);
        if (!v) return true;
        const std::string p = At(path, key);
        // Exactly two elements are required. Both share the same bounds, and a bad one is reported
        // by its index, for example "/position/1" for y.
        if (!v->is_array() || v->size() != 2) return Fail(p, "expected [x, y]");
        return Number((*v)[0], p + "/0", out.x, lo, hi) && Number((*v)[1], p + "/1", out.y, lo, hi);
    }

    bool Get(const json& obj, const std::string& path, const char* key, Color& out) {
        // Tested here first because the string overload also returns true for an absent member;
        // without this, the empty hex would go on to be parsed as a colour.
        if (!Member(obj, key)) return true;
        std::string hex;
        if (!Get(obj, path, key, hex)) return false;
        auto color = Color::FromHex(hex);
        if (!color) return Fail(At(path, key), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = *color;
        return true;
    }

    // name comes in holding the default and leaves holding the final name. Children are given an
    // empty default, which is what makes "name" compulsory for them, while a root with a default
    // may leave it out.
    bool ReadName(const json& j, const std::string& path, std::string& name) {
        if (name.empty() && !Member(j, "name")) return Fail(path, "a child needs a \"name\"");
        if (!Get(j, path, "name", name)) return false;
        // Checked after the read so that it covers the default name as well as one from the file.
        // An explicit "name": "" replaces the default and is refused here.
        if (name.empty() || name.find('/') != std::string::npos) {
            return Fail(At(path, "name"), "a name must be non-empty and without \"/\"");
        }
        return true;
    }

    bool ReadTransform(const json& j, const std::string& path, Node& node) {
        bool active = true;
        // These locals hold the values for absent members. Scale has to start at 1, 1, since a
        // zero scale would collapse the node.
        Vector2 position, size, scale{1, 1};
        float rotation = 0;
        bool mask = false;
        // The setters below run even when a read failed, with whatever was read up to then. That
        // does no harm because ReadNode discards the node when this returns false.
        const bool ok = Get(j, path, "active", active) && Get(j, path, "mask", mask) &&
                        Get(j, path, "position", position, -kMaxCoordinate, kMaxCoordinate) &&
                        Get(j, path, "size", size, 0, kMaxCoordinate) &&
                        Get(j, path, "scale", scale, -kMaxScale, kMaxScale) &&
                        Get(j, path, "rotation", rotation, -36000, 36000);
        node.SetActive(active);
        node.SetPosition(position);
        node.SetSize(size);
        node.SetScale(scale);
        node.SetRotation(rotation);
        node.SetMasksChildren(mask);
        return ok;
    }

    bool ReadAlign(const json& j, const std::string& path, TextAlign& align) {
        // An absent "align" goes through the same comparison as a written one and so sets Center,
        // whatever align held before. This matches the default in Text; the two have to change
        // together. ReadFace does the same with "body".
        std::string name = "center";
        if (!Get(j, path, "align", name)) return false;
        if (name == "left")
            align = TextAlign::Left;
        else if (name == "center")
            align = TextAlign::Center;
        else if (name == "right")
            align = TextAlign::Right;
        else
            return Fail(At(path, "align"), "expected \"left\", \"center\" or \"right\"");
        return true;
    }

    bool ReadFace(const json& j, const std::string& path, TextFace& face) {
        std::string name = "body";
        if (!Get(j, path, "face", name)) return false;
        if (name == "body")
            face = TextFace::Body;
        else if (name == "story")
            face = TextFace::Story;
        else
            return Fail(At(path, "face"), "expected \"body\" or \"story\"");
        return true;
    }

    // An empty or absent sprite is accepted without a path check, so an image may go without one.
    // Only the form of the path is reported on here, through the problem text CheckPath returns.
    bool ReadSprite(const json& j, const std::string& path, std::string& sprite) {
        if (!Get(j, path, "sprite", sprite)) return false;
        auto problem = sprite.empty() ? std::nullopt : Resources::CheckPath(sprite);
        return !problem || Fail(At(path, "sprite"), "bad resource path: " + *problem);
    }

    // Runs only when the node has an "animator" section. Without "clips" in it the node is still
    // given a list, an empty one.
    bool ReadClips(const json& j, const std::string& path, Node& node) {
        std::vector<std::string> clips;
        if (const json* list = Member(j, "clips")) {
            const std::string p = At(path, "clips");
            if (!list->is_array()) return Fail(p, "expected a list of clip names");
            for (size_t i = 0; i < list->size(); ++i) {
                if (!(*list)[i].is_string())
                    return Fail(At(p, std::to_string(i)), "expected a string");
                clips.push_back((*list)[i].get<std::string>());
            }
        }
        node.SetAnimatorClips(std::move(clips));
        return true;
    }

    // Each lambda adds its part first and then reads straight into the part's fields, so the
    // defaults are those declared in the part's own class. Sections are handled in this fixed
    // order, not in the file's, which decides which of several problems gets reported.
    bool ReadParts(const json& j, const std::string& path, Node& node) {
        return Section(j, path, "text", kTextKeys,
                       [&](const json& s, const std::string& p) {
                           Text& t = node.Add<Text>();
                           return Get(s, p, "text", t.text) &&
                                  Get(s, p, "fontSize", t.fontSize, 1, 1000) &&
                                  Get(s, p, "color", t.color) && ReadAlign(s, p, t.align) &&
                                  Get(s, p, "bold", t.bold) && ReadFace(s, p, t.face) &&
                                  Get(s, p, "raycastTarget", t.raycastTarget) &&
                                  Get(s, p, "enabled", t.enabled);
                       }) &&
               Section(j, path, "image", kImageKeys,
                       [&](const json& s, const std::string& p) {
                           Image& im = node.Add<Image>();
                           return ReadSprite(s, p, im.sprite) && Get(s, p, "color", im.color) &&
                                  Get(s, p, "fillAmount", im.fillAmount, 0, 1) &&
                                  Get(s, p, "raycastTarget", im.raycastTarget) &&
                                  Get(s, p, "enabled", im.enabled);
                       }) &&
               Section(j, path, "button", kButtonKeys,
                       [&](const json& s, const std::string& p) {
                           Button& b = node.Add<Button>();
                           return Get(s, p, "enabled", b.enabled) &&
                                  Get(s, p, "interactable", b.interactable);
                       }) &&
               Section(j, path, "canvas", kCanvasKeys,
                       [&](const json& s, const std::string& p) {
                           Canvas& c = node.Add<Canvas>();
                           return Get(s, p, "sortingOrder", c.sortingOrder, -32768, 32767) &&
                                  Get(s, p, "overrideSorting", c.overrideSorting) &&
                                  Get(s, p, "enabled", c.enabled);
                       }) &&
               Section(j, path, "canvasGroup", kGroupKeys,
                       [&](const json& s, const std::string& p) {
                           CanvasGroup& g = node.Add<CanvasGroup>();
                           return Get(s, p, "alpha", g.alpha, 0, 1) &&
                                  Get(s, p, "interactable", g.interactable) &&
                                  Get(s, p, "blocksRaycasts", g.blocksRaycasts) &&
                                  Get(s, p, "enabled", g.enabled);
                       }) &&
               Section(j, path, "animator", kAnimatorKeys,
                       [&](const json& s, const std::string& p) { return ReadClips(s, p, node); });
    }

    // Children are added in file order, which is also their drawing order: a later one lies on top
    // of an earlier one. The first bad child fails the whole node.
    bool ReadChildren(const json& j, const std::string& path, int depth, Node& node) {
        const json* list = Member(j, "children");
        if (!list) return true;
        const std::string p = At(path, "children");
        if (!list->is_array()) return Fail(p, "expected a list of nodes");
        for (size_t i = 0; i < list->size(); ++i) {
            // The empty name passed here makes the child supply its own. Paths count from 0, so
            // the second child is "/children/1".
            auto child = ReadNode((*list)[i], At(p, std::to_string(i)), depth + 1, {});
            if (!child) return false;
            node.AddChild(std::move(child));
        }
        return true;
    }
};

std::shared_ptr<Node> Reader::ReadNode(const json& j, const std::string& path, int depth,
                                       std::string name) {
    // The root has depth 0, so a node at depth 64 is still read and one at 65 is refused, before
    // any of its content is looked at.
    if (depth > kMaxDepth) {
        Fail(path, fmt::format("nodes nested deeper than {}", kMaxDepth));
        return nullptr;
    }
    // OnlyKeys also establishes that j is an object, which the member lookups in the readers below
    // rely on. The name comes next because Create needs it.
    if (!OnlyKeys(j, path, kNodeKeys) || !ReadName(j, path, name)) return nullptr;
    auto node = Node::Create(std::move(name));
    // The children come last, so a problem in the node's own members is reported before any in its
    // subtree.
    const bool ok = ReadTransform(j, path, *node) && ReadParts(j, path, *node) &&
                    ReadChildren(j, path, depth, *node);
    return ok ? node : nullptr;
}

// nlohmann's messages start with an internal tag ("[json.exception.parse_error.101] ").
std::string WithoutTag(std::string_view what) {
    // Cuts after the first "] ": "[json.exception.parse_error.101] parse error" becomes "parse
    // error". Text without that mark is returned whole.
    const size_t end = what.find("] ");
    return std::string(end == std::string_view::npos ? what : what.substr(end + 2));
}

}  // namespace

// Exactly one of the two result fields is filled: root on success, error otherwise. Malformed JSON
// is caught here and turned into a message, so callers need not handle the JSON library's
// exceptions.
TemplateParse TemplateReader::Parse(std::string_view text, std::string_view source,
                                    std::string default_name) {
    json doc;
    try {
        doc = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        return {nullptr, fmt::format("{}: {}", source, WithoutTag(e.what()))};
    }
    Reader reader;
    // A fresh Reader for each call keeps an earlier file's error from masking this one's.
    auto root = reader.ReadNode(doc, "", 0, std::move(default_name));
    if (!root) return {nullptr, fmt::format("{}: {}", source, reader.error)};
    return {std::move(root), {}};
}

}  // namespace vb::ui
