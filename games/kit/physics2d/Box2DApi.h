// Box2DApi: the games' only door to the native 2-D physics library. One static operation per
// native entry, under the entry's name and with its arguments in the entry's order (the list is in
// Box2DEntries.h); the first call of an operation looks its entry up by name and keeps the address
// only once found, so a library that arrives later is found on a later call. A missing library or
// entry is logged once and answered with a zero result.
//
// The library checks every handle itself: a null or stale one (a destroyed world, a joint gone
// with its body) and a change to a world in the middle of its step are refused, logged once as a
// warning through the log hook installed here, and answered with a zero result.
//
// The door also keeps the callbacks the library calls back (made once, alive for the process, since
// the library holds their raw addresses) and turns the contact and contact-filter callbacks into
// subscriber events. Everything runs on the main thread; the library calls back synchronously.
#pragma once

#include "games/kit/physics2d/Box2DEntries.h"
#include "games/kit/physics2d/Export.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace GamesKit {

// A list of subscribers that a callback may run while others are added or removed: each change
// replaces the whole list, and a running dispatch keeps the list it started with.
template <class R, class... A>
class Box2DEvent {
public:
    using Handler = engine::Delegate<R(A...)>;

    void Add(Handler h) {
        if (!h) return;
        auto next = std::make_shared<std::vector<Handler>>(list_ ? *list_ : std::vector<Handler>{});
        next->push_back(std::move(h));
        list_ = std::move(next);
    }
    // Removes the last subscriber equal to h; whether there was one.
    bool Remove(const Handler& h) {
        if (!list_) return false;
        for (size_t i = list_->size(); i-- > 0;) {
            if (!((*list_)[i] == h)) continue;
            auto next = std::make_shared<std::vector<Handler>>(*list_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            list_ = next->empty() ? nullptr : std::move(next);
            return true;
        }
        return false;
    }
    bool Contains(const Handler& h) const {
        if (list_)
            for (const Handler& x : *list_)
                if (x == h) return true;
        return false;
    }
    bool Empty() const { return !list_ || list_->empty(); }
    size_t Count() const { return list_ ? list_->size() : 0; }
    void Clear() { list_.reset(); }
    // The current list, kept alive for as long as the caller holds it.
    std::shared_ptr<const std::vector<Handler>> Snapshot() const { return list_; }

private:
    std::shared_ptr<const std::vector<Handler>> list_;
};

class GAMES_KIT_PHYSICS2D_API Box2DApi {
public:
    // ---- Entry operations: one per native entry ----
#define GAMES_KIT_BOX2D_DECLARE(R, Name, Params, Args) static R Name Params;
    GAMES_KIT_BOX2D_ENTRIES(GAMES_KIT_BOX2D_DECLARE)
#undef GAMES_KIT_BOX2D_DECLARE

    // ---- Events the contact and contact-filter callbacks raise ----
    static Box2DEvent<void, B2Handle>& OnContactBegin();
    static Box2DEvent<void, B2Handle>& OnContactEnd();
    static Box2DEvent<void, B2Handle, B2Handle>& OnPreSolve();
    static Box2DEvent<void, B2Handle, B2Handle>& OnPostSolve();
    // With several subscribers the last one's answer counts; with none every pair collides.
    static Box2DEvent<bool, B2Handle, B2Handle>& OnContactFilter();

    // ---- Operations that are not entries ----
    // Installs the begin, end, pre-solve and post-solve callbacks on the world.
    static void InitContactListeners(B2Handle world);
    // Installs the should-collide callback on the world.
    static void CreateContactFilter(B2Handle world);
    // Receives "OnJointDestroy" and "OnFixtureDestroy" with the handle while it is set.
    using DestructionListener = engine::Delegate<void(bool joint, B2Handle handle)>;
    static void CreateDestructionListener(B2Handle world, DestructionListener listener);
    // Installs the draw callbacks (they draw through the engine's immediate mode) and the flags.
    static void InitDebugDraw(int32_t flags);
    // A body of that type at that position and angle, everything else at the record's defaults.
    static B2Handle CreateBody(B2Handle world, B2Vec2 position, float angle, B2BodyType type);
    // A body in the current scene's world (B2DWorld::Instance), null with a log line when there is none.
    static B2Handle CreateBody(B2BodyDef def);
    // Array forms: the caller's array, which must hold what the library reads.
    static B2Handle B2D_AddPolygonShape(B2Handle body, const std::vector<B2Vec2>& vertices, B2ShapeDef def);
    static B2Handle B2D_AddTriangleFixtures(B2ShapeDef def, B2Handle body, const std::vector<B2Vec2>& vertices,
                                            B2Vec3 row1, B2Vec3 row2, int32_t* fixtureCount);

    // Array forms of the fixture-list and cutting entries. A missing or empty array is refused with
    // a logged error before any native call; fetched arrays are sized from the cut's counts (at
    // least one element each, as the library's callers size them).
    static bool B2D_RayCastFixtureList(B2Handle list, int32_t count, B2Vec2 p1, B2Vec2 p2, B2Vec2& point);
    static B2BodySlicerOutput B2D_SliceBody(B2Vec2 start, B2Vec2 end, const std::vector<B2Vec2>& hullTriangles);
    static void B2D_RetrieveSliceBodyVertices(std::vector<B2Vec2>& verticesA, int32_t vertexCountA,
                                              std::vector<B2Vec2>& verticesB, int32_t vertexCountB);
    struct MeshArrays {
        std::vector<B2Vec3> vertices;
        std::vector<B2Vec2> uvs;
        std::vector<int32_t> indices;
        std::vector<B2Vec3> normals;
        std::vector<B2Color32> colours;
    };
    // Cuts the mesh; true only when both halves came out with whole triangles (the real status,
    // where the counts alone would not tell a refused mesh from a divided one).
    static bool B2D_SliceMesh(const MeshArrays& mesh, B2Vec3 sliceStart, B2Vec3 sliceEnd, bool horizontal, B2Vec3 min,
                              B2Vec3 max, B2Vec2 offset, B2Vec2 tilling, B2MeshSlicerOutput& sizes);
    static void B2D_RetrieveSlicerOutput(const B2MeshSlicerOutput& sizes, MeshArrays& a, MeshArrays& b);

    // The debug colour table: 0 black, 1 blue, 2 clear, 3 cyan, 4 grey, 5 green, 6 magenta, 7 red,
    // 8 white, 9 yellow; any other index green.
    static engine::Color GetDebugColor(int index);

    // The point query: stops (false) at bodyUnderMouseIgnore, else notes the body and goes on.
    static bool QueryCallbackFunc(B2Handle body);
    static B2Handle& bodyUnderMouse();
    static B2Handle& bodyUnderMouseIgnore();
    // The body under a world point: a query over a box of ±0.001 around it; null when none.
    static B2Handle BodyAt(B2Handle world, B2Vec2 point);

    // The class set-up: the log hook installed in the library (information dropped, warnings and
    // errors written unchanged to the engine's log). Runs by itself before the first entry call.
    static void SetUp();
};

// The two-body defaults of the records, as the component layer and the games build them.
GAMES_KIT_PHYSICS2D_API B2BodyDef MakeBodyDef(B2BodyType type);
GAMES_KIT_PHYSICS2D_API B2ShapeDef MakeShapeDef(float density);

} // namespace GamesKit
