// GLU tessellator wrapper.
#include "vector/internal/GluTessellator.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <deque>
#include <memory>

namespace VumoVectorGraphics::internal {
namespace {

// Cuts polygon contours into an indexed triangle list by driving the GLU tessellator. Tessellate
// hands every usable contour point to GLU as a TessVertex, and GLU answers through callbacks that
// share one TessState, passed as their last argument. OnVertex gathers corners into triangles and
// OnCombine creates the vertices GLU needs where edges meet. OnError just raises a flag, which
// Tessellate reads after gluTessEndPolygon has returned.
struct TessVertex {
    double xyz[3];
    // Stays -1 until a kept triangle first uses the vertex, then holds its position in
    // out.Vertices, so shared corners are stored once.
    int outIndex = -1;
};

struct TessState {
    std::deque<TessVertex> vertices; // stable addresses for the tessellator
    std::vector<TessVertex*> current;
    TessOutput out;
};

void GLAPIENTRY OnBegin(GLenum, void*) {}
// Does nothing, but having it registered makes GLU emit separate triangles instead of fans and
// strips. OnVertex depends on that when it takes corners three at a time.
void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}
void GLAPIENTRY OnEnd(void*) {}

void GLAPIENTRY OnVertex(void* vertexData, void* polygonData) {
    auto* state = static_cast<TessState*>(polygonData);
    state->current.push_back(static_cast<TessVertex*>(vertexData));
    if (state->current.size() < 3) return;
    TessVertex* a = state->current[0];
    TessVertex* b = state->current[1];
    TessVertex* c = state->current[2];
    state->current.clear();
    double area = (b->xyz[0] - a->xyz[0]) * (c->xyz[1] - a->xyz[1]) - (b->xyz[1] - a->xyz[1]) * (c->xyz[0] - a->xyz[0]);
    // Leaving before outIndex is assigned keeps corners used by flat triangles alone out of
    // Vertices.
    if (area == 0.0) return; // empty polygons are not emitted
    for (TessVertex* v : {a, b, c}) {
        if (v->outIndex < 0) {
            v->outIndex = static_cast<int>(state->out.Vertices.size());
            state->out.Vertices.push_back({v->xyz[0], v->xyz[1]});
        }
        state->out.Indices.push_back(v->outIndex);
    }
}

void GLAPIENTRY OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** outData, void* polygonData) {
    auto* state = static_cast<TessState*>(polygonData);
    state->vertices.push_back({{coords[0], coords[1], coords[2]}});
    *outData = &state->vertices.back();
}

void GLAPIENTRY OnError(GLenum, void* polygonData) { static_cast<TessState*>(polygonData)->out.Failed = true; }

struct TessDeleter {
    void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

} // namespace

TessOutput Tessellate(const std::vector<std::vector<glm::dvec2>>& contours, TessWinding winding) {
    TessState state;
    for (const auto& contour : contours)
        for (const auto& p : contour)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                state.out.Failed = true;
                return state.out;
            }

    std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess) {
        state.out.Failed = true;
        return state.out;
    }
    using Callback = void(GLAPIENTRY*)();
    gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&OnBegin));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
    gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<Callback>(&OnEnd));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&OnError));
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE,
                    winding == TessWinding::OddEven ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    // With the normal given, GLU need not derive one from the points, which all have z = 0.
    gluTessNormal(tess.get(), 0, 0, 1);

    gluTessBeginPolygon(tess.get(), &state);
    for (const auto& contour : contours) {
        // Fewer than three points enclose no area.
        if (contour.size() < 3) continue;
        gluTessBeginContour(tess.get());
        for (const auto& p : contour) {
            state.vertices.push_back({{p.x, p.y, 0.0}});
            TessVertex* v = &state.vertices.back();
            // GLU receives the coordinates and, separately, the pointer it later passes to
            // OnVertex. Both must stay valid until gluTessEndPolygon.
            gluTessVertex(tess.get(), v->xyz, v);
        }
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    // Triangles emitted before an error are dropped, so a failed result carries no geometry.
    if (state.out.Failed) {
        state.out.Vertices.clear();
        state.out.Indices.clear();
    }
    return std::move(state.out);
}

} // namespace VumoVectorGraphics::internal
