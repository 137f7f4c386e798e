// PartMeshes: the figure's SVG cut into its parts (its top-level groups, found by id) and each
// part tessellated once through the vector toolkit into vertex-coloured triangles, kept in SVG
// pixels (y down) so that poses can move them before they are joined into frames.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pipkin::anim {

struct PartMesh {
    std::vector<glm::vec2> positions; // SVG pixels, y down
    std::vector<std::uint32_t> rgba;  // one per position, 0xAABBGGRR
    std::vector<std::uint32_t> triangles;
};

// Tessellates the groups with the given ids; false with `error` naming a missing or empty group.
// `size` is the document's width and height in pixels.
bool TessellateParts(const std::filesystem::path& svg, const std::vector<std::string>& ids,
                     std::map<std::string, PartMesh>& out, glm::vec2& size, std::string& error);

} // namespace pipkin::anim
