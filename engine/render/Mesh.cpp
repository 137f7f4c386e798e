// Mesh: CPU data with its checks, bounds and normals, GPU upload, the binary format and the
// "mesh" importer.
#include "engine/render/Mesh.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/render/MeshFile.h"
#include "engine/render/internal/Drawing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

using render_internal::BatchVertex;
using render_internal::GraphicsDevice;

// Holds vertex attributes and one index list per sub-mesh on the CPU and turns them into GL
// buffers when the mesh is drawn. The setters check their input, keep the old data if it fails,
// and otherwise call Changed, which marks the buffers stale. BindForDrawing then runs Upload, and
// SubMeshRange tells which part of the index buffer to draw. Attribute lists are either empty or
// as long as the vertices, and Upload relies on that. Once the data is dropped after an upload,
// methods that need it refuse. A new mesh has one empty sub-mesh, ready for triangles.
Mesh::Mesh() { m_SubMeshes.resize(1); }

// The GL handles, the version and the pending drop flag are left out, so the copy starts without
// buffers and uploads its own. With shared handles, both meshes would release the same buffers.
Mesh::Mesh(const Mesh& other)
    : Object(other), m_Vertices(other.m_Vertices), m_Normals(other.m_Normals), m_UV(other.m_UV),
      m_Colors(other.m_Colors), m_UV2(other.m_UV2), m_BoneWeights(other.m_BoneWeights), m_Bindposes(other.m_Bindposes),
      m_BlendShapes(other.m_BlendShapes), m_SubMeshes(other.m_SubMeshes), m_IndexFormat(other.m_IndexFormat),
      m_Bounds(other.m_Bounds), m_Dynamic(other.m_Dynamic), m_Readable(other.m_Readable) {}

Mesh::~Mesh() { ReleaseGpu(); }

Ref<Object> Mesh::CloneAsset() const {
    // A mesh that dropped its data after an upload has empty lists, so a copy of it would draw
    // nothing; the caller gets null and an error instead.
    if (!m_Readable) {
        Debug::LogError("Mesh '" + name() + "' is not readable and cannot be copied.");
        return nullptr;
    }
    return MakeRef<Mesh>(*this);
}

// Frees the GL objects here as well as in the destructor, so ReleaseGpu can run more than once for
// one mesh. BindForDrawing refuses a destroyed mesh, so drawing does not make them again.
void Mesh::OnObjectDestroyed() { ReleaseGpu(); }

void Mesh::ReleaseGpu() {
    GraphicsDevice::Release(GraphicsDevice::Kind::VertexArray, m_Vao);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, m_Vbo);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, m_Ibo);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, m_SkinVbo);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, m_UV2Vbo);
}

// Only marks the buffers as stale; the next BindForDrawing does the upload. Several edits between
// two draws therefore cost one upload.
void Mesh::Changed() {
    ++m_Version;
    m_GpuDirty = true;
    ChangeTracker::MarkLocalChange();
}

namespace {
// Guards methods that need the CPU lists. After a drop those lists are empty, and a setter without
// this test would compare sizes with a vertex count of zero.
bool CheckReadable(const Mesh& m, const char* what) {
    if (m.isReadable()) return true;
    Debug::LogError(std::string("Mesh '") + m.name() + "' is not readable: " + what + " needs its data on the CPU.");
    return false;
}
} // namespace

// Brings the lists in use to a new vertex count: a smaller count cuts the tail, a larger one adds
// default values. Empty lists stay empty, because empty means the mesh has no such attribute.
// Going from 4 to 6 vertices gives a coloured mesh two white ones, and one without colours none.
void Mesh::ResizeAttributes(size_t count) {
    if (!m_Normals.empty()) m_Normals.resize(count, Vector3(0, 0, -1));
    if (!m_UV.empty()) m_UV.resize(count, Vector2(0));
    if (!m_Colors.empty()) m_Colors.resize(count, Color32(255, 255, 255, 255));
    if (!m_UV2.empty()) m_UV2.resize(count, Vector2(0));
    // The first weight is set to 1 so that an added vertex is not left without any weight.
    if (!m_BoneWeights.empty()) m_BoneWeights.resize(count, BoneWeight{.weight0 = 1});
    for (MeshBlendShape& shape : m_BlendShapes) {
        // Position deltas are resized without an empty test, since AddBlendShapeFrame demands one
        // per vertex; normal deltas may be absent.
        shape.deltaVertices.resize(count, Vector3(0));
        if (!shape.deltaNormals.empty()) shape.deltaNormals.resize(count, Vector3(0));
    }
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    if (!CheckReadable(*this, "SetVertices")) return;
    // Finds the highest index in use before anything is changed. A highest index of 5 needs at
    // least 6 vertices. The flag tells a highest index of 0 from no indices at all, so a mesh
    // without triangles takes a list of any length, even an empty one.
    uint32_t maxIndex = 0;
    bool any = false;
    for (auto& sm : m_SubMeshes)
        for (uint32_t i : sm) {
            maxIndex = std::max(maxIndex, i);
            any = true;
        }
    if (any && maxIndex >= vertices.size()) {
        Debug::LogError("Mesh.vertices is too small. The supplied vertex array has less vertices than are referenced "
                        "by the triangles array.");
        return;
    }
    // The bounds are not recomputed here. RecalculateBounds, or setting triangles with
    // calculateBounds on, brings them up to date.
    m_Vertices = std::move(vertices);
    ResizeAttributes(m_Vertices.size());
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!CheckReadable(*this, "SetNormals")) return;
    // An empty list is accepted and removes the normals; Upload then writes (0, 0, -1) for the
    // vertices. Since the length is checked against the vertices, those have to be set first. The
    // UV and colour setters follow the same rule.
    if (!normals.empty() && normals.size() != m_Vertices.size()) {
        Debug::LogError(
            "Mesh.normals is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.");
        return;
    }
    m_Normals = std::move(normals);
    Changed();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    if (!CheckReadable(*this, "SetUVs")) return;
    if (!uv.empty() && uv.size() != m_Vertices.size()) {
        Debug::LogError(
            "Mesh.uv is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.");
        return;
    }
    m_UV = std::move(uv);
    Changed();
}

void Mesh::SetColors32(std::vector<Color32> colors) {
    if (!CheckReadable(*this, "SetColors32")) return;
    if (!colors.empty() && colors.size() != m_Vertices.size()) {
        Debug::LogError(
            "Mesh.colors is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.");
        return;
    }
    m_Colors = std::move(colors);
    Changed();
}

std::vector<Color> Mesh::colors() const {
    std::vector<Color> out;
    out.reserve(m_Colors.size());
    for (auto& c : m_Colors) out.push_back(c);
    return out;
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    std::vector<Color32> c;
    c.reserve(colors.size());
    for (auto& x : colors) c.emplace_back(x);
    SetColors32(std::move(c));
}

void Mesh::SetIndexFormat(IndexFormat format) {
    if (format == m_IndexFormat) return;
    // Narrowing is refused when an index needs more than 16 bits, because Serialize casts indices
    // to uint16_t in this format: 65536 would turn into 0. Widening needs no check.
    if (format == IndexFormat::UInt16) {
        for (auto& sm : m_SubMeshes)
            for (uint32_t i : sm)
                if (i > 65535) {
                    Debug::LogError(
                        "Mesh.indexFormat: the triangles address vertices beyond 65535; keeping 32-bit indices.");
                    return;
                }
    }
    m_IndexFormat = format;
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    // Shrinking drops the triangle lists at the end and growing adds empty ones. A negative count
    // is taken as 0, which leaves no sub-mesh for SetIndices to fill.
    if (count < 0) count = 0;
    m_SubMeshes.resize(static_cast<size_t>(count));
    Changed();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> out;
    for (auto& sm : m_SubMeshes) out.insert(out.end(), sm.begin(), sm.end());
    return out;
}

// Finds a triangle by its number across the sub-meshes, stepping over whole lists. With lists of 6
// and 3 indices, triangle 2 starts at index 6; the first list is passed, 6 - 6 = 0, and the
// triangle is the first one of the second list. The outputs are written only on success.
bool Mesh::GetTriangle(int index, int& i0, int& i1, int& i2) const {
    if (index < 0) return false;
    size_t first = static_cast<size_t>(index) * 3;
    for (const auto& sm : m_SubMeshes) {
        if (first + 2 < sm.size()) {
            i0 = static_cast<int>(sm[first]);
            i1 = static_cast<int>(sm[first + 1]);
            i2 = static_cast<int>(sm[first + 2]);
            return true;
        }
        if (first < sm.size()) return false; // a sub-mesh whose list is not whole triangles
        first -= sm.size();
    }
    return false;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh.GetTriangles: sub-mesh index out of range.");
        return {};
    }
    auto& sm = m_SubMeshes[static_cast<size_t>(subMesh)];
    return std::vector<int>(sm.begin(), sm.end());
}

// Returns a reference to the live list, good until the sub-meshes change. An index out of range
// gets a shared empty list, so there is an object to refer to, and unlike GetTriangles nothing is
// logged.
const std::vector<uint32_t>& Mesh::GetIndices(int subMesh) const {
    static const std::vector<uint32_t> empty;
    if (subMesh < 0 || subMesh >= subMeshCount()) return empty;
    return m_SubMeshes[static_cast<size_t>(subMesh)];
}

// Runs before the lists are assigned, so a refused call leaves the old triangles in place. The
// test against the vertex count is what lets RecalculateNormals index m_Vertices without checks of
// its own.
bool Mesh::CheckIndices(const std::vector<uint32_t>& indices) const {
    if (indices.size() % 3 != 0) {
        Debug::LogError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return false;
    }
    for (uint32_t i : indices) {
        if (i >= m_Vertices.size()) {
            Debug::LogError(
                "Failed setting triangles. Some indices are referencing out of bounds vertices. IndexCount: " +
                std::to_string(indices.size()) + ", VertexCount: " + std::to_string(m_Vertices.size()));
            return false;
        }
        // Only an index that has a vertex gets this far, so this concerns meshes of more than
        // 65536 vertices that are still set to the 16-bit format.
        if (m_IndexFormat == IndexFormat::UInt16 && i > 65535) {
            Debug::LogError("Failed setting triangles. Indices beyond 65535 need the 32-bit index format.");
            return false;
        }
    }
    return true;
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh, bool calculateBounds, bool replaceAll) {
    if (!CheckReadable(*this, "SetTriangles")) return;
    std::vector<uint32_t> idx;
    idx.reserve(triangles.size());
    for (int t : triangles) {
        // Tested before the cast, which would turn -1 into 4294967295 and have it reported as a
        // missing vertex.
        if (t < 0) {
            Debug::LogError("Failed setting triangles. Some indices are negative.");
            return;
        }
        idx.push_back(static_cast<uint32_t>(t));
    }
    // Replacing everything folds the mesh into a single sub-mesh, so the sub-mesh argument has no
    // effect here. The check has to come first, as assign throws the old lists away.
    if (replaceAll) {
        if (!CheckIndices(idx)) return;
        m_SubMeshes.assign(1, std::move(idx));
        if (calculateBounds) RecalculateBounds();
        Changed();
        return;
    }
    SetIndices(std::move(idx), subMesh, calculateBounds);
}

void Mesh::SetIndices(std::vector<uint32_t> indices, int subMesh, bool calculateBounds) {
    if (!CheckReadable(*this, "SetIndices")) return;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Failed setting triangles. Submesh index is out of bounds.");
        return;
    }
    if (!CheckIndices(indices)) return;
    m_SubMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    if (calculateBounds) RecalculateBounds();
    Changed();
}

void Mesh::SetBounds(const Bounds& b) {
    m_Bounds = b;
    Changed();
}

void Mesh::RecalculateBounds() {
    if (!CheckReadable(*this, "RecalculateBounds")) return;
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
    } else {
        // Starts from the first vertex and not from zero, which would pull the origin into the
        // box: x values of 2 and 5 give 2 to 5, not 0 to 5. Vertices count whether or not a
        // triangle uses them.
        Vector3 mn = m_Vertices[0], mx = m_Vertices[0];
        for (auto& v : m_Vertices) {
            mn = glm::min(mn, v);
            mx = glm::max(mx, v);
        }
        m_Bounds.SetMinMax(mn, mx);
    }
    Changed();
}

// Adds each triangle's face normal to its three corners and normalises the sums at the end. Faces
// that share a vertex are blended there; vertices duplicated along an edge stay separate, since
// positions are not compared.
void Mesh::RecalculateNormals() {
    if (!CheckReadable(*this, "RecalculateNormals")) return;
    std::vector<Vector3> n(m_Vertices.size(), Vector3(0));
    for (auto& sm : m_SubMeshes) {
        for (size_t t = 0; t + 2 < sm.size(); t += 3) {
            const Vector3& a = m_Vertices[sm[t]];
            const Vector3& b = m_Vertices[sm[t + 1]];
            const Vector3& c = m_Vertices[sm[t + 2]];
            // The cross product is as long as twice the triangle's area, so large faces weigh more
            // in a shared corner. The order of the indices sets the side: (0, 0, 0), (0, 1, 0),
            // (1, 0, 0) gives (0, 0, -1), and swapping the last two gives (0, 0, 1).
            Vector3 face = glm::cross(b - a, c - a);
            n[sm[t]] += face;
            n[sm[t + 1]] += face;
            n[sm[t + 2]] += face;
        }
    }
    for (auto& v : n) {
        float len = glm::length(v);
        // A vertex in no triangle, or one whose faces cancel out or have no area, has a sum near
        // zero. Dividing by that length could give NaN, so it takes the default normal.
        v = len > 1e-12f ? v / len : Vector3(0, 0, -1);
    }
    m_Normals = std::move(n);
    Changed();
}

// Empties the mesh down to one sub-mesh without indices, while the index format and the dynamic
// flag stay as they were. The argument is not used.
void Mesh::Clear(bool) {
    if (!m_Readable) {
        // Nothing of the old data is needed from here on, so a mesh that had dropped it can be
        // filled again.
        m_Readable = true;
    }
    m_Vertices.clear();
    m_Normals.clear();
    m_UV.clear();
    m_Colors.clear();
    m_UV2.clear();
    m_BoneWeights.clear();
    m_Bindposes.clear();
    m_BlendShapes.clear();
    m_SubMeshes.assign(1, {});
    m_Bounds = Bounds();
    Changed();
}

void Mesh::MarkDynamic() {
    if (m_Dynamic) return;
    m_Dynamic = true;
    m_GpuDirty = true;
    ReleaseGpu(); // buffers are made again with the dynamic usage
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    // The request is noted before the upload so that Upload carries it out at its end. Without a
    // context it stays set for a later upload.
    if (markNoLongerReadable) m_DropAfterUpload = true;
    if (GraphicsDevice::CanIssueCommands()) Upload();
}

// [SECTION] Second UV set, skin and blend shapes

void Mesh::SetUVs(int channel, std::vector<Vector2> uv) {
    // Channel 0 goes to the overload without a channel, which makes its own checks. Channel 1 is
    // the second set, and other channels are logged and refused.
    if (channel == 0) return SetUVs(std::move(uv));
    if (!CheckReadable(*this, "SetUVs")) return;
    if (channel != 1) {
        Debug::LogError("Mesh.SetUVs: channel " + std::to_string(channel) + " is not kept (0 and 1 are).");
        return;
    }
    if (!uv.empty() && uv.size() != m_Vertices.size()) {
        Debug::LogError("Mesh.uv2 is not the right size: it must be empty or as long as the vertices.");
        return;
    }
    m_UV2 = std::move(uv);
    Changed();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    if (!CheckReadable(*this, "SetBoneWeights")) return;
    if (!weights.empty() && weights.size() != m_Vertices.size()) {
        Debug::LogError("Mesh.boneWeights is not the right size: it must be empty or one per vertex.");
        return;
    }
    // The weight tests are written as "not at least 0" so that NaN, which fails every ordered
    // comparison, is refused along with negative values. Weights are stored as given and are not
    // scaled to add up to 1.
    for (const BoneWeight& w : weights)
        if (w.boneIndex0 < 0 || w.boneIndex1 < 0 || w.boneIndex2 < 0 || w.boneIndex3 < 0 || !(w.weight0 >= 0) ||
            !(w.weight1 >= 0) || !(w.weight2 >= 0) || !(w.weight3 >= 0)) {
            Debug::LogError("Mesh.boneWeights: a bone index or weight is negative.");
            return;
        }
    m_BoneWeights = std::move(weights);
    Changed();
}

void Mesh::SetBindposes(std::vector<Matrix4x4> poses) {
    if (!CheckReadable(*this, "SetBindposes")) return;
    // Any number of poses is taken, even fewer than the bone weights refer to; ToMeshFile adds
    // bones for the rest.
    m_Bindposes = std::move(poses);
    Changed();
}

std::string Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= blendShapeCount()) {
        Debug::LogError("Mesh.GetBlendShapeName: index " + std::to_string(index) + " is out of range.");
        return {};
    }
    return m_BlendShapes[static_cast<size_t>(index)].name;
}

// A linear search that answers -1 for an unknown name. AddBlendShapeFrame uses it to keep names
// unique.
int Mesh::GetBlendShapeIndex(const std::string& name) const {
    for (size_t i = 0; i < m_BlendShapes.size(); ++i)
        if (m_BlendShapes[i].name == name) return static_cast<int>(i);
    return -1;
}

// A shape holds a single frame: a second call with the same name is refused, not added as another
// frame. The vertices have to be set first, since the deltas are counted against them.
void Mesh::AddBlendShapeFrame(const std::string& name, float frameWeight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
    if (!CheckReadable(*this, "AddBlendShapeFrame")) return;
    if (name.empty() || GetBlendShapeIndex(name) >= 0) {
        Debug::LogError("Mesh.AddBlendShapeFrame: the shape needs a name no other shape has ('" + name + "').");
        return;
    }
    if (deltaVertices.size() != m_Vertices.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != m_Vertices.size())) {
        Debug::LogError("Mesh.AddBlendShapeFrame: the deltas must be one per vertex.");
        return;
    }
    // ToMeshFile divides by this weight. The negated test refuses NaN as well as zero and
    // negatives, and isfinite refuses infinity.
    if (!(frameWeight > 0) || !std::isfinite(frameWeight)) {
        Debug::LogError("Mesh.AddBlendShapeFrame: the frame's weight must be above 0.");
        return;
    }
    m_BlendShapes.push_back({name, frameWeight, std::move(deltaVertices), std::move(deltaNormals)});
    Changed();
}

void Mesh::ClearBlendShapes() {
    if (m_BlendShapes.empty()) return;
    m_BlendShapes.clear();
    Changed();
}

// [SECTION] GPU

void Mesh::Upload() {
    // After a drop the lists are empty, and uploading them would overwrite the buffers still used
    // for drawing.
    if (!m_Readable) return;
    const uint32_t gen = GraphicsDevice::generation();
    if (!m_Vao.Valid()) {
        GLuint vao = 0, vbo = 0, ibo = 0;
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        m_Vao = {vao, gen};
        m_Vbo = {vbo, gen};
        m_Ibo = {ibo, gen};
        // The vertex array has to be bound before the index buffer and the layout are set, because
        // it records both. The array buffer binding is not part of it, which is why the other
        // branch binds that one again and not the index buffer.
        GraphicsDevice::BindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        render_internal::SetVertexLayout();
    } else {
        GraphicsDevice::BindVertexArray(m_Vao.id);
        glBindBuffer(GL_ARRAY_BUFFER, m_Vbo.id);
    }
    const GLenum usage = m_Dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const size_t n = m_Vertices.size();
    // The separate lists are interleaved into one struct per vertex. Attributes the mesh lacks get
    // a fixed value, so the layout is the same for all meshes.
    std::vector<BatchVertex> verts(n);
    for (size_t i = 0; i < n; ++i) {
        verts[i].position = m_Vertices[i];
        verts[i].normal = m_Normals.empty() ? Vector3(0, 0, -1) : m_Normals[i];
        verts[i].uv = m_UV.empty() ? Vector2(0) : m_UV[i];
        verts[i].color = m_Colors.empty() ? Color32(255, 255, 255, 255) : m_Colors[i];
    }
    // glBufferData fills whichever buffer is bound, so the vertices go up before UploadSkin and
    // UploadUV2 bind buffers of their own.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(BatchVertex)), verts.data(), usage);
    UploadSkin(usage);
    UploadUV2(usage);

    // The index width really uploaded, which can differ from m_IndexFormat: a 16-bit mesh with
    // more than 65535 vertices goes up with 32-bit indices. SubMeshRange reads this flag, so its
    // type and offsets match the buffer.
    m_Uploaded32 = m_IndexFormat == IndexFormat::UInt32 || n > 65535;
    size_t total = 0;
    for (auto& sm : m_SubMeshes) total += sm.size();
    m_SubMeshOffsets.clear();
    m_SubMeshCounts.clear();
    if (m_Uploaded32) {
        std::vector<uint32_t> all;
        all.reserve(total);
        for (auto& sm : m_SubMeshes) {
            // Offsets count indices, not bytes: lists of 6 and 3 indices start at 0 and 6. The
            // size is taken before the list is appended, which makes it the start of that list.
            m_SubMeshOffsets.push_back(all.size());
            m_SubMeshCounts.push_back(static_cast<int>(sm.size()));
            all.insert(all.end(), sm.begin(), sm.end());
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * 4), all.data(), usage);
    } else {
        std::vector<uint16_t> all;
        all.reserve(total);
        for (auto& sm : m_SubMeshes) {
            m_SubMeshOffsets.push_back(all.size());
            m_SubMeshCounts.push_back(static_cast<int>(sm.size()));
            for (uint32_t i : sm) all.push_back(static_cast<uint16_t>(i));
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * 2), all.data(), usage);
    }
    m_GpuDirty = false;
    // The drop comes last, once the lists have been read. Sub-mesh lists are emptied and not
    // removed, so their number stays, and the recorded offsets and counts go on serving draws.
    // Bone weights and bind poses are kept.
    if (m_DropAfterUpload) {
        m_DropAfterUpload = false;
        m_Readable = false;
        m_Vertices = {};
        m_Normals = {};
        m_UV = {};
        m_Colors = {};
        m_UV2 = {};
        m_BlendShapes = {};
        for (auto& sm : m_SubMeshes) sm = {};
    }
}

// Bone indices and weights go in a buffer of their own, so meshes without a skin keep the
// plain vertex layout.
void Mesh::UploadSkin(GLenum usage) {
    if (m_BoneWeights.empty()) {
        // An earlier upload with a skin may have left these attributes on in the vertex array;
        // they would go on reading the old skin buffer.
        glDisableVertexAttribArray(4);
        glDisableVertexAttribArray(5);
        return;
    }
    if (!m_SkinVbo.Valid()) {
        GLuint vbo = 0;
        glGenBuffers(1, &vbo);
        m_SkinVbo = {vbo, GraphicsDevice::generation()};
    }
    // Eight floats per vertex: four bone indices, then four weights. The indices are converted to
    // float too, so both attributes reach the shader as floating-point vectors.
    std::vector<float> skin(m_BoneWeights.size() * 8);
    for (size_t i = 0; i < m_BoneWeights.size(); ++i) {
        const BoneWeight& w = m_BoneWeights[i];
        float* out = &skin[i * 8];
        out[0] = static_cast<float>(w.boneIndex0);
        out[1] = static_cast<float>(w.boneIndex1);
        out[2] = static_cast<float>(w.boneIndex2);
        out[3] = static_cast<float>(w.boneIndex3);
        out[4] = w.weight0;
        out[5] = w.weight1;
        out[6] = w.weight2;
        out[7] = w.weight3;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_SkinVbo.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(float)), skin.data(), usage);
    glEnableVertexAttribArray(4);
    // The stride is 32 bytes, with the weights 16 bytes in, after the four indices. Each pointer
    // call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the skin buffer has to
    // be bound before it.
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
    // Puts the main vertex buffer back, so the caller finds the binding it had before the call.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo.id);
}

// The second UV set goes in a buffer of its own (attribute 6), so meshes without one keep the
// plain vertex layout; shaders read it as a_UV2.
void Mesh::UploadUV2(GLenum usage) {
    if (m_UV2.empty()) {
        // Covers a mesh whose second UV set was removed since an earlier upload had turned the
        // attribute on.
        glDisableVertexAttribArray(6);
        return;
    }
    if (!m_UV2Vbo.Valid()) {
        GLuint vbo = 0;
        glGenBuffers(1, &vbo);
        m_UV2Vbo = {vbo, GraphicsDevice::generation()};
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_UV2Vbo.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_UV2.size() * sizeof(Vector2)), m_UV2.data(), usage);
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo.id);
}

// Uploads late, when a draw needs the mesh, and leaves its vertex array bound. False means there
// is nothing to draw with, and the caller has to skip the draw.
bool Mesh::BindForDrawing() {
    if (!GraphicsDevice::CanIssueCommands() || IsDestroyed()) return false;
    if (m_GpuDirty || !m_Vao.Valid()) Upload();
    // Upload does nothing for a mesh whose data was dropped, so the vertex array can still be
    // missing here.
    if (!m_Vao.Valid()) return false;
    GraphicsDevice::BindVertexArray(m_Vao.id);
    return true;
}

// Describes one sub-mesh in the terms glDrawElements takes, as of the last upload, so
// BindForDrawing has to come first. An offset of 6 indices is 12 bytes with 16-bit indices and 24
// with 32-bit ones. A sub-mesh out of range gets a count of 0, which draws nothing.
void Mesh::SubMeshRange(int subMesh, size_t& byteOffset, int& count, GLenum& type) const {
    type = m_Uploaded32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    if (subMesh < 0 || subMesh >= static_cast<int>(m_SubMeshOffsets.size())) {
        byteOffset = 0;
        count = 0;
        return;
    }
    byteOffset = m_SubMeshOffsets[static_cast<size_t>(subMesh)] * (m_Uploaded32 ? 4 : 2);
    count = m_SubMeshCounts[static_cast<size_t>(subMesh)];
}

// [SECTION] Binary format

namespace {

// Appends values byte for byte as they lie in memory, with no padding between them and no byte
// swapping.
class Writer {
public:
    std::vector<uint8_t> bytes;
    void U16(uint16_t v) { Raw(&v, 2); }
    void U32(uint32_t v) { Raw(&v, 4); }
    void F32(float v) { Raw(&v, 4); }
    void Raw(const void* p, size_t n) {
        if (n == 0) return; // an empty list's data() may be null
        auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
};

// Reads forward through a block it does not own, so the data has to outlive it. A read that does
// not fit returns false, moves nothing and leaves the output as it was.
class Reader {
public:
    Reader(const uint8_t* d, size_t n) : m_Data(d), m_Size(n) {}
    bool Raw(void* out, size_t n) {
        // A mesh without vertices reads into empty lists whose data() is null: copying nothing
        // from or to null is still not allowed.
        if (n == 0) return true;
        // Compares with what is left, because m_Pos + n could overflow. m_Pos never passes m_Size,
        // so the subtraction cannot wrap.
        if (m_Size - m_Pos < n) return false;
        std::memcpy(out, m_Data + m_Pos, n);
        m_Pos += n;
        return true;
    }
    bool U16(uint16_t& v) { return Raw(&v, 2); }
    bool U32(uint32_t& v) { return Raw(&v, 4); }
    bool F32(float& v) { return Raw(&v, 4); }
    size_t remaining() const { return m_Size - m_Pos; }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

static_assert(std::endian::native == std::endian::little, "the mesh format is written as the machine stores it");

} // namespace

std::vector<uint8_t> Mesh::Serialize() const {
    Writer w;
    if (!m_Readable) {
        Debug::LogError("Mesh '" + name() + "' is not readable and cannot be serialized.");
        return {};
    }
    // Version 1 has no place for a second UV set, a skin or shapes, so a mesh with any of these
    // goes through MeshFileData instead. Deserialize tells the two apart by the version number.
    if (!m_UV2.empty() || !m_BoneWeights.empty() || !m_Bindposes.empty() || !m_BlendShapes.empty())
        return WriteMeshFile(ToMeshFile());
    bool wide = m_IndexFormat == IndexFormat::UInt32;
    w.Raw("PKMS", 4);
    w.U16(1);
    // The low three bits say which optional blocks follow, and 8 says that indices take 4 bytes.
    // Normals and UVs with 32-bit indices give 1 + 2 + 8 = 11. The blocks have no markers of their
    // own, so their order here must match Deserialize.
    uint16_t flags = (m_Normals.empty() ? 0 : 1) | (m_UV.empty() ? 0 : 2) | (m_Colors.empty() ? 0 : 4) | (wide ? 8 : 0);
    w.U16(flags);
    w.U32(static_cast<uint32_t>(m_Vertices.size()));
    w.U32(static_cast<uint32_t>(m_SubMeshes.size()));
    // The bounds end a header of 40 bytes: 4 for the magic, 2 + 2 for version and flags, 4 + 4 for
    // the counts and 24 here.
    for (int i = 0; i < 3; ++i) w.F32(m_Bounds.center[i]);
    for (int i = 0; i < 3; ++i) w.F32(m_Bounds.extents[i]);
    w.Raw(m_Vertices.data(), m_Vertices.size() * sizeof(Vector3));
    if (!m_Normals.empty()) w.Raw(m_Normals.data(), m_Normals.size() * sizeof(Vector3));
    if (!m_UV.empty()) w.Raw(m_UV.data(), m_UV.size() * sizeof(Vector2));
    if (!m_Colors.empty()) w.Raw(m_Colors.data(), m_Colors.size() * sizeof(Color32));
    for (auto& sm : m_SubMeshes) {
        w.U32(static_cast<uint32_t>(sm.size()));
        for (uint32_t i : sm) {
            if (wide) w.U32(i);
            else w.U16(static_cast<uint16_t>(i));
        }
    }
    // The length goes into 16 bits, so a longer name is cut to 65535 bytes.
    std::string n = name().substr(0, 65535);
    w.U16(static_cast<uint16_t>(n.size()));
    w.Raw(n.data(), n.size());
    return w.bytes;
}

// The mesh as a version 2 file: a bone per bind pose (and per index the weights name beyond
// them), each a root at rest named "Bone<i>"; a shape's deltas at the frame weight of 100.
MeshFileData Mesh::ToMeshFile() const {
    MeshFileData file;
    file.name = name();
    file.positions = m_Vertices;
    file.normals = m_Normals;
    file.uv0 = m_UV;
    file.uv1 = m_UV2;
    file.colors = m_Colors;
    // Starts from the bind poses and grows until the highest index in the weights has a bone: 2
    // poses and an index of 4 give 5 bones. All four indices of a vertex count, even where the
    // weight is 0.
    size_t bones = m_Bindposes.size();
    for (const BoneWeight& w : m_BoneWeights) {
        file.boneIndices.push_back({static_cast<uint16_t>(w.boneIndex0), static_cast<uint16_t>(w.boneIndex1),
                                    static_cast<uint16_t>(w.boneIndex2), static_cast<uint16_t>(w.boneIndex3)});
        file.boneWeights.push_back({w.weight0, w.weight1, w.weight2, w.weight3});
        for (uint16_t b : file.boneIndices.back()) bones = std::max(bones, size_t(b) + 1);
    }
    for (size_t b = 0; b < bones; ++b) {
        MeshFileBone bone;
        bone.name = "Bone" + std::to_string(b);
        if (b < m_Bindposes.size()) bone.inverseBindPose = m_Bindposes[b];
        file.bones.push_back(std::move(bone));
    }
    for (const MeshBlendShape& shape : m_BlendShapes) {
        // Rescales the deltas to a weight of 100: with a frame weight of 50, a delta of 0.1 is
        // written as 0.2.
        const float scale = shape.frameWeight != 0 ? 100.0f / shape.frameWeight : 1.0f;
        MeshFileBlendShape out{shape.name, {}, {}};
        for (const Vector3& d : shape.deltaVertices) out.positionDeltas.push_back(d * scale);
        // Normal deltas are written one per vertex in any case, with zeros where the shape has
        // none.
        out.normalDeltas.assign(m_Vertices.size(), Vector3(0));
        for (size_t v = 0; v < shape.deltaNormals.size() && v < m_Vertices.size(); ++v)
            out.normalDeltas[v] = shape.deltaNormals[v] * scale;
        file.blendShapes.push_back(std::move(out));
    }
    for (const auto& sm : m_SubMeshes) file.subMeshes.push_back({sm, ""});
    file.wideIndices = m_IndexFormat == IndexFormat::UInt32;
    file.bounds = m_Bounds;
    return file;
}

// A version 2 file as a mesh: its first UV set, colours and sub-meshes; skins, shapes and clips
// are for the readers of MeshFileData.
Ref<Mesh> Mesh::FromMeshFile(const uint8_t* data, size_t size, std::string& error) {
    MeshFileData file;
    if (!ReadMeshFile(data, size, file, error)) return nullptr;
    auto mesh = MakeRef<Mesh>();
    mesh->SetName(file.name);
    mesh->m_Vertices = std::move(file.positions);
    mesh->m_Normals = std::move(file.normals);
    mesh->m_UV = std::move(file.uv0);
    mesh->m_Colors = std::move(file.colors);
    mesh->m_UV2 = std::move(file.uv1);
    // Indices and weights come in two lists paired by position, so both must have an entry for
    // each skinned vertex. They are joined into one struct, weights first.
    mesh->m_BoneWeights.resize(file.boneWeights.size());
    for (size_t i = 0; i < file.boneWeights.size(); ++i) {
        const auto& w = file.boneWeights[i];
        const auto& b = file.boneIndices[i];
        mesh->m_BoneWeights[i] = {w[0], w[1], w[2], w[3], b[0], b[1], b[2], b[3]};
    }
    for (const MeshFileBone& bone : file.bones) mesh->m_Bindposes.push_back(bone.inverseBindPose);
    // The weight of 100 matches the scale ToMeshFile writes. A shape saved from a frame weight of
    // 50 comes back with doubled deltas at 100, which amounts to the same movement.
    for (MeshFileBlendShape& shape : file.blendShapes)
        mesh->m_BlendShapes.push_back(
            {std::move(shape.name), 100.0f, std::move(shape.positionDeltas), std::move(shape.normalDeltas)});
    mesh->m_IndexFormat = file.wideIndices ? IndexFormat::UInt32 : IndexFormat::UInt16;
    // A new mesh already has one empty sub-mesh; without this it would stay in front of those from
    // the file and shift their numbers.
    mesh->m_SubMeshes.clear();
    for (auto& sm : file.subMeshes) mesh->m_SubMeshes.push_back(std::move(sm.indices));
    mesh->m_Bounds = file.bounds;
    return mesh;
}

// Reads the fields in the order Serialize writes them. The first one that does not fit sets the
// error and returns null, and the partly filled mesh goes away with its reference.
Ref<Mesh> Mesh::Deserialize(const uint8_t* data, size_t size, std::string& error) {
    Reader r(data, size);
    char magic[4];
    uint16_t version = 0, flags = 0;
    uint32_t count = 0, subCount = 0;
    if (!r.Raw(magic, 4) || std::memcmp(magic, "PKMS", 4) != 0) {
        error = "not a mesh file";
        return nullptr;
    }
    // The version 2 reader gets the data from its first byte again, magic included. If the version
    // itself cannot be read it stays 0 and is refused as unknown just below.
    if (r.U16(version) && version == 2) return FromMeshFile(data, size, error);
    if (version != 1) {
        error = "unknown mesh format version " + std::to_string(version);
        return nullptr;
    }
    if (!r.U16(flags) || !r.U32(count) || !r.U32(subCount)) {
        error = "truncated header";
        return nullptr;
    }
    // A flag this reader does not know would mean data it cannot place: refuse the file.
    if (flags & ~uint16_t(0xF)) {
        error = "unknown mesh flags " + std::to_string(flags);
        return nullptr;
    }
    const bool hasNormals = flags & 1, hasUV = flags & 2, hasColors = flags & 4, wide = flags & 8;
    // Bytes per vertex: 12 for the position and more for each block present. With normals and UVs
    // it is 12 + 12 + 8 = 32, so 320 bytes left allow at most 10 vertices.
    size_t perVertex = 12 + (hasNormals ? 12 : 0) + (hasUV ? 8 : 0) + (hasColors ? 4 : 0);
    // Limits the counts before any list is resized, so a short file cannot ask for a huge
    // allocation. Dividing avoids the overflow a product could have. A sub-mesh takes at least the
    // 4 bytes of its own count.
    if (count > r.remaining() / perVertex || subCount > r.remaining() / 4) {
        error = "truncated vertex data";
        return nullptr;
    }
    float b[6];
    for (float& f : b)
        if (!r.F32(f)) {
            error = "truncated header";
            return nullptr;
        }
    auto mesh = MakeRef<Mesh>();
    mesh->m_Vertices.resize(count);
    if (!r.Raw(mesh->m_Vertices.data(), count * sizeof(Vector3))) {
        error = "truncated vertex data";
        return nullptr;
    }
    if (hasNormals) {
        mesh->m_Normals.resize(count);
        if (!r.Raw(mesh->m_Normals.data(), count * sizeof(Vector3))) {
            error = "truncated normals";
            return nullptr;
        }
    }
    if (hasUV) {
        mesh->m_UV.resize(count);
        if (!r.Raw(mesh->m_UV.data(), count * sizeof(Vector2))) {
            error = "truncated UVs";
            return nullptr;
        }
    }
    if (hasColors) {
        mesh->m_Colors.resize(count);
        if (!r.Raw(mesh->m_Colors.data(), count * sizeof(Color32))) {
            error = "truncated colours";
            return nullptr;
        }
    }
    mesh->m_IndexFormat = wide ? IndexFormat::UInt32 : IndexFormat::UInt16;
    mesh->m_SubMeshes.assign(subCount, {});
    for (auto& sm : mesh->m_SubMeshes) {
        uint32_t n = 0;
        // Once n is known to fit in what is left, the index reads below cannot run out, which is
        // why their results are not tested.
        if (!r.U32(n) || n > r.remaining() / (wide ? 4 : 2)) {
            error = "truncated indices";
            return nullptr;
        }
        // A partial triangle would shift every triangle drawn after it in a batch.
        if (n % 3 != 0) {
            error = "a sub-mesh has " + std::to_string(n) + " indices, not whole triangles";
            return nullptr;
        }
        sm.resize(n);
        for (uint32_t k = 0; k < n; ++k) {
            uint32_t v = 0;
            if (wide) {
                r.U32(v);
            } else {
                uint16_t s = 0;
                r.U16(s);
                v = s;
            }
            // The lists are filled directly and not through SetIndices, so the rule of
            // CheckIndices is applied here: an index must name an existing vertex.
            if (v >= count) {
                error = "an index addresses vertex " + std::to_string(v) + " of " + std::to_string(count);
                return nullptr;
            }
            sm[k] = v;
        }
    }
    uint16_t nameLen = 0;
    if (!r.U16(nameLen) || nameLen > r.remaining()) {
        error = "truncated name";
        return nullptr;
    }
    std::string n(nameLen, '\0');
    r.Raw(n.data(), nameLen);
    // The name is the last field, so bytes left over mean that the counts and the content do not
    // agree.
    if (r.remaining() != 0) {
        error = "unexpected bytes after the mesh";
        return nullptr;
    }
    mesh->SetName(n);
    // The stored bounds are taken as they are and not recomputed from the vertices, so a box given
    // through SetBounds survives saving and loading.
    mesh->m_Bounds.center = {b[0], b[1], b[2]};
    mesh->m_Bounds.extents = {b[3], b[4], b[5]};
    return mesh;
}

namespace {

Ref<Object> ImportMesh(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    std::string error;
    auto mesh = Mesh::Deserialize(bytes.data(), bytes.size(), error);
    // The path is added here, as Deserialize sees only bytes. The null mesh is passed on as the
    // result.
    if (!mesh) ctx.error = "Mesh " + ctx.path + ": " + error;
    return mesh;
}

} // namespace

// Called by RegisterEngineRender() (engine/render/RegisterEngineRender.cpp).
void RegisterMesh() {
    TypeRegistry::Register<Mesh>();
    AssetImporters::Register("mesh", &ImportMesh);
}

} // namespace engine
