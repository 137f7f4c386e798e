// Mesh: vertices (positions, normals, two UV sets, 8-bit colours) and triangle lists in one or
// more sub-meshes, with a bounding box; a skinned mesh adds bone weights, bind poses and blend
// shapes (drawn by SkinnedMeshRenderer; other renderers draw the rest pose). The data lives on
// the CPU (readable) and is uploaded to the GPU when the mesh is drawn after a change;
// everything but drawing works without a context.
//
// Rules kept from the app's habits:
// - Setting triangles recalculates the bounds; setting vertices does not.
// - Attribute lists other than positions must be empty or as long as the positions; when the
//   vertex count changes, existing lists are cut or padded (normals (0, 0, -1), UV (0, 0),
//   colour white).
// - Indices must address existing vertices; with the 16-bit index format at most 65535.
//   A bad list logs an error and is not taken.
//
// Binary format (Serialize / the "mesh" asset kind), little-endian. A mesh with a second UV set,
// a skin or blend shapes is written as version 2 (engine/render/MeshFile.h: normals at 16 bits,
// weights at 8, a root bone "Bone<i>" per bind pose); any other as version 1:
//   magic      4 bytes "PKMS"
//   version    u16 = 1
//   flags      u16: bit 0 normals, bit 1 UVs, bit 2 colours, bit 3 32-bit indices (no others)
//   vertices   u32 count
//   subMeshes  u32 count
//   bounds     6 x f32: centre xyz, extents xyz
//   positions  count x 3 f32
//   normals    count x 3 f32      (when flagged)
//   uvs        count x 2 f32      (when flagged)
//   colours    count x 4 u8 RGBA  (when flagged)
//   per sub-mesh: u32 index count, then the indices (u16 or u32 by flag)
//   name       u16 byte length, then UTF-8 bytes
// Nothing may follow. A file that is short, too long or addresses missing vertices is refused.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/internal/GraphicsDevice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };
struct CombineInstance;
struct MeshFileData;

// Up to four bones that move a vertex, with weights that sum to one.
struct BoneWeight {
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
};

// Deltas added to the vertices at full weight (100), one per vertex.
struct MeshBlendShape {
    std::string name;
    float frameWeight = 100;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals; // empty, or one per vertex
};

class ENGINE_RENDER_API Mesh : public Object {
public:
    Mesh();
    Mesh(const Mesh& other);
    ~Mesh() override;
    Ref<Object> CloneAsset() const override;

    // Vertices.
    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return m_Normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return m_UV; }
    void SetUVs(std::vector<Vector2> uv);
    // The second UV set (light maps, paint layers); empty or one per vertex.
    const std::vector<Vector2>& uv2() const { return m_UV2; }
    // Channel 0 is uv(), 1 is uv2().
    void SetUVs(int channel, std::vector<Vector2> uv);
    const std::vector<Color32>& colors32() const { return m_Colors; }
    void SetColors32(std::vector<Color32> colors);
    std::vector<Color> colors() const;
    void SetColors(const std::vector<Color>& colors);
    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }

    // Triangles.
    IndexFormat indexFormat() const { return m_IndexFormat; }
    void SetIndexFormat(IndexFormat format);
    int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    void SetSubMeshCount(int count);
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;
    // The three vertex indices of triangle `index` counted over every sub-mesh, as triangles()
    // lists them, without copying the lists; false past the last triangle.
    bool GetTriangle(int index, int& i0, int& i1, int& i2) const;
    // Replaces all sub-meshes by one.
    void SetTriangles(const std::vector<int>& triangles) { SetTriangles(triangles, 0, true, true); }
    void SetTriangles(const std::vector<int>& triangles, int subMesh, bool calculateBounds = true) {
        SetTriangles(triangles, subMesh, calculateBounds, false);
    }
    std::vector<int> GetTriangles(int subMesh) const;
    const std::vector<uint32_t>& GetIndices(int subMesh) const;
    void SetIndices(std::vector<uint32_t> indices, int subMesh, bool calculateBounds = true);

    // Bounds in the mesh's own space.
    const Bounds& bounds() const { return m_Bounds; }
    void SetBounds(const Bounds& b);
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalized sum of its triangles' face normals.
    void RecalculateNormals();

    // Skin: each vertex's bones (indices into the renderer's bones and the bind poses), and each
    // bone's matrix from the mesh's space into the bone's at bind time. A bad list (wrong length,
    // negative index or weight) logs an error and is not taken.
    const std::vector<BoneWeight>& boneWeights() const { return m_BoneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    const std::vector<Matrix4x4>& bindposes() const { return m_Bindposes; }
    void SetBindposes(std::vector<Matrix4x4> poses);

    // Blend shapes, one frame each (a second frame for a name is refused with an error).
    int blendShapeCount() const { return static_cast<int>(m_BlendShapes.size()); }
    const std::vector<MeshBlendShape>& blendShapes() const { return m_BlendShapes; }
    std::string GetBlendShapeName(int index) const;
    int GetBlendShapeIndex(const std::string& name) const;
    void AddBlendShapeFrame(const std::string& name, float frameWeight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals);
    void ClearBlendShapes();

    // Replaces the mesh by the instances' sub-meshes (MeshCombine.cpp): one sub-mesh for all, or
    // one per instance; with useMatrices each moved by its transform.
    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    // Drops vertices and triangles (keepVertexLayout is accepted for familiarity).
    void Clear(bool keepVertexLayout = true);

    // A hint that the mesh changes often: its GPU buffers are made for frequent updates.
    void MarkDynamic();
    bool isDynamic() const { return m_Dynamic; }
    bool isReadable() const { return m_Readable; }
    // Uploads now when a context exists (else at first draw); with markNoLongerReadable the
    // CPU copy is dropped after the upload.
    void UploadMeshData(bool markNoLongerReadable);

    std::vector<uint8_t> Serialize() const;
    // Null (and a reason) for bad data.
    // Reads version 1 (above) and version 2 (engine/render/MeshFile.h: its UV sets, colours,
    // sub-meshes, skin and blend shapes; the skeleton's names and clips are MeshFileData's).
    static Ref<Mesh> Deserialize(const uint8_t* data, size_t size, std::string& error);

    // Bumps on every change.
    uint64_t version() const { return m_Version; }

    // Internal: binds the mesh's vertex array (uploading first); false without a context.
    bool BindForDrawing();
    // Internal: byte offset and count of a sub-mesh in the bound index buffer.
    void SubMeshRange(int subMesh, size_t& byteOffset, int& count, GLenum& type) const;

protected:
    void OnObjectDestroyed() override;

private:
    static Ref<Mesh> FromMeshFile(const uint8_t* data, size_t size, std::string& error);
    MeshFileData ToMeshFile() const;
    void SetTriangles(const std::vector<int>& triangles, int subMesh, bool calculateBounds, bool replaceAll);
    bool CheckIndices(const std::vector<uint32_t>& indices) const;
    void ResizeAttributes(size_t count);
    void Changed();
    void ReleaseGpu();
    void Upload();
    void UploadSkin(GLenum usage);
    void UploadUV2(GLenum usage);

    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_UV;
    std::vector<Color32> m_Colors;
    std::vector<Vector2> m_UV2;
    std::vector<BoneWeight> m_BoneWeights;
    std::vector<Matrix4x4> m_Bindposes;
    std::vector<MeshBlendShape> m_BlendShapes;
    std::vector<std::vector<uint32_t>> m_SubMeshes;
    IndexFormat m_IndexFormat = IndexFormat::UInt16;
    Bounds m_Bounds;
    bool m_Dynamic = false;
    bool m_Readable = true;
    bool m_DropAfterUpload = false;
    bool m_GpuDirty = true;
    uint64_t m_Version = 1;

    render_internal::GpuHandle m_Vao, m_Vbo, m_Ibo;
    render_internal::GpuHandle m_SkinVbo; // bone indices and weights (attributes 4 and 5)
    render_internal::GpuHandle m_UV2Vbo;  // the second UV set (attribute 6)
    std::vector<size_t> m_SubMeshOffsets; // in indices, for the uploaded index buffer
    std::vector<int> m_SubMeshCounts;
    bool m_Uploaded32 = false;
};

// One part of a combined mesh: a sub-mesh of a mesh and where it goes.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform{1.0f};
};

} // namespace engine
