// The scene data readers: each field is checked as it is read; the first that cannot be used
// refuses the whole text.
#include "games/animal_doctor/scenes/SceneData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Pawlo {
namespace {

using nlohmann::json;

// Turns JSON text into the room layout, figure, curtain and night panel records. Each public
// reader hands Run a function that fills a fresh record through the small field helpers. A helper
// that meets a bad value throws Refused with the path of the field, and Run turns that into a
// false result and an error text. The exception therefore stays inside this code, and the caller
// gets either a complete record or a default one.
struct Refused {
    std::string reason;
};

// The message reads like "layout.roomWidth: out of range". Since this does not return, callers can
// use the value they have just checked without an else branch.
[[noreturn]] void Refuse(const std::string& where, const std::string& why) { throw Refused{where + ": " + why}; }

// The last argument turns parse exceptions off, so bad or empty text comes back as a discarded
// value and is refused here. Valid JSON whose top level is a list or a number is refused too.
json Parse(std::string_view text) {
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) Refuse("text", "not JSON");
    if (!document.is_object()) Refuse("text", "not an object");
    return document;
}

// The pointer leads into the given object, so it is good only while the document lives. With
// required set it is never null, which is why callers dereference it unchecked. A key whose value
// is JSON null counts as present and goes on to fail the type check, even for an optional field.
const json* Field(const json& object, const char* key, bool required, const std::string& where) {
    if (!object.is_object()) Refuse(where, "not an object");
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Refuse(where, std::string("no \"") + key + "\"");
        return nullptr;
    }
    return &*it;
}

// Both bounds are inclusive and are compared as double, before the value is narrowed to float. The
// finite test is needed as well, because NaN compares false with both bounds and would pass.
float Number(const json& value, const std::string& where, float low, float high) {
    if (!value.is_number()) Refuse(where, "not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < low || number > high) Refuse(where, "out of range");
    return static_cast<float>(number);
}

// World and pixel coordinates of the art stay well inside this.
constexpr float kFar = 1.0e5f;

// The fallback is returned as it is, without the range check, so it may lie outside low and high.
float NumberField(const json& object, const char* key, const std::string& where, float fallback, float low = -kFar,
                  float high = kFar, bool required = false) {
    const json* value = Field(object, key, required, where);
    return value ? Number(*value, where + "." + key, low, high) : fallback;
}

// Empty text is refused, so an empty result from TextField can only mean that an optional key was
// absent. ReadEnd relies on this.
std::string Text(const json& value, const std::string& where) {
    if (!value.is_string()) Refuse(where, "not a string");
    std::string text = value.get<std::string>();
    if (text.empty()) Refuse(where, "empty");
    return text;
}

std::string TextField(const json& object, const char* key, const std::string& where, bool required = true) {
    const json* value = Field(object, key, required, where);
    return value ? Text(*value, where + "." + key) : std::string();
}

// One range applies to both numbers: a size read with low 0 refuses a negative width and a
// negative height alike.
engine::Vector2 Pair(const json& object, const char* key, const std::string& where, engine::Vector2 fallback,
                     bool required = false, float low = -kFar, float high = kFar) {
    const json* value = Field(object, key, required, where);
    if (!value) return fallback;
    const std::string at = where + "." + key;
    if (!value->is_array() || value->size() != 2) Refuse(at, "not a pair of numbers");
    return {Number((*value)[0], at, low, high), Number((*value)[1], at, low, high)};
}

// The result is a reference into the document, or to the static empty list when an optional key is
// absent, so callers can loop over it without a null check. A list of exactly most entries is
// accepted; one more refuses the text.
const json& List(const json& object, const char* key, const std::string& where, bool required, size_t most) {
    static const json kEmpty = json::array();
    const json* value = Field(object, key, required, where);
    if (!value) return kEmpty;
    if (!value->is_array()) Refuse(where + "." + key, "not a list");
    if (value->size() > most) Refuse(where + "." + key, "too many entries");
    return *value;
}

// Reading goes into a local record, so out never holds a half-filled one: it is replaced whole on
// success and reset on refusal. The parsed document is a temporary that lives until read returns,
// so the record must copy what it needs and keep no pointer into it.
template <class Record, class Read>
bool Run(std::string_view text, Record& out, std::string& error, Read read) {
    Record record;
    try {
        read(Parse(text), record);
    } catch (const Refused& refused) {
        error = refused.reason;
        out = Record();
        return false;
    } catch (const json::exception& e) {
        error = std::string("unreadable: ") + e.what();
        out = Record();
        return false;
    }
    out = std::move(record);
    error.clear();
    return true;
}

// Which room (a whole number among the rooms) and where in it.
void ReadPlacement(const json& entry, const std::string& where, int rooms, int& room, engine::Vector2& position) {
    // With three rooms the indexes 0, 1 and 2 pass; 3 is out of range, and 1.5 is within it but
    // fails the whole number test below. There must be at least one room, or the upper bound would
    // be -1.
    const float index = NumberField(entry, "room", where, 0.0f, 0.0f, static_cast<float>(rooms - 1), true);
    if (index != std::floor(index)) Refuse(where + ".room", "not a whole number");
    room = static_cast<int>(index);
    position = Pair(entry, "position", where, {0.0f, 0.0f}, true);
}

RoomLayout::Piece ReadPiece(const json& entry, const std::string& where, int rooms) {
    RoomLayout::Piece piece;
    piece.picture = TextField(entry, "picture", where);
    ReadPlacement(entry, where, rooms, piece.room, piece.position);
    piece.multiplier = NumberField(entry, "multiplier", where, 0.0f, -10.0f, 10.0f);
    return piece;
}

// An absent key gives a default end piece, not a refusal. Once the key is there, its material is
// required.
RoomLayout::EndPiece ReadEnd(const json& document, const char* key) {
    RoomLayout::EndPiece end;
    const json* value = Field(document, key, false, "layout");
    if (!value) return end;
    const std::string where = std::string("layout.") + key;
    end.material = TextField(*value, "material", where);
    end.materialHD = TextField(*value, "materialHD", where, false);
    // Without a name of its own the HD material takes the plain one's name with a suffix: "Hedge"
    // gives "Hedge_HD".
    if (end.materialHD.empty()) end.materialHD = end.material + "_HD";
    end.size = Pair(*value, "size", where, {0.0f, 0.0f}, false, 0.0f);
    return end;
}

// A missing list gives no pieces, but each piece that is listed must have its picture and both
// positions; only the depth may be left out.
std::vector<CurtainData::Piece> ReadCurtain(const json& curtains, const char* key) {
    std::vector<CurtainData::Piece> pieces;
    const std::string where = std::string("curtains.") + key;
    for (const json& entry : List(curtains, key, "curtains", false, 16)) {
        CurtainData::Piece piece;
        piece.picture = TextField(entry, "picture", where);
        piece.closed = Pair(entry, "closed", where, {0.0f, 0.0f}, true);
        piece.open = Pair(entry, "open", where, {0.0f, 0.0f}, true);
        piece.depth = NumberField(entry, "depth", where, 0.0f, -100.0f, 100.0f);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

NightPanelData::Clip ReadClip(const json& clips, const char* key) {
    NightPanelData::Clip clip;
    const std::string where = std::string("clips.") + key;
    const json* value = Field(clips, key, true, "clips");
    // The length is read before the keys because it is the upper bound for their times.
    clip.seconds = NumberField(*value, "seconds", where, 0.0f, 0.0f, 600.0f, true);
    // This start value lies below every accepted time, so a first key at 0 passes. Equal times
    // pass too, which allows a jump in value: times 0, 0.5, 0.5, 1 are accepted, while 0.5
    // followed by 0.4 is refused.
    float last = -1.0f;
    for (const json& key_ : List(*value, "keys", where, true, 64)) {
        if (!key_.is_array() || key_.size() != 2) Refuse(where + ".keys", "not a pair of numbers");
        NightPanelData::Key k{Number(key_[0], where + ".keys", 0.0f, clip.seconds),
                              Number(key_[1], where + ".keys", -kFar, kFar)};
        if (k.time < last) Refuse(where + ".keys", "out of order");
        last = k.time;
        clip.keys.push_back(k);
    }
    return clip;
}

} // namespace

// The rooms are read before everything that stands in one, since their count bounds each room
// index that follows.
bool ReadRoomLayout(std::string_view text, RoomLayout& out, std::string& error) {
    return Run(text, out, error, [](const json& document, RoomLayout& layout) {
        constexpr size_t most = RoomLayout::kMaxEntries;
        layout.roomWidth = NumberField(document, "roomWidth", "layout", 10.0f, 1.0e-3f, 1000.0f);
        layout.roomHeight = NumberField(document, "roomHeight", "layout", 10.0f, 1.0e-3f, 1000.0f);
        for (const json& room : List(document, "rooms", "layout", true, most))
            layout.rooms.push_back(Text(room, "layout.rooms"));
        if (layout.rooms.empty()) Refuse("layout.rooms", "no rooms");
        const int rooms = static_cast<int>(layout.rooms.size());
        for (const json& entry : List(document, "places", "layout", true, most)) {
            RoomLayout::Place place;
            place.name = TextField(entry, "name", "layout.places");
            ReadPlacement(entry, "layout.places", rooms, place.room, place.position);
            // Place names must be unique in the whole layout, not just within a room.
            for (const auto& other : layout.places)
                if (other.name == place.name) Refuse("layout.places", "'" + place.name + "' twice");
            layout.places.push_back(std::move(place));
        }
        if (const json* radio = Field(document, "radio", false, "layout")) {
            layout.radio = ReadPiece(*radio, "layout.radio", rooms);
            layout.hasRadio = true;
        }
        // The clock is a piece with two more required pictures in the same object. The flag is set
        // last, after all of its fields have been read.
        if (const json* clock = Field(document, "clock", false, "layout")) {
            layout.clock = ReadPiece(*clock, "layout.clock", rooms);
            layout.hourHand = TextField(*clock, "hourHand", "layout.clock");
            layout.minuteHand = TextField(*clock, "minuteHand", "layout.clock");
            layout.hasClock = true;
        }
        for (const json& entry : List(document, "skies", "layout", false, most))
            layout.skies.push_back(ReadPiece(entry, "layout.skies", rooms));
        for (const json& entry : List(document, "parallax", "layout", false, most))
            layout.parallax.push_back(ReadPiece(entry, "layout.parallax", rooms));
        layout.backgroundLeft = ReadEnd(document, "backgroundLeft");
        layout.backgroundRight = ReadEnd(document, "backgroundRight");
    });
}

// The frames come before the ranges, which are checked against the frame count. The optional
// fields that are absent leave their defaults, with the pivot at the middle of the lower edge.
bool ReadFigure(std::string_view text, FigureData& out, std::string& error) {
    return Run(text, out, error, [](const json& document, FigureData& figure) {
        figure.name = TextField(document, "name", "figure");
        if (const json* healed = Field(document, "healed", false, "figure")) {
            if (!healed->is_boolean()) Refuse("figure.healed", "not true or false");
            figure.healed = healed->get<bool>();
        }
        for (const json& frame : List(document, "frames", "figure", true, FigureData::kMaxFrames))
            figure.frames.push_back(Text(frame, "figure.frames"));
        if (figure.frames.empty()) Refuse("figure.frames", "no frames");
        figure.pixelsPerUnit = NumberField(document, "pixelsPerUnit", "figure", 1.0f, 1.0e-3f, 1.0e4f);
        figure.pivot = Pair(document, "pivot", "figure", {0.5f, 0.0f}, false, -10.0f, 10.0f);
        figure.size = Pair(document, "size", "figure", {0.0f, 0.0f}, false, 0.0f);
        if (const json* ranges = Field(document, "ranges", false, "figure")) {
            std::string why;
            // The range reader reports failure by its result and a reason, so the reason is passed
            // on here to refuse the whole figure.
            if (!ReadFrameRanges(*ranges, figure.ranges, why)) Refuse("figure.ranges", why);
            // Frame numbers count from 0: with 12 frames the last is 11, and a range that starts
            // or ends at 12 is refused.
            const int last = static_cast<int>(figure.frames.size()) - 1;
            for (const auto& range : figure.ranges)
                if (range.AnimStartFrame > last || range.AnimEndFrame > last)
                    Refuse("figure.ranges", "'" + range.AnimationName + "' runs past the frames");
        }
        if (const json* collider = Field(document, "collider", false, "figure")) {
            const std::string type = TextField(*collider, "type", "figure.collider");
            if (type != "circle") Refuse("figure.collider.type", "not \"circle\"");
            // Once a collider is given, its radius is required and must be above zero; the offset
            // may be left out and is then zero.
            figure.colliderRadius = NumberField(*collider, "radius", "figure.collider", 0.0f, 1.0e-3f, kFar, true);
            figure.colliderOffset = Pair(*collider, "offset", "figure.collider", {0.0f, 0.0f});
            figure.hasCollider = true;
        }
    });
}

// Both durations and the "curtains" object are required, yet each of the three lists inside it may
// be missing and then stays empty. A duration of 0 is accepted.
bool ReadCurtains(std::string_view text, CurtainData& out, std::string& error) {
    return Run(text, out, error, [](const json& document, CurtainData& data) {
        const json* clips = Field(document, "clips", true, "curtains");
        data.closeSeconds = NumberField(*clips, "Close", "clips", 0.0f, 0.0f, 60.0f, true);
        data.openSeconds = NumberField(*clips, "Open", "clips", 0.0f, 0.0f, 60.0f, true);
        const json* curtains = Field(document, "curtains", true, "curtains");
        data.curtain = ReadCurtain(*curtains, "Curtain");
        data.stars = ReadCurtain(*curtains, "Stars");
        data.clouds = ReadCurtain(*curtains, "Clouds");
    });
}

// Everything read here is required, down to both buttons and both clips, so one missing field
// refuses the whole panel. The lookups can therefore be dereferenced straight away.
bool ReadNightPanel(std::string_view text, NightPanelData& out, std::string& error) {
    return Run(text, out, error, [](const json& document, NightPanelData& panel) {
        panel.picture = TextField(document, "picture", "panel");
        const json* buttons = Field(document, "buttons", true, "panel");
        const json* home = Field(*buttons, "FlerpHomeButton", true, "panel.buttons");
        const json* restart = Field(*buttons, "FlerpRestartButton", true, "panel.buttons");
        panel.homePicture = TextField(*home, "picture", "panel.buttons.FlerpHomeButton");
        panel.homePosition = Pair(*home, "position", "panel.buttons.FlerpHomeButton", {0.0f, 0.0f}, true);
        panel.restartPicture = TextField(*restart, "picture", "panel.buttons.FlerpRestartButton");
        panel.restartPosition = Pair(*restart, "position", "panel.buttons.FlerpRestartButton", {0.0f, 0.0f}, true);
        const json* clips = Field(document, "clips", true, "panel");
        panel.enter = ReadClip(*clips, "ResetButtonEnter");
        panel.away = ReadClip(*clips, "ResetButtonAway");
    });
}

} // namespace Pawlo
