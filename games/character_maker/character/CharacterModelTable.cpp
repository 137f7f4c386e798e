// The model table's reader: shapes checked before any value is taken.
#include "games/character_maker/character/CharacterModelTable.h"

#include "games/character_maker/base/BodyParts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Dolbo {

namespace {

using TableJson = nlohmann::json;

// A short text field: absent gives the fallback, another kind or an overlong text fails.
bool TableText(const TableJson& object, const char* key, std::string& out, std::string fallback = {}) {
    auto it = object.find(key);
    if (it == object.end()) {
        out = std::move(fallback);
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    // The length is checked after the copy, so on failure `out` already holds the overlong text
    // and the caller must drop or replace it. A text of 128 bytes passes, one of 129 fails.
    return out.size() <= CharacterModelTable::kMaxNameLength;
}

// A finite number within [lo, hi]; absent gives the fallback.
bool TableNumber(const TableJson& object, const char* key, float& out, float fallback, float lo, float hi) {
    auto it = object.find(key);
    if (it == object.end()) {
        out = fallback;
        return true;
    }
    if (!it->is_number()) return false;
    const double v = it->get<double>();
    // The range is tested on the double, before narrowing to float, and both ends are allowed.
    // `out` is left as it was on failure.
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = static_cast<float>(v);
    return true;
}

// Three finite numbers within the character's reach.
bool TableVector(const TableJson& object, const char* key, engine::Vector3& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != 3) return false;
    float c[3];
    for (int i = 0; i < 3; ++i) {
        const TableJson& v = (*it)[i];
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > CharacterModelTable::kMaxExtent) return false;
        c[i] = static_cast<float>(d);
    }
    // Written only once all three components have passed, so a failed read leaves the caller's
    // vector untouched.
    out = {c[0], c[1], c[2]};
    return true;
}

// Stores the reason and hands back the empty optional in one expression, which lets each check in
// ReadTablePart be a single return.
std::nullopt_t SkipTablePart(std::string& why, std::string reason) {
    why = std::move(reason);
    return std::nullopt;
}

// One part entry, or the reason it is skipped.
std::optional<CharacterModelPart> ReadTablePart(const TableJson& entry, std::string& why) {
    if (!entry.is_object()) return SkipTablePart(why, "an entry that is no object");
    CharacterModelPart part;
    // An absent name comes out of TableText as an empty text, so it is the body-part lookup that
    // decides on it. Past this check the name is a known one, and the later reasons can quote it.
    if (!TableText(entry, "name", part.name) || !FindBodyPart(part.name))
        return SkipTablePart(why, "an entry that names no body part");
    if (!TableText(entry, "tag", part.tag) || !TableText(entry, "paint", part.paint))
        return SkipTablePart(why, part.name + ": a tag or paint that is no short text");
    auto touch = entry.find("touchCollider");
    if (touch == entry.end() || !touch->is_object()) return SkipTablePart(why, part.name + ": no touch collider");
    auto& t = part.touch;
    if (!TableText(*touch, "bone", t.bone)) return SkipTablePart(why, part.name + ": a bone that is no short text");
    if (!TableVector(*touch, "center", t.center) || !TableVector(*touch, "direction", t.direction))
        return SkipTablePart(why, part.name + ": a centre or direction that is no finite vector");
    const float length = glm::length(t.direction);
    // Written as a negated comparison so that a NaN length would fail too. It must come before the
    // division below: a direction of (0, 0, 2) has length 2 and becomes (0, 0, 1), while (0, 0, 0)
    // stops here.
    if (!(length > 1e-4f)) return SkipTablePart(why, part.name + ": a direction of no length");
    t.direction /= length;
    constexpr float kMax = CharacterModelTable::kMaxExtent;
    // An absent radius becomes 0.1 and an absent height 0.2. A height of zero is accepted, a
    // radius of zero is not.
    if (!TableNumber(*touch, "radius", t.radius, 0.1f, 1e-4f, kMax) ||
        !TableNumber(*touch, "height", t.height, 0.2f, 0.0f, kMax))
        return SkipTablePart(why, part.name + ": a radius or height out of range");
    return part;
}

} // namespace

std::optional<CharacterModelTable> CharacterModelTable::Read(std::string_view text, std::string* problem) {
    // With the last argument false the parser does not throw on malformed text but returns a
    // discarded value, which the check below turns into a failure.
    const TableJson table = TableJson::parse(text.begin(), text.end(), nullptr, false);
    auto fail = [&](const char* why) -> std::optional<CharacterModelTable> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (table.is_discarded() || !table.is_object()) return fail("the table is no JSON object");
    auto parts = table.find("parts");
    if (parts == table.end() || !parts->is_array()) return fail("the table has no list of parts");
    CharacterModelTable out;
    // A bad rig name costs only a line in `problems`, whereas a missing parts list fails the whole
    // read. The name is set again inside because TableText may have left an overlong or empty text
    // in it.
    if (!TableText(table, "rig", out.rig, "friends_rig") || out.rig.empty()) {
        out.problems.push_back("a rig name that is no short text: \"friends_rig\" taken");
        out.rig = "friends_rig";
    }
    for (const TableJson& entry : *parts) {
        std::string why;
        auto part = ReadTablePart(entry, why);
        if (!part) {
            out.problems.push_back(std::move(why));
        } else if (out.Find(part->name)) {
            // Only accepted parts count as seen: of two good "Head" entries the first wins, but if
            // the first was skipped for its radius, the second is taken.
            out.problems.push_back(part->name + ": a second entry, skipped");
        } else {
            out.parts.push_back(std::move(*part));
        }
    }
    return out;
}

// The pointer leads into `parts`, so it holds only while that vector is neither changed nor
// destroyed. Null means the table has no accepted entry of that name.
const CharacterModelPart* CharacterModelTable::Find(std::string_view name) const {
    auto it = std::find_if(parts.begin(), parts.end(), [&](const CharacterModelPart& p) { return p.name == name; });
    return it == parts.end() ? nullptr : &*it;
}

} // namespace Dolbo
