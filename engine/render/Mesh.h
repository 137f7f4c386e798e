// Mesh: vertices (positions, normals, one UV set, 8-bit colours) and triangle lists in one or
// more sub-meshes, with a bounding box. The data lives on the CPU (readable) and is uploaded to
// the GPU when the mesh is drawn after a change; everything but drawing works without a context.
//
// Rules kept from the app's habits:
// - Setting triangles recalculates the bounds; setting vertices does not.
// - Attribute lists other than positions must be empty or as long as the positions; when the
//   vertex count changes, existing lists are cut or padded (normals (0, 0, -1), UV (0, 0),
//   colour white).
// - Indices must address existing vertices; with the 16-bit index format at most 65535.
//   A bad list logs an error and is not taken.
//
// Binary format (Serialize / the "mesh" asset kind), little-endian:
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
    // Reads version 1 (above) and version 2 (engine/render/MeshFile.h: its first UV set,
    // colours and sub-meshes; the skin, shapes and clips are MeshFileData's).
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
    void SetTriangles(const std::vector<int>& triangles, int subMesh, bool calculateBounds, bool replaceAll);
    bool CheckIndices(const std::vector<uint32_t>& indices) const;
    void ResizeAttributes(size_t count);
    void Changed();
    void ReleaseGpu();
    void Upload();

    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_UV;
    std::vector<Color32> m_Colors;
    std::vector<std::vector<uint32_t>> m_SubMeshes;
    IndexFormat m_IndexFormat = IndexFormat::UInt16;
    Bounds m_Bounds;
    bool m_Dynamic = false;
    bool m_Readable = true;
    bool m_DropAfterUpload = false;
    bool m_GpuDirty = true;
    uint64_t m_Version = 1;

    render_internal::GpuHandle m_Vao, m_Vbo, m_Ibo;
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
