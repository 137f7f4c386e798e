// The potted form's and the segment clips' readers (see the header).
#include "games/plant_lab/plants/PottedPlantForm.h"

#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Gruvio {

namespace {

// Logs and returns without touching the value, so whatever the reader's target already held
// survives. Being void, it also lets the void readers leave with "return Refuse(...)".
void Refuse(const std::string& field, const std::string& why) {
    engine::Debug::LogWarning("[PottedPlantForm] " + field + " " + why + "; it keeps its default");
}

// A finite number in [lo, hi] (clamped); false, logged, for anything else.
bool ReadNumber(const nlohmann::json& j, const char* field, float& out, float lo, float hi) {
    // A missing field is normal and returns false without a log; only a present but unusable one
    // is reported.
    auto it = j.find(field);
    if (it == j.end()) return false;
    // The type test must come first, because get<double>() throws on a value that is not a number.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        Refuse(field, "is not a number");
        return false;
    }
    // The inner clamp runs while the value is still a double, since narrowing one beyond float's
    // range is undefined. A height of 12 ends up as 5, and one of 0 as 0.05, without a warning.
    out = std::clamp(static_cast<float>(std::clamp(it->get<double>(), -1e9, 1e9)), lo, hi);
    return true;
}

void ReadKind(const nlohmann::json& j, const char* field, PottedSegmentKind& out) {
    auto it = j.find(field);
    if (it == j.end()) return;
    // Two layouts are accepted: a bare list of templates, or an object holding that list under
    // "templates". The pointer selects one without copying the JSON.
    const nlohmann::json* templates = &*it;
    if (it->is_object()) {
        auto t = it->find("templates");
        if (t == it->end()) return Refuse(field, "has no templates");
        templates = &*t;
    }
    if (!templates->is_array()) return Refuse(field, "is not a list of templates");
    for (const auto& entry : *templates) {
        // The cap counts what the kind already holds, because templates are appended: reading
        // twice into one object adds to the first list instead of replacing it.
        if (static_cast<int>(out.templates.size()) >= PottedPlantForm::kMaxTemplates) {
            Refuse(field, "has more templates than the form holds");
            break;
        }
        if (!entry.is_object()) continue;
        auto model = entry.find("model");
        // An entry without a usable model is passed over silently, so later templates move down an
        // index, and pattern entries count only the ones kept.
        if (model == entry.end() || !model->is_string() || model->get<std::string>().empty()) continue;
        PottedSegmentTemplate t;
        t.model = model->get<std::string>();
        ReadNumber(entry, "height", t.height, PottedPlantForm::kMinHeight, PottedPlantForm::kMaxHeight);
        float points = 0.0f;
        // The number is clamped to 0..16 before the cast, which then drops the fraction: 2.7
        // becomes 2.
        if (ReadNumber(entry, "attachmentPoints", points, 0.0f, 16.0f)) t.attachmentPoints = static_cast<int>(points);
        out.templates.push_back(std::move(t));
    }
}

void ReadSway(const nlohmann::json& j, const char* field, SwayConfig& out) {
    auto it = j.find(field);
    if (it == j.end() || !it->is_object()) return;
    ReadNumber(*it, "strength", out.strength, 0.0f, 10.0f);
    ReadNumber(*it, "offset", out.offset, -100.0f, 100.0f);
    ReadNumber(*it, "speed", out.speed, 0.0f, 100.0f);
    float segments = 0.0f;
    // Clamping to 0 first matters because converting a negative float to an unsigned integer is
    // undefined.
    if (ReadNumber(*it, "affectedSegments", segments, 0.0f, 7.0f))
        out.affectedSegments = static_cast<std::uint32_t>(segments);
}

} // namespace

// An empty list gives 0, which PottedGrowth::MaxGrowHeight answers with its two-segment minimum
// when it is passed as the middle height.
float PottedSegmentKind::LargestHeight() const {
    float m = 0.0f;
    for (const auto& t : templates) m = std::max(m, t.height);
    return m;
}

// Splits the text, picks entry n wrapped round the list, then wraps its number into the templates.
// With "0,1,5" and count 3, n = 4 picks the second entry and gives 1, while n = 2 reads 5 and
// gives 2.
std::optional<int> PottedPlantForm::PatternEntry(const std::string& pattern, int n, int count) {
    if (pattern.empty() || count <= 0 || n < 0) return std::nullopt;
    std::vector<std::string_view> entries;
    std::string_view rest(pattern);
    // Entries past kMaxPatternEntries are ignored, so the pattern then repeats from the 64th. The
    // views point into pattern and are used only within this call.
    while (static_cast<int>(entries.size()) < kMaxPatternEntries) {
        const auto comma = rest.find(',');
        entries.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // The loop stores an entry before it can break, so the modulo never divides by zero. A
    // trailing comma leaves an empty last entry, which yields none.
    std::string_view entry = entries[static_cast<std::size_t>(n) % entries.size()];
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    // from_chars skips no spaces, hence the trimming above, and it stops at the first bad
    // character, hence the test that the whole entry was consumed: "1x" gives none.
    long long value = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    if (error != std::errc() || end != entry.data() + entry.size() || entry.empty()) return std::nullopt;
    // The remainder takes the sign of value, so a negative one is shifted up: -1 with count 3
    // becomes 2.
    const long long m = value % count;
    return static_cast<int>(m < 0 ? m + count : m);
}

bool PottedPlantForm::IsComplete() const {
    return !bottom.templates.empty() && !top.templates.empty() && !middle.templates.empty();
}

engine::Ref<PottedPlantForm> PottedPlantForm::ForPlant(const std::string& plantName) {
    const std::string path = "PottedPlants/" + plantName + ".asset";
    auto form = ScopedAssets::Load<PottedPlantForm>(path);
    if (!form) engine::Debug::LogWarning("[Pots] No " + path + " in the game's content: the plant stays out of pots");
    return form;
}

// Sections are read independently, so a missing or malformed one leaves its own defaults and does
// not stop the others.
void PottedPlantForm::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    ReadKind(j, "bottom", bottom);
    ReadKind(j, "top", top);
    ReadKind(j, "middle", middle);
    if (auto s = j.find("segmentStructureModifier"); s != j.end() && s->is_object()) {
        if (auto p = s->find("pattern"); p != s->end()) {
            // The limit is 256 characters. Only the length is checked here; unreadable entries
            // show up later, as no answer from PatternEntry.
            if (p->is_string() && p->get<std::string>().size() <= 4 * kMaxPatternEntries)
                pattern = p->get<std::string>();
            else Refuse("segmentStructureModifier.pattern", "is not a short text");
        }
    }
    // The lower bound keeps the scale above zero, as MaxGrowHeight divides by it.
    if (auto s = j.find("silhouetteModifier"); s != j.end() && s->is_object())
        ReadNumber(*s, "approximateScale", silhouetteScale, 0.1f, 10.0f);
    if (auto s = j.find("swayModifier"); s != j.end() && s->is_object()) {
        ReadSway(*s, "horizontal", swayHorizontal);
        ReadSway(*s, "vertical", swayVertical);
    }
    if (auto o = j.find("overrideAnimation"); o != j.end() && o->is_object())
        for (auto it = o->begin(); it != o->end() && overrideAnimation.size() < 16; ++it)
            if (it.value().is_string()) overrideAnimation[it.key()] = it.value().get<std::string>();
}

PottedPlantSegmentAnimations::Clip PottedPlantSegmentAnimations::Get(const std::string& name) const {
    // An unknown name gets the struct's defaults, 0.6 s and a swell of 0.15, so callers need no
    // null check.
    auto it = clips.find(name);
    return it == clips.end() ? Clip{} : it->second;
}

void PottedPlantSegmentAnimations::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    auto c = j.find("clips");
    if (c == j.end() || !c->is_object()) return;
    for (auto it = c->begin(); it != c->end() && clips.size() < 32; ++it) {
        if (!it.value().is_object()) continue;
        // Each entry starts from a fresh Clip, so a bad or missing length means 0.6 s and not the
        // previous clip's value.
        Clip clip;
        ReadNumber(it.value(), "length", clip.length, 0.0f, kMaxLength);
        ReadNumber(it.value(), "swell", clip.swell, -0.9f, 2.0f);
        // The exact comparison works because clamping yields precisely 0: a length of -2 arrives
        // here as 0 too. The clip is still stored.
        if (clip.length == 0.0f)
            engine::Debug::LogWarning("[Pots] The clip " + it.key() + " lasts no time: taken at its end");
        clips[it.key()] = clip;
    }
}

} // namespace Gruvio
