// VectorArt: options, reading and tessellating the SVG, the four kinds, and mesh frame names.
//
// [SECTION] Options
// [SECTION] Reading and tessellating
// [SECTION] Meshes and mesh frames
// [SECTION] Sprites
// [SECTION] Entry points
#include "tools/content_build/VectorArt.h"

#include "tools/content_build/ContentProject.h"
#include "tools/content_build/SvgRasterizer.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "vector/EngineConversions.h"
#include "vector/GeometryBuilder.h"
#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"
#include "vector/VertexColorMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>

using nlohmann::json;
namespace VG = VumoVectorGraphics;
namespace VU = VumoVectorGraphics::VectorUtils;

namespace pipkin::content {
namespace {

// [SECTION] Options

struct VectorOptions {
    std::string as;
    float pixelsPerUnit = 100.0f;
    std::optional<glm::vec2> pivot; // fractions of the frame, y up; none with svgOrigin
    bool svgOrigin = false;
    // Only a placeholder: ReadOptions sets it by kind before it looks at "frame".
    bool documentFrame = true;
    VU::TessellationOptions tessellation;
    bool flatten = false;
    // In steps of a 0 to 255 colour channel; BuildMesh divides it by 255.
    float colorTolerance = 1.5f;
    float scale = 1.0f;
    // Transparent pixels added on each side of a sprite cropped to its content; a sprite with the
    // document frame ignores it.
    int padding = 1;
};

// Splits the four kinds in two: this decides which options are allowed, the default frame and
// which import function runs.
bool IsMeshKind(const std::string& as) { return as == "mesh" || as == "meshframe"; }

// Fractions of the frame with y up, so the top is 1. ReadArt turns them into the SVG's y-down
// pixels.
const std::map<std::string, glm::vec2>& NamedPivots() {
    static const std::map<std::string, glm::vec2> names = {
        {"Center", {0.5f, 0.5f}},     {"TopLeft", {0.0f, 1.0f}},      {"TopCenter", {0.5f, 1.0f}},
        {"TopRight", {1.0f, 1.0f}},   {"LeftCenter", {0.0f, 0.5f}},   {"RightCenter", {1.0f, 0.5f}},
        {"BottomLeft", {0.0f, 0.0f}}, {"BottomCenter", {0.5f, 0.0f}}, {"BottomRight", {1.0f, 0.0f}},
    };
    return names;
}

// Writes out only on success, so a default survives a bad value. The test is "not greater than 0"
// so that NaN is refused too.
bool PositiveNumber(const json& value, const std::string& key, float& out, std::string& error) {
    if (!value.is_number() || !(value.get<double>() > 0) || !std::isfinite(value.get<double>())) {
        error = "vector \"" + key + "\" must be a positive number";
        return false;
    }
    out = value.get<float>();
    return true;
}

// Reads "as" before everything else, because the defaults and the set of allowed fields depend on
// it. The first bad field ends the reading with an error.
bool ReadOptions(const json& v, VectorOptions& o, std::string& error) {
    if (!v.is_object()) {
        error = "\"vector\" in the .meta must be an object";
        return false;
    }
    auto as = v.find("as");
    if (as == v.end() || !as->is_string()) {
        error = "vector \"as\" must be \"mesh\", \"sprite\", \"atlas\" or \"meshframe\"";
        return false;
    }
    o.as = as->get<std::string>();
    if (o.as != "mesh" && o.as != "sprite" && o.as != "atlas" && o.as != "meshframe") {
        error = "vector \"as\" must be \"mesh\", \"sprite\", \"atlas\" or \"meshframe\", not \"" + o.as + "\"";
        return false;
    }
    // Meshes default to the whole document and sprites to their content. This must come before the
    // loop so that an explicit "frame" can override it.
    o.documentFrame = IsMeshKind(o.as);
    o.tessellation.SetStepDistance(100.0f);
    o.tessellation.SetMaxCordDeviation(0.5f);
    o.tessellation.SetMaxTanAngleDeviation(0.1f);
    o.tessellation.SetSamplingStepSize(0.01f);

    static const std::set<std::string> common = {"as",
                                                 "pixelsPerUnit",
                                                 "pivot",
                                                 "frame",
                                                 "stepDistance",
                                                 "maxCordDeviation",
                                                 "maxTanAngleDeviation",
                                                 "samplingStepSize"};
    static const std::set<std::string> meshOnly = {"flatten", "colorTolerance"};
    static const std::set<std::string> spriteOnly = {"scale", "padding"};
    // A field that does not belong to the kind is an error rather than ignored, so a misspelling
    // or a "padding" on a mesh is reported. A new option must be added to one of the sets above as
    // well as to the branches below.
    for (const auto& [key, value] : v.items()) {
        const bool known = common.count(key) || (IsMeshKind(o.as) && meshOnly.count(key)) ||
                           (!IsMeshKind(o.as) && spriteOnly.count(key)) || (o.as == "atlas" && key == "atlas");
        if (!known) {
            error = "unknown vector field \"" + key + "\" for \"as\": \"" + o.as + "\"";
            return false;
        }
        float f = 0;
        // Both are only checked here: "as" was stored above, and the atlas name is not kept in the
        // options.
        if (key == "as" || key == "atlas") {
            if (!value.is_string() || value.get<std::string>().empty()) {
                error = "vector \"" + key + "\" must be a non-empty string";
                return false;
            }
        } else if (key == "pixelsPerUnit") {
            if (!PositiveNumber(value, key, o.pixelsPerUnit, error)) return false;
        } else if (key == "pivot") {
            if (value.is_string() && value.get<std::string>() == "SVGOrigin") {
                o.svgOrigin = true;
            } else if (value.is_string() && NamedPivots().count(value.get<std::string>())) {
                o.pivot = NamedPivots().at(value.get<std::string>());
            } else if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
                // The fractions are not limited to 0 to 1, so a pivot may lie outside the frame:
                // [0.5, -0.2] is a fifth of the height below its bottom edge.
                o.pivot = glm::vec2(value[0].get<float>(), value[1].get<float>());
            } else {
                error = "vector \"pivot\" must be [x, y] (fractions of the frame, y up), \"SVGOrigin\" or one of "
                        "Center, TopLeft, TopCenter, TopRight, LeftCenter, RightCenter, BottomLeft, BottomCenter, "
                        "BottomRight";
                return false;
            }
        } else if (key == "frame") {
            if (!value.is_string() || (value != "document" && value != "content")) {
                error = "vector \"frame\" must be \"document\" or \"content\"";
                return false;
            }
            o.documentFrame = value == "document";
        } else if (key == "stepDistance" || key == "maxCordDeviation" || key == "maxTanAngleDeviation" ||
                   key == "samplingStepSize") {
            if (!PositiveNumber(value, key, f, error)) return false;
            if (key == "stepDistance") o.tessellation.SetStepDistance(f);
            else if (key == "maxCordDeviation") o.tessellation.SetMaxCordDeviation(f);
            else if (key == "maxTanAngleDeviation") o.tessellation.SetMaxTanAngleDeviation(f);
            else o.tessellation.SetSamplingStepSize(f);
        } else if (key == "flatten") {
            if (!value.is_boolean()) {
                error = "vector \"flatten\" must be true or false";
                return false;
            }
            o.flatten = value.get<bool>();
        } else if (key == "colorTolerance") {
            if (!PositiveNumber(value, key, o.colorTolerance, error)) return false;
        } else if (key == "scale") {
            if (!PositiveNumber(value, key, o.scale, error)) return false;
        } else if (key == "padding") {
            // The range is tested on the wide integer, before the cast to int could change a huge
            // value into one that passes.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 64) {
                error = "vector \"padding\" must be a whole number of pixels from 0 to 64";
                return false;
            }
            o.padding = static_cast<int>(value.get<long long>());
        }
    }
    // From here on there is a pivot unless svgOrigin is set, and ReadArt relies on that when it
    // dereferences o.pivot.
    if (!o.pivot && !o.svgOrigin) o.pivot = glm::vec2(0.5f, 0.5f);
    return true;
}

// [SECTION] Reading and tessellating

// The toolkit's clip stack and tessellator are process-wide.
std::mutex& ToolkitMutex() {
    // Made on first use, which C++ guarantees to be thread-safe. It is not recursive: a function
    // holding it must not call another that locks it.
    static std::mutex m;
    return m;
}

// One SVG after reading and tessellating, before a kind is chosen. Everything measured here is in
// SVG pixels with y down; the flip to y up happens when a mesh or sprite is written.
struct Art {
    VG::SvgDocument document;
    VU::GeometryList geoms;
    VG::Rect content;   // bounds of the shapes that count for bounds, SVG pixels, y down
    VG::Rect frame;     // the document or the content
    glm::vec2 pivot{0}; // SVG pixels, y down
};

// Reads, range-checks and tessellates the SVG, then measures its content, frame and pivot. The
// caller must hold ToolkitMutex, since this function does not lock it.
bool ReadArt(const ImportSource& source, const VectorOptions& o, Art& art, std::string& error) {
    VG::SvgReadResult read = VG::SvgReader::ReadString(source.bytes, source.assetPath);
    if (!read.Ok()) {
        error = "the SVG cannot be read: " + read.Error;
        return false;
    }
    // The document is kept in art because the frame, and later the sprite size, come from its
    // width and height.
    art.document = std::move(*read.Document);
    if (source.warnings)
        source.warnings->insert(source.warnings->end(), art.document.Warnings.begin(), art.document.Warnings.end());
    // Coordinates far beyond any canvas are a slip in the art (an extra digit); tessellating them
    // would take without end.
    if (std::string range = VU::FindCoordinatesOutOfRange(*art.document.Scene); !range.empty()) {
        error = "the SVG cannot be tessellated: " + range;
        return false;
    }
    try {
        // Exceptions from the toolkit end here as an error text. Flattening comes before the
        // bounds are measured, so they describe the shapes that will be output.
        art.geoms = VU::TessellateScene(*art.document.Scene, o.tessellation, &art.document.NodeOpacities);
        if (o.flatten) VU::FlattenGeometry(art.geoms);
    } catch (const std::exception& e) {
        error = std::string("the SVG cannot be tessellated: ") + e.what();
        return false;
    }
    // The box starts inside out, so the first vertex sets both corners; any records whether there
    // was one.
    glm::vec2 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
    bool any = false;
    for (const auto& g : art.geoms) {
        if (!g || !g->IsUsedForBounds()) continue;
        // Vertices are local to their shape, so each is moved into document space before it can
        // widen the shared box.
        const VG::Matrix2D w = g->WorldTransform();
        for (auto v : g->Vertices()) {
            glm::vec2 p = w.MultiplyPoint(v);
            mn = glm::min(mn, p);
            mx = glm::max(mx, p);
            any = true;
        }
    }
    bool drawn = false;
    // Counting for bounds and being visible are separate properties, so having bounds does not
    // prove that something is drawn; both are required below.
    for (const auto& g : art.geoms) drawn |= g && g->IsVisibleMesh() && !g->Indices().empty();
    if (!any || !drawn) {
        error = "the SVG tessellates to nothing (its shapes are empty, hidden or clipped away)";
        return false;
    }
    art.content = VG::Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
    art.frame = o.documentFrame ? VG::Rect(0, 0, art.document.Width, art.document.Height) : art.content;
    // Later code divides by both sides of the frame. The negated form refuses NaN as well as zero
    // and negative sizes.
    if (!(art.frame.width > 0) || !(art.frame.height > 0)) {
        error = "the SVG's frame has no area";
        return false;
    }
    // Turns y-up fractions into y-down pixels: in a frame of 200 by 100 at the origin,
    // BottomCenter (0.5, 0) becomes (100, 100). With SVGOrigin the pivot is the document's own (0,
    // 0), wherever the frame lies.
    art.pivot = o.svgOrigin ? glm::vec2(0)
                            : glm::vec2(art.frame.x + o.pivot->x * art.frame.width,
                                        art.frame.y + (1.0f - o.pivot->y) * art.frame.height);
    return true;
}

// The pivot as fractions of the frame, y up.
glm::vec2 PivotInFrame(const Art& art) {
    // Undoes the conversion in ReadArt: (100, 100) in a 200 by 100 frame gives (0.5, 0) again. An
    // SVGOrigin pivot gets its fractions here too, (0, 1) for a document frame.
    return {(art.pivot.x - art.frame.x) / art.frame.width, (art.frame.yMax() - art.pivot.y) / art.frame.height};
}

std::string Stem(const ImportSource& source) { return source.file.stem().string(); }

// Six decimals are plenty for authored numbers, and keep the JSON readable.
double Tidy(float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6; }

// [SECTION] Meshes and mesh frames

bool BuildMesh(const ImportSource& source, const VectorOptions& o, Art& art, std::string& meshBytes, bool& opaque,
               std::string& error) {
    // The option counts in 255ths, so the default 1.5 becomes about 0.0059.
    VU::VertexColorOptions colorOptions;
    colorOptions.ColorTolerance = o.colorTolerance / 255.0f;
    glm::vec2 unused(0);
    auto mesh = VU::BuildVertexColorMesh(art.geoms, VG::Rect::zero(), o.pixelsPerUnit, VU::Alignment::BottomLeft,
                                         unused, true, colorOptions);
    if (!mesh || mesh->triangles.empty()) {
        error = "the SVG tessellates to an empty mesh";
        return false;
    }
    // The mesh comes relative to the content's lower-left corner; move it around the pivot.
    const glm::vec3 offset((art.content.xMin() - art.pivot.x) / o.pixelsPerUnit,
                           (art.pivot.y - art.content.yMax()) / o.pixelsPerUnit, 0.0f);
    // For content from x 20 to 120 and y 10 to 60, a pivot at (70, 60) and 100 pixels per unit,
    // the offset is (-0.5, 0): the pivot lands on the mesh's origin, at the middle of the bottom
    // edge.
    for (auto& v : mesh->vertices) v += offset;
    mesh->name = Stem(source);
    mesh->UpdateIndexFormat();
    // Has to follow the move above, or the bounds would still describe the old position.
    mesh->RecalculateBounds();
    // One vertex with an alpha below 255 is enough to make the whole mesh count as not opaque.
    opaque = std::all_of(mesh->colors32.begin(), mesh->colors32.end(), [](const VG::Color32& c) { return c.a == 255; });
    auto engineMesh = VG::EngineConversions::ToMesh(*mesh);
    if (!engineMesh) {
        error = "the tessellated mesh is inconsistent";
        return false;
    }
    std::vector<uint8_t> bytes = engineMesh->Serialize();
    meshBytes.assign(bytes.begin(), bytes.end());
    return true;
}

// Produces the mesh and, for "meshframe", a second object describing it. The lock is held
// throughout because both reading and mesh building use the toolkit.
bool ImportMeshKind(const ImportSource& source, const VectorOptions& o, std::vector<ImportedObject>& objects,
                    std::string& error) {
    std::lock_guard<std::mutex> lock(ToolkitMutex());
    Art art;
    if (!ReadArt(source, o, art, error)) return false;
    std::string meshBytes;
    bool opaque = true;
    if (!BuildMesh(source, o, art, meshBytes, opaque, error)) return false;
    objects.push_back({"mesh", std::move(meshBytes)});
    if (o.as == "meshframe") {
        const glm::vec2 anchor = PivotInFrame(art);
        json frame = json::object();
        frame["$type"] = "VumoEngine.MeshAsset";
        frame["m_AnchorPoint"] = {Tidy(anchor.x), Tidy(anchor.y)};
        // The frame's size in units, not the content's: 200 by 100 pixels at 100 per unit is 2 by
        // 1. Frames drawn on equal canvases thus keep one size, however much of the canvas each
        // fills.
        frame["m_ContentSize"] = {Tidy(art.frame.width / o.pixelsPerUnit), Tidy(art.frame.height / o.pixelsPerUnit)};
        frame["m_IsOpaque"] = opaque;
        // The frame names its mesh by the path of this same SVG, so the two objects belong
        // together.
        frame["m_Mesh"] = source.assetPath;
        objects.push_back({"object", frame.dump()});
    }
    return true;
}

// [SECTION] Sprites

bool ImportSpriteKind(const ImportSource& source, const VectorOptions& o, std::vector<ImportedObject>& objects,
                      std::string& error) {
    // The tessellation serves only to measure the art here; the pixels come from rsvg-convert,
    // which draws the file itself. The picture is then cropped to the frame and stored as a
    // texture with a sprite describing it.
    Art art;
    {
        // The inner scope gives the lock back before the outside program runs, so other imports
        // are not held up by it.
        std::lock_guard<std::mutex> lock(ToolkitMutex());
        if (!ReadArt(source, o, art, error)) return false;
    }
    // The size of the whole document, not of the crop, since the whole document is rasterized: a
    // width of 100.4 at scale 2 becomes 201.
    const double rw = std::round(art.document.Width * o.scale), rh = std::round(art.document.Height * o.scale);
    if (rw < 1 || rh < 1 || rw > 16384 || rh > 16384) {
        error = "the SVG at scale " + std::to_string(o.scale) + " would be " + std::to_string(int(rw)) + "x" +
                std::to_string(int(rh)) + " pixels; sprites are 1 to 16384 pixels a side";
        return false;
    }
    std::string png;
    if (!SvgRasterizer::Rasterize(source.file, static_cast<std::uint32_t>(rw), static_cast<std::uint32_t>(rh), png,
                                  error))
        return false;

    // The crop: the frame in texture pixels (y down), with transparent padding round the content.
    // The whole canvas keeps the raster's own size.
    int x0 = 0, y0 = 0, x1 = static_cast<int>(rw), y1 = static_cast<int>(rh);
    if (!o.documentFrame) {
        // Rounding goes outwards so partly covered edge pixels are kept. Content from x 10.3 to
        // 20.2 at scale 2 with padding 1 gives x0 = 20 - 1 = 19 and x1 = 41 + 1 = 42, a crop 23
        // pixels wide.
        x0 = static_cast<int>(std::floor(art.frame.xMin() * o.scale)) - o.padding;
        y0 = static_cast<int>(std::floor(art.frame.yMin() * o.scale)) - o.padding;
        x1 = static_cast<int>(std::ceil(art.frame.xMax() * o.scale)) + o.padding;
        y1 = static_cast<int>(std::ceil(art.frame.yMax() * o.scale)) + o.padding;
    }
    const int cw = x1 - x0, ch = y1 - y0;

    // Locks the same mutex a second time, which works only because the scope above has released
    // it.
    std::lock_guard<std::mutex> lock(ToolkitMutex());
    engine::Texture2D full(1, 1, engine::TextureFormat::RGBA32, false);
    if (!full.LoadImage(reinterpret_cast<const uint8_t*>(png.data()), png.size())) {
        error = "rsvg-convert gave a picture that cannot be decoded";
        return false;
    }
    // The picture's real size is used for the bounds checks below, rather than trusting it to
    // match the size asked for.
    const int fw = full.width(), fh = full.height();
    const std::vector<engine::Color32> source32 = full.GetPixels32(); // bottom row first
    // Starts fully transparent. Padding or art can reach past the canvas, and pixels skipped in
    // the loop keep this value.
    std::vector<engine::Color32> cropped(static_cast<size_t>(cw) * ch, engine::Color32(0, 0, 0, 0));
    for (int ty = 0; ty < ch; ++ty) {
        // Rows of the crop count from the bottom, while y0 counts from the top. With y0 = 19 and
        // ch = 23, row 0 is picture row 41, the lowest of the crop.
        const int syDown = y0 + (ch - 1 - ty);
        if (syDown < 0 || syDown >= fh) continue;
        // Back to bottom-first order for the lookup: row 41 from the top of a picture 100 high is
        // row 58 from the bottom.
        const int sy = fh - 1 - syDown;
        for (int tx = 0; tx < cw; ++tx) {
            const int sx = x0 + tx;
            if (sx < 0 || sx >= fw) continue;
            cropped[static_cast<size_t>(ty) * cw + tx] = source32[static_cast<size_t>(sy) * fw + sx];
        }
    }
    engine::Texture2D texture(cw, ch, engine::TextureFormat::RGBA32, false);
    texture.SetPixels32(cropped);
    std::vector<uint8_t> encoded = texture.EncodeToPNG();
    if (encoded.empty()) {
        error = "the cropped sprite picture cannot be encoded";
        return false;
    }
    objects.push_back({"texture", std::string(encoded.begin(), encoded.end())});

    json sprite = json::object();
    sprite["rect"] = {0, 0, cw, ch};
    // Measured against the crop, padding included, with y up. For the crop from 19 to 42 above, a
    // pivot at x 15.25 is texture pixel 30.5, and (30.5 - 19) / 23 = 0.5.
    sprite["pivot"] = {Tidy((art.pivot.x * o.scale - x0) / cw), Tidy((y1 - art.pivot.y * o.scale) / ch)};
    // Scaling this along with the pixels keeps the sprite's size in units: 100 pixels at 100 per
    // unit and 200 pixels at 200 per unit are both 1 unit.
    sprite["pixelsPerUnit"] = Tidy(o.pixelsPerUnit * o.scale);
    objects.push_back({"sprite", sprite.dump()});
    return true;
}

} // namespace

// [SECTION] Entry points

bool IsVectorArt(const ImportSource& source) {
    // Looks only for the field, whatever its value, so a malformed "vector" still reaches
    // ImportVectorArt and gets a proper error there.
    return source.meta && source.meta->is_object() && source.meta->contains("vector");
}

// Gives the kind without checking it: a missing or malformed one is an empty string and an unknown
// name is returned as written. Validation is left to ReadOptions.
std::string VectorArtKind(const json& meta) {
    if (!meta.is_object()) return {};
    auto v = meta.find("vector");
    if (v == meta.end() || !v->is_object()) return {};
    auto as = v->find("as");
    return as != v->end() && as->is_string() ? as->get<std::string>() : std::string();
}

// Call only when IsVectorArt is true, because source.meta is dereferenced and "vector" looked up
// without a test.
bool ImportVectorArt(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error) {
    for (const char* other : {"svg", "sprite"})
        if (source.meta->contains(other)) {
            // Options for another way of importing the same SVG would compete with these, so
            // having both is refused rather than one silently winning.
            error =
                std::string("a vector SVG takes its options from \"vector\"; drop \"") + other + "\" from the .meta";
            return false;
        }
    VectorOptions o;
    if (!ReadOptions(source.meta->at("vector"), o, error)) return false;
    return IsMeshKind(o.as) ? ImportMeshKind(source, o, objects, error) : ImportSpriteKind(source, o, objects, error);
}

// Groups all mesh frames by folder and animation, reporting bad names and duplicates on the way,
// then looks for gaps in each group. It carries on after an error, so one run lists every problem
// it finds.
void CheckMeshFrameNames(const ContentProject& project, Diagnostics& diagnostics) {
    // (folder, animation) -> frame number -> file
    std::map<std::pair<std::string, std::string>, std::map<long, const SourceAsset*>> animations;
    for (const SourceAsset& asset : project.assets()) {
        if (VectorArtKind(asset.meta) != "meshframe") continue;
        const std::string stem = asset.file.stem().string();
        // Splits at the last underscore, so an animation name may contain others: Walk_Left_0003
        // is frame 3 of Walk_Left.
        const size_t underscore = stem.rfind('_');
        const std::string digits = underscore == std::string::npos ? std::string() : stem.substr(underscore + 1);
        // An underscore in first place would leave the animation without a name. The limit of six
        // digits keeps std::stol below in range.
        if (underscore == 0 || digits.empty() || digits.size() > 6 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            diagnostics.Error(asset.file, "a mesh frame is named <animation>_<frame number>.svg, as Walk_0003.svg");
            continue;
        }
        const std::string folder = asset.assetPath.substr(0, asset.assetPath.rfind('/'));
        auto& frames = animations[{folder, stem.substr(0, underscore)}];
        // Frames are compared as numbers, so Walk_3 and Walk_0003 clash. The first one stays in
        // the map and the later file gets the error.
        auto [it, added] = frames.emplace(std::stol(digits), &asset);
        if (!added)
            diagnostics.Error(asset.file, "frame " + digits + " of mesh animation " + stem.substr(0, underscore) +
                                              " is also given by " + it->second->filePath);
    }
    for (const auto& [key, frames] : animations) {
        // Numbering may start anywhere, so the lowest frame sets the start. A group is never
        // empty, since its entry is made just before a frame is put in.
        long expected = frames.begin()->first;
        for (const auto& [number, asset] : frames) {
            if (number != expected)
                diagnostics.Error(asset->file, "mesh animation " + key.second + " has no frame " +
                                                   std::to_string(expected) + " before frame " +
                                                   std::to_string(number));
            // Continues from the frame found, so a gap is reported once: frames 1, 2 and 5 give
            // one error naming frame 3, and 6 is expected next.
            expected = number + 1;
        }
    }
}

} // namespace pipkin::content
