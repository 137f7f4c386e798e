// The feeding set's reader (FeedingSetData.h): each field checked as it is read; the first that
// cannot be used refuses the whole set.
#include "games/animal_doctor/scenes/FeedingSetData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Pawlo {
namespace feeding_set_data {

using nlohmann::json;

// Turns the JSON text of a feeding set into a FeedingSetData, or into one reason why it cannot.
// ReadFeedingSet parses the text and hands the document to ReadSet, which walks the parts,
// pictures, mouth, timings and foods and calls ReadFood for each food. The small helpers fetch a
// key through SetField, give a fallback when it is absent, and call RefuseSet when the value is
// unusable. That throw unwinds to ReadFeedingSet's catch, so the readers in between pass no error
// codes. The `where` text grows on the way down, giving reasons such as "set.foods[2].angle: out
// of range".
struct SetRefused {
    std::string reason;
};

// Being noreturn, it ends the caller's path: the checks below use a value straight after testing
// it, with no else or return.
[[noreturn]] void RefuseSet(const std::string& where, const std::string& why) { throw SetRefused{where + ": " + why}; }

// The set's places and sizes stay well inside this (a screen is about ten units across).
constexpr float kSetFar = 1000.0f;

// Null means the key is absent. A key written with a JSON null is present, so "angle": null is
// refused as not a number instead of taking the fallback. The pointer leads into the document and
// is good only while that lives unchanged.
const json* SetField(const json& object, const char* key, const std::string& where) {
    if (!object.is_object()) RefuseSet(where, "not an object");
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Both limits are allowed values. The fallback is handed back without a range check, so a caller
// may pass one outside the limits to recognise an absent key.
float SetNumber(const json& object, const char* key, const std::string& where, float fallback, float low, float high) {
    const json* value = SetField(object, key, where);
    if (!value) return fallback;
    if (!value->is_number()) RefuseSet(where + "." + key, "not a number");
    const double number = value->get<double>();
    // Checked as a double, before narrowing: 1e300 is refused here instead of overflowing the
    // float. The finite test is needed beside the limits because a NaN compares false with both.
    if (!std::isfinite(number) || number < low || number > high) RefuseSet(where + "." + key, "out of range");
    return static_cast<float>(number);
}

// Goes through a float, which holds whole numbers exactly up to 16777216; limits passed here must
// stay below that. 3.0 reads as 3, while 2.5 is refused.
int SetWhole(const json& object, const char* key, const std::string& where, int fallback, int low, int high) {
    const float number =
        SetNumber(object, key, where, static_cast<float>(fallback), static_cast<float>(low), static_cast<float>(high));
    if (number != std::floor(number)) RefuseSet(where + "." + key, "not a whole number");
    return static_cast<int>(number);
}

// Only JSON's own true and false count; 0, 1 or "true" is refused.
bool SetFlag(const json& object, const char* key, const std::string& where, bool fallback) {
    const json* value = SetField(object, key, where);
    if (!value) return fallback;
    if (!value->is_boolean()) RefuseSet(where + "." + key, "not true or false");
    return value->get<bool>();
}

// An empty result means one thing: an optional key was absent. A key present with an empty text is
// refused, so callers may test empty() to choose their own default.
std::string SetText(const json& object, const char* key, const std::string& where, bool required) {
    const json* value = SetField(object, key, where);
    if (!value) {
        if (required) RefuseSet(where, std::string("no \"") + key + "\"");
        return {};
    }
    if (!value->is_string() || value->get<std::string>().empty()) RefuseSet(where + "." + key, "not a name");
    return value->get<std::string>();
}

// The limits hold for both numbers. As in SetNumber the fallback is not checked, which ReadFood
// relies on to notice a missing box.
engine::Vector2 SetPair(const json& object, const char* key, const std::string& where, engine::Vector2 fallback,
                        float low = -kSetFar, float high = kSetFar) {
    const json* value = SetField(object, key, where);
    if (!value) return fallback;
    const std::string at = where + "." + key;
    // Exactly two entries, so the loop's two reads by index stay inside the array.
    if (!value->is_array() || value->size() != 2) RefuseSet(at, "not a pair of numbers");
    engine::Vector2 out;
    for (int i = 0; i < 2; ++i) {
        const json& n = (*value)[static_cast<size_t>(i)];
        if (!n.is_number()) RefuseSet(at, "not a number");
        const double d = n.get<double>();
        if (!std::isfinite(d) || d < low || d > high) RefuseSet(at, "out of range");
        out[i] = static_cast<float>(d);
    }
    return out;
}

// An absent list reads as an empty one, so callers loop without a special case. The result is a
// reference, into the document or to the static empty array; `most` itself is still an allowed
// length.
const json& SetList(const json& object, const char* key, const std::string& where, size_t most) {
    static const json kNone = json::array();
    const json* value = SetField(object, key, where);
    if (!value) return kNone;
    if (!value->is_array()) RefuseSet(where + "." + key, "not a list");
    if (value->size() > most) RefuseSet(where + "." + key, "too many entries");
    return *value;
}

// One bad entry refuses the set, and the reason names its index, as in
// "set.foods[0].biteSounds[2]: not a name".
std::vector<std::string> SetNames(const json& object, const char* key, const std::string& where) {
    std::vector<std::string> names;
    const auto& list = SetList(object, key, where, FeedingSetData::kMostSounds);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get<std::string>().empty())
            RefuseSet(where + "." + key + "[" + std::to_string(i) + "]", "not a name");
        names.push_back(list[i].get<std::string>());
    }
    return names;
}

// -1 marks a character that is no hex digit; SetColour tests for it before combining two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#ff8000" gives red 15 * 16 + 15 = 255, so 1.0, green 8 * 16 + 0 = 128, so about 0.502, and blue
// 0. A colour read from the text has alpha 1.
engine::Color SetColour(const json& object, const char* key, const std::string& where, engine::Color fallback) {
    const std::string text = SetText(object, key, where, false);
    if (text.empty()) return fallback;
    if (text.size() != 7 || text[0] != '#') RefuseSet(where + "." + key, "not a #rrggbb colour");
    float channel[3];
    for (int i = 0; i < 3; ++i) {
        // The digits follow the '#' in pairs: characters 1 and 2, then 3 and 4, then 5 and 6. The
        // length test above keeps these reads inside the text.
        const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) RefuseSet(where + "." + key, "not a #rrggbb colour");
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], 1.0f};
}

// Most fallbacks are the new Food's own field values, so a default is changed in the struct and
// not here. Name and folder are the two texts a food must have.
FeedingSetData::Food ReadFood(const json& entry, const std::string& where) {
    FeedingSetData::Food food;
    food.name = SetText(entry, "name", where, true);
    food.folder = SetText(entry, "folder", where, true);
    food.position = SetPair(entry, "position", where, {0.0f, 0.0f});
    food.angle = SetNumber(entry, "angle", where, 0.0f, -360.0f, 360.0f);
    food.order = SetWhole(entry, "order", where, food.order, -1000, 1000);
    food.pickSize = SetNumber(entry, "pickSize", where, food.pickSize, 0.0f, 20.0f);
    food.piecesPerFrame = SetWhole(entry, "piecesPerFrame", where, food.piecesPerFrame, 1, FeedingSetData::kMostBite);
    food.offsetAboveFinger = SetNumber(entry, "offsetAboveFinger", where, food.offsetAboveFinger, -10.0f, 10.0f);
    food.randomRotation = SetNumber(entry, "randomRotation", where, food.randomRotation, 0.0f, 180.0f);
    food.maxRotation = SetPair(entry, "maxRotation", where, food.maxRotation, -180.0f, 180.0f);
    food.randomOffset = SetNumber(entry, "randomOffset", where, food.randomOffset, 0.0f, 5.0f);
    food.freeDrag = SetNumber(entry, "freeDrag", where, food.freeDrag, 0.0f, 100.0f);
    food.grabbedDrag = SetNumber(entry, "grabbedDrag", where, food.grabbedDrag, 0.0f, 100.0f);
    food.freeAngDrag = SetNumber(entry, "freeAngDrag", where, food.freeAngDrag, 0.0f, 100.0f);
    food.grabbedAngDrag = SetNumber(entry, "grabbedAngDrag", where, food.grabbedAngDrag, 0.0f, 100.0f);
    food.springDampingRatio = SetNumber(entry, "springDampingRatio", where, food.springDampingRatio, 0.0f, 1.0f);
    food.springFrequency = SetNumber(entry, "springFrequency", where, food.springFrequency, 0.0f, 60.0f);
    food.fixedAngle = SetNumber(entry, "fixedAngle", where, food.fixedAngle, -360.0f, 360.0f);
    food.useFixedAngle = SetFlag(entry, "useFixedAngle", where, false);
    food.needToHold = SetFlag(entry, "NeedToHoldForFeed", where, false);
    food.singleBite = SetFlag(entry, "singleBiteOverride", where, false);
    food.collisionSoundThreshold =
        SetNumber(entry, "collisionSoundThreshold", where, food.collisionSoundThreshold, 0.0f, 1000.0f);
    // The list's order is kept and no entry is skipped, since a collider belongs to the drawing
    // with the same index.
    const auto& colliders = SetList(entry, "colliders", where, FeedingSetData::kMostColliders);
    for (size_t i = 0; i < colliders.size(); ++i) {
        const std::string at = where + ".colliders[" + std::to_string(i) + "]";
        FeedingSetData::Collider collider;
        // A radius wins when an entry has both keys. The y of 0 is what marks a circle, so a
        // radius of 0.5 is stored as (0.5, 0).
        if (SetField(colliders[i], "radius", at)) {
            collider.size = {SetNumber(colliders[i], "radius", at, 0.0f, 0.01f, 50.0f), 0.0f};
        } else {
            collider.size = SetPair(colliders[i], "box", at, {0.0f, 0.0f}, 0.01f, 100.0f);
            // A box that was given is at least 0.01 wide, so an x of 0 can only be the fallback:
            // the entry had neither key.
            if (collider.size.x <= 0.0f) RefuseSet(at, "neither a radius nor a box");
        }
        collider.offset = SetPair(colliders[i], "offset", at, {0.0f, 0.0f});
        food.colliders.push_back(collider);
    }
    food.biteSounds = SetNames(entry, "biteSounds", where);
    food.knockSounds = SetNames(entry, "knockSounds", where);
    food.crumbs = SetColour(entry, "crumbs", where, food.crumbs);
    return food;
}

// Fills `set` as it goes and may throw halfway, leaving it partly filled; the caller must then
// discard it. Of the top-level keys only the name is required.
void ReadSet(const json& document, FeedingSetData& set) {
    const std::string where = "set";
    set.name = SetText(document, "name", where, true);
    set.backdrop = SetText(document, "backdrop", where, false);
    const auto& parts = SetList(document, "parts", where, FeedingSetData::kMostParts);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string at = where + ".parts[" + std::to_string(i) + "]";
        FeedingSetData::Part part;
        part.name = SetText(parts[i], "name", at, true);
        part.folder = SetText(parts[i], "folder", at, true);
        part.position = SetPair(parts[i], "position", at, {0.0f, 0.0f});
        part.depth = SetNumber(parts[i], "depth", at, 0.0f, -10.0f, 10.0f);
        part.order = SetWhole(parts[i], "order", at, part.order, -1000, 1000);
        part.lean = SetPair(parts[i], "lean", at, {0.0f, 0.0f}, -10.0f, 10.0f);
        set.parts.push_back(part);
    }
    const auto& pictures = SetList(document, "pictures", where, FeedingSetData::kMostLeaning);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string at = where + ".pictures[" + std::to_string(i) + "]";
        FeedingSetData::Picture picture;
        picture.name = SetText(pictures[i], "name", at, true);
        picture.picture = SetText(pictures[i], "picture", at, true);
        picture.position = SetPair(pictures[i], "position", at, {0.0f, 0.0f});
        picture.depth = SetNumber(pictures[i], "depth", at, 0.0f, -10.0f, 10.0f);
        picture.order = SetWhole(pictures[i], "order", at, picture.order, -1000, 1000);
        picture.lean = SetPair(pictures[i], "lean", at, {0.0f, 0.0f}, -10.0f, 10.0f);
        set.pictures.push_back(picture);
    }
    if (const json* mouth = SetField(document, "mouth", where)) {
        const std::string at = where + ".mouth";
        set.mouthName = SetText(*mouth, "name", at, false);
        // A mouth without a name gets one here, because an empty mouthName is how a set without a
        // mouth is told apart.
        if (set.mouthName.empty()) set.mouthName = "FeedPosition";
        set.mouth = SetPair(*mouth, "position", at, {0.0f, 0.0f});
        set.mouthRadius = SetNumber(*mouth, "radius", at, set.mouthRadius, 0.0f, 10.0f);
    } else {
        // (a set without a mouth is read as it is: the animal says so when it starts)
        set.mouthName.clear();
    }
    set.eatPieces = SetWhole(document, "eatPieces", where, set.eatPieces, 1, FeedingSetData::kMostBite);
    set.eatDelay = SetNumber(document, "eatDelay", where, set.eatDelay, 0.0f, FeedingSetData::kMostTime);
    set.customChewTime =
        SetNumber(document, "customChewTime", where, set.customChewTime, 0.0f, FeedingSetData::kMostTime);
    set.parallaxSpeed = SetNumber(document, "parallaxSpeed", where, set.parallaxSpeed, 0.0f, 1000.0f);
    set.table = SetNumber(document, "table", where, set.table, -kSetFar, kSetFar);
    const auto& foods = SetList(document, "foods", where, FeedingSetData::kMostFoods);
    for (size_t i = 0; i < foods.size(); ++i)
        set.foods.push_back(ReadFood(foods[i], where + ".foods[" + std::to_string(i) + "]"));
}

} // namespace feeding_set_data

// On true `out` holds the set and `error` is empty; on false `out` is a default set and `error`
// the reason. Whatever `out` held before is gone in both cases.
bool ReadFeedingSet(std::string_view text, FeedingSetData& out, std::string& error) {
    using namespace feeding_set_data;
    FeedingSetData set;
    try {
        // The last argument turns parse exceptions off, so broken text comes back as a discarded
        // value and is refused with a reason like the other failures.
        const json document = json::parse(text.begin(), text.end(), nullptr, false);
        if (document.is_discarded()) RefuseSet("text", "not JSON");
        if (!document.is_object()) RefuseSet("text", "not an object");
        ReadSet(document, set);
    } catch (const SetRefused& refused) {
        error = refused.reason;
        out = FeedingSetData();
        return false;
    } catch (const json::exception& e) {
        // An exception from the JSON library during a read ends as a refusal too, so the caller
        // has one failure path to handle.
        error = std::string("unreadable: ") + e.what();
        out = FeedingSetData();
        return false;
    }
    // Moved out only after the whole read has succeeded, so a half-read set never reaches the
    // caller.
    out = std::move(set);
    error.clear();
    return true;
}

} // namespace Pawlo
