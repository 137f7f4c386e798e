// PartMeshes: each part becomes an SVG document of its own (the root's size and view box, every
// <defs>, and the one group), read and tessellated like any vector art of the content build.
#include "tools/anim_build/PartMeshes.h"

#include "engine/io/AtomicFile.h"
#include "vector/Geometry.h"
#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"
#include "vector/VertexColorMesh.h"

#include <glm/common.hpp>
#include <pugixml.hpp>

#include <limits>
#include <sstream>

namespace VG = VumoVectorGraphics;
namespace VU = VumoVectorGraphics::VectorUtils;

namespace pipkin::anim {

namespace {

std::string Xml(const pugi::xml_node& node) {
    std::ostringstream s;
    node.print(s, "", pugi::format_raw);
    return s.str();
}

// The document holding the root's attributes, its definitions and the one group.
std::string PartDocument(const pugi::xml_node& root, const pugi::xml_node& group) {
    // The root's attributes keep the part in the same size and view box as the whole figure, so
    // all parts share one coordinate system. Every <defs> is copied because the group may refer to
    // gradients or clips declared there.
    pugi::xml_document doc;
    pugi::xml_node svg = doc.append_child("svg");
    for (const pugi::xml_attribute& a : root.attributes()) svg.append_attribute(a.name()) = a.value();
    for (const pugi::xml_node& child : root.children("defs")) svg.append_copy(child);
    svg.append_copy(group);
    return Xml(doc);
}

// Fills out with one part's triangles, or returns false with a message naming the part. The mesh
// builder moves the drawing to its own corner, so the bounds are measured here first and used to
// move the vertices back to where the part sits in the figure.
bool Tessellate(const std::string& text, const std::string& name, PartMesh& out, std::string& error) {
    VG::SvgReadResult read = VG::SvgReader::ReadString(text, name);
    if (!read.Ok()) {
        error = "part " + name + " cannot be read: " + read.Error;
        return false;
    }
    VU::TessellationOptions options;
    // As the content build's vector art, so figures and scenery are equally smooth.
    options.SetStepDistance(100.0f);
    options.SetMaxCordDeviation(0.5f);
    options.SetMaxTanAngleDeviation(0.1f);
    options.SetSamplingStepSize(0.01f);
    VU::GeometryList geoms;
    try {
        geoms = VU::TessellateScene(*read.Document->Scene, options, &read.Document->NodeOpacities);
    } catch (const std::exception& e) {
        error = "part " + name + " cannot be tessellated: " + e.what();
        return false;
    }
    // The bounds start inverted, so the first point sets both corners.
    glm::vec2 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
    bool any = false;
    for (const auto& g : geoms) {
        if (!g || !g->IsUsedForBounds()) continue;
        // Vertices are local to their geometry; the world transform brings them into the
        // document's pixels before they are measured.
        const VG::Matrix2D w = g->WorldTransform();
        for (auto v : g->Vertices()) {
            glm::vec2 p = w.MultiplyPoint(v);
            mn = glm::min(mn, p);
            mx = glm::max(mx, p);
            any = true;
        }
    }
    VU::VertexColorOptions colorOptions;
    glm::vec2 unusedPivot(0);
    // Without a measured point the bounds are still the inverted start values, so no mesh is built
    // and the part is reported as drawing nothing.
    auto mesh = any ? VU::BuildVertexColorMesh(geoms, VG::Rect::zero(), 1.0f, VU::Alignment::BottomLeft, unusedPivot,
                                               true, colorOptions)
                    : nullptr;
    if (!mesh || mesh->triangles.empty()) {
        error = "part " + name + " draws nothing";
        return false;
    }
    // The mesh comes y up from the drawn content's lower-left corner; back to SVG pixels.
    out.positions.reserve(mesh->vertices.size());
    // Undoes the shift and the flip: x gains the left edge, and y is counted up from the bottom
    // edge, which is mx.y in y-down pixels. For bounds (10, 40) to (30, 60), mesh vertex (0, 0)
    // returns to (10, 60) and (20, 20) to (30, 40).
    for (const auto& v : mesh->vertices) out.positions.emplace_back(v.x + mn.x, mx.y - v.y);
    out.rgba.reserve(mesh->colors32.size());
    for (const auto& c : mesh->colors32)
        out.rgba.push_back(static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
                           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24);
    // BuildFrame reads one colour per position, so any missing colours are filled with opaque
    // white.
    out.rgba.resize(out.positions.size(), 0xFFFFFFFFu);
    out.triangles.assign(mesh->triangles.begin(), mesh->triangles.end());
    return true;
}

} // namespace

// Stops at the first id that fails; parts finished before it stay in out, so the map is complete
// just when the result is true.
bool TessellateParts(const std::filesystem::path& svg, const std::vector<std::string>& ids,
                     std::map<std::string, PartMesh>& out, glm::vec2& size, std::string& error) {
    std::string text;
    if (engine::IoResult r = engine::AtomicFile::Read(svg, text); !r) {
        error = svg.string() + ": " + r.error();
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) {
        error = svg.string() + ": not XML";
        return false;
    }
    pugi::xml_node root = doc.child("svg");
    if (!root) {
        error = svg.string() + ": no <svg> root";
        return false;
    }
    size = glm::vec2(root.attribute("width").as_float(), root.attribute("height").as_float());
    // Written as a negated comparison so that NaN fails as well as zero and negative sizes. A
    // missing attribute reads as 0 and ends here too.
    if (!(size.x > 0) || !(size.y > 0)) {
        error = svg.string() + ": the <svg> root needs a width and a height in pixels";
        return false;
    }
    for (const std::string& id : ids) {
        pugi::xml_node group;
        // Looks at the root's direct children alone, so an id nested deeper is not found. If an id
        // occurs twice, the last one is taken.
        for (const pugi::xml_node& child : root.children())
            if (id == child.attribute("id").value()) group = child;
        if (!group) {
            error = svg.string() + ": no top-level group with id \"" + id + "\"";
            return false;
        }
        PartMesh mesh;
        // The name joins file and id, as in hero.svg#arm, so a message points at the group within
        // the drawing.
        if (!Tessellate(PartDocument(root, group), svg.filename().string() + "#" + id, mesh, error)) return false;
        out[id] = std::move(mesh);
    }
    return true;
}

} // namespace pipkin::anim
