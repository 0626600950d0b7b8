#pragma once

#include <string>
#include <string_view>

namespace vb {

// Compact JSON text: no whitespace anywhere, commas placed by the writer.
class JsonWriter {
  public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Starts a member of the open object.
    void Key(std::string_view name);
    // The same for a name that needs no escape (a JsonName, or a literal known to be one).
    void PlainKey(std::string_view name);

    void Bool(bool value);
    void Int(int value);
    // The shortest text that reads back to the same float. A value that is not finite has
    // no JSON form; the caller must not pass one (it would be written as 0).
    void Float(float value);
    // Escapes quotes, backslashes and control characters; other text goes out raw.
    // Answers false when text was not valid UTF-8: each bad byte is written as U+FFFD.
    bool String(std::string_view text);

    void Reserve(std::size_t bytes) { out_.reserve(bytes); }
    // A value written before, as it stands.
    void Raw(std::string_view json);

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

  private:
    void BeforeValue();

    std::string out_;
    bool need_comma_ = false;
};

}  // namespace vb
