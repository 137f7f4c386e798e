// The random hands: a 64-bit mixing generator (the same numbers on every platform and standard
// library), one gesture after another with short gaps, so that fingers overlap.
#include "app/startup/RandomPlay.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace PipkinApp {

namespace {

// SplitMix64: small, fast and fully defined by its seed.
class Hands {
public:
    explicit Hands(long seed) : m_State(static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next() {
        uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    // A number from lo to hi.
    float Span(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 40) / float(1 << 24); }

private:
    uint64_t m_State;
};

bool ReadWhole(const std::string& text, long max, long& out) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::strtol(text.c_str(), nullptr, 10);
    return out <= max;
}

} // namespace

bool ParseRandomPlay(const std::string& text, long& seed, int& from) {
    const size_t at = text.find('@');
    long s = 0, f = 0;
    if (!ReadWhole(text.substr(0, at), 0x7fffffffL, s)) return false;
    if (at != std::string::npos && !ReadWhole(text.substr(at + 1), 10000000L, f)) return false;
    seed = s;
    from = static_cast<int>(f);
    return true;
}

std::vector<ScriptedTouch> RandomPlayTouches(long seed, int from, int until, float width, float height) {
    std::vector<ScriptedTouch> out;
    if (width < 2.0f || height < 2.0f) return out;
    Hands hands(seed);
    auto point = [&](float& x, float& y) {
        x = hands.Span(1.0f, width - 1.0f);
        y = hands.Span(1.0f, height - 1.0f);
    };
    // A finger down at `frame` for `held` frames, sliding to (toX, toY) when drag; left out when it
    // would not be lifted before `until`.
    auto add = [&](int frame, int held, bool drag, float x, float y, float toX, float toY) {
        if (frame < from || frame + held >= until) return;
        ScriptedTouch t;
        t.frame = frame;
        t.held = held;
        t.drag = drag;
        t.x = x;
        t.y = y;
        t.toX = drag ? std::clamp(toX, 1.0f, width - 1.0f) : x;
        t.toY = drag ? std::clamp(toY, 1.0f, height - 1.0f) : y;
        out.push_back(t);
    };
    for (int frame = from; frame < until; frame += hands.Between(0, 24)) {
        float x = 0, y = 0, toX = 0, toY = 0;
        point(x, y);
        const int kind = hands.Between(0, 99);
        if (kind < 30) { // a tap
            add(frame, hands.Between(1, 5), false, x, y, x, y);
        } else if (kind < 40) { // a tap lifted in the frame it came down
            add(frame, 0, false, x, y, x, y);
        } else if (kind < 65) { // a drag, short or across the screen
            const float reach = hands.Between(0, 1) ? 0.25f * width : width;
            add(frame, hands.Between(4, 60), true, x, y, x + hands.Span(-reach, reach), y + hands.Span(-reach, reach));
        } else if (kind < 80) { // a long press
            add(frame, hands.Between(45, 150), false, x, y, x, y);
        } else { // two fingers: a pinch in or out, or one held while the other slides
            point(toX, toY);
            const int held = hands.Between(10, 90);
            const float mx = 0.5f * (x + toX), my = 0.5f * (y + toY);
            const float f = hands.Between(0, 1) ? 0.3f : 1.7f;
            add(frame, held, true, x, y, mx + (x - mx) * f, my + (y - my) * f);
            const int second = frame + hands.Between(0, 3);
            if (hands.Between(0, 2) == 0) add(second, held, false, toX, toY, toX, toY);
            else add(second, held, true, toX, toY, mx + (toX - mx) * f, my + (toY - my) * f);
        }
    }
    return out;
}

} // namespace PipkinApp
