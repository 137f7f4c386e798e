// Shared drawing: vertex layout, view matrices, material binding, streaming and mesh draws.
#include "engine/render/internal/Drawing.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/render/internal/Lighting.h"
#include "engine/render/internal/PropertySheet.h"
#include "engine/render/internal/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render_internal {

namespace {

// Sets up GL state for a draw and feeds it vertices. SetViewMatrices and SetDepthBufferClear
// record the pass, BindMaterial turns that and a material into program, state and uniforms, and
// SetObjectToWorld or SetBoneMatrices then adjust the bound program. The geometry follows by one
// of three ways: DrawStream for one-off lists, the FrameBuffers functions for vertices kept by the
// caller, or DrawMesh. These globals are shared by all callers, so a bind holds only until the
// next one. Handles carry the device generation they were made in.
ViewMatrices g_View;
// Not owned. A BindMaterial that returns false before choosing a program leaves the earlier one
// here, so its result has to be checked before setting matrices or drawing.
const ShaderProgram* g_Bound = nullptr;
// True while the depth buffer holds nothing but the cleared far value. The first material that
// writes depth ends it.
bool g_DepthClear = false;
// Holds a reference, so the pass material lives until it is replaced or ReleaseStreamBuffers runs.
Ref<Material> g_PassMaterial;

struct StreamBuffers {
    GpuHandle vao, vbo, ibo;
};
StreamBuffers g_Stream;
// 0 1 2 2 3 0 for each of g_QuadCapacity quads, in 16 bits: kMaxFrameQuads quads have 65536
// vertices, and the draw adds its first vertex to each index. Made as large as the frames need,
// so a screen of a few quads does not hold the indices of sixteen thousand.
GpuHandle g_QuadIndices;
int g_QuadCapacity = 0;
static_assert(kMaxFrameQuads * 4 <= 65536);

// Makes the shared quad indices hold at least `quads` quads. Every frame's quad vertex array
// names the same buffer, so growing its store serves them all.
void ReserveQuadIndices(int quads) {
    const uint32_t gen = GraphicsDevice::generation();
    // A new buffer has no store yet. Without setting the capacity back to 0, the early return
    // below would leave it empty and the draws would read indices that are not there.
    if (!g_QuadIndices.Valid()) {
        GLuint id = 0;
        glGenBuffers(1, &id);
        g_QuadIndices = {id, gen};
        g_QuadCapacity = 0;
    }
    if (quads <= g_QuadCapacity) return;
    // Doubling keeps regrowth rare: 300 quads get room for 512. The limit keeps each index within
    // 16 bits.
    int capacity = 256;
    while (capacity < quads) capacity *= 2;
    capacity = std::min(capacity, kMaxFrameQuads);
    std::vector<uint16_t> idx(static_cast<size_t>(capacity) * 6);
    for (int q = 0; q < capacity; ++q) {
        // Quad 2 starts at vertex 8 and gets 8 9 10 10 11 8.
        const auto v = static_cast<uint16_t>(q * 4);
        uint16_t* o = &idx[static_cast<size_t>(q) * 6];
        o[0] = v, o[1] = static_cast<uint16_t>(v + 1), o[2] = static_cast<uint16_t>(v + 2);
        o[3] = static_cast<uint16_t>(v + 2), o[4] = static_cast<uint16_t>(v + 3), o[5] = v;
    }
    // The copy target is used because binding to GL_ELEMENT_ARRAY_BUFFER would change the index
    // buffer of whichever vertex array is bound.
    glBindBuffer(GL_COPY_WRITE_BUFFER, g_QuadIndices.id);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    g_QuadCapacity = capacity;
}

// The vertex array is bound before the buffers because it records the element buffer and, through
// SetVertexLayout, the vertex buffer each attribute reads.
void MakeBuffers(StreamBuffers& b) {
    GLuint vao = 0, vbo = 0, ibo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    const uint32_t gen = GraphicsDevice::generation();
    b = {{vao, gen}, {vbo, gen}, {ibo, gen}};
    GraphicsDevice::BindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    SetVertexLayout();
}

// Names not listed here give white, which leaves a tint unchanged when multiplied.
Texture* DefaultTexture(const std::string& name) {
    if (name == "black") return Texture2D::blackTexture().get();
    if (name == "clear") return Texture2D::clearTexture().get();
    if (name == "gray" || name == "grey") return Texture2D::grayTexture().get();
    return Texture2D::whiteTexture().get();
}

// The first sheet that has the id wins: the renderer's block, then the material, then the globals.
// Null tells the caller to use the property's own default.
const PropertyValue* Lookup(int id, const PropertySheet* block, const PropertySheet& material) {
    if (id < 0) return nullptr;
    if (block)
        if (auto* v = block->Find(id)) return v;
    if (auto* v = material.Find(id)) return v;
    return ShaderGlobals::Find(id);
}

// The stencil numbers of a draw: each the constant or its property's value (see StencilValue).
StencilState ResolveStencil(const Shader& shader, const PropertySheet* block, const PropertySheet& sheet) {
    const StencilDesc& d = shader.desc().stencil;
    const std::vector<int>& ids = shader.stencilIds();
    // This order has to match that of stencilIds, and the positions are used again as n[0] to n[6]
    // below.
    const StencilValue* values[7] = {&d.ref, &d.readMask, &d.writeMask, &d.compare, &d.pass, &d.fail, &d.zFail};
    int n[7];
    for (size_t i = 0; i < 7; ++i) {
        const int id = i < ids.size() ? ids[i] : -1;
        float v = static_cast<float>(values[i]->value);
        if (id >= 0) {
            if (const PropertyValue* pv = Lookup(id, block, sheet)) v = pv->value.x;
            else if (const ShaderProperty* p = shader.FindProperty(id)) v = p->defaultValue.x;
        }
        // A property can hold any float, so 2.6 becomes 3, while NaN or infinity falls back to the
        // constant in the description.
        n[i] = std::isfinite(v) ? static_cast<int>(std::lround(v)) : values[i]->value;
    }
    auto op = [](int v) {
        return static_cast<StencilOp>(std::clamp(v, 0, static_cast<int>(StencilOp::DecrementWrap)));
    };
    // The result takes compare first, then the reference and masks, hence n[3] before n[0].
    // Clamping keeps the enum casts on real values and the masks in a byte: 300 becomes 255.
    return {static_cast<CompareFunction>(std::clamp(n[3], 0, static_cast<int>(CompareFunction::Always))),
            std::clamp(n[0], 0, 255),
            static_cast<uint8_t>(std::clamp(n[1], 0, 255)),
            static_cast<uint8_t>(std::clamp(n[2], 0, 255)),
            op(n[4]),
            op(n[5]),
            op(n[6])};
}

} // namespace

// Works on whatever vertex array and GL_ARRAY_BUFFER are bound, so both must be bound first. The
// four locations are position, normal, uv and colour.
void SetVertexLayout() {
    const GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(3);
    // Colour bytes are normalized, so the shader sees 255 as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, color)));
}

// Only stored here; the matrices reach a program at the next BindMaterial.
void SetViewMatrices(const ViewMatrices& m) { g_View = m; }
void SetDepthBufferClear(bool clear) { g_DepthClear = clear; }
const ViewMatrices& viewMatrices() { return g_View; }

// Returns false when there is nothing to draw with, and the caller then skips the draw. Values
// from `block` win over the material's, and `mainTexture` wins over both for the main texture. The
// object matrix is left at identity, so a mesh's own matrix must be set after this call.
bool BindMaterial(Material& material, const PropertySheet* block, Texture* mainTexture, bool whiteVertexColors,
                  bool skinned, int litForm) {
    if (!GraphicsDevice::CanIssueCommands()) return false;
    Shader* shader = material.shader().get();
    if (shader && shader->IsDestroyed()) shader = nullptr;
    // A material without a shader draws nothing: taking a material's shader away is how a scene
    // hides one part of a mesh while its other sub-meshes still draw.
    if (!shader) return false;
    const uint64_t keywords = shader->KeywordMask(material.shaderKeywords());
    // A skinned draw ignores whiteVertexColors, since the skinned program is chosen by keywords
    // and light form alone.
    const ShaderProgram* prog =
        skinned ? shader->skinnedProgram(keywords, litForm) : shader->program(whiteVertexColors, keywords, litForm);
    if (!prog || !prog->program.Valid()) return false;
    GraphicsDevice::UseProgram(prog->program.id);
    g_Bound = prog;

    const ShaderDesc& d = shader->desc();
    GraphicsDevice::SetBlend(d.blend);
    if (g_View.overlay) {
        GraphicsDevice::SetDepth(false, CompareFunction::Always, false);
    } else if (g_DepthClear && !d.zWrite &&
               (d.zTest == CompareFunction::LessEqual || d.zTest == CompareFunction::Always)) {
        // Against the cleared far value every fragment passes.
        GraphicsDevice::SetDepth(false, d.zTest, false);
    } else {
        // GL writes depth only while testing, so an "always" test that writes stays enabled.
        const bool test = d.zTest != CompareFunction::Disabled && (d.zTest != CompareFunction::Always || d.zWrite);
        // Opaque geometry with LessEqual and depth writes gets here with `test` true, and so does
        // an Always shader that writes. Always without writes needs no depth at all and leaves the
        // clear unpaid.
        if (test) GraphicsDevice::PayDepthClear();
        GraphicsDevice::SetDepth(test, d.zTest, d.zWrite);
        // From here on the buffer holds real depths, so later transparent draws have to test
        // against them.
        if (d.zWrite && d.zTest != CompareFunction::Disabled) g_DepthClear = false;
    }
    GraphicsDevice::SetCull(d.cull);
    if (d.stencil.enabled && !g_View.overlay) {
        // The stencil clears with depth: what is owed is done first.
        GraphicsDevice::PayDepthClear();
        const StencilState st = ResolveStencil(*shader, block, material.sheet());
        GraphicsDevice::SetStencil(&st);
    } else {
        // GL state outlasts a draw, so a shader without stencil must turn off what the last one
        // set.
        GraphicsDevice::SetStencil(nullptr);
    }
    if (prog->matrixV >= 0) glUniformMatrix4fv(prog->matrixV, 1, GL_FALSE, glm::value_ptr(g_View.view));
    if (prog->matrixP >= 0) glUniformMatrix4fv(prog->matrixP, 1, GL_FALSE, glm::value_ptr(g_View.projection));
    if (prog->matrixVP >= 0) glUniformMatrix4fv(prog->matrixVP, 1, GL_FALSE, glm::value_ptr(g_View.viewProjection));
    if (prog->objectToWorld >= 0) {
        // World-space geometry draws with this as it is. It is sent on each bind because the
        // program may still hold the matrix of the last mesh drawn with it.
        static const Matrix4x4 identity(1.0f);
        glUniformMatrix4fv(prog->objectToWorld, 1, GL_FALSE, glm::value_ptr(identity));
    }
    // The draw still goes ahead with the matrices set, but lighting and material properties are
    // skipped.
    if (prog->failed) return true;
    if (prog->isLit) SetObjectLighting(*prog, nullptr, true);

    const auto& props = shader->desc().properties;
    const auto& ids = shader->propertyIds();
    const auto& stIds = shader->scaleOffsetIds();
    const PropertySheet& sheet = material.sheet();
    // Properties, their ids, their scale-offset ids and the program's locations are parallel
    // lists, matched by index.
    for (size_t i = 0; i < props.size() && i < prog->properties.size(); ++i) {
        const auto& loc = prog->properties[i];
        if (loc.location < 0) continue;
        const ShaderProperty& p = props[i];
        const PropertyValue* v = Lookup(ids[i], block, sheet);
        switch (p.type) {
        case ShaderPropertyType::Texture: {
            Texture* tex = nullptr;
            if (ids[i] == Material::s_MainTexId && mainTexture) tex = mainTexture;
            else if (v && v->texture && !v->texture->IsDestroyed()) tex = v->texture.get();
            if (!tex) tex = DefaultTexture(p.defaultTexture);
            // A texture that cannot be bound gives way to white, so the unit does not keep one
            // from an earlier draw. The texel size below then describes the white texture.
            if (!tex->Bind(loc.unit)) {
                tex = Texture2D::whiteTexture().get();
                tex->Bind(loc.unit);
            }
            if (loc.scaleOffset >= 0) {
                const PropertyValue* st = Lookup(stIds[i], block, sheet);
                // Without a stored value, scale 1 and offset 0 leave the uv as it is.
                Vector4 so = st ? st->value : Vector4(1, 1, 0, 0);
                glUniform4f(loc.scaleOffset, so.x, so.y, so.z, so.w);
            }
            if (loc.texelSize >= 0) {
                float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
                // A 256x128 texture gives (1/256, 1/128, 256, 128). A size of zero gives 0 rather
                // than a division by zero.
                glUniform4f(loc.texelSize, w > 0 ? 1 / w : 0, h > 0 ? 1 / h : 0, w, h);
            }
            break;
        }
        case ShaderPropertyType::Float: glUniform1f(loc.location, v ? v->value.x : p.defaultValue.x); break;
        case ShaderPropertyType::VectorArray: {
            // The whole declared length every time: a program is shared by the shader's materials,
            // so elements one material leaves unset must not keep another's.
            const int n = std::clamp(p.arraySize, 0, ShaderProperty::kMaxVectorArray);
            if (n == 0) break;
            Vector4 values[ShaderProperty::kMaxVectorArray];
            // A value stored under this id with another type is ignored. If the material sets 3 of
            // 8 elements, the other 5 get the default.
            const bool isArray = v && v->type == ShaderPropertyType::VectorArray;
            for (int k = 0; k < n; ++k)
                values[k] = isArray && static_cast<size_t>(k) < v->array.size() ? v->array[static_cast<size_t>(k)]
                                                                                : p.defaultValue;
            glUniform4fv(loc.location, n, glm::value_ptr(values[0]));
            break;
        }
        default: {
            Vector4 c = v ? v->value : p.defaultValue;
            glUniform4f(loc.location, c.x, c.y, c.z, c.w);
            break;
        }
        }
    }
    return true;
}

const ShaderProgram* boundProgram() { return g_Bound; }

// Uniform calls write to the program in use, so this comes after BindMaterial and before any other
// program is used.
void SetObjectToWorld(const Matrix4x4& m) {
    if (g_Bound && g_Bound->objectToWorld >= 0)
        glUniformMatrix4fv(g_Bound->objectToWorld, 1, GL_FALSE, glm::value_ptr(m));
}

void SetBoneMatrices(const Matrix4x4* bones, int count) {
    // Bones past kMaxGpuBones are not sent, so vertices must not refer to them.
    if (g_Bound && g_Bound->bones >= 0 && count > 0)
        glUniformMatrix4fv(g_Bound->bones, std::min(count, Shader::kMaxGpuBones), GL_FALSE, glm::value_ptr(bones[0]));
}

void DrawStream(const BatchVertex* vertices, int vertexCount, const uint32_t* indices, int indexCount, GLenum mode) {
    if (!GraphicsDevice::CanIssueCommands() || vertexCount <= 0 || indexCount <= 0) return;
    if (!g_Stream.vao.Valid()) MakeBuffers(g_Stream);
    GraphicsDevice::BindVertexArray(g_Stream.vao.id);
    glBindBuffer(GL_ARRAY_BUFFER, g_Stream.vbo.id);
    // A fresh store each draw: the driver need not wait for the previous draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(BatchVertex)), vertices, GL_STREAM_DRAW);
    // No bind is needed: the element buffer belongs to the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)), indices,
                 GL_STREAM_DRAW);
    glDrawElements(mode, indexCount, GL_UNSIGNED_INT, nullptr);
    GraphicsDevice::CountDraw(vertexCount);
}

namespace {

// Makes `id` the frame's vertex buffer, under both of its vertex arrays; the old one goes once
// the draws still reading it are done (the driver sees to that).
void ReplaceVertexBuffer(FrameBuffers& b, GLuint id) {
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, b.vbo);
    b.vbo = {id, GraphicsDevice::generation()};
    // An attribute keeps the buffer that was bound when its pointer was set, so each array has to
    // be pointed at the new one.
    for (GLuint array : {b.vao.id, b.quadVao.id}) {
        GraphicsDevice::BindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, id);
        SetVertexLayout();
    }
}

void MakeFrameBuffers(FrameBuffers& b) {
    const uint32_t gen = GraphicsDevice::generation();
    // The handles are about to be replaced, so a pointer into the old buffer's mapping must not be
    // kept, and a ring may be tried again.
    b.ring = nullptr;
    b.ringTried = false;
    GLuint ids[2] = {0, 0}, vao = 0, quadVao = 0;
    glGenBuffers(2, ids);
    glGenVertexArrays(1, &vao);
    glGenVertexArrays(1, &quadVao);
    b.vbo = {ids[0], gen};
    b.ibo = {ids[1], gen};
    b.vao = {vao, gen};
    b.quadVao = {quadVao, gen};
    b.capacity = 0;
    // The quad array below records the index buffer's name, so the buffer has to exist by then.
    // Later growth keeps the same name.
    ReserveQuadIndices(1);
    // One vertex buffer, two element buffers: index lists of the frame, or the shared quads.
    for (GLuint array : {vao, quadVao}) {
        GraphicsDevice::BindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo.id);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, array == vao ? b.ibo.id : g_QuadIndices.id);
        SetVertexLayout();
    }
}

bool FrameBuffersReady(FrameBuffers& b) {
    if (!GraphicsDevice::CanIssueCommands()) return false;
    if (!b.vao.Valid()) MakeFrameBuffers(b);
    return true;
}

} // namespace

void UploadFrameVertices(FrameBuffers& b, const BatchVertex* vertices, size_t count) {
    if (count == 0 || !FrameBuffersReady(b)) return;
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo.id);
    // Replaces the whole store, so the capacity becomes exactly `count`, even if it was larger
    // before.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(BatchVertex)), vertices, GL_DYNAMIC_DRAW);
    b.capacity = count;
}

BatchVertex* MapNewFrameVertices(FrameBuffers& b, size_t count) {
    if (count == 0 || !FrameBuffersReady(b)) return nullptr;
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo.id);
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(BatchVertex));
    // A new store: the driver need not wait for the frames still drawing from the old one.
    if (b.capacity != count) glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
    // With an unchanged count the store is kept and the invalidate flag lets the driver swap its
    // memory. Either way the old contents are gone, so the caller must write all `count` vertices,
    // then unmap before drawing.
    b.capacity = count;
    return static_cast<BatchVertex*>(
        glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
}

// Nothing is invalidated, so vertices outside the range keep their values. A range past the end
// gives null: with a capacity of 10, first 8 and count 3 fail.
BatchVertex* MapFrameVertices(FrameBuffers& b, size_t first, size_t count) {
    if (count == 0 || first + count > b.capacity || !FrameBuffersReady(b)) return nullptr;
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo.id);
    return static_cast<BatchVertex*>(
        glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(BatchVertex)),
                         static_cast<GLsizeiptr>(count * sizeof(BatchVertex)), GL_MAP_WRITE_BIT));
}

bool UnmapFrameVertices(FrameBuffers& b) {
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo.id);
    // GL reports false when the contents were lost while mapped; the vertices must then be written
    // again.
    return glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
}

namespace {

// Gives the buffer a ring of `capacity` vertices a store, mapped for good; false (the buffer as
// it was) when the driver cannot.
bool MakeRing(FrameBuffers& b, size_t capacity) {
    const auto bytes = static_cast<GLsizeiptr>(capacity * sizeof(BatchVertex) * kFrameRingStores);
    // Persistent lets draws run while the buffer stays mapped, and coherent makes writes visible
    // to later draws without a flush.
    const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
    GLuint id = 0;
    glGenBuffers(1, &id);
    glBindBuffer(GL_ARRAY_BUFFER, id);
    glBufferStorage(GL_ARRAY_BUFFER, bytes, nullptr, flags);
    void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, flags);
    if (!mapped) {
        glDeleteBuffers(1, &id);
        return false;
    }
    // Done only once the mapping has worked, so a failure leaves the old buffer in place.
    ReplaceVertexBuffer(b, id);
    b.ring = static_cast<BatchVertex*>(mapped);
    b.capacity = capacity;
    // Starting at the last store makes the next step land on store 0. A stamp of 0 means no frame
    // is using the store.
    b.store = kFrameRingStores - 1;
    for (uint64_t& f : b.storeFrame) f = 0;
    return true;
}

// A ring that cannot grow gives way to a plain buffer, empty.
void DropRing(FrameBuffers& b) {
    // Storage made with glBufferStorage cannot be resized by glBufferData, so plain use needs a
    // new buffer object.
    GLuint id = 0;
    glGenBuffers(1, &id);
    ReplaceVertexBuffer(b, id);
    b.ring = nullptr;
    b.capacity = 0;
}

} // namespace

bool UsesRing(const FrameBuffers& b) { return b.ring != nullptr && b.vbo.Valid(); }

// Steps to the next store and returns where to write its vertices, or null when the buffer has no
// ring and must be filled another way. `emptied` reports a newly made ring, in which no store
// holds earlier vertices.
BatchVertex* NextRingStore(FrameBuffers& b, size_t count, bool& emptied) {
    emptied = false;
    if (count == 0 || !FrameBuffersReady(b)) return nullptr;
    const Window* window = Window::main();
    if (!b.ring) {
        // Tried once: a buffer that holds its vertices plainly keeps doing so.
        if (!b.ringWanted || b.ringTried || !window || !window->knowsFinishedFrames() ||
            !(epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage")))
            return nullptr;
        b.ringTried = true;
        if (!MakeRing(b, count)) return nullptr;
        emptied = true;
    } else if (count > b.capacity) {
        // Grows by at least half: a ring of 1000 asked for 1001 gets 1500, so slow growth does not
        // remake it each time.
        if (!MakeRing(b, std::max(count, b.capacity + b.capacity / 2))) {
            DropRing(b);
            return nullptr;
        }
        emptied = true;
    }
    // The stamp is the frame being built. With 7 presented it is 8, and the store stays busy until
    // framesFinished reaches 8. Without a window both numbers are 0 and no store counts as busy.
    const uint64_t frame = window ? window->framesPresented() + 1 : 0;
    const uint64_t finished = window ? window->framesFinished() : 0;
    const int next = (b.store + 1) % kFrameRingStores;
    // Every store may still be read (the buffer was drawn from more often than frames were
    // finished): wait for the GPU rather than write under a draw.
    if (b.storeFrame[next] > finished) {
        glFinish();
        // glFinish waits for all earlier commands, so every store is free, not just this one.
        for (uint64_t& f : b.storeFrame) f = 0;
    }
    b.store = next;
    b.storeFrame[next] = frame;
    return b.ring + static_cast<size_t>(next) * b.capacity;
}

namespace {
// The first vertex of the store the draws read.
GLint StoreBase(const FrameBuffers& b) {
    // With a capacity of 1000, store 2 starts at vertex 2000. A plain buffer has one store,
    // starting at 0.
    return b.ring ? static_cast<GLint>(static_cast<size_t>(b.store) * b.capacity) : 0;
}
} // namespace

// Indices count from the start of the current store; the base vertex shifts them, so the same list
// works whichever store holds the vertices.
void DrawFrameIndexed(FrameBuffers& b, const uint32_t* indices, int indexCount, int vertexCount) {
    if (indexCount <= 0 || !FrameBuffersReady(b)) return;
    GraphicsDevice::BindVertexArray(b.vao.id);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)), indices,
                 GL_STREAM_DRAW);
    glDrawElementsBaseVertex(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, StoreBase(b));
    GraphicsDevice::CountDraw(vertexCount);
}

void DrawFrameQuads(FrameBuffers& b, int firstVertex, int quads) {
    if (quads <= 0 || quads > kMaxFrameQuads || !FrameBuffersReady(b)) return;
    ReserveQuadIndices(quads);
    GraphicsDevice::BindVertexArray(b.quadVao.id);
    // The base is added after the 16-bit index is read, so quads beyond vertex 65535 can still be
    // reached.
    glDrawElementsBaseVertex(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr, StoreBase(b) + firstVertex);
    GraphicsDevice::CountDraw(quads * 4);
}

void ReleaseFrameBuffers(FrameBuffers& b) {
    GraphicsDevice::Release(GraphicsDevice::Kind::VertexArray, b.vao);
    GraphicsDevice::Release(GraphicsDevice::Kind::VertexArray, b.quadVao);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, b.vbo);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, b.ibo);
    // Clearing these makes the next use start afresh, with another try at a ring.
    b.capacity = 0;
    b.ring = nullptr;
    b.ringTried = false;
}

// Draws with whatever material and object matrix are set; a negative subMesh draws them all.
void DrawMesh(Mesh& mesh, int subMesh) {
    if (!mesh.BindForDrawing()) return;
    int first = subMesh < 0 ? 0 : subMesh;
    int last = subMesh < 0 ? mesh.subMeshCount() - 1 : subMesh;
    for (int s = first; s <= last; ++s) {
        size_t offset = 0;
        int count = 0;
        GLenum type = GL_UNSIGNED_SHORT;
        mesh.SubMeshRange(s, offset, count, type);
        if (count <= 0) continue;
        // With an element buffer bound, the pointer argument is a byte offset into it.
        glDrawElements(GL_TRIANGLES, count, type, reinterpret_cast<void*>(offset));
        GraphicsDevice::CountDraw(mesh.isReadable() ? mesh.vertexCount() : count);
    }
}

// The material is remembered even if binding it fails, and null clears it.
bool SetPassMaterial(const Ref<Material>& material) {
    g_PassMaterial = material;
    if (!material) return false;
    return BindMaterial(*material, nullptr, nullptr);
}

Material* passMaterial() { return g_PassMaterial && !g_PassMaterial->IsDestroyed() ? g_PassMaterial.get() : nullptr; }

void ReleaseStreamBuffers() {
    GraphicsDevice::Release(GraphicsDevice::Kind::VertexArray, g_Stream.vao);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, g_Stream.vbo);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, g_Stream.ibo);
    GraphicsDevice::Release(GraphicsDevice::Kind::Buffer, g_QuadIndices);
    // Zeroed along with the index buffer it describes, so the next frame's first request fills a
    // new one.
    g_QuadCapacity = 0;
    g_Bound = nullptr;
    g_PassMaterial.reset();
}

} // namespace engine::render_internal
