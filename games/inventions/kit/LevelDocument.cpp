// LevelDocument: the level's JSON text. Writing is a small streaming writer of its own, so that the
// floats come out in their shortest single-precision form ("7.0", "0.70710677") and the several
// megabytes of block records need no tree; reading parses with nlohmann's parser, dropping the
// two members nothing reads back ("blocks", "neighbors") as they are met.
#include "games/inventions/kit/LevelDocument.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/core/Utils/Crypto/AESHasher.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Tinkra::Scripts::Map {

// The arrays, the list and the name are taken by value and moved into place, so a caller that
// moves them in hands over megabytes without a copy.
SaveData::SaveData(VoxelChunksData voxelChunks_, int selectedColor_, std::string selectedCharacter_,
                   engine::Vector3 cameraOffset_, CharacterPositions characterPositions_)
    : voxelChunks(std::move(voxelChunks_)), characterPositions(std::move(characterPositions_)),
      selectedColor(selectedColor_), selectedCharacter(std::move(selectedCharacter_)), cameraOffset(cameraOffset_) {}

namespace {

using engine::Quaternion;
using engine::Vector3;
using Json = nlohmann::json;

// How deep "normalized" may nest before the writer stops, whatever the rounding does.
constexpr int kMaxLevelNormalizedDepth = 6;

// Builds the text strictly front to back. Each Open needs its matching Close, and each Key must be
// followed by exactly one value, because nothing here checks the nesting. Commas and line breaks
// come from Element and Close alone; the value methods add just their own text.
class DocumentWriter {
public:
    std::string text;

    void Open(char bracket) {
        text += bracket;
        ++m_Depth;
        // One flag serves all depths: the outer container's state need not be saved, since the
        // container just opened is itself an element there and Close sets the flag to false again.
        m_First = true;
    }
    void Close(char bracket) {
        --m_Depth;
        // A container that got no elements still has the flag set and closes on the same line, as
        // "[]" or "{}".
        if (!m_First) NewLine();
        text += bracket;
        m_First = false;
    }
    // The next element of an array, or the key of the next member of an object.
    void Element() {
        if (!m_First) text += ',';
        NewLine();
        m_First = false;
    }
    void Key(std::string_view key) {
        Element();
        String(key);
        text += ": ";
    }
    // Text that is not UTF-8 has its bad bytes replaced rather than stopping the save.
    void String(std::string_view s) {
        // The JSON library adds the quotes and escapes. Its default error handling would throw on
        // bad UTF-8, so the replacing handler is asked for.
        text += Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    void Int(long long v) {
        // The longest 64-bit number takes 20 characters with its sign, so the conversion cannot
        // run out of room and its error code is ignored.
        std::array<char, 24> buffer{};
        auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
        (void)ec;
        text.append(buffer.data(), end);
    }
    void Float(float v) {
        if (!std::isfinite(v)) v = 0.0f; // JSON has no form for these
        std::array<char, 32> buffer{};
        // Without a precision argument, to_chars gives the shortest digits that read back as the
        // same float.
        auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
        (void)ec;
        std::string_view digits(buffer.data(), static_cast<size_t>(end - buffer.data()));
        text += digits;
        // A whole number comes out bare, so 7 becomes "7.0" and stays recognisable as a float. A
        // text with an exponent, such as "1e+20", is already one and is left alone.
        if (digits.find_first_of(".e") == std::string_view::npos) text += ".0";
    }
    void IntMember(std::string_view key, long long v) {
        Key(key);
        Int(v);
    }
    void FloatMember(std::string_view key, float v) {
        Key(key);
        Float(v);
    }
    // Base64 has no quotes, backslashes or control characters, so the text goes between quotes
    // without the escaping that String does.
    void Bytes(const std::vector<std::uint8_t>& bytes) {
        text += '"';
        text += VumoUtils::AESHasher::ToBase64(bytes);
        text += '"';
    }
    // A vector with its derived members; `enclosing` holds the vectors it is written inside.
    void Vector(const Vector3& v, std::vector<Vector3>& enclosing) {
        Open('{');
        FloatMember("x", v.x);
        FloatMember("y", v.y);
        FloatMember("z", v.z);
        const float sqrMagnitude = v.x * v.x + v.y * v.y + v.z * v.z;
        const float magnitude = std::sqrt(sqrMagnitude);
        // A vector too short to give a direction gets zero, which also avoids dividing by zero.
        const Vector3 normalized = magnitude > 1e-5f ? v / magnitude : Vector3(0, 0, 0);
        // The nesting ends once the normalized vector equals the vector itself or one it is
        // written inside. For (0, 0, 2) the member "normalized" holds (0, 0, 1); that one
        // normalizes to itself, so it gets no "normalized" of its own. A zero vector has none
        // either.
        bool repeats = normalized == v;
        for (const Vector3& outer : enclosing) repeats = repeats || normalized == outer;
        // Rounding can make a normalized vector differ slightly from its own normalized form. The
        // depth limit ends such a chain after six nested members even if no value repeats.
        if (!repeats && static_cast<int>(enclosing.size()) < kMaxLevelNormalizedDepth) {
            Key("normalized");
            // The vector is on the list just while its inner one is written, so the list is back
            // as it was when this call returns.
            enclosing.push_back(v);
            Vector(normalized, enclosing);
            enclosing.pop_back();
        }
        FloatMember("magnitude", magnitude);
        FloatMember("sqrMagnitude", sqrMagnitude);
        Close('}');
    }
    void Vector(const Vector3& v) {
        std::vector<Vector3> enclosing;
        Vector(v, enclosing);
    }
    void Rotation(const Quaternion& q) {
        Open('{');
        FloatMember("x", q.x);
        FloatMember("y", q.y);
        FloatMember("z", q.z);
        FloatMember("w", q.w);
        Key("eulerAngles");
        Vector3 euler = engine::Quat::ToEuler(q);
        for (int i = 0; i < 3; ++i) {
            // Brings each angle into the range from 0 up to but not including 360: -90 becomes
            // 270. A tiny negative angle can round to exactly 360 when 360 is added, and the last
            // step turns that into 0.
            euler[i] = std::fmod(euler[i], 360.0f);
            if (euler[i] < 0) euler[i] += 360.0f;
            if (euler[i] >= 360.0f || euler[i] == 0.0f) euler[i] = 0.0f; // and no "-0.0"
        }
        Vector(euler);
        Close('}');
    }

private:
    void NewLine() {
        text += '\n';
        text.append(static_cast<size_t>(m_Depth) * 2, ' ');
    }
    int m_Depth = 0;
    bool m_First = true;
};

// Each record takes seven lines, about 110 characters with the indent, which is the figure Write
// reserves by.
void WriteDocumentBlocks(DocumentWriter& w, const std::vector<BlockRecord>& blocks) {
    w.Open('[');
    for (const BlockRecord& b : blocks) {
        w.Element();
        w.Open('{');
        w.IntMember("type", b.type);
        w.IntMember("display", b.display);
        w.IntMember("x", b.x);
        w.IntMember("y", b.y);
        w.IntMember("z", b.z);
        w.Close('}');
    }
    w.Close(']');
}

// ---- reading

bool ReadDocumentFloat(const Json& object, const char* key, float& out) {
    // Whole numbers are accepted as well as fractions, so 7 reads like 7.0. On failure `out` is
    // left untouched.
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    const double v = it->get<double>();
    // The bound lies just under the largest float, so the cast below stays in range.
    if (!std::isfinite(v) || std::fabs(v) > 3.0e38) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadDocumentVector(const Json& j, Vector3& out) {
    if (!j.is_object()) return false;
    // Read into a local first, so a bad z does not leave `out` with a new x and y. The derived
    // members are ignored.
    Vector3 v;
    if (!ReadDocumentFloat(j, "x", v.x) || !ReadDocumentFloat(j, "y", v.y) || !ReadDocumentFloat(j, "z", v.z))
        return false;
    out = v;
    return true;
}

// A rotation with a length near enough to one to be a rotation at all; it is normalized.
bool ReadDocumentRotation(const Json& j, Quaternion& out) {
    if (!j.is_object()) return false;
    float x = 0, y = 0, z = 0, w = 0;
    if (!ReadDocumentFloat(j, "x", x) || !ReadDocumentFloat(j, "y", y) || !ReadDocumentFloat(j, "z", z) ||
        !ReadDocumentFloat(j, "w", w))
        return false;
    // Computed in double, because the squares of large floats would overflow a float.
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    // Written as a negated comparison so that a length that is not a number fails too. An all-zero
    // rotation has no direction and is refused here instead of being divided by zero.
    if (!(length > 1e-3) || !std::isfinite(length)) return false;
    // The constructor takes w first, unlike the document's order. With x, y, z at 0 and w at 2 the
    // length is 2 and the result is the identity.
    out = Quaternion(static_cast<float>(w / length), static_cast<float>(x / length), static_cast<float>(y / length),
                     static_cast<float>(z / length));
    return true;
}

// A missing member, one that is not a string and bad Base64 all give false, and `out` is replaced
// only on success. The length is left for the caller to judge.
bool ReadDocumentBytes(const Json& object, const char* key, std::vector<std::uint8_t>& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    auto bytes = VumoUtils::AESHasher::FromBase64(it->get_ref<const std::string&>());
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

// Takes one {"Key": name, "Value": {position, rotation}} element. It succeeds whole or not at all:
// a sound position with a damaged rotation drops the character, and `out` is set only at the end.
bool ReadDocumentCharacter(const Json& element, std::pair<std::string, CharacterPosition>& out) {
    if (!element.is_object()) return false;
    auto key = element.find("Key");
    auto value = element.find("Value");
    if (key == element.end() || !key->is_string() || value == element.end() || !value->is_object()) return false;
    CharacterPosition place;
    auto position = value->find("position");
    auto rotation = value->find("rotation");
    if (position == value->end() || !ReadDocumentVector(*position, place.position)) return false;
    if (rotation == value->end() || !ReadDocumentRotation(*rotation, place.rotation)) return false;
    // A machine outside the world's box (or not at a number) would stand off the island or in the sea.
    const auto& p = place.position;
    // The test is the negation of "inside", so a value that is not a number counts as outside. In
    // x and z the lower edge belongs to the world and the upper does not: 30.49 passes and 30.5
    // fails. In y both ends pass.
    if (!(p.x >= LevelDocument::kWorldMin && p.x < LevelDocument::kWorldMax && p.z >= LevelDocument::kWorldMin &&
          p.z < LevelDocument::kWorldMax && p.y >= LevelDocument::kWorldBottom && p.y <= LevelDocument::kWorldTop))
        return false;
    out = {key->get<std::string>(), place};
    return true;
}

} // namespace

std::string LevelDocument::Write(const SaveData& data) {
    DocumentWriter w;
    // An estimate that saves regrowing a text of megabytes; a low guess costs only time. Base64
    // turns 3 bytes into 4 characters, so 691,200 neighbor bytes take 921,600.
    w.text.reserve(
        64 + data.voxelChunks.blocks.size() * 110 + data.voxelChunks.neighbors.size() * 4 / 3 +
        (data.voxelChunks.groundColors.size() + data.voxelChunks.shadows.size() + data.voxelChunks.blockSave.size()) *
            4 / 3 +
        data.characterPositions.size() * 1200);
    w.Open('{');
    w.Key("voxelChunks");
    w.Open('{');
    w.Key("groundColors");
    w.Bytes(data.voxelChunks.groundColors);
    w.Key("blocks");
    WriteDocumentBlocks(w, data.voxelChunks.blocks);
    w.Key("neighbors");
    w.Bytes(data.voxelChunks.neighbors);
    w.Key("shadows");
    w.Bytes(data.voxelChunks.shadows);
    w.Key("blockSave");
    w.Bytes(data.voxelChunks.blockSave);
    w.Close('}');
    w.Key("characterPositions");
    w.Open('[');
    // Characters are written as an array of Key and Value pairs rather than as one object, so
    // their order and any repeated name survive.
    for (const auto& [name, place] : data.characterPositions) {
        w.Element();
        w.Open('{');
        w.Key("Key");
        w.String(name);
        w.Key("Value");
        w.Open('{');
        w.Key("position");
        w.Vector(place.position);
        w.Key("rotation");
        w.Rotation(place.rotation);
        w.Close('}');
        w.Close('}');
    }
    w.Close(']');
    w.IntMember("selectedColor", data.selectedColor);
    w.Key("selectedCharacter");
    w.String(data.selectedCharacter);
    w.Key("cameraOffset");
    w.Vector(data.cameraOffset);
    w.Close('}');
    w.text += '\n';
    // The text is a member of a local object, which a plain return would copy, so it is moved out.
    return std::move(w.text);
}

LevelReadResult LevelDocument::Read(std::string_view text, std::string_view what) {
    LevelReadResult result;
    // The block records and the corner counts are rebuilt from blockSave: drop them unparsed.
    Json::parser_callback_t dropDerived = [](int depth, Json::parse_event_t event, Json& parsed) {
        // Keys of the root come at depth 1, so depth 2 means the members of an object directly
        // inside it, here those of voxelChunks. Returning false for a key leaves that member out
        // of the tree.
        if (event != Json::parse_event_t::key || depth != 2 || !parsed.is_string()) return true;
        const auto& key = parsed.get_ref<const std::string&>();
        return key != "blocks" && key != "neighbors";
    };
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // tested next.
    Json root = Json::parse(text.begin(), text.end(), dropDerived, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Debug::LogError("Level " + std::string(what) + ": not a level document, opened empty");
        result.problems.emplace_back("document");
        return result;
    }
    result.parsed = true;
    SaveData& data = result.data;
    LevelMembers& present = result.present;
    // Logs and records a skipped member in one step. The log line comes first because the name is
    // then moved into the list.
    auto problem = [&](std::string member) {
        engine::Debug::LogWarning("Level " + std::string(what) + ": skipped " + member);
        result.problems.push_back(std::move(member));
    };

    auto chunks = root.find("voxelChunks");
    if (chunks == root.end() || !chunks->is_object()) {
        problem("voxelChunks");
    } else {
        // Decodes into a local, so an array of the wrong length never reaches the data. `ok`
        // refers to the member's flag in `present`, which is thus set along with the check.
        auto ground = [&](const char* key, std::vector<std::uint8_t>& out, bool& ok) {
            std::vector<std::uint8_t> bytes;
            ok = ReadDocumentBytes(*chunks, key, bytes) && bytes.size() == VoxelChunksData::kGroundBytes;
            if (ok) out = std::move(bytes);
            else problem(std::string("voxelChunks.") + key);
        };
        ground("groundColors", data.voxelChunks.groundColors, present.groundColors);
        ground("shadows", data.voxelChunks.shadows, present.shadows);
        // Unlike the ground arrays, blockSave may have any length: one that is too long is cut
        // just below, and a short one stays short, so whoever applies it must go by its actual
        // size.
        present.blockSave = ReadDocumentBytes(*chunks, "blockSave", data.voxelChunks.blockSave);
        if (!present.blockSave) problem("voxelChunks.blockSave");
        else if (data.voxelChunks.blockSave.size() > VoxelChunksData::kBlockCount)
            data.voxelChunks.blockSave.resize(VoxelChunksData::kBlockCount);
    }

    auto characters = root.find("characterPositions");
    if (characters == root.end() || !characters->is_array()) {
        problem("characterPositions");
    } else {
        // Set as soon as the array exists: an empty list is a sound answer meaning no characters,
        // and a damaged element costs only itself, named by its index in the document.
        present.characterPositions = true;
        for (size_t i = 0; i < characters->size(); ++i) {
            std::pair<std::string, CharacterPosition> pair;
            if (ReadDocumentCharacter((*characters)[i], pair)) data.characterPositions.push_back(std::move(pair));
            else problem("characterPositions[" + std::to_string(i) + "]");
        }
    }

    auto color = root.find("selectedColor");
    // The type is tested first, so 3.0 is refused. The range is tested on the wide integer before
    // narrowing: 4294967299 cut to 32 bits would pass as colour 3.
    if (color != root.end() && color->is_number_integer() && color->get<long long>() >= 0 &&
        color->get<long long>() < SaveData::kColorCount) {
        data.selectedColor = color->get<int>();
        present.selectedColor = true;
    } else {
        problem("selectedColor");
    }

    auto selected = root.find("selectedCharacter");
    // Any string is taken, with no check that a character of that name is in characterPositions.
    if (selected != root.end() && selected->is_string()) {
        data.selectedCharacter = selected->get<std::string>();
        present.selectedCharacter = true;
    } else {
        problem("selectedCharacter");
    }

    auto offset = root.find("cameraOffset");
    present.cameraOffset = offset != root.end() && ReadDocumentVector(*offset, data.cameraOffset);
    // A zero offset was saved before the camera first came to rest: none was recorded, and the
    // level opens at the usual one. Any other the orbit camera cannot take (nearer or farther
    // than its range) is damaged.
    const bool recorded = !present.cameraOffset || data.cameraOffset != engine::Vector3(0.0f);
    // From here three cases part: a missing or unreadable offset is a problem, a zero one is left
    // out without a log line, and any other goes on to the range test.
    if (present.cameraOffset && !recorded) present.cameraOffset = false;
    if (present.cameraOffset) {
        // An offset of (0, 3, 4) is 5 long and kept; (0, 0, 35) lies beyond the farthest distance
        // and is reported.
        const float distance = glm::length(data.cameraOffset);
        present.cameraOffset =
            distance >= LevelDocument::kCameraMinDistance && distance <= LevelDocument::kCameraMaxDistance;
    }
    if (!present.cameraOffset && recorded) problem("cameraOffset");
    return result;
}

bool LevelDocument::UnpackBuiltIn(std::string_view bytes, std::string& text, std::string& error) {
    text.clear();
    // Gzip data starts with these two bytes and a JSON text cannot, so the content alone tells
    // packed from plain.
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0x1F ||
        static_cast<unsigned char>(bytes[1]) != 0x8B) {
        text.assign(bytes);
        return true;
    }
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // wrapper.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        error = "cannot unpack";
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::array<char, 64 * 1024> chunk;
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        // The buffer is offered whole each round; what inflate left unused is subtracted to get
        // the bytes it produced.
        text.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after every chunk, so the text passes the limit by at most one 64 KB chunk
        // before unpacking stops.
        if (text.size() > kMaxBuiltInBytes) {
            result = Z_MEM_ERROR;
            error = "unpacks to more than " + std::to_string(kMaxBuiltInBytes >> 20) + " MB";
            break;
        }
        // Room left in the buffer shows that inflate wanted more input. With a full buffer it may
        // still hold output, so the loop goes round again even though the input is used up.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            result = Z_BUF_ERROR; // the input ended before the packing did
            break;
        }
    }
    // Each way out of the loop comes through here, so zlib's memory is released on failure too.
    inflateEnd(&stream);
    if (result == Z_STREAM_END) return true;
    // A reason already set, such as the size limit, is kept. The caller must therefore pass in an
    // empty `error`.
    if (error.empty()) error = result == Z_BUF_ERROR ? "packing cut short" : "damaged packing";
    text.clear();
    return false;
}

bool LevelDocument::BuiltInText(const std::string& name, std::string& text) {
    text.clear();
    std::string error;
    // A name without an entry in the asset map skips the load and leaves `error` empty, so the log
    // line below then gives the name alone.
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Levels/" + name + ".json")) {
        auto asset =
            VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                .As<engine::TextAsset>();
        if (asset && !UnpackBuiltIn(asset->bytesString(), text, error)) text.clear();
    }
    // The one test for all failures: no entry, no asset, failed unpacking and an empty level all
    // end with empty text.
    if (text.empty())
        engine::Debug::LogError("Couldn't find level file: " + name + (error.empty() ? "" : " (" + error + ")"));
    return !text.empty();
}

LevelReadResult LevelDocument::ReadBuiltIn(const std::string& name) {
    std::string text;
    // The empty result has `parsed` false, and the reason has already been logged.
    if (!BuiltInText(name, text)) return {};
    return Read(text, name);
}

} // namespace Tinkra::Scripts::Map
