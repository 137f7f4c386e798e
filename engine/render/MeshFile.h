// MeshFile: the mesh file as plain data, version 2 with skins, skeletons and clips, for the
// content build (which writes it from the art's glTF) and for the skinning renderer and the
// animators (which read it). Version 1 files (Mesh::Serialize) read too, as a mesh with no skin.
// Mesh::Deserialize takes either version; this is the whole of what a version 2 file holds.
//
// Version 2, little-endian; a string is a u16 byte length then UTF-8 bytes:
//   magic      "PKMS", version u16 = 2
//   flags      u16: bit 0 normals, 1 tangents, 2 UV0, 3 UV1, 4 colours, 5 skin, 6 32-bit indices
//   counts     u32 vertices, u32 sub-meshes, u32 blend shapes
//   bounds     6 x f32: centre xyz, extents xyz
//   positions  vertices x 3 f32
//   normals    vertices x 3 i16 (signed normalised: v / 32767)   (when flagged, and so on)
//   tangents   vertices x 4 i16 (xyz and the bitangent's sign w)
//   UV0, UV1   vertices x 2 f32 each
//   colours    vertices x 4 u8 RGBA
//   skin       vertices x 4 u16 bone indices, then vertices x 4 u8 weights (unit = 255; sum 255)
//   sub-mesh   u32 index count (whole triangles), the indices (u16 or u32 by flag), a material string
//   shape      name, then vertices x 3 f32 position deltas and vertices x 3 f32 normal deltas
//   skeleton   u32 bones; each: name (unique, not empty), i32 parent (-1, or a bone before it),
//              local rest position 3 f32, rotation 4 f32 (xyzw), scale 3 f32, inverse bind 16 f32
//   clips      u32 count; each: name, f32 length (s), u32 channels, then u32 events.
//              channel: u16 bone, u8 property (0 position, 1 rotation, 2 scale), u8 interpolation
//              (0 step, 1 linear), u32 keys, keys x f32 times (rising, within the clip), keys x 3
//              (4 for rotation) f32 values.  event: f32 time (within the clip), name, string
//              argument, f32 float argument, i32 int argument.
//   name       string
// Nothing may follow. Every float is finite. Skin bone indices address the skeleton's bones.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MeshFileSubMesh {
    std::vector<uint32_t> indices; // triangle list
    std::string material;          // the art's material name; may be empty
};

// Deltas added to the base vertices, scaled by the shape's weight.
struct MeshFileBlendShape {
    std::string name;
    std::vector<Vector3> positionDeltas; // one per vertex
    std::vector<Vector3> normalDeltas;   // one per vertex
};

struct MeshFileBone {
    std::string name;
    int parent = -1; // index of a bone before this one, or -1 for a root
    // The bone's rest pose relative to its parent.
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    // From the mesh's space into the bone's space at bind time.
    Matrix4x4 inverseBindPose{1.0f};
};

enum class MeshFileChannelProperty : uint8_t { Position = 0, Rotation = 1, Scale = 2 };
enum class MeshFileInterpolation : uint8_t { Step = 0, Linear = 1 };

// One property of one bone over time; values hold 3 floats a key (4 for a rotation, xyzw).
struct MeshFileChannel {
    int bone = 0;
    MeshFileChannelProperty property = MeshFileChannelProperty::Position;
    MeshFileInterpolation interpolation = MeshFileInterpolation::Linear;
    std::vector<float> times;
    std::vector<float> values;
};

// A named moment of a clip (a timeline marker "name" or "name:argument" in the art). The argument
// is kept as text, and as a number too when it reads as one.
struct MeshFileEvent {
    float time = 0;
    std::string name;
    std::string stringArgument;
    float floatArgument = 0;
    int intArgument = 0;
};

struct MeshFileClip {
    std::string name;
    float length = 0; // seconds
    std::vector<MeshFileChannel> channels;
    std::vector<MeshFileEvent> events; // by time
};

struct ENGINE_RENDER_API MeshFileData {
    std::string name;
    // Vertex attributes: positions always; every other list is empty or one per vertex.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents; // w: the bitangent's sign
    std::vector<Vector2> uv0;
    std::vector<Vector2> uv1;
    std::vector<Color32> colors;
    std::vector<std::array<uint16_t, 4>> boneIndices; // with boneWeights: empty or one per vertex
    std::vector<std::array<float, 4>> boneWeights;    // each vertex's weights sum to 1
    std::vector<MeshFileSubMesh> subMeshes;
    bool wideIndices = false;
    Bounds bounds;
    std::vector<MeshFileBlendShape> blendShapes;
    std::vector<MeshFileBone> bones; // the skeleton, parents first
    std::vector<MeshFileClip> clips;

    // Index of the bone, clip or blend shape of that name, or -1.
    int FindBone(const std::string& boneName) const;
    int FindClip(const std::string& clipName) const;
    int FindBlendShape(const std::string& shapeName) const;
};

// Reads a version 1 or 2 file; false, with a reason in `error`, for anything short, long,
// inconsistent or out of range. `version` (when given) receives the file's version.
ENGINE_RENDER_API bool ReadMeshFile(const uint8_t* data, size_t size, MeshFileData& out, std::string& error,
                                    int* version = nullptr);
// Writes version 2. Normals and tangents are stored at 16 bits, weights at 8 bits (rounded so
// that they still sum to one); the rest as it stands.
ENGINE_RENDER_API std::vector<uint8_t> WriteMeshFile(const MeshFileData& mesh);

} // namespace engine
