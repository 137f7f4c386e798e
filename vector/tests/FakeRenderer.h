// A renderer stand-in that records what the toolkit asks of it, for the order-of-operations
// tests of sprite and vector image rendering.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "vector/IVectorRenderer.h"

namespace vectortest {

// Calls that change or use targets append a short text to one list, in order, so a test can
// compare whole sequences such as "temp 1 samples 4", "active 1", "clear". The plain queries
// (colour space, active target, shaders) leave no entry.
class FakeRenderer : public VumoVectorGraphics::IVectorRenderer {
public:
    std::vector<std::string> calls;
    // Filled by the test; while it is empty, HasShader denies every name.
    std::set<std::string> shaders;
    std::vector<VumoVectorGraphics::VectorMaterial> drawnWith;
    std::vector<std::vector<glm::vec2>> drawnVertices;
    VumoVectorGraphics::RenderTargetId active = 0;
    // Counts from 1, so that a temporary is never confused with the initial active target 0.
    // Released ids are not reused.
    int nextTarget = 1;
    // Temporaries not yet released; an empty set at the end of a test means that each one was
    // given back.
    std::set<VumoVectorGraphics::RenderTargetId> live;

    bool LinearColorSpace() const override { return false; }
    VumoVectorGraphics::RenderTargetId ActiveTarget() const override { return active; }
    void SetActiveTarget(VumoVectorGraphics::RenderTargetId t) override {
        calls.push_back("active " + std::to_string(t));
        active = t;
    }
    VumoVectorGraphics::RenderTargetId GetTemporary(const VumoVectorGraphics::RenderTargetDesc& d) override {
        int id = nextTarget++;
        live.insert(id);
        calls.push_back("temp " + std::to_string(id) + " samples " + std::to_string(d.Samples));
        return id;
    }
    void ReleaseTemporary(VumoVectorGraphics::RenderTargetId t) override {
        live.erase(t);
        calls.push_back("release " + std::to_string(t));
    }
    void Clear(VumoVectorGraphics::Color) override { calls.push_back("clear"); }
    void DrawTriangles(const VumoVectorGraphics::VectorMaterial& m,
                       const VumoVectorGraphics::VectorUtils::RawTexture* tex,
                       const VumoVectorGraphics::TriangleArrays& a) override {
        calls.push_back(std::string("draw") + (tex ? " textured" : ""));
        drawnWith.push_back(m);
        // Copies the positions, so they outlast the caller's arrays; Vertices must not be null.
        drawnVertices.push_back(*a.Vertices);
    }
    void Blit(VumoVectorGraphics::RenderTargetId s, VumoVectorGraphics::RenderTargetId d,
              const VumoVectorGraphics::VectorMaterial* m) override {
        // Gives "blit 1>2" without a material and adds the shader's name after a space when there
        // is one.
        calls.push_back("blit " + std::to_string(s) + ">" + std::to_string(d) + (m ? " " + m->Shader : ""));
    }
    VumoVectorGraphics::VectorUtils::RawTexture ReadPixels(int w, int h) override {
        calls.push_back("read");
        // Width is widened before multiplying, so the pixel count is computed in size_t.
        return {std::vector<VumoVectorGraphics::Color32>(static_cast<size_t>(w) * h), w, h};
    }
    bool HasShader(const std::string& name) const override { return shaders.count(name) > 0; }
};

} // namespace vectortest
