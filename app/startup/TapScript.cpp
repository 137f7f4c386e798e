#include "app/startup/TapScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace PipkinApp {

namespace {

// A number from `s` at `pos`, moving past it; false when none is there or it is not finite.
bool ReadFloat(const std::string& s, size_t& pos, float& value) {
    if (pos >= s.size()) return false;
    const char* begin = s.c_str() + pos;
    char* end = nullptr;
    value = std::strtof(begin, &end);
    if (end == begin || !std::isfinite(value)) return false;
    pos += size_t(end - begin);
    return true;
}

bool ReadInt(const std::string& s, size_t& pos, int& value) {
    if (pos >= s.size() || s[pos] < '0' || s[pos] > '9') return false;
    const char* begin = s.c_str() + pos;
    char* end = nullptr;
    const long n = std::strtol(begin, &end, 10);
    if (n > 10000000) return false;
    value = int(n);
    pos += size_t(end - begin);
    return true;
}

bool Expect(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

bool ParseItem(const std::string& item, ScriptedTouch& t) {
    size_t pos = 0;
    if (!ReadInt(item, pos, t.frame) || !Expect(item, pos, ':')) return false;
    if (item.compare(pos, std::string::npos, "back") == 0) {
        t.backKey = true;
        t.held = 1;
        return true;
    }
    if (item.compare(pos, 6, "pause/") == 0) {
        pos += 6;
        t.pause = true;
        return ReadInt(item, pos, t.held) && t.held >= 1 && pos == item.size();
    }
    if (item.compare(pos, 5, "pref:") == 0) {
        pos += 5;
        const size_t equals = item.find('=', pos);
        if (equals == std::string::npos || equals == pos) return false;
        t.prefKey = item.substr(pos, equals - pos);
        pos = equals + 1;
        const bool negative = pos < item.size() && item[pos] == '-';
        if (negative) ++pos;
        if (!ReadInt(item, pos, t.prefValue) || pos != item.size()) return false;
        if (negative) t.prefValue = -t.prefValue;
        t.held = 1;
        return true;
    }
    if (pos < item.size() && item[pos] == '@') {
        // A tag runs up to the drag's '>': only a drag can start from an object.
        const size_t end = item.find('>', pos);
        if (end == std::string::npos || end == pos + 1) return false;
        t.fromTag = item.substr(pos + 1, end - pos - 1);
        pos = end;
    } else if (!ReadFloat(item, pos, t.x) || !Expect(item, pos, ',') || !ReadFloat(item, pos, t.y)) {
        return false;
    }
    t.toX = t.x;
    t.toY = t.y;
    // Every '>' takes the drag on to one more point; the last is its end, the ones before it bend it.
    while (pos < item.size() && item[pos] == '>') {
        ++pos;
        if (t.drag) t.via.emplace_back(t.toX, t.toY);
        t.drag = true;
        if (pos < item.size() && item[pos] == '@') {
            const size_t end = std::min(item.find('/', pos), item.size());
            if (end == pos + 1 || item.find('>', pos) < end) return false; // a tag ends the drag
            t.toTag = item.substr(pos + 1, end - pos - 1);
            pos = end;
        } else if (!ReadFloat(item, pos, t.toX) || !Expect(item, pos, ',') || !ReadFloat(item, pos, t.toY)) {
            return false;
        }
    }
    if (pos < item.size() && item[pos] == '/') {
        ++pos;
        if (!ReadInt(item, pos, t.held) || t.held < 1) return false;
    }
    return pos == item.size();
}

} // namespace

bool ParseTouchScript(const std::string& text, std::vector<ScriptedTouch>& out, std::string& error) {
    out.clear();
    size_t start = 0;
    do {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        ScriptedTouch t;
        if (!ParseItem(item, t)) {
            out.clear();
            error = "'" + item +
                    "' is not F:X,Y, F:X,Y/H, F:X,Y>X2,Y2/H, F:X,Y>X2,Y2>X3,Y3/H (the first and last points of a "
                    "drag may be @TAG), F:back, F:pause/H or F:pref:KEY=N";
            return false;
        }
        out.push_back(t);
        start = end + 1;
    } while (start <= text.size());
    return true;
}

namespace {

// Where a drag's finger is at the fraction f of its way, at one speed along its points.
std::pair<float, float> TapScriptAlong(const ScriptedTouch& t, float f) {
    std::vector<std::pair<float, float>> points;
    points.reserve(t.via.size() + 2);
    points.emplace_back(t.x, t.y);
    points.insert(points.end(), t.via.begin(), t.via.end());
    points.emplace_back(t.toX, t.toY);
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].first - points[i - 1].first, points[i].second - points[i - 1].second);
    if (total <= 0 || f >= 1) return points.back();
    float left = f * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto &a = points[i - 1], &b = points[i];
        const float leg = std::hypot(b.first - a.first, b.second - a.second);
        if (left <= leg && leg > 0) {
            const float g = left / leg;
            return {a.first + (b.first - a.first) * g, a.second + (b.second - a.second) * g};
        }
        left -= leg;
    }
    return points.back();
}

} // namespace

std::vector<ScriptedTouchEvent> ScriptedTouchEventsAt(const ScriptedTouch& t, int frame) {
    using Phase = ScriptedTouchEvent::Phase;
    std::vector<ScriptedTouchEvent> events;
    if (t.backKey || t.pause || !t.prefKey.empty()) return events; // a key, a pause, a preference: no finger
    if (frame == t.frame) events.push_back({Phase::Down, t.x, t.y});
    if (t.drag && frame > t.frame && frame <= t.frame + t.held) {
        const auto at = TapScriptAlong(t, float(frame - t.frame) / float(t.held));
        events.push_back({Phase::Move, at.first, at.second});
    }
    if (frame == t.frame + t.held) events.push_back({Phase::Up, t.toX, t.toY});
    return events;
}

namespace {

// The camera that shows the point `at` of layer `layer` on the screen: the main camera when it draws
// that layer and has the point in view, else the front-most screen camera that does (an interface
// drawn by its own camera over the world: a back button in a corner; a picture far off the world
// seen by a camera of its own); with none in view, the main camera if it draws the layer, else the
// front-most that does.
engine::Ref<engine::Camera> CameraShowing(int layer, const engine::Vector3& at) {
    const int bit = layer >= 0 && layer < 32 ? (1 << layer) : 0;
    const auto inView = [&](const engine::Camera& c) {
        const engine::Vector3 p = c.WorldToScreenPoint(at);
        return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= float(c.pixelWidth()) && p.y <= float(c.pixelHeight());
    };
    auto main = engine::Camera::main();
    const bool mainDraws = main && (main->cullingMask() & bit);
    if (mainDraws && inView(*main)) return main;
    engine::Ref<engine::Camera> front, frontInView;
    for (const auto& c : engine::Camera::allCameras()) { // (in drawing order: the last is in front)
        if (!c || c->targetTexture() || !(c->cullingMask() & bit)) continue;
        front = c;
        if (inView(*c)) frontInView = c;
    }
    if (frontInView) return frontInView;
    if (mainDraws) return main;
    return front ? front : main;
}

// Where the middle of what the object tagged `tag` draws shows on the screen, in window pixels
// from the top left, through the camera that draws it: its first renderer that draws something
// (the figure's body; glows, particles and empty parts beside it would pull a middle of them all
// off the figure).
bool TaggedPlace(const std::string& tag, float height, float& x, float& y) {
    auto object = engine::GameObject::FindWithTag(tag);
    if (!object) return false;
    engine::Vector3 at = object->transform()->position();
    int layer = object->layer();
    for (const auto& r : object->GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->bounds();
        if (!r->enabled() || (b.extents.x <= 0 && b.extents.y <= 0)) continue;
        at = b.center;
        layer = r->gameObject()->layer();
        break;
    }
    auto camera = CameraShowing(layer, at);
    if (!camera) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(at);
    const engine::Vector2 window = engine::Screen::ScreenToWindowPixels({screen.x, screen.y});
    x = window.x;
    y = height - window.y;
    return true;
}

} // namespace

bool FindTaggedEnds(ScriptedTouch& t, float height) {
    float x = t.x, y = t.y, toX = t.toX, toY = t.toY;
    if (!t.fromTag.empty() && !TaggedPlace(t.fromTag, height, x, y)) return false;
    if (!t.toTag.empty() && !TaggedPlace(t.toTag, height, toX, toY)) return false;
    t.x = x;
    t.y = y;
    t.toX = toX;
    t.toY = toY;
    return true;
}

} // namespace PipkinApp
