#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vb {

// Lines of a text set as Chinese is: a line may break between any two Chinese characters,
// between Latin words at a space (a word or a figure such as "20%" stays whole) and at the
// text's own line breaks; no line begins with closing punctuation such as "，" or "。" and
// none ends with an opening one such as "「" (the character next to it goes along).
class LineBreak {
  public:
    // Width of a piece of text, in the units of width.
    using Measure = std::function<int(std::string_view)>;

    // The text with a line break wherever a line would grow wider than width; the space a
    // line breaks at is dropped. A single piece wider than width keeps a line of its own.
    static std::string Lines(std::string_view text, int width, const Measure& measure);
};

}  // namespace vb
