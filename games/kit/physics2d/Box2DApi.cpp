// The door to the native 2-D physics library: lazily bound entries, the callbacks it keeps, and the
// subscriber events the contact callbacks raise.
#include "games/kit/physics2d/Box2DApi.h"

#include "games/kit/physics2d/NativeBox2DLibrary.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/render/GL.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace GamesKit {

namespace {

// Calls into the native physics library go through lazily bound function pointers, and the
// library's callbacks come back out as subscriber events. A call passes through Bound, which first
// makes sure the log hook is in place, then looks the entry up by name, and yields a zero result
// when it isn't found. In the other direction, plain functions given to the library read the one
// shared state here and pass each contact, filter question or destruction notice to whoever has
// subscribed. The vector wrappers size and check buffers around the raw pointer entries, and
// slicing takes two calls: the cut returns counts, then a retrieve call fills arrays sized from
// them.
struct Box2DApiState {
    Box2DEvent<void, B2Handle> begin, end;
    Box2DEvent<void, B2Handle, B2Handle> preSolve, postSolve;
    Box2DEvent<bool, B2Handle, B2Handle> filter;
    Box2DApi::DestructionListener destruction;
    B2Handle bodyUnderMouse = nullptr;
    B2Handle bodyUnderMouseIgnore = nullptr;
};

// The state is built on first use, so code that runs during static initialisation can reach it
// whatever the order of the source files.
Box2DApiState& ApiGlobals() {
    static Box2DApiState s;
    return s;
}

// Whether the library's log lines come to us; asked again after a reset, since something else in
// the process (a test of the library itself) may have taken them meanwhile.
bool& LogHooked() {
    static bool hooked = false;
    return hooked;
}

// The subscribers and the query's notes belong to a visit; the bound entries and the callbacks stay
// for the process, since the library keeps their addresses. The library's note of which faults it
// has reported goes too, so that a fault of the next visit (or test) is reported again.
const bool kBox2DApiReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "games kit: 2-D physics door", [] {
        // Assigning a fresh state drops the contact and filter subscribers, the destruction
        // listener and both mouse query handles in one go.
        ApiGlobals() = Box2DApiState{};
        LogHooked() = false;
        // ResetFaultLog is itself an entry operation, so it passes through Bound and SetUp, and
        // the log hook marked as missing just above is installed again right here when the library
        // is open.
        if (NativeBox2DLibrary::Instance().IsOpen()) Box2DApi::ResetFaultLog();
    });

// ---- The callbacks the library calls ----

void InfoLog(const char*) {}
// A null text is logged as an empty string, so no null pointer reaches the engine's log.
void WarningLog(const char* text) { engine::Debug::LogWarning(text ? text : ""); }
void ErrorLog(const char* text) { engine::Debug::LogError(text ? text : ""); }
// The library sends no debug lines of its own; the development views have nothing to show of them.
void DebugLine(float, float, float, float, float, float, float, int32_t) {}

template <class E, class... A>
void Raise(const E& event, A... args) {
    // Holding the snapshot keeps this list alive while its handlers run. A handler that
    // unsubscribes itself swaps in a new list and leaves this loop's iteration intact; a handler
    // added during the loop first hears the next event.
    auto list = event.Snapshot();
    if (!list) return;
    for (const auto& h : *list) h(args...);
}

void BeginContact(B2Handle contact) { Raise(ApiGlobals().begin, contact); }
void EndContact(B2Handle contact) { Raise(ApiGlobals().end, contact); }
void PreSolve(B2Handle contact, B2Handle oldManifold) { Raise(ApiGlobals().preSolve, contact, oldManifold); }
void PostSolve(B2Handle contact, B2Handle impulse) { Raise(ApiGlobals().postSolve, contact, impulse); }

bool ShouldCollide(B2Handle a, B2Handle b) {
    auto list = ApiGlobals().filter.Snapshot();
    // Subscribers all run even after one has refused, and each answer overwrites the one before:
    // false followed by true lets the pair collide. A subscriber that must have the last word has
    // to be added last.
    bool answer = true;
    if (list)
        for (const auto& h : *list) answer = h(a, b);
    return answer;
}

// Joint and fixture notices share one delegate, told apart by the flag: true here, false for a
// fixture. With no listener set the notice is dropped.
void JointGoodbye(B2Handle joint) {
    if (auto& d = ApiGlobals().destruction) d(true, joint);
}
void FixtureGoodbye(B2Handle fixture) {
    if (auto& d = ApiGlobals().destruction) d(false, fixture);
}

void DrawBegin(int32_t mode) { engine::GL::Begin(mode); }
void DrawEnd() { engine::GL::End(); }
void DrawVertex(float x, float y, float z) { engine::GL::Vertex3(x, y, z); }
void DrawColour(float r, float g, float b, float a) { engine::GL::Color(engine::Color(r, g, b, a)); }
void DrawString(float, float, const char*) {}

bool QueryBody(B2Handle body) { return Box2DApi::QueryCallbackFunc(body); }

// Binds `fn` to the entry `name` unless bound; an address is kept only once found.
template <class F>
bool Bound(F& fn, const char* name) {
    // This runs before the early return on purpose: an entry bound long ago must still get the log
    // hook back after a reset has cleared the flag.
    Box2DApi::SetUp();
    if (fn) return true;
    return NativeBox2DLibrary::Instance().Bind(fn, name);
}

template <class R>
R ZeroResult() {
    // The constexpr branch lets one macro body serve void entries as well as those that return a
    // number, handle or record.
    if constexpr (std::is_void_v<R>) return;
    else return R{};
}

} // namespace

void Box2DApi::SetUp() {
    bool& done = LogHooked();
    if (done) return;
    using Fn = void (*)(B2LogCallback, B2LogCallback, B2LogCallback, B2DebugLineCallback, B2DebugLineCallback);
    // The entry is bound directly, not through Bound, because Bound calls SetUp and the two would
    // recurse.
    Fn fn = nullptr;
    if (!NativeBox2DLibrary::Instance().Bind(fn, "SetHostDebugLogCallback")) return;
    // The flag is set only once the entry has been found, so while the library is missing each
    // later operation tries again.
    done = true;
    fn(&InfoLog, &WarningLog, &ErrorLog, &DebugLine, &DebugLine);
}

// Each expansion has its own static pointer, so an entry is looked up until found and then called
// directly. The name is turned into the lookup string, so an entry's spelling in the list must
// match the library's exactly, odd spellings included.
#define GAMES_KIT_BOX2D_DEFINE(R, Name, Params, Args)                                                                  \
    R Box2DApi::Name Params {                                                                                          \
        using Fn = R(*) Params;                                                                                        \
        static Fn fn = nullptr;                                                                                        \
        if (!Bound(fn, #Name)) return ZeroResult<R>();                                                                 \
        return fn Args;                                                                                                \
    }
GAMES_KIT_BOX2D_ENTRIES(GAMES_KIT_BOX2D_DEFINE)
#undef GAMES_KIT_BOX2D_DEFINE

Box2DEvent<void, B2Handle>& Box2DApi::OnContactBegin() { return ApiGlobals().begin; }
Box2DEvent<void, B2Handle>& Box2DApi::OnContactEnd() { return ApiGlobals().end; }
Box2DEvent<void, B2Handle, B2Handle>& Box2DApi::OnPreSolve() { return ApiGlobals().preSolve; }
Box2DEvent<void, B2Handle, B2Handle>& Box2DApi::OnPostSolve() { return ApiGlobals().postSolve; }
Box2DEvent<bool, B2Handle, B2Handle>& Box2DApi::OnContactFilter() { return ApiGlobals().filter; }

// The subscriber lists are not kept per world: contacts from each world set up here reach the same
// subscribers.
void Box2DApi::InitContactListeners(B2Handle world) {
    SetContactListener(world, &BeginContact, &EndContact, &PreSolve, &PostSolve);
}

void Box2DApi::CreateContactFilter(B2Handle world) { SetContactFilter(world, &ShouldCollide); }

// There is a single listener slot, so a second call replaces the listener for worlds set up
// earlier too. It is stored before the callbacks are installed, so they find it from the first
// notice.
void Box2DApi::CreateDestructionListener(B2Handle world, DestructionListener listener) {
    ApiGlobals().destruction = std::move(listener);
    SetDestructionListener(world, &JointGoodbye, &FixtureGoodbye);
}

void Box2DApi::InitDebugDraw(int32_t flags) {
    SetBebugDrawCallbacks(&DrawBegin, &DrawEnd, &DrawVertex, &DrawColour, &DrawString);
    SetDebugDrawFlags(flags);
}

// Starting from MakeBodyDef matters, since a zeroed record would describe an inactive body without
// gravity. The final call picks the two-argument overload, which is the native entry.
B2Handle Box2DApi::CreateBody(B2Handle world, B2Vec2 position, float angle, B2BodyType type) {
    B2BodyDef def = MakeBodyDef(type);
    def.position = position;
    def.angle = angle;
    return CreateBody(world, def);
}

B2Handle Box2DApi::B2D_AddPolygonShape(B2Handle body, const std::vector<B2Vec2>& vertices, B2ShapeDef def) {
    return AddPolygonShape(body, vertices.data(), static_cast<int32_t>(vertices.size()), def);
}

// The library wants a triangle count, not a point count: 6 points give 2, and 7 points also give
// 2, with the last point left out of the count.
B2Handle Box2DApi::B2D_AddTriangleFixtures(B2ShapeDef def, B2Handle body, const std::vector<B2Vec2>& vertices,
                                           B2Vec3 row1, B2Vec3 row2, int32_t* fixtureCount) {
    return AddTriangleFixtures(def, body, vertices.data(), static_cast<int32_t>(vertices.size() / 3), row1, row2,
                               fixtureCount);
}

bool Box2DApi::B2D_RayCastFixtureList(B2Handle list, int32_t count, B2Vec2 p1, B2Vec2 p2, B2Vec2& point) {
    return RayCastFixtureList(list, count, p1, p2, &point);
}

B2BodySlicerOutput Box2DApi::B2D_SliceBody(B2Vec2 start, B2Vec2 end, const std::vector<B2Vec2>& hullTriangles) {
    if (hullTriangles.empty()) {
        engine::Debug::LogError("2-D physics: SliceBody needs a triangle list");
        return {0, 0, 0, 0.0f, 0.0f};
    }
    // Unlike AddTriangleFixtures, this entry is given the number of points, not of triangles.
    return SliceBody(start, end, hullTriangles.data(), static_cast<int32_t>(hullTriangles.size()));
}

void Box2DApi::B2D_RetrieveSliceBodyVertices(std::vector<B2Vec2>& verticesA, int32_t vertexCountA,
                                             std::vector<B2Vec2>& verticesB, int32_t vertexCountB) {
    // At least one element is allocated so that data() points at real storage even for an empty
    // half. With counts 4 and 0 the buffers hold 4 and 1, the library is told 4 and 0, and the
    // resize below leaves 4 and 0.
    verticesA.assign(static_cast<size_t>(std::max(vertexCountA, 1)), B2Vec2{0, 0});
    verticesB.assign(static_cast<size_t>(std::max(vertexCountB, 1)), B2Vec2{0, 0});
    RetrieveSliceBodyVertices(verticesA.data(), std::max(vertexCountA, 0), verticesB.data(), std::max(vertexCountB, 0));
    verticesA.resize(static_cast<size_t>(std::max(vertexCountA, 0)));
    verticesB.resize(static_cast<size_t>(std::max(vertexCountB, 0)));
}

bool Box2DApi::B2D_SliceMesh(const MeshArrays& m, B2Vec3 sliceStart, B2Vec3 sliceEnd, bool horizontal, B2Vec3 min,
                             B2Vec3 max, B2Vec2 offset, B2Vec2 tilling, B2MeshSlicerOutput& sizes) {
    // Cleared first, so a refused mesh leaves zero counts rather than those of an earlier cut.
    sizes = {};
    if (m.vertices.empty() || m.indices.empty() || m.uvs.empty() || m.normals.empty() || m.colours.empty()) {
        engine::Debug::LogError("2-D physics: SliceMesh needs vertices, indices, UVs, normals and colours");
        return false;
    }
    auto n = [](const auto& v) { return static_cast<int32_t>(v.size()); };
    sizes = SliceMesh(m.vertices.data(), n(m.vertices), m.indices.data(), n(m.indices), m.uvs.data(), n(m.uvs),
                      m.normals.data(), n(m.normals), m.colours.data(), n(m.colours), sliceStart, sliceEnd, horizontal,
                      min, max, offset, tilling);
    // Index counts of 36 and 30 pass; 36 and 0 fail because the cut left one side empty, and 36
    // and 31 fail because 31 is not whole triangles. The counts stay in sizes even when the answer
    // is false.
    return sizes.indicesACount > 0 && sizes.indicesBCount > 0 && sizes.indicesACount % 3 == 0 &&
           sizes.indicesBCount % 3 == 0;
}

void Box2DApi::B2D_RetrieveSlicerOutput(const B2MeshSlicerOutput& sizes, MeshArrays& a, MeshArrays& b) {
    // The retrieve entry receives no lengths, so these sizes are all that keeps its writes within
    // bounds. The counts must be the ones B2D_SliceMesh returned for the cut being fetched.
    auto fit = [](MeshArrays& h, int32_t vertices, int32_t indices) {
        const size_t nv = static_cast<size_t>(std::max(vertices, 1)), ni = static_cast<size_t>(std::max(indices, 1));
        h.vertices.assign(nv, B2Vec3{0, 0, 0});
        h.uvs.assign(nv, B2Vec2{0, 0});
        h.normals.assign(nv, B2Vec3{0, 0, 0});
        h.colours.assign(nv, B2Color32{0, 0, 0, 0});
        h.indices.assign(ni, 0);
    };
    fit(a, sizes.verticesACount, sizes.indicesACount);
    fit(b, sizes.verticesBCount, sizes.indicesBCount);
    RetrieveSlicerOutput(a.vertices.data(), b.vertices.data(), a.uvs.data(), b.uvs.data(), a.indices.data(),
                         b.indices.data(), a.normals.data(), b.normals.data(), a.colours.data(), b.colours.data());
    // Takes away the placeholder element that fit gave to an empty half; a negative count also
    // ends as an empty array.
    auto trim = [](MeshArrays& h, int32_t vertices, int32_t indices) {
        const size_t nv = static_cast<size_t>(std::max(vertices, 0)), ni = static_cast<size_t>(std::max(indices, 0));
        h.vertices.resize(nv);
        h.uvs.resize(nv);
        h.normals.resize(nv);
        h.colours.resize(nv);
        h.indices.resize(ni);
    };
    trim(a, sizes.verticesACount, sizes.indicesACount);
    trim(b, sizes.verticesBCount, sizes.indicesBCount);
}

engine::Color Box2DApi::GetDebugColor(int index) {
    switch (index) {
    case 0: return {0.0f, 0.0f, 0.0f, 1.0f};
    case 1: return {0.0f, 0.0f, 1.0f, 1.0f};
    case 2: return {0.0f, 0.0f, 0.0f, 0.0f};
    case 3: return {0.0f, 1.0f, 1.0f, 1.0f};
    case 4: return {0.5f, 0.5f, 0.5f, 1.0f};
    case 6: return {1.0f, 0.0f, 1.0f, 1.0f};
    case 7: return {1.0f, 0.0f, 0.0f, 1.0f};
    case 8: return {1.0f, 1.0f, 1.0f, 1.0f};
    case 9: return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // Index 5 has no case of its own and gets its green from here.
    default: return {0.0f, 1.0f, 0.0f, 1.0f};
    }
}

// Each accepted body overwrites the last, so when several overlap the query box the one reported
// last is kept. Meeting the ignored body ends the query but leaves a body noted earlier in place.
bool Box2DApi::QueryCallbackFunc(B2Handle body) {
    auto& s = ApiGlobals();
    if (body == s.bodyUnderMouseIgnore) return false;
    s.bodyUnderMouse = body;
    return true;
}

B2Handle& Box2DApi::bodyUnderMouse() { return ApiGlobals().bodyUnderMouse; }
B2Handle& Box2DApi::bodyUnderMouseIgnore() { return ApiGlobals().bodyUnderMouseIgnore; }

B2Handle Box2DApi::BodyAt(B2Handle world, B2Vec2 point) {
    // Cleared before the query, since the callback writes only on a hit and an old body would
    // otherwise be returned for an empty spot. The ignored handle is left as the caller set it.
    bodyUnderMouse() = nullptr;
    constexpr float kHalf = 0.001f;
    QueryAABB(world, {point.x - kHalf, point.y - kHalf}, {point.x + kHalf, point.y + kHalf}, &QueryBody);
    return bodyUnderMouse();
}

// The flags and the gravity scale need setting because value initialisation leaves them false and
// zero; the remaining fields stay zero.
B2BodyDef MakeBodyDef(B2BodyType type) {
    B2BodyDef d{};
    d.type = type;
    d.allowSleep = true;
    d.awake = true;
    d.active = true;
    d.gravityScale = 1.0f;
    return d;
}

// Category 1 lies within mask 0xFFFF, so two shapes with these defaults pass the category and mask
// test in both directions.
B2ShapeDef MakeShapeDef(float density) {
    B2ShapeDef d{};
    d.density = density;
    d.friction = 0.2f;
    d.catogoryBits = 1;
    d.maskBits = 0xFFFF;
    return d;
}

} // namespace GamesKit
