#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The texts the last encode wrote for the items of one list, kept with copies of the items:
// the next encode of the list copies each item's text while the item is still equal to its
// copy, instead of writing it again. A save that mostly repeats the last one costs little.
template <class T>
class JsonListMemo {
  public:
    // The text written for item idx, if the item has not changed since; null otherwise.
    const std::string* Find(std::size_t idx, const T& item) const {
        if (idx >= kept_.size() || !kept_[idx] || !(kept_[idx]->item == item)) return nullptr;
        return &kept_[idx]->text;
    }
    void Keep(std::size_t idx, const T& item, std::string_view text) {
        Forget(idx);
        if (idx >= kept_.size()) kept_.resize(idx + 1);
        kept_[idx].emplace(Kept{item, std::string(text)});
        bytes_ += text.size();
    }
    // Item idx is written afresh next time too (its text was adjusted and logged).
    void Forget(std::size_t idx) {
        if (idx >= kept_.size() || !kept_[idx]) return;
        bytes_ -= kept_[idx]->text.size();
        kept_[idx].reset();
    }
    // The length of the texts kept, about what the next encode of the list writes.
    std::size_t Bytes() const { return bytes_; }

  private:
    struct Kept {
        T item;
        std::string text;
    };
    std::vector<std::optional<Kept>> kept_;
    std::size_t bytes_ = 0;
};

}  // namespace vb
