// MeshFile: reading and writing the version 2 mesh file (the layout is in MeshFile.h). The reader
// checks every count against the bytes left before it allocates, so a corrupt file is refused
// with a reason instead of asking for memory it does not describe.
#include "engine/render/MeshFile.h"

#include "engine/render/Mesh.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <set>

namespace engine {

namespace {

// Turns a mesh file's bytes into a MeshFileData and back again. ReadMeshFile checks the header,
// then hands the whole buffer to ReadVersion1 or lets ReadVersion2 carry on with the same
// MeshFileReader, which in turn calls ReadSkeleton and ReadClip. The reader's position and failure
// state are shared by all of these, so fields must be read in exactly the order in which
// WriteMeshFile puts them. The flags below tell both sides which vertex lists are present and how
// wide an index is.
constexpr uint16_t kMeshFileNormals = 1, kMeshFileTangents = 2, kMeshFileUV0 = 4, kMeshFileUV1 = 8,
                   kMeshFileColors = 16, kMeshFileSkin = 32, kMeshFileWide = 64;

class MeshFileWriter {
public:
    std::vector<uint8_t> bytes;
    // The early return keeps the null data pointer of an empty list out of the pointer arithmetic.
    void Raw(const void* p, size_t n) {
        if (n == 0) return;
        auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    // Copies the value's memory as it is, so T must be a plain number. Callers name T explicitly,
    // since it alone fixes how many bytes the field takes in the file.
    template <class T>
    void Put(T v) {
        Raw(&v, sizeof v);
    }
    void Text(const std::string& s) {
        // The length field is a u16, so a longer string is cut to its first 65535 bytes and the
        // length still matches what follows.
        std::string t = s.substr(0, 65535);
        Put<uint16_t>(static_cast<uint16_t>(t.size()));
        Raw(t.data(), t.size());
    }
    void Floats(const float* f, size_t n) { Raw(f, n * sizeof(float)); }
};

// Every read sets one reason on failure and keeps failing after it, so a parse reads straight on
// and checks once where it matters.
class MeshFileReader {
public:
    // The reader borrows both the bytes and the error string, and both must outlive it. A failure
    // is written straight into the caller's string.
    MeshFileReader(const uint8_t* d, size_t n, std::string& error) : m_Data(d), m_Size(n), m_Error(error) {}
    bool ok() const { return m_Ok; }
    // m_Pos moves only after a check against this value, so it stays at or below m_Size and the
    // subtraction can't wrap.
    size_t remaining() const { return m_Size - m_Pos; }
    // Keeps the first reason, because later failures are mostly consequences of it. Returns false
    // so that a caller can write return r.Fail(...).
    bool Fail(const std::string& why) {
        if (m_Ok) m_Error = why;
        m_Ok = false;
        return false;
    }
    // Reads all n bytes or none: on failure neither the output nor the position changes.
    bool Raw(void* out, size_t n, const char* what) {
        if (!m_Ok) return false;
        if (n == 0) return true;
        // Compares with the bytes left rather than testing m_Pos + n, a sum that could overflow
        // for a huge n.
        if (remaining() < n) return Fail(std::string("truncated ") + what);
        std::memcpy(out, m_Data + m_Pos, n);
        m_Pos += n;
        return true;
    }
    // Gives zero after a failure, so the caller gets a defined value but must check ok() before
    // trusting it.
    template <class T>
    T Get(const char* what) {
        T v{};
        Raw(&v, sizeof v, what);
        return v;
    }
    float Float(const char* what) {
        float f = Get<float>(what);
        if (m_Ok && !std::isfinite(f)) Fail(std::string("a non-finite number in ") + what);
        return f;
    }
    // The values are copied first and tested afterwards, so the output may hold a non-finite
    // number when this fails. Callers must not use it without checking ok().
    void Floats(float* out, size_t n, const char* what) {
        if (!Raw(out, n * sizeof(float), what)) return;
        for (size_t i = 0; i < n; ++i)
            if (!std::isfinite(out[i])) {
                Fail(std::string("a non-finite number in ") + what);
                return;
            }
    }
    std::string Text(const char* what) {
        auto n = Get<uint16_t>(what);
        // After a failure the length may mean nothing, so the string is made empty and the Raw
        // below does nothing.
        std::string s(m_Ok ? n : 0, '\0');
        Raw(s.data(), s.size(), what);
        return s;
    }
    // A count of items of at least `minBytes` each that the bytes left can hold.
    uint32_t Count(size_t minBytes, const char* what) {
        auto n = Get<uint32_t>(what);
        // Divides instead of multiplying n by minBytes, which could overflow. With 100 bytes left
        // and 12 bytes an item, 100 / 12 gives 8, so a count of 9 is refused.
        if (m_Ok && minBytes > 0 && n > remaining() / minBytes) Fail(std::string("truncated ") + what);
        // Zero after a failure makes the caller's resize and loop do nothing, so many callers need
        // no check of their own straight after a count.
        return m_Ok ? n : 0;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
    std::string& m_Error;
    bool m_Ok = true;
};

// Put and Raw copy memory with no byte swapping, so on a big-endian machine every number would
// come out reversed.
static_assert(std::endian::native == std::endian::little, "the mesh file is written as the machine stores it");

// Clamping first keeps the product within int16_t. For example 0.5 becomes 16383.5, is rounded to
// 16384, and reads back as about 0.50002.
int16_t QuantizeSnorm16(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }
// An int16_t reaches -32768, which would give slightly less than -1; the max brings it back to -1.
float DequantizeSnorm16(int16_t q) { return std::max(-1.0f, q / 32767.0f); }

// Weights at 8 bits that still sum to 255: the rounding error goes to the largest weight.
std::array<uint8_t, 4> QuantizeWeights(const std::array<float, 4>& w) {
    std::array<uint8_t, 4> q{};
    float sum = 0;
    for (float f : w) sum += std::max(0.0f, f);
    // With no positive weight there is nothing to scale by, so the vertex is bound wholly to its
    // first bone and the division by sum below never sees zero.
    if (sum <= 0) return {255, 0, 0, 0};
    int total = 0, largest = 0;
    for (int i = 0; i < 4; ++i) {
        // Dividing by the sum normalises the input, so weights of 2 and 2 store the same as 0.5
        // and 0.5. Negative weights count as zero.
        q[i] = static_cast<uint8_t>(std::lround(std::max(0.0f, w[i]) / sum * 255.0f));
        total += q[i];
        if (w[i] > w[largest]) largest = i;
    }
    // Four weights of 0.25 each give 63.75, rounded to 64, for a total of 256. The first of the
    // equal largest then takes the difference: 64 + 255 - 256 = 63. ReadVersion2 refuses a vertex
    // whose sum is not exactly 255.
    q[largest] = static_cast<uint8_t>(std::clamp(q[largest] + 255 - total, 0, 255));
    return q;
}

// Linear search in which the first match wins. The index is set on both paths, -1 for no match, so
// callers may pass an uninitialised int.
template <class T>
bool FindByName(const std::vector<T>& items, const std::string& name, int& index) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

bool ReadVersion1(const uint8_t* data, size_t size, MeshFileData& out, std::string& error) {
    Ref<Mesh> mesh = Mesh::Deserialize(data, size, error);
    if (!mesh) return false;
    // Clears whatever the caller had there, so the lists that this path doesn't fill (tangents,
    // UV1, skin, skeleton, clips) are left empty.
    out = {};
    out.name = mesh->name();
    out.positions = mesh->vertices();
    out.normals = mesh->normals();
    out.uv0 = mesh->uv();
    out.colors = mesh->colors32();
    out.wideIndices = mesh->indexFormat() == IndexFormat::UInt32;
    out.bounds = mesh->bounds();
    // Each sub-mesh gets an empty material name.
    for (int s = 0; s < mesh->subMeshCount(); ++s) out.subMeshes.push_back({mesh->GetIndices(s), {}});
    // The first version's reader takes any float; this one refuses what the second version
    // refuses, so that what reads here also writes a file that reads.
    auto finite = [](const auto& values) {
        for (const auto& v : values)
            for (int i = 0; i < v.length(); ++i)
                if (!std::isfinite(v[i])) return false;
        return true;
    };
    // All four tests run before the loop starts, and the loop then reports the first list that
    // failed.
    for (auto [ok, what] : {std::pair{finite(out.positions), "positions"}, std::pair{finite(out.normals), "normals"},
                            std::pair{finite(out.uv0), "UV0"},
                            std::pair{finite(std::vector{out.bounds.center, out.bounds.extents}), "bounds"}}) {
        if (!ok) {
            error = std::string("a non-finite number in ") + what;
            return false;
        }
    }
    return true;
}

bool ReadSkeleton(MeshFileReader& r, MeshFileData& out) {
    // The least a bone can take is 110 bytes: 2 for the length of an empty name, 4 for the parent
    // and 104 for 26 floats. Those floats are position 3, rotation 4, scale 3 and inverse bind
    // matrix 16.
    uint32_t bones = r.Count(2 + 4 + 26 * 4, "skeleton");
    out.bones.resize(bones);
    std::set<std::string> names;
    for (uint32_t b = 0; b < bones && r.ok(); ++b) {
        MeshFileBone& bone = out.bones[b];
        bone.name = r.Text("bone name");
        bone.parent = r.Get<int32_t>("bone parent");
        float f[26];
        r.Floats(f, 26, "bone pose");
        if (!r.ok()) return false;
        if (bone.name.empty()) return r.Fail("bone " + std::to_string(b) + " has no name");
        if (!names.insert(bone.name).second) return r.Fail("two bones are named '" + bone.name + "'");
        // A parent must come earlier in the list, so bone 3 may name -1, 0, 1 or 2. This rules out
        // cycles, and one pass from the front can compute each parent before its children.
        if (bone.parent < -1 || bone.parent >= static_cast<int>(b))
            return r.Fail("bone '" + bone.name + "' has parent " + std::to_string(bone.parent) +
                          ", not a bone before it");
        bone.localPosition = {f[0], f[1], f[2]};
        // The file holds x, y, z, w but the constructor takes w first, hence f[6] before f[3].
        bone.localRotation = Quaternion(f[6], f[3], f[4], f[5]);
        bone.localScale = {f[7], f[8], f[9]};
        // The 16 floats go in the order in which the matrix stores them, and WriteMeshFile takes
        // them out the same way.
        std::memcpy(&bone.inverseBindPose[0][0], f + 10, 16 * sizeof(float));
    }
    return r.ok();
}

bool ReadClip(MeshFileReader& r, MeshFileClip& clip, size_t boneCount) {
    clip.name = r.Text("clip name");
    clip.length = r.Float("clip length");
    if (r.ok() && clip.length < 0) return r.Fail("clip '" + clip.name + "' has a negative length");
    // A channel with no keys takes 8 bytes: bone 2, property 1, interpolation 1 and key count 4.
    clip.channels.resize(r.Count(8, "clip channels"));
    for (MeshFileChannel& ch : clip.channels) {
        ch.bone = r.Get<uint16_t>("channel");
        auto property = r.Get<uint8_t>("channel");
        auto interpolation = r.Get<uint8_t>("channel");
        if (!r.ok()) return false;
        if (static_cast<size_t>(ch.bone) >= boneCount)
            return r.Fail("clip '" + clip.name + "' animates bone " + std::to_string(ch.bone) + " of " +
                          std::to_string(boneCount));
        // The raw bytes are tested before the casts, so the enums only ever hold values that they
        // name.
        if (property > 2 || interpolation > 1) return r.Fail("clip '" + clip.name + "' has an unknown channel kind");
        ch.property = static_cast<MeshFileChannelProperty>(property);
        ch.interpolation = static_cast<MeshFileInterpolation>(interpolation);
        const size_t width = ch.property == MeshFileChannelProperty::Rotation ? 4 : 3;
        // One key is a time plus its values, so 20 bytes for a rotation and 16 for a position or
        // scale.
        uint32_t keys = r.Count((1 + width) * 4, "channel keys");
        ch.times.resize(keys);
        ch.values.resize(keys * width);
        r.Floats(ch.times.data(), keys, "channel times");
        r.Floats(ch.values.data(), ch.values.size(), "channel values");
        if (!r.ok()) return false;
        // Times must strictly rise, so two keys never share a time and the gap between neighbours
        // is never zero. A channel without keys passes.
        for (uint32_t k = 0; k < keys; ++k)
            if (ch.times[k] < 0 || ch.times[k] > clip.length || (k > 0 && ch.times[k] <= ch.times[k - 1]))
                return r.Fail("clip '" + clip.name + "' has key times out of order or outside the clip");
    }
    // The smallest event is 16 bytes: time, two empty strings, a float and an int.
    clip.events.resize(r.Count(4 + 2 + 2 + 4 + 4, "clip events"));
    for (MeshFileEvent& e : clip.events) {
        e.time = r.Float("event time");
        e.name = r.Text("event name");
        e.stringArgument = r.Text("event argument");
        e.floatArgument = r.Float("event argument");
        e.intArgument = r.Get<int32_t>("event argument");
        if (!r.ok()) return false;
        if (e.time < 0 || e.time > clip.length)
            return r.Fail("event '" + e.name + "' of clip '" + clip.name + "' is outside the clip");
        if (e.name.empty()) return r.Fail("an event of clip '" + clip.name + "' has no name");
    }
    return r.ok();
}

bool ReadVersion2(MeshFileReader& r, MeshFileData& out) {
    const auto flags = r.Get<uint16_t>("header");
    // 0x7F covers the seven known flags. An unknown one could stand for data whose size can't be
    // told, and everything after it would be misread.
    if (r.ok() && (flags & ~uint16_t(0x7F))) return r.Fail("unknown mesh flags " + std::to_string(flags));
    // Bytes one vertex takes over all the flagged lists: 12 for a bare position, and 58 with every
    // list present.
    const size_t perVertex = 12 + (flags & kMeshFileNormals ? 6 : 0) + (flags & kMeshFileTangents ? 8 : 0) +
                             (flags & kMeshFileUV0 ? 8 : 0) + (flags & kMeshFileUV1 ? 8 : 0) +
                             (flags & kMeshFileColors ? 4 : 0) + (flags & kMeshFileSkin ? 12 : 0);
    const uint32_t n = r.Count(perVertex, "vertex data");
    const uint32_t subCount = r.Count(4 + 2, "sub-meshes");
    // A shape holds a name length and two lists of 12 bytes a vertex. Widening n to size_t first
    // keeps the product from wrapping at 32 bits.
    const uint32_t shapeCount = r.Count(2 + size_t(n) * 24, "blend shapes");
    float b[6];
    r.Floats(b, 6, "bounds");
    // One check covers the flags, the three counts and the bounds before the large lists are
    // allocated.
    if (!r.ok()) return false;
    out.bounds.center = {b[0], b[1], b[2]};
    out.bounds.extents = {b[3], b[4], b[5]};
    out.wideIndices = flags & kMeshFileWide;

    out.positions.resize(n);
    // Reading through a float pointer relies on Vector3 being exactly three packed floats. The
    // other vector lists below rely on the same packing.
    r.Floats(reinterpret_cast<float*>(out.positions.data()), size_t(n) * 3, "positions");
    if (flags & kMeshFileNormals) {
        std::vector<int16_t> q(size_t(n) * 3);
        r.Raw(q.data(), q.size() * 2, "normals");
        out.normals.resize(n);
        for (size_t i = 0; i < q.size(); ++i)
            (reinterpret_cast<float*>(out.normals.data()))[i] = DequantizeSnorm16(q[i]);
    }
    if (flags & kMeshFileTangents) {
        std::vector<int16_t> q(size_t(n) * 4);
        r.Raw(q.data(), q.size() * 2, "tangents");
        out.tangents.resize(n);
        for (size_t i = 0; i < q.size(); ++i)
            (reinterpret_cast<float*>(out.tangents.data()))[i] = DequantizeSnorm16(q[i]);
    }
    if (flags & kMeshFileUV0) {
        out.uv0.resize(n);
        r.Floats(reinterpret_cast<float*>(out.uv0.data()), size_t(n) * 2, "UV0");
    }
    if (flags & kMeshFileUV1) {
        out.uv1.resize(n);
        r.Floats(reinterpret_cast<float*>(out.uv1.data()), size_t(n) * 2, "UV1");
    }
    if (flags & kMeshFileColors) {
        out.colors.resize(n);
        r.Raw(out.colors.data(), size_t(n) * 4, "colours");
    }
    std::vector<std::array<uint8_t, 4>> weights;
    if (flags & kMeshFileSkin) {
        out.boneIndices.resize(n);
        weights.resize(n);
        r.Raw(out.boneIndices.data(), size_t(n) * 8, "bone indices");
        r.Raw(weights.data(), size_t(n) * 4, "bone weights");
        out.boneWeights.resize(n);
        // Stops at once if either read above failed, since the weights would then still be zero.
        for (uint32_t v = 0; v < n && r.ok(); ++v) {
            int sum = weights[v][0] + weights[v][1] + weights[v][2] + weights[v][3];
            if (sum != 255) return r.Fail("the bone weights of vertex " + std::to_string(v) + " do not sum to one");
            for (int k = 0; k < 4; ++k) out.boneWeights[v][k] = weights[v][k] / 255.0f;
        }
    }
    out.subMeshes.resize(subCount);
    for (MeshFileSubMesh& sm : out.subMeshes) {
        const uint32_t count = r.Count(out.wideIndices ? 4 : 2, "indices");
        if (!r.ok()) return false;
        // Only triangle lists are stored, so 7 indices are refused while 0 or 6 pass.
        if (count % 3 != 0) return r.Fail("a sub-mesh has " + std::to_string(count) + " indices, not whole triangles");
        sm.indices.resize(count);
        if (out.wideIndices) {
            r.Raw(sm.indices.data(), size_t(count) * 4, "indices");
        } else {
            // Indices are kept as 32 bits in memory whatever the file uses, so narrow ones go
            // through a temporary list and are widened.
            std::vector<uint16_t> narrow(count);
            r.Raw(narrow.data(), size_t(count) * 2, "indices");
            std::copy(narrow.begin(), narrow.end(), sm.indices.begin());
        }
        // After this check an index can be used on the vertex lists without another range test.
        for (uint32_t i : sm.indices)
            if (i >= n) return r.Fail("an index addresses vertex " + std::to_string(i) + " of " + std::to_string(n));
        sm.material = r.Text("sub-mesh material");
    }
    out.blendShapes.resize(shapeCount);
    // No check is needed inside this loop: a failed read makes the later ones do nothing, and
    // ReadSkeleton just below then returns false.
    for (MeshFileBlendShape& shape : out.blendShapes) {
        shape.name = r.Text("blend shape");
        shape.positionDeltas.resize(n);
        shape.normalDeltas.resize(n);
        r.Floats(reinterpret_cast<float*>(shape.positionDeltas.data()), size_t(n) * 3, "blend shape");
        r.Floats(reinterpret_cast<float*>(shape.normalDeltas.data()), size_t(n) * 3, "blend shape");
    }
    if (!ReadSkeleton(r, out)) return false;
    // The skin comes before the skeleton in the file, so its indices can be checked only now. All
    // four are tested, even those with zero weight, and a skinned mesh with no bones is refused.
    for (const auto& bi : out.boneIndices)
        for (uint16_t i : bi)
            if (i >= out.bones.size())
                return r.Fail("a vertex is bound to bone " + std::to_string(i) + " of " +
                              std::to_string(out.bones.size()));
    // An empty clip takes 14 bytes: name length, clip length, channel count and event count.
    out.clips.resize(r.Count(2 + 4 + 4 + 4, "clips"));
    for (MeshFileClip& clip : out.clips)
        if (!ReadClip(r, clip, out.bones.size())) return false;
    out.name = r.Text("mesh name");
    // Leftover bytes mean that the counts and the data disagree, so the file is refused even
    // though every field could be read.
    if (r.ok() && r.remaining() != 0) return r.Fail("unexpected bytes after the mesh");
    return r.ok();
}

} // namespace

// ReadSkeleton refuses duplicate bone names, so for a skeleton read from a file at most one bone
// can match.
int MeshFileData::FindBone(const std::string& boneName) const {
    int i;
    FindByName(bones, boneName, i);
    return i;
}
// Clip names are not checked for duplicates on reading; with two alike, the first is found.
int MeshFileData::FindClip(const std::string& clipName) const {
    int i;
    FindByName(clips, clipName, i);
    return i;
}
int MeshFileData::FindBlendShape(const std::string& shapeName) const {
    int i;
    FindByName(blendShapes, shapeName, i);
    return i;
}

bool ReadMeshFile(const uint8_t* data, size_t size, MeshFileData& out, std::string& error, int* version) {
    error.clear();
    MeshFileReader r(data, size, error);
    char magic[4] = {};
    r.Raw(magic, 4, "header");
    if (!r.ok() || std::memcmp(magic, "PKMS", 4) != 0) {
        // Replaces the reader's own reason, so a file too short for the magic gets the same
        // message as one with the wrong magic.
        error = "not a mesh file";
        return false;
    }
    const auto v = r.Get<uint16_t>("header");
    // Set before the version is judged, so a caller also learns the number of a version that is
    // refused.
    if (version) *version = v;
    if (!r.ok()) return false;
    // Passes the buffer from its start, not from the reader's position, because that path reads
    // the header itself.
    if (v == 1) return ReadVersion1(data, size, out, error);
    if (v != 2) {
        error = "unknown mesh format version " + std::to_string(v);
        return false;
    }
    // Parsed into a local and moved out only on success, so a version 2 file that fails halfway
    // leaves the caller's data as it was.
    MeshFileData parsed;
    if (!ReadVersion2(r, parsed)) return false;
    out = std::move(parsed);
    return true;
}

std::vector<uint8_t> WriteMeshFile(const MeshFileData& m) {
    const size_t n = m.positions.size();
    // An optional list is written only if it has exactly one entry per vertex. One of any other
    // length is left out without an error, as its flag stays clear.
    auto has = [n](size_t listSize) { return n > 0 && listSize == n; };
    uint16_t flags = (has(m.normals.size()) ? kMeshFileNormals : 0) | (has(m.tangents.size()) ? kMeshFileTangents : 0) |
                     (has(m.uv0.size()) ? kMeshFileUV0 : 0) | (has(m.uv1.size()) ? kMeshFileUV1 : 0) |
                     (has(m.colors.size()) ? kMeshFileColors : 0) |
                     (has(m.boneIndices.size()) && has(m.boneWeights.size()) ? kMeshFileSkin : 0);
    // Up to 65535 vertices the highest valid index is 65534, which fits a u16. Larger meshes are
    // written wide even if the caller didn't ask for it.
    bool wide = m.wideIndices || n > 65535;
    if (wide) flags |= kMeshFileWide;
    MeshFileWriter w;
    w.Raw("PKMS", 4);
    w.Put<uint16_t>(2);
    w.Put<uint16_t>(flags);
    w.Put<uint32_t>(static_cast<uint32_t>(n));
    w.Put<uint32_t>(static_cast<uint32_t>(m.subMeshes.size()));
    w.Put<uint32_t>(static_cast<uint32_t>(m.blendShapes.size()));
    for (int i = 0; i < 3; ++i) w.Put<float>(m.bounds.center[i]);
    for (int i = 0; i < 3; ++i) w.Put<float>(m.bounds.extents[i]);
    w.Floats(reinterpret_cast<const float*>(m.positions.data()), n * 3);
    if (flags & kMeshFileNormals)
        for (const Vector3& v : m.normals)
            for (int k = 0; k < 3; ++k) w.Put<int16_t>(QuantizeSnorm16(v[k]));
    if (flags & kMeshFileTangents)
        for (const Vector4& v : m.tangents)
            for (int k = 0; k < 4; ++k) w.Put<int16_t>(QuantizeSnorm16(v[k]));
    if (flags & kMeshFileUV0) w.Floats(reinterpret_cast<const float*>(m.uv0.data()), n * 2);
    if (flags & kMeshFileUV1) w.Floats(reinterpret_cast<const float*>(m.uv1.data()), n * 2);
    if (flags & kMeshFileColors) w.Raw(m.colors.data(), n * 4);
    if (flags & kMeshFileSkin) {
        w.Raw(m.boneIndices.data(), n * 8);
        // The temporary array lives until the end of the full expression, so its data() is still
        // valid while Raw copies it.
        for (const auto& weights : m.boneWeights) w.Raw(QuantizeWeights(weights).data(), 4);
    }
    for (const MeshFileSubMesh& sm : m.subMeshes) {
        w.Put<uint32_t>(static_cast<uint32_t>(sm.indices.size()));
        for (uint32_t i : sm.indices) {
            if (wide) w.Put<uint32_t>(i);
            else w.Put<uint16_t>(static_cast<uint16_t>(i));
        }
        w.Text(sm.material);
    }
    for (const MeshFileBlendShape& shape : m.blendShapes) {
        w.Text(shape.name);
        // Both delta lists must hold an entry for each of the n vertices, since they are indexed
        // without a check and no length is stored.
        for (size_t v = 0; v < n; ++v) w.Floats(&shape.positionDeltas[v].x, 3);
        for (size_t v = 0; v < n; ++v) w.Floats(&shape.normalDeltas[v].x, 3);
    }
    w.Put<uint32_t>(static_cast<uint32_t>(m.bones.size()));
    for (const MeshFileBone& bone : m.bones) {
        w.Text(bone.name);
        w.Put<int32_t>(bone.parent);
        w.Floats(&bone.localPosition.x, 3);
        // Copied out by name, so the file's x, y, z, w order doesn't depend on how Quaternion lays
        // out its members.
        const float q[4] = {bone.localRotation.x, bone.localRotation.y, bone.localRotation.z, bone.localRotation.w};
        w.Floats(q, 4);
        w.Floats(&bone.localScale.x, 3);
        w.Floats(&bone.inverseBindPose[0][0], 16);
    }
    w.Put<uint32_t>(static_cast<uint32_t>(m.clips.size()));
    for (const MeshFileClip& clip : m.clips) {
        w.Text(clip.name);
        w.Put<float>(clip.length);
        w.Put<uint32_t>(static_cast<uint32_t>(clip.channels.size()));
        for (const MeshFileChannel& ch : clip.channels) {
            w.Put<uint16_t>(static_cast<uint16_t>(ch.bone));
            w.Put<uint8_t>(static_cast<uint8_t>(ch.property));
            w.Put<uint8_t>(static_cast<uint8_t>(ch.interpolation));
            // Only the number of times is stored. The reader works out the number of values from
            // it, so values must hold 3 floats a key, or 4 for a rotation.
            w.Put<uint32_t>(static_cast<uint32_t>(ch.times.size()));
            w.Floats(ch.times.data(), ch.times.size());
            w.Floats(ch.values.data(), ch.values.size());
        }
        w.Put<uint32_t>(static_cast<uint32_t>(clip.events.size()));
        for (const MeshFileEvent& e : clip.events) {
            w.Put<float>(e.time);
            w.Text(e.name);
            w.Text(e.stringArgument);
            w.Put<float>(e.floatArgument);
            w.Put<int32_t>(e.intArgument);
        }
    }
    w.Text(m.name);
    // A member of a local object isn't moved implicitly on return, so without the move the whole
    // buffer would be copied.
    return std::move(w.bytes);
}

} // namespace engine
