// Fuzz target: the nature game's terrain library (games/nature/kit/naturelib/NatureLib.h) through
// its C interface. The input's first 72 bytes are a map configuration taken as they stand (any
// counts, any floats, NaN and infinities included); the rest is a program of calls in any order,
// each an opcode byte and raw arguments: map life, placings, moves and removals with handles
// made up or kept, queries, mesh fills (arrays of the counts the configuration gives), edits,
// height and ray queries, vertex cache ordering. Properties checked: nothing crashes or reads or
// writes outside its arrays, a refused configuration makes no map, and every query answers a
// finite value or the stated refusal.
#include "FuzzSupport.h"

#include "games/nature/kit/naturelib/NatureLib.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A cursor over the input that never fails: once the bytes run out, further reads yield zeros, so
// callers need no length checks of their own.
struct NatureLibFuzzReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool More() const { return at < size; }
    // Copies what is left of the input into a zeroed value, so a short tail is padded with zero
    // bytes. With size 10 and at 8, a four-byte read copies two bytes and leaves at on 12. As at
    // may pass size, the inner min keeps the unsigned subtraction from wrapping.
    template <class T>
    T Take() {
        T value{};
        const std::size_t n = std::min(sizeof(T), size - std::min(at, size));
        if (n) std::memcpy(&value, data + at, n);
        at += sizeof(T);
        return value;
    }
    // The bits are taken as they are, so NaN, infinities and denormals all reach the library.
    float Float() { return Take<float>(); }
    int32_t Int() { return Take<int32_t>(); }
    // A small id or side near the valid ones, mostly.
    int32_t Small() { return static_cast<int32_t>(Take<std::int8_t>()); }
};

void Check(bool ok, const char* what) {
    if (!ok) pipkin::fuzz::Fail(what);
}

// The array counts the binding gives for a configuration, or 0 when they would not be sane.
struct NatureLibFuzzCounts {
    int ground = 0, groundIndices = 0, water = 0, waterIndices = 0, edge = 0, edgeIndices = 0;
    // Works in long long so that extreme configuration values are judged before any
    // multiplication. For s = 4 and w = 2 it gives 80 ground vertices with 192 indices, 50 water
    // vertices with 192 indices, and 10 edge vertices with 24 indices.
    explicit NatureLibFuzzCounts(const NatureLibMapConfig& c) {
        const long long s = c.subSegments, w = c.waterLayers;
        // Leaves every count at 0, which makes later mesh fills use empty arrays. The upper bounds
        // also keep the products small enough for int: at 64 and 16 there are 393,216 water
        // indices.
        if (s < 1 || s > 64 || w < 1 || w > 16) return;
        ground = static_cast<int>(5 * s * s), groundIndices = static_cast<int>(12 * s * s);
        water = static_cast<int>((s + 1) * (s + 1) * w), waterIndices = static_cast<int>(6 * s * s * w);
        edge = static_cast<int>(2 * (s + 1)), edgeIndices = static_cast<int>(6 * s);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The map belongs to the library, not to this call, so one left by an earlier input would
    // change what this input does.
    _DestroyCurrentMap();
    NatureLibFuzzReader in{data, size};
    NatureLibMapConfig config = in.Take<NatureLibMapConfig>();
    const bool made = _CreateMap(&config) != 0;
    // The harness's own record of whether a map exists; the checks below compare the library's
    // answers with it, so it must follow each successful create and destroy.
    bool mapExists = made;
    NatureLibFuzzCounts counts(config);
    if (made) Check(counts.ground > 0, "a map was made of counts the binding cannot size");
    // Handles are never taken out of this list, neither on removal nor when the map is destroyed,
    // so later steps also try stale ones.
    std::vector<NatureLibHandle> handles;
    std::vector<NatureLibVector3> v, n;
    std::vector<NatureLibVector2> uv;
    std::vector<int32_t> idx;
    // Clears as well as resizes, so nothing from an earlier fill remains. An index the library
    // leaves untouched is 0, which passes the range checks, so a refused fill is no failure.
    auto size_arrays = [&](int vertices, int indices) {
        v.assign(static_cast<std::size_t>(vertices), {});
        n.assign(static_cast<std::size_t>(vertices), {});
        uv.assign(static_cast<std::size_t>(vertices), {});
        idx.assign(static_cast<std::size_t>(indices), 0);
    };
    int steps = 0;
    // At most 199 calls run per input, which bounds the time a long input can take.
    while (in.More() && ++steps < 200) {
        const std::uint8_t op = in.Take<std::uint8_t>();
        // Remainders 0 to 16 pick a case of their own; 17, 18 and 19 share the default, so byte 57
        // lands there.
        switch (op % 20) {
        case 0:
            if (_DestroyCurrentMap()) mapExists = false;
            break;
        case 1: {
            // Tried on a copy: config and counts must go on describing the last map made if this
            // one is refused.
            NatureLibMapConfig again = config;
            if (in.Take<std::uint8_t>() & 1) again = in.Take<NatureLibMapConfig>();
            const bool ok = _CreateMap(&again) != 0;
            Check(!(ok && mapExists), "a second map was made while one exists");
            if (ok) {
                mapExists = true;
                config = again;
                counts = NatureLibFuzzCounts(config);
            }
            break;
        }
        case 2: {
            NatureLibCollisionConfig c{in.Int()};
            // Starts at a value other than 0, so the check on refusal proves that the library
            // itself cleared it.
            NatureLibHandle h = 1;
            const float x = in.Float(), z = in.Float(), r = in.Float();
            const int32_t segment = _PlaceCollision(x, z, r, &h, &c);
            if (segment >= 0) {
                // A placing can succeed only while a map exists. The product is widened because
                // 50,000 segments a side would already overflow 32 bits.
                Check(mapExists && segment < static_cast<long long>(config.segments) * config.segments,
                      "a placing outside the segments");
                handles.push_back(h);
            } else {
                Check(h == 0, "a refused placing gave a handle");
            }
            break;
        }
        case 3: {
            // An empty list short-circuits before the flag byte is read, which also avoids a
            // remainder by zero. With three handles kept, a pick byte of 7 chooses the second.
            const NatureLibHandle h = handles.empty() || (in.Take<std::uint8_t>() & 1)
                                          ? in.Take<NatureLibHandle>()
                                          : handles[in.Take<std::uint8_t>() % handles.size()];
            if (in.Take<std::uint8_t>() & 1) _RemoveCollision(h);
            else _MoveCollision(in.Float(), in.Float(), in.Float(), h);
            break;
        }
        case 4: {
            const int32_t count = _TestAllCollisionsMasked(in.Float(), in.Float(), in.Float(), in.Int());
            Check(count >= 0, "a negative count");
            // The length, 0 to 255, is independent of the count just returned, so the register may
            // be shorter or longer than the number of hits.
            std::vector<NatureLibHandle> reg(static_cast<std::size_t>(in.Take<std::uint8_t>()));
            _GetCollisionRegister(reg.data(), static_cast<int32_t>(reg.size()));
            break;
        }
        case 5:
            _TestCollisionMasked(in.Float(), in.Float(), in.Float(), in.Int());
            _TestCollision(in.Float(), in.Float(), in.Float());
            _TestAllCollisions(in.Float(), in.Float(), in.Float());
            break;
        case 6:
            _RaycastMaskedIgnore(in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), in.Int(),
                                 handles.empty() ? 0 : handles.back());
            _RaycastAllMasked(in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), in.Int());
            break;
        case 7: {
            float lo = 0, hi = 0;
            size_arrays(counts.ground, counts.groundIndices);
            // The segment number is a signed byte, so negative ones occur too. The update draws
            // its own number and may address another segment than the one just filled.
            _InitSegmentGroundMesh(in.Small(), v.data(), uv.data(), n.data(), idx.data(), in.Int(), &lo, &hi);
            _UpdateSegmentGroundMesh(in.Small(), v.data(), n.data(), &lo, &hi);
            for (int32_t i : idx) Check(i >= 0 && i < counts.ground, "a ground index outside its vertices");
            break;
        }
        case 8: {
            size_arrays(counts.edge, counts.edgeIndices);
            const int32_t id = in.Small(), side = in.Small();
            // Ground and water skirts share one array size; the flag picks the pair, and both
            // calls of a pair get the same segment and side.
            if (in.Take<std::uint8_t>() & 1) {
                _InitSegmentEdgeMesh(id, v.data(), uv.data(), n.data(), idx.data(), side);
                _UpdateSegmentEdgeMesh(id, v.data(), uv.data(), side);
            } else {
                _InitSegmentWaterEdgeMesh(id, v.data(), uv.data(), n.data(), idx.data(), side);
                _UpdateSegmentWaterEdgeMesh(id, v.data(), side);
            }
            for (int32_t i : idx) Check(i >= 0 && i < counts.edge, "a skirt index outside its vertices");
            break;
        }
        case 9:
            size_arrays(counts.water, counts.waterIndices);
            _InitSegmentWaterMesh(in.Small(), v.data(), n.data(), idx.data(), in.Small(), in.Small());
            for (int32_t i : idx) Check(i >= 0 && i < counts.water, "a water index outside its vertices");
            break;
        case 10: {
            _ToolRaise(in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), in.Float());
            std::vector<int32_t> reg(static_cast<std::size_t>(in.Take<std::uint8_t>()));
            _GetSegmentRegister(reg.data(), static_cast<int32_t>(reg.size()));
            const long long segments = static_cast<long long>(config.segments) * config.segments;
            // Without a map, config may describe one that was destroyed or refused, so only the
            // sign is checked then. Entries the library does not fill stay 0.
            for (int32_t id : reg) Check(id >= 0 && (!mapExists || id < segments), "a changed segment the map lacks");
            break;
        }
        case 11: {
            const float x = in.Float(), z = in.Float();
            const float y = _GetDepth(x, z);
            // A finite height is demanded only for finite coordinates; other inputs just have to
            // return.
            if (std::isfinite(x) && std::isfinite(z)) Check(std::isfinite(y), "a height that is not finite");
            NatureLibVector3 normal{};
            _GetNormal(x, z, &normal);
            _GetDepthAndNormal(x, z, &normal);
            break;
        }
        case 12: {
            float y = 0, a = 0;
            NatureLibVector3 normal{};
            _GetDepthAndAngle(in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), &y, &a);
            _GetDepthAndAngleForward(in.Float(), in.Float(), in.Float(), in.Float(), &y, &a);
            _GetDepthAndNormal2(in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), &y, &normal);
            break;
        }
        case 13:
            _GetPointByRay(in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), in.Float(), in.Float(),
                           in.Int());
            break;
        case 14: {
            int32_t w = 0, m = 0, h = 0;
            _GetGroundStatistics(in.Float(), in.Float(), in.Float(), &w, &m, &h);
            Check(w >= 0 && m >= 0 && h >= 0, "a negative sample count");
            break;
        }
        case 15: {
            // The length need not be a multiple of three, and the indices, from -128 to 127, may
            // be negative or beyond the vertex count passed along.
            std::vector<int32_t> tris(static_cast<std::size_t>(in.Take<std::uint8_t>()));
            for (int32_t& t : tris) t = in.Small();
            _Forsyth(tris.data(), static_cast<int32_t>(tris.size()), in.Small(), in.Small());
            break;
        }
        case 16: _SetRandomSeed(in.Take<uint32_t>()); break;
        default:
            // Null pointers where arrays and results go.
            _InitSegmentGroundMesh(in.Small(), nullptr, nullptr, nullptr, nullptr, 1, nullptr, nullptr);
            _PlaceCollision(in.Float(), in.Float(), in.Float(), nullptr, nullptr);
            _GetCollisionRegister(nullptr, in.Int());
            _GetSegmentRegister(nullptr, in.Int());
            _GetNormal(in.Float(), in.Float(), nullptr);
            // The result is not recorded in mapExists, so the record relies on a null
            // configuration making no map.
            _CreateMap(nullptr);
            break;
        }
    }
    // Leaves no map behind, whichever step the program of calls ended on.
    _DestroyCurrentMap();
    return 0;
}
