/*
 * Turns throw text into poses, hit times and a face, writes them back as text, and samples the
 * pose between frames. Parse passes one Reader through ReadHeader and ReadFrame, which consume the
 * text front to back, so the order of the calls is the order of the file. The first problem ends
 * the parse through Fail, which logs the line reached and returns nullopt. Checks that need the
 * whole throw, such as the face shown by the last frame, come after all frames are read.
 */
#include "platform/dice/RecordedThrow.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/dice/DieFaces.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr float kFlat = 0.99f;

// Walks the lines of a throw file, skipping blank and note lines, and words within a line.
class Reader {
  public:
    Reader(std::string_view text, std::string_view source) : rest_(text), source_(source) {}

    // Skipped lines are counted too, so number_ matches the line an editor shows. A trailing '\r'
    // is cut off so that files with Windows line ends read the same.
    bool NextLine() {
        while (!rest_.empty()) {
            const size_t end = rest_.find('\n');
            line_ = rest_.substr(0, end);
            rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
            ++number_;
            if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
            const size_t first = line_.find_first_not_of(' ');
            if (first != std::string_view::npos && line_[first] != '#') return true;
        }
        return false;
    }
    // Takes the next word off the front of line_, leaving the rest for later calls; an empty
    // result means the line is used up. For the last word end is npos, and substr cuts the
    // oversized length to what is left.
    std::string_view Word() {
        const size_t start = line_.find_first_not_of(' ');
        if (start == std::string_view::npos) return line_ = {};
        const size_t end = line_.find(' ', start);
        const std::string_view word = line_.substr(start, end - start);
        line_ = end == std::string_view::npos ? std::string_view() : line_.substr(end);
        return word;
    }
    bool AtLineEnd() const { return line_.find_first_not_of(' ') == std::string_view::npos; }
    template <class T>
    bool Number(T& value) {
        // The number must fill the whole word, so "30x" fails, as does "1.5" read into an int.
        const std::string_view word = Word();
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        return !word.empty() && ec == std::errc() && end == word.data() + word.size();
    }
    // Reads "key value" on the next line.
    template <class T>
    bool Field(std::string_view key, T& value) {
        return NextLine() && Word() == key && Number(value) && AtLineEnd();
    }
    std::nullopt_t Fail(std::string_view problem) const {
        Log::Errorf("Bad dice throw {0}:{1}: {2}", source_, number_, problem);
        return std::nullopt;
    }

  private:
    std::string_view rest_;
    std::string_view line_;
    std::string_view source_;
    int number_ = 0;
};

bool ReadFrame(Reader& in, DicePose& pose) {
    float* numbers[7] = {&pose.position[0], &pose.position[1], &pose.position[2], &pose.rotation[0],
                         &pose.rotation[1], &pose.rotation[2], &pose.rotation[3]};
    for (float* n : numbers) {
        // from_chars also accepts "inf" and "nan", which would spoil every pose blended from this
        // frame.
        if (!in.Number(*n) || !std::isfinite(*n)) return false;
    }
    float* q = pose.rotation;
    // Text rounds rotations to four decimals, so a stored quaternion is rarely of length exactly
    // 1. Small errors are scaled away here; a length off by more than 0.01 is taken as bad data.
    const float length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (!in.AtLineEnd() || std::fabs(length - 1) > 0.01f) return false;
    for (int i = 0; i < 4; ++i)
        q[i] /= length;
    return true;
}

bool ReadHits(Reader& in, std::vector<float>& hits) {
    if (!in.NextLine() || in.Word() != "hits") return false;
    while (!in.AtLineEnd()) {
        float t = 0;
        // Written as !(t >= 0) so that NaN is refused along with negative times. Times may repeat
        // but not go back, since both Parse and the player rely on ascending order.
        if (!in.Number(t) || !(t >= 0) || (!hits.empty() && t < hits.back())) return false;
        hits.push_back(t);
    }
    return true;
}

struct Header {
    int face = 0;
    int rate = 0;
    int frames = 0;
    std::vector<float> hits;
};

std::optional<Header> ReadHeader(Reader& in) {
    Header h;
    int version = 0;
    if (!in.Field("dicethrow", version) || version != 1) return in.Fail("not a dice throw");
    if (!in.Field("face", h.face) || h.face < 1 || h.face > 6) {
        return in.Fail("face must be 1 to 6");
    }
    if (!in.Field("rate", h.rate) || h.rate < 1 || h.rate > RecordedThrow::kMaxRate) {
        return in.Fail("bad frame rate");
    }
    if (!ReadHits(in, h.hits)) return in.Fail("bad hit times");
    // Needs the rate, which is why that field is read first. The extra one is the frame at time 0:
    // at rate 30 the limit is 1801 frames, lasting exactly 60 seconds. It also bounds the memory
    // Parse sets aside for the frames.
    const int most = int(RecordedThrow::kMaxSeconds) * h.rate + 1;
    if (!in.Field("frames", h.frames) || h.frames < 1 || h.frames > most) {
        return in.Fail("bad frame count");
    }
    return h;
}

}  // namespace

// Nothing is checked here. The caller must give at least one frame and a rate above 0, because
// Duration subtracts one from the frame count and divides by the rate.
RecordedThrow::RecordedThrow(int face, int rate, std::vector<DicePose> frames,
                             std::vector<float> hits)
    : face_(face), rate_(rate), frames_(std::move(frames)), hits_(std::move(hits)) {}

std::optional<RecordedThrow> RecordedThrow::Parse(std::string_view text, std::string_view source) {
    Reader in(text, source);
    std::optional<Header> h = ReadHeader(in);
    if (!h) return std::nullopt;
    std::vector<DicePose> frames(h->frames);
    for (DicePose& pose : frames) {
        if (!in.NextLine()) return in.Fail("frames missing");
        if (!ReadFrame(in, pose)) return in.Fail("bad frame");
    }
    if (in.NextLine()) return in.Fail("text after the last frame");
    RecordedThrow recorded(h->face, h->rate, std::move(frames), std::move(h->hits));
    // The times ascend, so checking the last one covers them all; an infinite time is also caught
    // here.
    if (!recorded.hits_.empty() && recorded.hits_.back() > float(recorded.Duration())) {
        return in.Fail("hit after the end");
    }
    const DieFaces::Up up = DieFaces::FaceUp(recorded.frames_.back());
    if (up.alignment < kFlat) return in.Fail("does not end lying flat");
    if (up.value != recorded.face_) {
        return in.Fail(fmt::format("ends showing {0}, not {1}", up.value, recorded.face_));
    }
    return recorded;
}

std::string RecordedThrow::Text(std::string_view note) const {
    std::string text;
    if (!note.empty()) text += fmt::format("# {0}\n", note);
    // Fields go out in the order ReadHeader expects. With no hits the line is just "hits", which
    // ReadHits accepts as an empty list.
    text += fmt::format("dicethrow 1\nface {0}\nrate {1}\nhits", face_, rate_);
    for (float t : hits_)
        text += fmt::format(" {0:.3f}", t);
    text += fmt::format("\nframes {0}\n", frames_.size());
    for (const DicePose& f : frames_) {
        const float* p = f.position;
        const float* q = f.rotation;
        text += fmt::format("{0:.3f} {1:.3f} {2:.3f} {3:.4f} {4:.4f} {5:.4f} {6:.4f}\n", p[0], p[1],
                            p[2], q[0], q[1], q[2], q[3]);
    }
    return text;
}

DicePose RecordedThrow::PoseAt(double seconds) const {
    // Position counted in frames: at rate 30, 0.05 seconds gives 1.5, so the pose is halfway
    // between frames 1 and 2. At the end there is no following frame to blend with, and the last
    // one is returned as it is.
    const double at = std::clamp(seconds, 0.0, Duration()) * rate_;
    const size_t i = std::min(size_t(at), frames_.size() - 1);
    if (i + 1 == frames_.size()) return frames_[i];
    const float t = float(at - double(i));
    const DicePose& a = frames_[i];
    const DicePose& b = frames_[i + 1];
    DicePose pose;
    for (int k = 0; k < 3; ++k)
        pose.position[k] = a.position[k] + (b.position[k] - a.position[k]) * t;
    // The shorter way round between the two turns, renormalised.
    float dot = 0;
    for (int k = 0; k < 4; ++k)
        dot += a.rotation[k] * b.rotation[k];
    // A quaternion and its negative are the same turn. Flipping b when the dot product is negative
    // keeps the blend from taking the long way and from shrinking towards zero length, which the
    // division below could not take.
    const float sign = dot < 0 ? -1.0f : 1.0f;
    float length = 0;
    for (int k = 0; k < 4; ++k) {
        pose.rotation[k] = a.rotation[k] + (sign * b.rotation[k] - a.rotation[k]) * t;
        length += pose.rotation[k] * pose.rotation[k];
    }
    for (float& c : pose.rotation)
        c /= std::sqrt(length);
    return pose;
}

}  // namespace vb
