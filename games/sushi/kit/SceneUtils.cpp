// Shared mesh reads, ray tests, the contact buffer and object helpers (see the header).
#include "games/sushi/kit/SceneUtils.h"

#include "games/sushi/kit/Utils.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Maroki {

namespace {

// Holds the code behind the mesh reads, ray test, contact buffer, object helpers and polygon
// reduction. The mesh getters copy an attribute into a function-local static list and return that
// list, so state is shared between callers. The polygon optimizer instead keeps its state per
// component: Recompute may refresh the stored outlines, then Validate writes them, reduced or not,
// to the collider.
template <class T>
std::vector<T>& SharedList(size_t capacity) {
    // Made on the first call for each T, so a capacity passed later for the same T has no effect.
    // The list is never deleted, which keeps references to it valid during program exit.
    static auto* list = [capacity] {
        auto* l = new std::vector<T>();
        l->reserve(capacity);
        return l;
    }();
    return *list;
}

// Separate lists for the two vector attributes of the same element type.
struct VertexTag {};
struct NormalTag {};
// Each Tag instantiates its own static list, so reading normals leaves a vertex list obtained
// earlier intact.
template <class Tag>
std::vector<engine::Vector3>& Vector3List() {
    static auto* list = [] {
        auto* l = new std::vector<engine::Vector3>();
        l->reserve(MeshUtils::BUFFER_SIZE);
        return l;
    }();
    return *list;
}

template <class T, class Source>
const std::vector<T>& Fill(std::vector<T>& list, const Source& source) {
    // Reuses the reserved storage: 800 entries fit in 1000 without allocating, while 1200 make the
    // list grow. Pointers and iterators into the old contents are invalid afterwards.
    list.assign(source.begin(), source.end());
    return list;
}

} // namespace

const std::vector<engine::Color32>& MeshUtils::GetColors(const engine::Mesh& mesh) {
    return Fill(SharedList<engine::Color32>(BUFFER_SIZE), mesh.colors32());
}

const std::vector<engine::Vector3>& MeshUtils::GetVertices(const engine::Mesh& mesh) {
    return Fill(Vector3List<VertexTag>(), mesh.vertices());
}

const std::vector<engine::Vector3>& MeshUtils::GetNormals(const engine::Mesh& mesh) {
    return Fill(Vector3List<NormalTag>(), mesh.normals());
}

const std::vector<engine::Vector4>& MeshUtils::GetTangents(const engine::Mesh&) {
    auto& list = SharedList<engine::Vector4>(BUFFER_SIZE);
    list.clear();
    return list;
}

const std::vector<int>& MeshUtils::GetTriangles(const engine::Mesh& mesh) {
    auto& list = SharedList<int>(BUFFER_SIZE * 3);
    // Cleared before the early return, so a mesh without sub-meshes gives an empty list and not
    // the previous mesh's indices.
    list.clear();
    if (mesh.subMeshCount() == 0) return list;
    const auto& indices = mesh.GetIndices(0);
    list.assign(indices.begin(), indices.end());
    return list;
}

const std::vector<engine::Vector2>& MeshUtils::GetUVs(const engine::Mesh& mesh) {
    return Fill(SharedList<engine::Vector2>(BUFFER_SIZE), mesh.uv());
}

bool MeshUtils::LogBufferGrowth(const engine::Mesh& mesh, size_t capacity, const char* elementName) {
    // Equal is enough: capacity 1000 with 1000 vertices logs nothing, 1200 vertices logs #1000 to
    // #1200. Check before the read, since filling the list raises its capacity.
    if (capacity >= static_cast<size_t>(mesh.vertexCount())) return false;
    engine::Debug::Log("[Mesh Utils] Mesh '" + mesh.name() + "' caused " + elementName + " buffer to grow from #" +
                       std::to_string(capacity) + " to #" + std::to_string(mesh.vertexCount()));
    return true;
}

bool ColliderExtensions::Raycast(const engine::Collider* collider, const engine::Ray& ray) {
    if (!collider) return false;
    engine::RaycastHit hit;
    return collider->Raycast(ray, hit, kMaxDistance);
}

std::array<engine::ContactPoint2D, 1>& ContactsPoint2DUtils::contactPoints() {
    static auto* buffer = new std::array<engine::ContactPoint2D, 1>();
    return *buffer;
}

bool ContactsPoint2DUtils::ReadFirstContact(const engine::Collision2D& collision) {
    // Contact 0 is only asked for once the count shows it exists.
    if (collision.contactCount() == 0) return false;
    contactPoints()[0] = collision.GetContact(0);
    return true;
}

engine::Ref<engine::GameObject> ObjectUtils::InstantiateAndParent(const engine::Ref<engine::GameObject>& templ,
                                                                  const engine::Ref<engine::Transform>& parent) {
    if (!templ) return {};
    return engine::Object::Instantiate(templ, parent, false);
}

bool ObjectUtils::SetColorSetOnRenderer(engine::Renderer& renderer, std::span<const engine::Color32> colorSet) {
    if (colorSet.size() < 4) {
        engine::Debug::LogWarning("[Utils] A colour set needs four colours, " + std::to_string(colorSet.size()) +
                                  " given; " + renderer.gameObject()->name() + " keeps its colours");
        return false;
    }
    static const char* const kNames[4] = {"_Color1", "_Color2", "_Color3", "_Color4"};
    for (const auto& material : renderer.materials()) {
        if (!material) continue;
        for (size_t i = 0; i < 4; ++i) {
            const engine::Color32& c = colorSet[i];
            // Bytes become floats from 0 to 1, so 255 gives 1.0 and 51 gives 0.2; the float
            // divisor avoids integer division.
            material->SetColor(kNames[i], engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
        }
    }
    return true;
}

void PolygonColliderOptimizer::Recompute(bool fetchPaths) {
    // Fetching after a reduction makes the reduced outlines the new baseline and loses the fuller
    // ones; pass false when only the tolerance changed. Without a collider the fetch is left to
    // Validate.
    if (fetchPaths && coll) {
        originalPaths.clear();
        for (int i = 0; i < coll->pathCount(); ++i) originalPaths.push_back(coll->GetPath(i));
    }
    Validate();
}

bool PolygonColliderOptimizer::Validate() {
    // Outlines are read here only when the collider is looked up too. One assigned beforehand
    // needs Recompute(true) first, otherwise an empty originalPaths means nothing is written.
    if (!coll) {
        coll = gameObject()->GetComponent<engine::PolygonCollider2D>();
        if (!coll) {
            engine::Debug::LogWarning("[PolygonColliderOptimizer] " + gameObject()->name() +
                                      " has no polygon collider to reduce");
            return false;
        }
        for (int i = 0; i < coll->pathCount(); ++i) originalPaths.push_back(coll->GetPath(i));
    }
    // An outline kept beyond the collider's own gets a path of its own.
    if (coll->pathCount() < static_cast<int>(originalPaths.size()))
        coll->SetPathCount(static_cast<int>(originalPaths.size()));
    // Works from the stored outlines, not the collider's present ones, so repeated calls don't add
    // up their reductions. Paths beyond the stored count stay as they are: with 2 stored and 4 on
    // the collider, paths 2 and 3 are untouched.
    for (size_t i = 0; i < originalPaths.size(); ++i) {
        coll->SetPath(static_cast<int>(i),
                      tolerance > 0.0 ? ShapeOptimizationHelper::DouglasPeuckerReduction(originalPaths[i], tolerance)
                                      : originalPaths[i]);
    }
    return true;
}

} // namespace Maroki
