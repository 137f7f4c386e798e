// AssetImporters: one function per kind of content file, and the table that picks them.
//
// [SECTION] Helpers
// [SECTION] Importers
// [SECTION] Table
#include "tools/content_build/AssetImporters.h"

#include "tools/content_build/FilmMaker.h"
#include "tools/content_build/LocaleTableWriter.h"
#include "tools/content_build/SvgRasterizer.h"
#include "tools/content_build/TuneMaker.h"
#include "tools/content_build/VectorArt.h"
#include "tools/content_build/internal/PathText.h"

#include "engine/render/MeshFile.h"

#include <array>
#include <cstring>

using nlohmann::json;

namespace pipkin::content {
namespace {

// [SECTION] Helpers

bool ParseJson(const std::string& bytes, json& value, std::string& error) {
    // The library reports bad text by throwing. Catching it here lets the importers report it like
    // any other failure, by returning false with error set.
    try {
        value = json::parse(bytes);
        return true;
    } catch (const json::exception& e) {
        error = std::string("bad JSON: ") + e.what();
        return false;
    }
}

// Compares by length, so a prefix may contain zero bytes if it is passed as a string_view with an
// explicit size.
bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

const json* MetaField(const ImportSource& source, const char* name) {
    if (!source.meta || !source.meta->is_object()) return nullptr;
    auto it = source.meta->find(name);
    return it == source.meta->end() ? nullptr : &*it;
}

// Whole numbers are accepted and widened to double. When an element is not a number, out has
// already lost its old values, so callers must give up on false and not fall back to their
// defaults.
bool NumberArray(const json& value, std::size_t count, std::vector<double>& out) {
    if (!value.is_array() || value.size() != count) return false;
    out.clear();
    for (const json& v : value) {
        if (!v.is_number()) return false;
        out.push_back(v.get<double>());
    }
    return true;
}

// The sprite described by the .meta's "sprite" object over an image of the given size:
// rect [x, y, width, height] in pixels from the bottom left (default: the whole image),
// pivot [x, y] as fractions of the rect (default: the centre), pixelsPerUnit (default 100).
bool SpriteFromMeta(const ImportSource& source, std::uint32_t width, std::uint32_t height,
                    std::vector<ImportedObject>& objects, std::string& error) {
    const json* sprite = MetaField(source, "sprite");
    // No "sprite" is no error: the image is then stored as a texture alone.
    if (!sprite) return true;
    if (!sprite->is_object()) {
        error = "\"sprite\" in the .meta must be an object";
        return false;
    }
    // The defaults are set before the fields are read, so the fields may come in any order and any
    // may be left out. A 64x32 image starts with the rect [0, 0, 64, 32].
    std::vector<double> rect = {0, 0, double(width), double(height)}, pivot = {0.5, 0.5};
    double pixelsPerUnit = 100;
    for (const auto& [key, value] : sprite->items()) {
        if (key == "rect") {
            if (!NumberArray(value, 4, rect)) {
                error = "sprite \"rect\" must be [x, y, width, height]";
                return false;
            }
        } else if (key == "pivot") {
            if (!NumberArray(value, 2, pivot)) {
                error = "sprite \"pivot\" must be [x, y]";
                return false;
            }
        } else if (key == "pixelsPerUnit") {
            if (!value.is_number() || value.get<double>() <= 0) {
                error = "sprite \"pixelsPerUnit\" must be a positive number";
                return false;
            }
            pixelsPerUnit = value.get<double>();
        } else {
            // Refusing unknown names turns a misspelt field into a build error, where skipping it
            // would quietly leave the default in force.
            error = "unknown sprite field \"" + key + "\"";
            return false;
        }
    }
    // Checked after the loop, once the rect is final. On a 64 pixel wide image, x 32 with width 32
    // just fits, while width 40 reaches 72 and is refused. The pivot has no range check, so it may
    // lie outside the rect.
    if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > width ||
        rect[1] + rect[3] > height) {
        error = "sprite rect lies outside the " + std::to_string(width) + "x" + std::to_string(height) + " image";
        return false;
    }
    // All three fields are written even when they are defaults, so whoever reads the sprite needs
    // neither the defaults nor the image size.
    json out = json::object();
    out["rect"] = rect;
    out["pivot"] = pivot;
    out["pixelsPerUnit"] = pixelsPerUnit;
    objects.push_back({"sprite", out.dump()});
    return true;
}

// [SECTION] Importers

bool ImportText(const ImportSource& source, std::vector<ImportedObject>& objects, std::string&) {
    // The bytes are stored as they are, with no check of their encoding.
    objects.push_back({"text", source.bytes});
    return true;
}

// A string-table source becomes the binary table, stored as a text asset of raw bytes.
bool ImportLocaleTable(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    std::string table;
    // On failure nothing is added to objects. The finished table is moved, since it is not needed
    // here again.
    if (!WriteLocaleTable(source.bytes, table, error)) return false;
    objects.push_back({"text", std::move(table)});
    return true;
}

bool ImportJson(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    json value;
    if (!ParseJson(source.bytes, value, error)) return false;
    // Only an object can carry "$type"; arrays and plain values are stored as text. The parsed
    // value serves the check alone, and the file's original bytes are what is stored.
    bool typed = value.is_object() && value.contains("$type");
    // is_string must come first, because get<std::string> throws on another type and ParseJson's
    // catch does not reach here. An empty "$type" is refused and does not fall back to text.
    if (typed && (!value["$type"].is_string() || value["$type"].get<std::string>().empty())) {
        error = "\"$type\" must name a type";
        return false;
    }
    objects.push_back({typed ? "object" : "text", source.bytes});
    return true;
}

// Checks without storing anything. A null field asks only that the file be a JSON object;
// otherwise that field must hold a non-empty string.
bool RequireObjectWith(const ImportSource& source, const char* field, std::string& error) {
    json value;
    if (!ParseJson(source.bytes, value, error)) return false;
    if (!value.is_object()) {
        error = "must hold a JSON object";
        return false;
    }
    if (!field) return true;
    auto it = value.find(field);
    if (it == value.end()) {
        error = std::string("missing \"") + field + "\"";
        return false;
    }
    if (!it->is_string() || it->get<std::string>().empty()) {
        error = std::string("\"") + field + "\" must be a non-empty string";
        return false;
    }
    return true;
}

// Here a missing "$type" is an error, while ImportJson would take the same content as text. The
// file's suffix decides which rule applies.
bool ImportObject(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    if (!RequireObjectWith(source, "$type", error)) return false;
    objects.push_back({"object", source.bytes});
    return true;
}

bool ImportTemplate(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    if (!RequireObjectWith(source, "$template", error)) return false;
    objects.push_back({"template", source.bytes});
    return true;
}

// Materials, mixers and scenes name no required field, so a bare {} passes.
bool ImportMaterial(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    if (!RequireObjectWith(source, nullptr, error)) return false;
    objects.push_back({"material", source.bytes});
    return true;
}

bool ImportScene(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    if (!RequireObjectWith(source, nullptr, error)) return false;
    objects.push_back({"scene", source.bytes});
    return true;
}

bool ImportWav(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    // A RIFF file has its tag at byte 0, a size at 4 and the form type at 8. Other formats use
    // RIFF too, so both tags are checked. The length test comes first because compare throws when
    // it starts past the end. The sound data itself is not examined.
    if (source.bytes.size() < 12 || !StartsWith(source.bytes, "RIFF") || source.bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a WAVE file";
        return false;
    }
    objects.push_back({"audio", source.bytes});
    return true;
}

bool ImportOgg(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    if (!StartsWith(source.bytes, "OggS")) {
        error = "not an Ogg file";
        return false;
    }
    objects.push_back({"audio", source.bytes});
    return true;
}

bool ImportAiff(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    // Laid out like WAVE: the container tag at byte 0 and the form type at byte 8. AIFC is the
    // variant that allows compressed sound.
    if (source.bytes.size() < 12 || !StartsWith(source.bytes, "FORM") ||
        (source.bytes.compare(8, 4, "AIFF") != 0 && source.bytes.compare(8, 4, "AIFC") != 0)) {
        error = "not an AIFF file";
        return false;
    }
    objects.push_back({"audio", source.bytes});
    return true;
}

// WebM and Matroska films begin with the EBML header's magic number.
bool ImportWebm(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    if (!StartsWith(source.bytes, std::string_view("\x1a\x45\xdf\xa3", 4))) {
        error = "not a WebM film";
        return false;
    }
    objects.push_back({"video", source.bytes});
    return true;
}

bool ImportFilm(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    std::string webm;
    // The maker gets the file's path as well as its bytes, so it can find files that the film
    // refers to.
    if (!FilmMaker::Make(source.file, source.bytes, webm, error)) return false;
    objects.push_back({"video", std::move(webm)});
    return true;
}

bool ImportTune(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    std::string wav;
    // The result is stored as "audio", the same kind a recorded .wav gets.
    if (!TuneMaker::Make(source.bytes, wav, error)) return false;
    objects.push_back({"audio", std::move(wav)});
    return true;
}

bool ImportMixer(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    if (!RequireObjectWith(source, nullptr, error)) return false;
    objects.push_back({"mixer", source.bytes});
    return true;
}

bool ImportFont(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    const std::string_view b = source.bytes;
    // The first TrueType tag begins with a zero byte, so its length must be given. As a plain
    // literal it would become an empty prefix, which every file matches. "OTTO" marks OpenType
    // with CFF outlines, and "ttcf" a font collection.
    if (!(StartsWith(b, std::string_view("\0\1\0\0", 4)) || StartsWith(b, "OTTO") || StartsWith(b, "true") ||
          StartsWith(b, "ttcf"))) {
        error = "not a TrueType or OpenType font";
        return false;
    }
    objects.push_back({"font", source.bytes});
    return true;
}

// An engine mesh file as it is (the animation tool writes frames this way, the 3-D art's build its
// models); refused unless it reads. One with a skeleton is a "model", the app's SkinnedModel.
bool ImportMesh(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    std::string reason;
    engine::MeshFileData file;
    // The whole file is decoded to prove it readable and to look for bones, then the decoded data
    // is dropped and the original bytes are stored.
    if (!engine::ReadMeshFile(reinterpret_cast<const uint8_t*>(source.bytes.data()), source.bytes.size(), file,
                              reason)) {
        error = "not an engine mesh file: " + reason;
        return false;
    }
    objects.push_back({file.bones.empty() ? "mesh" : "model", source.bytes});
    return true;
}

bool ImportPng(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    std::uint32_t width = 0, height = 0;
    // Only the header is read, not the pixels. The size is needed below to check the sprite's
    // rect.
    if (!ReadPngSize(source.bytes, width, height)) {
        error = "not a PNG image";
        return false;
    }
    // The texture goes in before the sprite because the first object is the file's main one. A bad
    // sprite returns false with the texture already added, so objects counts only when the result
    // is true.
    objects.push_back({"texture", source.bytes});
    return SpriteFromMeta(source, width, height, objects, error);
}

// The .meta's "svg" object may give "width" and/or "height" in pixels for the texture; a "vector"
// object sends the file through the vector toolkit instead.
bool ImportSvg(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    // This test comes first, so for vector art the "svg" size below is not read here.
    if (IsVectorArt(source)) return ImportVectorArt(source, objects, error);
    // Zero stands for a size the .meta does not give, and is passed on to the rasterizer as such.
    std::uint32_t size[2] = {0, 0};
    if (const json* svg = MetaField(source, "svg")) {
        if (!svg->is_object()) {
            error = "\"svg\" in the .meta must be an object";
            return false;
        }
        const char* names[2] = {"width", "height"};
        for (int i = 0; i < 2; ++i) {
            auto it = svg->find(names[i]);
            if (it == svg->end()) continue;
            // A value such as 64.0 is refused, as it is not stored as an integer. The type is
            // tested before the value is fetched, and the upper limit makes the cast to 32 bits
            // lossless.
            if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 16384) {
                error = std::string("svg \"") + names[i] + "\" must be a whole number of pixels from 1 to 16384";
                return false;
            }
            size[i] = static_cast<std::uint32_t>(it->get<long long>());
        }
    }
    std::string png;
    if (!SvgRasterizer::Rasterize(source.file, size[0], size[1], png, error)) return false;
    std::uint32_t width = 0, height = 0;
    // The size is taken from the finished PNG, so sprite rects are in rasterized pixels: with
    // "width" 512 the default rect is 512 wide, whatever size the SVG states.
    if (!ReadPngSize(png, width, height)) {
        error = "rsvg-convert gave something that is not a PNG";
        return false;
    }
    objects.push_back({"texture", std::move(png)});
    return SpriteFromMeta(source, width, height, objects, error);
}

// [SECTION] Table

// Longest suffixes first: the first match wins.
const Importer kImporters[] = {
    {".prefab.json", ".json", ImportTemplate},
    {".asset.json", ".json", ImportObject},
    {".mat.json", ".json", ImportMaterial},
    {".loctable.json", ".json", ImportLocaleTable},
    {".mixer.json", ".json", ImportMixer},
    {".film.json", ".json", ImportFilm},
    {".tune.json", ".json", ImportTune},
    {".json", "", ImportJson},
    {".png", "", ImportPng},
    {".svg", "", ImportSvg},
    {".txt", "", ImportText},
    {".bytes", "", ImportText},
    {".csv", "", ImportText},
    {".xml", "", ImportText},
    {".wav", "", ImportWav},
    {".ogg", "", ImportOgg},
    {".aiff", "", ImportAiff},
    {".aif", "", ImportAiff},
    {".webm", "", ImportWebm},
    {".ttf", "", ImportFont},
    {".otf", "", ImportFont},
    {".scene", "", ImportScene},
    {".mesh", "", ImportMesh},
};

} // namespace

const Importer* FindImporter(std::string_view fileName) {
    // The table's suffixes are lower case, so "Hero.PNG" is found only after this.
    const std::string name = engine::AsciiLower(fileName);
    // "Hero.prefab.json" ends with both ".prefab.json" and ".json", so the longer row must stand
    // above the shorter one. The strict size comparison leaves out a name that is nothing but a
    // suffix. The result points into the static table and stays valid.
    for (const Importer& importer : kImporters)
        if (name.size() > importer.suffix.size() && name.ends_with(importer.suffix)) return &importer;
    return nullptr;
}

std::string AssetPathFor(std::string_view filePath, const Importer& importer) {
    std::string_view path = filePath;
    // Cuts by length without looking at the text, so importer must be the one FindImporter gave
    // for this file. "Ui/Hero.prefab.json" becomes "Ui/Hero.prefab", and the case of the remaining
    // letters is kept.
    if (!importer.storedSuffix.empty()) path.remove_suffix(importer.storedSuffix.size());
    return std::string(path);
}

bool ReadPngSize(std::string_view bytes, std::uint32_t& width, std::uint32_t& height) {
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // 24 bytes hold the 8-byte signature, the first chunk's length and type, and the width and
    // height. PNG requires IHDR to be the first chunk, so its type is at byte 12.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0 || bytes.substr(12, 4) != "IHDR")
        return false;
    // PNG stores numbers with the highest byte first: 00 00 02 80 is 2 * 256 + 128 = 640. Reading
    // through unsigned char keeps bytes from 0x80 up from turning negative before the shift.
    auto be32 = [&](std::size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
    };
    width = be32(16);
    height = be32(20);
    // A zero size counts as not a PNG. Both outputs have been written by then, so they mean
    // something only when the result is true.
    return width > 0 && height > 0;
}

} // namespace pipkin::content
