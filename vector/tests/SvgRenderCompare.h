// Drawing an SVG the way the content build's meshes are drawn, and comparing the picture with
// rsvg-convert's rasterization of the same file. Shared by the image tests and bench_svg_fidelity.
//
// The path: SvgReader, scene tessellation with the content build's default options, a
// vertex-colour mesh, an engine Mesh drawn by a camera and a MeshRenderer with the vertex-colour
// shader into an anti-aliased render texture over a cream background, read back. The reference is
// rsvg-convert's PNG composited over the same background. Edges are anti-aliased differently by
// the two, so both pictures are blurred a little before pixels are compared.
// Needs a GL context (engine::Window::Create with headless settings).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ImageCompare.h"
#include "engine/testing/TempDir.h"
#include "vector/EngineConversions.h"
#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"
#include "vector/VertexColorMesh.h"

namespace vectortest {

using engine::testing::Image;

inline constexpr float kPixelsPerUnit = 100.0f;
inline const engine::Color kBackground(0.99f, 0.96f, 0.90f, 1.0f);

// The content build's default tessellation options, in SVG pixels.
inline VumoVectorGraphics::VectorUtils::TessellationOptions ContentBuildTessellation() {
    VumoVectorGraphics::VectorUtils::TessellationOptions options;
    options.SetStepDistance(100.0f);
    options.SetMaxCordDeviation(0.5f);
    options.SetMaxTanAngleDeviation(0.1f);
    options.SetSamplingStepSize(0.01f);
    return options;
}

// The picture composited over the background, as the engine's picture is.
inline Image OverBackground(const Image& img) {
    Image out = img;
    const float bg[3] = {kBackground.r, kBackground.g, kBackground.b};
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        const float a = out.rgba[i + 3] / 255.0f;
        for (int c = 0; c < 3; ++c)
            out.rgba[i + c] = static_cast<uint8_t>(std::lround(out.rgba[i + c] * a + bg[c] * 255.0f * (1.0f - a)));
        out.rgba[i + 3] = 255;
    }
    return out;
}

// A 3x3 box blur of the colour channels.
inline Image Blur(const Image& img) {
    Image out = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int sx = x + dx, sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
                        sum += img.At(sx, sy)[c];
                        ++n;
                    }
                out.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + c] = static_cast<uint8_t>(sum / n);
            }
    return out;
}

struct Difference {
    double sharePixelsOff = 1;   // pixels with a colour channel off by more than the tolerance
    double meanDifference = 255; // over the colour channels of every pixel
};

// Both pictures blurred, then compared; pictures of different sizes differ everywhere.
inline Difference MeasureBlurred(const Image& actual, const Image& expected, int tolerance) {
    Difference d;
    if (actual.width != expected.width || actual.height != expected.height || actual.width == 0) return d;
    const Image a = Blur(actual), e = Blur(expected);
    long off = 0;
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int diff = std::abs(a.At(x, y)[c] - e.At(x, y)[c]);
                worst = std::max(worst, diff);
                sum += diff;
            }
            off += worst > tolerance;
        }
    const double pixels = static_cast<double>(a.width) * a.height;
    d.sharePixelsOff = off / pixels;
    d.meanDifference = sum / (pixels * 3);
    return d;
}

// The SVG rasterized by rsvg-convert at the given size, over the background; false (with the
// reason) when it cannot run.
inline bool RasterizeWithRsvg(const std::filesystem::path& svg, int width, int height, Image& out, std::string& error) {
    engine::testing::TempDir dir("pipkin-rsvg");
    const std::filesystem::path png = dir / "reference.png";
    const std::string command = "rsvg-convert --format=png --width=" + std::to_string(width) +
                                " --height=" + std::to_string(height) + " --output='" + png.string() + "' '" +
                                svg.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) {
        error = "rsvg-convert failed (is librsvg2-bin installed?)";
        return false;
    }
    return engine::testing::LoadPng(png, out, &error);
}

inline bool RsvgReference(const std::filesystem::path& svg, int width, int height, Image& out, std::string& error) {
    if (!RasterizeWithRsvg(svg, width, height, out, error)) return false;
    if (out.width != width || out.height != height) {
        error = "rsvg-convert made a picture of another size";
        return false;
    }
    out = OverBackground(out);
    return true;
}

// The document drawn through a vertex-colour mesh, a camera and a MeshRenderer; false (with the
// reason) when a step fails.
inline bool DrawAsMesh(const VumoVectorGraphics::SvgDocument& doc, Image& out, std::string& error) {
    namespace VU = VumoVectorGraphics::VectorUtils;
    const int width = static_cast<int>(doc.Width), height = static_cast<int>(doc.Height);
    if (width < 1 || height < 1) {
        error = "the document has no size";
        return false;
    }
    VU::GeometryList geoms;
    try {
        geoms = VU::TessellateScene(*doc.Scene, ContentBuildTessellation(), &doc.NodeOpacities);
    } catch (const std::exception& e) {
        error = std::string("tessellation failed: ") + e.what();
        return false;
    }
    glm::vec2 pivot(0);
    const VumoVectorGraphics::Rect frame(0, 0, doc.Width / kPixelsPerUnit, doc.Height / kPixelsPerUnit);
    auto vectorMesh = VU::BuildVertexColorMesh(geoms, frame, kPixelsPerUnit, VU::Alignment::BottomLeft, pivot, true);
    if (!vectorMesh) {
        error = "no mesh";
        return false;
    }
    auto mesh = VumoVectorGraphics::EngineConversions::ToMesh(*vectorMesh);
    if (!mesh) {
        error = "the mesh does not convert";
        return false;
    }

    auto art = engine::GameObject::Create("Art");
    art->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    art->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent")));

    auto target = engine::MakeRef<engine::RenderTexture>(width, height, 24);
    target->SetAntiAliasing(4);
    auto cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({frame.width / 2, frame.height / 2, -10});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(frame.height / 2);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackground);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(100.0f);
    camera->SetTargetTexture(target);
    camera->Render();

    engine::RenderTexture::SetActive(target);
    engine::Texture2D picture(width, height, engine::TextureFormat::RGBA32, false);
    picture.ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0, false);
    engine::RenderTexture::SetActive(nullptr);
    auto px = picture.GetPixels32();
    out = Image::FromBottomUp(width, height, reinterpret_cast<const uint8_t*>(px.data()));
    engine::Object::DestroyImmediate(art);
    engine::Object::DestroyImmediate(cameraObject);
    return true;
}

// Our picture on the left, the reference on the right, for a look at a miss.
inline Image SideBySide(const Image& ours, const Image& reference) {
    Image out;
    out.width = ours.width + reference.width;
    out.height = std::max(ours.height, reference.height);
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
    auto put = [&](const Image& img, int x0) {
        for (int y = 0; y < img.height; ++y)
            std::copy_n(img.At(0, y), static_cast<size_t>(img.width) * 4,
                        &out.rgba[(static_cast<size_t>(y) * out.width + x0) * 4]);
    };
    put(ours, 0);
    put(reference, ours.width);
    return out;
}

} // namespace vectortest
