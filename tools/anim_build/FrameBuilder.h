// FrameBuilder: one frame of one layer of a rig: the key poses around the frame's time blended
// by the animation's ease, each part's pose composed with its parent's, and the layer's parts
// moved accordingly and joined, in layer order, into one vertex-coloured mesh. Frames are in
// pixels around the figure's origin, y up; the figure's "Animator" object scales them to world
// units (1 / pixelsPerUnit), which keeps collider outlines in whole pixels.
#pragma once

#include "tools/anim_build/PartMeshes.h"
#include "tools/anim_build/Rig.h"

#include <glm/mat3x3.hpp>

#include <map>
#include <string>
#include <vector>

namespace pipkin::anim {

// The pose at a time (0..1) of the animation, blended between its keys.
Pose SamplePose(const Rig& rig, const AnimationDef& animation, float t);
// Each part's picture transform (SVG pixels to SVG pixels) and alpha under the pose.
struct PartPlacement {
    glm::mat3 matrix{1.0f};
    float alpha = 1;
};
std::map<std::string, PartPlacement> PlaceParts(const Rig& rig, const Pose& pose);

struct Frame {
    std::vector<glm::vec2> positions; // pixels around the origin, y up
    std::vector<std::uint32_t> rgba;
    std::vector<std::uint32_t> triangles;
};
Frame BuildFrame(const Rig& rig, const std::map<std::string, PartMesh>& parts, const std::string& layer,
                 const std::map<std::string, PartPlacement>& placement, bool mirror);
// The convex outline of one part under the placement, in whole pixels around the origin, y up.
std::vector<glm::ivec2> Outline(const Rig& rig, const PartMesh& part, const PartPlacement& placement, bool mirror);
// The engine's mesh file for a frame.
std::string MeshBytes(const Frame& frame, const std::string& name);

} // namespace pipkin::anim
