// Partial redraws draw the same picture as drawing the whole screen: each scene below runs twice
// with the same script, once redrawing only what changed and once drawing everything in every
// frame, and every frame's screen must match to the byte. The scenes move, show, hide, destroy,
// re-colour and re-text world objects and interface elements, and fade a transition's veil over
// both; each also says whether it should have been drawn in parts at all, so a renderer that
// quietly drew everything would not pass for a correct one.
#include "UIRenderFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace engine;
using Picture = engine::testing::Image;

namespace {

// The main camera sees 12 world units over the 120 pixel rows, so one unit is ten pixels, and with
// the camera at the origin's x and y the view runs from -8 to 8 across and -6 to 6 up. Scene
// positions are chosen against those numbers. A script's steps get f = 0 to 13.
constexpr int kWidth = 160, kHeight = 120, kFrames = 14;

// The objects every scene starts from: a backdrop, sprites, a mesh, world text, an interface
// canvas with an image and a label, and a transition's veil on a camera of its own (off).
struct Stage {
    Ref<Camera> camera;
    Ref<MeshRenderer> backdrop, mesh;
    // The fan that mesh shows. The backdrop has a fan of its own, so moving a vertex here changes
    // one object.
    Ref<Mesh> meshData;
    Ref<SpriteRenderer> ball, box;
    // Held by two quads, "Twin A" and twin, so re-colouring it changes the picture in two places
    // at once. Twin A is not kept in the stage and is reached through this material.
    Ref<Material> shared;
    Ref<MeshRenderer> twin;
    Ref<TextMesh> sign;
    Ref<GameObject> canvas;
    Ref<Image> panel;
    Ref<Text> label;
    Ref<Camera> veilCamera;
    Ref<MeshRenderer> veil;
};

// A square sprite with its pivot in the middle and four texels to a world unit: the default size
// of 4 is one unit, or ten screen pixels, and a size of 8 is two units.
Ref<Sprite> SolidSprite(Color32 c, int size = 4) {
    auto tex = MakeRef<Texture2D>(size, size, TextureFormat::RGBA32, false);
    std::vector<Color32> px(static_cast<size_t>(size * size), c);
    px[0] = Color32(255, 255, 255, 128); // one soft corner, so blending shows
    tex->SetPixels32(px);
    tex->Apply(false);
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f}, 4.0f);
}

// A twelve-sided disc of radius 1: vertex 0 is the centre in colour a, and rim vertices 1 to 12
// take b and a in turn, so the colours blend across every triangle.
Ref<Mesh> Fan(Color32 a, Color32 b) {
    auto m = MakeRef<Mesh>();
    std::vector<Vector3> v{{0, 0, 0}};
    std::vector<Color32> c{a};
    std::vector<int> t;
    for (int i = 0; i < 12; ++i) {
        const float ang = 2.0f * Mathf::PI * static_cast<float>(i) / 12.0f;
        v.emplace_back(std::cos(ang), std::sin(ang), 0.0f);
        c.push_back(i % 2 ? a : b);
        // The modulo closes the disc: i = 11 gives the triangle 0, 1, 12, which joins the last rim
        // vertex to the first.
        t.insert(t.end(), {0, 1 + (i + 1) % 12, 1 + i});
    }
    m->SetVertices(v);
    m->SetColors32(c);
    m->SetTriangles(t);
    return m;
}

// Mesh and material are set as shared, so callers can hand one material to several objects and
// later change them all through it.
Ref<MeshRenderer> MeshObject(const std::string& name, const Ref<Mesh>& mesh, const Ref<Material>& material, Vector3 at,
                             Vector3 scale) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

Ref<SpriteRenderer> SpriteObject(const Ref<Sprite>& sprite, Vector3 at) {
    auto go = GameObject::Create("Sprite");
    go->transform()->SetPosition(at);
    auto r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    return r;
}

// A film's next picture: a block of the texture re-coloured, the rest as it was.
void RepaintBlock(const Ref<Texture2D>& tex, int x, int y, int w, int h, Color32 c) {
    // Copies the whole texture, edits the block in the copy and uploads all of it again, so
    // finding out which part changed is left to the engine. The block must lie inside the texture,
    // as nothing here clips it.
    std::vector<uint8_t> px = tex->GetRawTextureData();
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            // Four bytes to a texel, rows one after another: in the 48 wide film texture, texel
            // (3, 2) starts at byte (2 * 48 + 3) * 4 = 396.
            uint8_t* p = &px[(static_cast<size_t>(j) * tex->width() + i) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    tex->LoadRawTextureDataAndApplyChanges(px);
}

// The film scene's script captures nothing, so it gets its texture back through the object named
// "Film". The result is null until that object has been made, which the script does at f == 0.
Ref<Texture2D> FilmTexture() {
    auto go = GameObject::Find("Film");
    if (!go) return nullptr;
    return go->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture().As<Texture2D>();
}

// A line of world text in the default font, like the stage's sign.
Ref<TextMesh> WorldText(const std::string& name, const std::string& text, Vector3 at) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto t = go->AddComponent<TextMesh>();
    t->SetFont(Text::GetDefaultFont());
    t->SetFontSize(24);
    t->SetCharacterSize(0.4f);
    t->SetText(text);
    return t;
}

// One row of the test table. The step gets the stage afresh in every call and must depend on
// nothing but the stage, the frame number and objects it can find by name, because it is played
// twice on two separately built stages.
struct Scene {
    const char* name;
    // Changes made before frame `frame` (0 .. kFrames - 1).
    std::function<void(Stage&, int frame)> step;
    // When true, at least one frame of the partial run must have been drawn in parts. False makes
    // no demand either way.
    bool expectPartial;
};

// Lets googletest print a scene by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const Scene& s) { return os << s.name; }

// The lambdas capture nothing. Objects that a scene adds are made at f == 0 and looked up by name
// afterwards, so a second run starts from the same state as the first.
const Scene kScenes[] = {
    // Three texts one behind another draw from one run of the frame's vertices; the outer two
    // trade lengths, so the middle one, unchanged, sits elsewhere in the run from one frame to
    // the next. Every frame is drawn whole, from the vertices kept since earlier frames.
    {"texts trading lengths around one that stays, drawn whole",
     [](Stage& s, int f) {
         // The falling z puts the texts one behind another. The lengths are 2, 2, 3 characters in
         // even frames and 3, 2, 2 in odd ones: the sum stays 7 while "xy" starts after two
         // characters or after three.
         if (f == 0) {
             WorldText("Text A", "ab", {-5, -4, 3});
             WorldText("Text X", "xy", {-3, -4, 2.5f});
             WorldText("Text B", "def", {-1, -4, 2});
         }
         const bool odd = f % 2 == 1;
         GameObject::Find("Text A")->GetComponent<TextMesh>()->SetText(odd ? "abc" : "ab");
         GameObject::Find("Text B")->GetComponent<TextMesh>()->SetText(odd ? "de" : "def");
         Display::RequestRedraw();
     },
     false},
    {"a sprite moving over others and off the screen",
     [](Stage& s, int f) {
         s.ball->transform()->SetPosition({-6.0f + 0.9f * static_cast<float>(f), 0.3f * static_cast<float>(f % 3), 0});
     },
     true},
    {"objects shown, hidden, destroyed and made",
     [](Stage& s, int f) {
         // Changes are set apart by frames with none, so a leftover of a hidden object would still
         // be on the screen to be compared in the frame after.
         if (f == 2) s.box->gameObject()->SetActive(false);
         if (f == 4) s.box->gameObject()->SetActive(true);
         if (f == 6) s.mesh->SetEnabled(false);
         if (f == 7) s.mesh->SetEnabled(true);
         // No later step may touch s.ball, whose object is gone from here on.
         if (f == 9) Object::Destroy(s.ball->gameObject());
         if (f == 11) SpriteObject(s.box->sprite(), {2, -3, -0.5f});
         // The main camera's mask leaves out layer 1 alone, so the box stays visible on layer 3:
         // the change of layer must not lose it.
         if (f == 12) s.box->gameObject()->SetLayer(3);
     },
     true},
    {"colours, materials, meshes and sorting changed",
     [](Stage& s, int f) {
         if (f == 2) s.ball->SetColor(Color(1, 0.5f, 0.5f, 0.7f));
         // Both twins wear this material, so two separate places on the screen have to be redrawn
         // for one change.
         if (f == 4) s.shared->SetColor(Color(0.2f, 0.9f, 0.3f, 1));
         if (f == 6) {
             auto v = s.meshData->vertices();
             // Vertex 3 is the rim point at 60 degrees, about (0.5, 0.87), and goes to about (1.1,
             // 1.27). That is outside the old disc, so the mesh's bounds grow and a redraw limited
             // to the old bounds would cut the new corner off.
             v[3] += Vector3(0.6f, 0.4f, 0);
             s.meshData->SetVertices(v);
         }
         if (f == 8) s.ball->SetSortingOrder(-5);
         if (f == 10) s.box->SetFlipX(true);
         // Takes the twin off the material re-coloured at f == 4, leaving Twin A alone on it.
         if (f == 12) s.twin->SetSharedMaterial(SpriteRenderer::defaultMaterial());
     },
     true},
    {"interface elements moved, re-coloured, re-texted and faded",
     [](Stage& s, int f) {
         auto rt = s.panel->transform().As<RectTransform>();
         if (f == 2) rt->SetAnchoredPosition({40, 20});
         if (f == 3) s.panel->SetColor(Color(0.9f, 0.2f, 0.6f, 0.8f));
         if (f == 5) s.label->SetText("Bye, then!");
         // Brings in letters that none of the stage's earlier texts use, so new glyphs are needed
         // in the middle of the run.
         if (f == 7) s.label->SetText("Ünïcödé ß");
         if (f == 8) s.label->gameObject()->SetActive(false);
         if (f == 9) s.label->gameObject()->SetActive(true);
         // The label was made after the panel; this turns their drawing order round without moving
         // either.
         if (f == 10) s.label->transform()->SetAsFirstSibling();
         // The group sits on the canvas itself, so one change fades the panel and the label
         // together.
         if (f == 12) s.canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
     },
     true},
    {"world text re-texted with new glyphs",
     [](Stage& s, int f) {
         // W, x, y and z are not in the sign's first text, "Abc", so their glyphs are first asked
         // for here.
         if (f == 2) s.sign->SetText("Wxyz!");
         if (f == 5) s.sign->SetColor(Color(0.1f, 0.2f, 0.9f, 1));
         // From (-2, 4.5) to (1.5, 3.5): the old place has to be cleared as well as the new one
         // drawn.
         if (f == 8) s.sign->transform()->SetPosition({1.5f, 3.5f, -1});
     },
     true},
    {"a transition's veil fading in over the interface and out again",
     [](Stage& s, int f) {
         // Enabled in the same step that sets its colour with t = 0, so the veil's first frame is
         // fully see-through and should change nothing to look at.
         if (f == 2) s.veilCamera->SetEnabled(true);
         if (f >= 2 && f < 12) {
             const float t = static_cast<float>(f - 2) / 9.0f;
             // Alpha climbs and falls again: t = 4/9 at f == 6 gives 0.89, t = 5/9 at f == 7 gives
             // 2 - 1.11 = 0.89, and t = 1 at f == 11 gives 0. It does not reach 1, so the scene
             // beneath shows through all the while.
             s.veil->material()->SetColor(Color(0.1f, 0.1f, 0.2f, t < 0.5f ? t * 2 : 2 - t * 2));
         }
         // A change under the half-drawn veil, whose alpha is 0.67 in this frame: the place
         // redrawn needs the scene, the interface and the veil again, in that order.
         if (f == 5) s.ball->transform()->SetPosition({1, 1, 0});
         if (f == 12) s.veilCamera->SetEnabled(false);
         // An ordinary change once the veil's camera is off, to catch anything of the veil left
         // behind.
         if (f == 13) s.label->SetText("After");
     },
     true},
    {"a texture changing in parts under a turned quad, a sprite and an image that show it",
     [](Stage& s, int f) {
         if (f == 0) {
             auto tex = MakeRef<Texture2D>(48, 40, TextureFormat::RGBA32, false);
             std::vector<Color32> px(48 * 40);
             // A pattern in which neighbouring texels differ, so a part copied to the wrong place
             // shows. The casts wrap at 256.
             for (int i = 0; i < 48 * 40; ++i)
                 px[static_cast<size_t>(i)] =
                     Color32(static_cast<uint8_t>(i * 5), static_cast<uint8_t>(i / 7), 120, 255);
             tex->SetPixels32(px);
             tex->SetWrapMode(TextureWrapMode::Clamp);
             tex->Apply(false);
             auto material = MakeRef<Material>(Shader::Find("Unlit/Texture"));
             material->SetMainTexture(tex);
             auto film = MeshObject("Film", Primitives::GetMesh(PrimitiveType::Quad), material, {-1, 1, 3}, {7, 5, 1});
             // Turned by 20 degrees, a rectangle of changed texels is no longer an upright
             // rectangle on the screen, so the area to redraw has to be worked out from the turned
             // corners.
             film->transform()->SetRotation(Quat::Euler(0, 0, 20));
             // Sixteen texels to a unit make the sprite 3 by 2.5 units, a second scale at which
             // the same texture is shown.
             SpriteObject(Sprite::Create(tex, Rect(0, 0, 48, 40), {0.5f, 0.5f}, 16.0f), {5, -3, 0.5f});
             auto imageGo = GameObject::Create("Film Image");
             auto rt = imageGo->AddComponent<RectTransform>();
             rt->SetParent(s.canvas->transform(), false);
             // Both anchors and the pivot are at the lower corner, so the position is the image's
             // own corner: it covers 100 to 148 across and 60 to 100 up in canvas units, one for
             // each texel.
             rt->SetAnchorMin({0, 0});
             rt->SetAnchorMax({0, 0});
             rt->SetPivot({0, 0});
             rt->SetAnchoredPosition({100, 60});
             rt->SetSizeDelta({48, 40});
             auto image = imageGo->AddComponent<RawImage>();
             image->SetTexture(tex);
             return;
         }
         auto tex = FilmTexture();
         // A small white block at f = 1, 4, 7, 10 and 13. The modulos keep it inside the 48 by 40
         // texture: at f == 13 it starts at (39, 26) and ends before (45, 31).
         if (f % 3 == 1) RepaintBlock(tex, 3 * f % 40, 2 * f % 30, 6, 5, {255, 255, 255, 255});
         // A green stripe over the full height at f = 2, 5, 8 and 11, moving left: columns 38 to
         // 45 at f == 2.
         if (f % 3 == 2) RepaintBlock(tex, 40 - f, 0, 8, 40, {20, 200, 60, 255});
         if (f == 6) RepaintBlock(tex, 0, 0, 48, 40, {0, 0, 0, 255}); // a picture unlike the last
         if (f == 9) s.ball->transform()->SetPosition({-1, 2, 0});
         // Falls in the same step as a stripe. The filter alters how the whole texture looks
         // wherever it is shown, not just the texels repainted.
         if (f == 11) FilmTexture()->SetFilterMode(FilterMode::Point);
     },
     true},
    {"a sprite moving over a large mesh of overlapping see-through triangles",
     [](Stage& s, int f) {
         if (f == 0) {
             // Enough vertices that a partial redraw sends only the triangles near the change.
             std::vector<Vector3> v;
             std::vector<Color32> c;
             std::vector<int> t;
             for (int i = 0; i < 700; ++i) {
                 // Multiplying by 37 and 53, which share no factor with 160 and 120, scatters the
                 // triangles over the whole view without random numbers, so both runs get the same
                 // mesh. The sizes go from 0.4 to 2.5 units, hence the many overlaps.
                 const float x = static_cast<float>((i * 37) % 160) / 10.0f - 8.0f;
                 const float y = static_cast<float>((i * 53) % 120) / 10.0f - 6.0f;
                 const float size = 0.4f + static_cast<float>(i % 7) * 0.35f;
                 v.insert(v.end(), {{x, y, 0}, {x + size, y + size * 0.3f, 0}, {x + size * 0.2f, y + size, 0}});
                 // Alpha stays between 90 and 249, so no triangle hides what is under it and the
                 // order of blending shows in the result. The other channels wrap at 256.
                 const Color32 colour(static_cast<uint8_t>(i * 29), static_cast<uint8_t>(90 + i * 11),
                                      static_cast<uint8_t>(200 - i * 3), static_cast<uint8_t>(90 + i % 160));
                 c.insert(c.end(), {colour, colour, colour});
                 // Triangles share no vertices: triangle i owns vertices 3i to 3i + 2, up to 2099
                 // for the last.
                 t.insert(t.end(), {3 * i, 3 * i + 1, 3 * i + 2});
             }
             auto mesh = MakeRef<Mesh>();
             mesh->SetVertices(v);
             mesh->SetColors32(c);
             mesh->SetTriangles(t);
             auto shards =
                 MeshObject("Shards", mesh, MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Transparent")),
                            {0, 0, 4}, {1, 1, 1});
             // The small turn keeps the mesh's own axes off the screen's, so picking the triangles
             // near a change has to take the object's rotation into account.
             shards->transform()->SetRotation(Quat::Euler(0, 0, 7));
         }
         // Goes from (-5, 1.5) to (4.1, -3.05), so each step uncovers shards at the old place and
         // blends the ball over others at the new one.
         s.ball->transform()->SetPosition(
             {-5.0f + 0.7f * static_cast<float>(f), 1.5f - 0.35f * static_cast<float>(f), 0});
     },
     true},
    {"see-through scenery kept from frame to frame while a sprite moves, changes and turns up in between",
     [](Stage& s, int f) {
         if (f == 0) {
             // All of it drawn with blending and no depth, first of all: a camera keeps such
             // scenery's picture and copies from it.
             auto seeThrough = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
             // The backdrop and the mesh leave their opaque material, so they are blended like the
             // scenery.
             s.backdrop->SetSharedMaterial(seeThrough);
             s.mesh->SetSharedMaterial(seeThrough);
             std::vector<Vector3> v;
             std::vector<Color32> c;
             std::vector<int> t;
             for (int i = 0; i < 800; ++i) {
                 // The same kind of even scatter as in the scene before, with 800 triangles
                 // between 0.5 and 2.1 units in size and alpha from 70 to 249.
                 const float x = static_cast<float>((i * 41) % 160) / 10.0f - 8.0f;
                 const float y = static_cast<float>((i * 59) % 120) / 10.0f - 6.0f;
                 const float size = 0.5f + static_cast<float>(i % 5) * 0.4f;
                 v.insert(v.end(), {{x, y, 0}, {x + size, y + size * 0.4f, 0}, {x + size * 0.3f, y + size, 0}});
                 const Color32 colour(static_cast<uint8_t>(40 + i * 13), static_cast<uint8_t>(i * 7),
                                      static_cast<uint8_t>(120 + i * 5), static_cast<uint8_t>(70 + i % 180));
                 c.insert(c.end(), {colour, colour, colour});
                 t.insert(t.end(), {3 * i, 3 * i + 1, 3 * i + 2});
             }
             auto mesh = MakeRef<Mesh>();
             mesh->SetVertices(v);
             mesh->SetColors32(c);
             mesh->SetTriangles(t);
             // Order -10 puts the scenery ahead of renderers at order 0. The box goes to -20 at f
             // == 8, below it, and back to 0 at f == 10, above it, so what comes before the
             // scenery changes twice.
             MeshObject("Scenery", mesh, seeThrough, {0, 0, 6}, {1, 1, 1})->SetSortingOrder(-10);
         }
         s.ball->transform()->SetPosition(
             {-6.0f + 0.8f * static_cast<float>(f), 2.0f - 0.3f * static_cast<float>(f), 0});
         auto scenery = GameObject::Find("Scenery");
         if (f == 5) { // the kept scenery itself changes
             auto v = s.meshData->vertices();
             // Moves a rim vertex of the stage's fan, which has worn the see-through material
             // since f == 0. A picture kept from before this step is out of date.
             v[2] += Vector3(0.5f, -0.3f, 0);
             s.meshData->SetVertices(v);
         }
         if (f == 8) s.box->SetSortingOrder(-20); // drawn before the kept scenery now
         if (f == 10) s.box->SetSortingOrder(0);
         // Turns off the renderer and not the object, which stays active to be found by name in
         // the next step.
         if (f == 11) scenery->GetComponent<MeshRenderer>()->SetEnabled(false);
         if (f == 12) scenery->GetComponent<MeshRenderer>()->SetEnabled(true);
     },
     true},
    {"a light texture read in place, changing in two far parts at once over kept see-through scenery",
     [](Stage& s, int f) {
         if (f == 0) {
             // A second camera draws layer 2 into a screen-sized texture; a quad over the whole
             // view shows it texel for pixel, half see-through, over the scene.
             auto light = MakeRef<RenderTexture>(kWidth, kHeight, 16);
             auto camGo = GameObject::Create("Light Camera");
             camGo->transform()->SetPosition({0, 0, -10});
             auto cam = camGo->AddComponent<Camera>();
             // The same position and size of view as the main camera, and a texture as large as
             // the window, so a place in the light matches the same place on the screen.
             cam->SetOrthographic(true);
             cam->SetOrthographicSize(6);
             cam->SetClearFlags(CameraClearFlags::SolidColor);
             cam->SetBackgroundColor(Color(0.2f, 0.25f, 0.4f, 1));
             // Sees layer 2 alone. The main camera's mask leaves out only layer 1, so it draws the
             // lamps and sparks as well.
             cam->SetCullingMask(1 << 2);
             // A low depth puts this camera ahead of the main one, so the texture holds this
             // frame's light when the quad shows it.
             cam->SetDepth(-5);
             cam->SetTargetTexture(light);
             cam->SetTargetSampledInPlace(true);
             auto seeThrough = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
             std::vector<Vector3> v;
             std::vector<Color32> c;
             std::vector<int> t;
             for (int i = 0; i < 800; ++i) {
                 const float x = static_cast<float>((i * 43) % 160) / 10.0f - 8.0f;
                 const float y = static_cast<float>((i * 61) % 120) / 10.0f - 6.0f;
                 const float size = 0.6f + static_cast<float>(i % 4) * 0.5f;
                 v.insert(v.end(), {{x, y, 0}, {x + size, y + size * 0.2f, 0}, {x + size * 0.5f, y + size, 0}});
                 // Alpha stays between 30 and 149, and the colours are picked from ranges that do
                 // not wrap.
                 const Color32 colour(static_cast<uint8_t>(200 + i % 55), static_cast<uint8_t>(150 + i % 90),
                                      static_cast<uint8_t>(60 + i % 70), static_cast<uint8_t>(30 + i % 120));
                 c.insert(c.end(), {colour, colour, colour});
                 t.insert(t.end(), {3 * i, 3 * i + 1, 3 * i + 2});
             }
             auto mesh = MakeRef<Mesh>();
             mesh->SetVertices(v);
             mesh->SetColors32(c);
             mesh->SetTriangles(t);
             auto glow = MeshObject("Lamps", mesh, seeThrough, {0, 0, 6}, {1, 1, 1});
             glow->gameObject()->SetLayer(2);
             glow->SetSortingOrder(-10);
             for (const char* name : {"Spark A", "Spark B"}) {
                 auto spark = SpriteObject(SolidSprite({255, 240, 180}, 8), {0, 0, 0});
                 // SpriteObject calls everything "Sprite"; the steps below look the sparks up by
                 // these names in every frame.
                 spark->gameObject()->SetName(name);
                 spark->gameObject()->SetLayer(2);
             }
             auto shown = MakeRef<Material>(Shader::Find("Sprites/Default"));
             shown->SetMainTexture(light);
             shown->SetColor(Color(1, 1, 1, 0.5f));
             // 16 by 12 units is exactly the main camera's view, and order 100 draws it after the
             // scene's lower orders.
             MeshObject("Light Shown", Primitives::GetMesh(PrimitiveType::Quad), shown, {0, 0, -1}, {16, 12, 1})
                 ->SetSortingOrder(100);
         }
         // Two sparks far apart: the frame is redrawn in two parts.
         const float t = static_cast<float>(f);
         // The sparks mirror each other through the centre, from (-6, 4) and (6, -4) to (-2.1,
         // 1.4) and (2.1, -1.4). They are two units wide, so even in the last step more than two
         // units lie between them and the changes stay two separate areas.
         GameObject::Find("Spark A")->transform()->SetPosition({-6.0f + 0.3f * t, 4.0f - 0.2f * t, 0});
         GameObject::Find("Spark B")->transform()->SetPosition({6.0f - 0.3f * t, -4.0f + 0.2f * t, 0});
         if (f == 6)
             GameObject::Find("Lamps")->GetComponent<MeshRenderer>()->material()->SetColor(Color(1, 0.8f, 0.8f, 1));
     },
     true},
    {"a quad as large as most of the screen moving every other frame, past objects made before and after it",
     [](Stage& s, int f) {
         // Its old and new places together pass three quarters of the screen, so those frames are
         // drawn whole, found so only part of the way through the renderers.
         if (f % 2 == 0) {
             // 14 by 10 units of the 16 by 12 in view. From f == 0 to f == 2 it shifts by 0.6 and
             // 0.4, so both places together span 14.6 by 10.4, about 79 percent of the screen.
             s.twin->transform()->SetLocalScale({14, 10, 1});
             s.twin->transform()->SetPosition({0.3f * static_cast<float>(f) - 1.0f, 0.2f * static_cast<float>(f), 1});
             // The backdrop is made before the twin and the ball after it, so small changes lie on
             // both sides of the large one. In odd frames the ball moves alone, which leaves
             // frames that can be drawn in parts.
             s.backdrop->transform()->SetPosition({-3 + 0.1f * static_cast<float>(f), 2, 5});
         }
         s.ball->transform()->SetPosition({-5.0f + 0.7f * static_cast<float>(f), -0.2f * static_cast<float>(f), 0});
     },
     true},
    {"the camera moving",
     [](Stage& s, int f) {
         // The camera moves at f = 1, 5, 9 and 13, which shifts everything it draws; the ball
         // moves at 3, 7 and 11, with the camera still. A partial redraw after a camera move must
         // start from the picture at the new position.
         if (f % 4 == 1) s.camera->transform()->SetPosition({0.25f * static_cast<float>(f), 0, -10});
         if (f % 4 == 3) s.ball->transform()->SetPosition({0.5f * static_cast<float>(f), -1, 0});
     },
     true},
};

class PartialRedrawTest : public engine::testing::UIRenderFixture, public ::testing::WithParamInterface<Scene> {
protected:
    void SetUp() override {
        UIRenderFixture::SetUp();
        OpenWindow(kWidth, kHeight);
    }
    void TearDown() override {
        // The switch belongs to Display and outlives a test. Record leaves it off after the
        // whole-screen run, so it is turned on again here for whatever runs next.
        Display::SetPartialRedraws(true);
        UIRenderFixture::TearDown();
    }

    // Makes the same objects in the same order on each call. Both runs depend on that, since the
    // order of making can decide which of two equal renderers is drawn first.
    Stage Build() {
        Stage s;
        auto camGo = GameObject::Create("Camera");
        camGo->transform()->SetPosition({0, 0, -10});
        s.camera = camGo->AddComponent<Camera>();
        s.camera->SetOrthographic(true);
        s.camera->SetOrthographicSize(6);
        s.camera->SetClearFlags(CameraClearFlags::SolidColor);
        s.camera->SetBackgroundColor(Color(0.55f, 0.8f, 0.75f, 1));
        // Everything but layer 1, which is kept for the veil.
        s.camera->SetCullingMask(~(1 << 1));

        auto opaque = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
        s.backdrop = MeshObject("Backdrop", Fan({250, 220, 120}, {240, 160, 90}), opaque, {-3, 2, 5}, {3, 3, 1});
        s.meshData = Fan({90, 160, 230}, {40, 90, 200});
        s.mesh = MeshObject("Mesh", s.meshData, opaque, {3, -1, 2}, {2.5f, 2, 1});
        s.shared = MakeRef<Material>(Shader::Find("Sprites/Default"));
        MeshObject("Twin A", Primitives::GetMesh(PrimitiveType::Quad), s.shared, {-4, -3, 1}, {2, 2, 1});
        s.twin = MeshObject("Twin B", Primitives::GetMesh(PrimitiveType::Quad), s.shared, {5, 3, 1}, {1.5f, 3, 1});
        s.ball = SpriteObject(SolidSprite({230, 60, 60}), {0, 0, 0});
        // Nearer to the camera than the ball, at z -0.5 against 0, and twice as wide.
        s.box = SpriteObject(SolidSprite({60, 60, 60}, 8), {-1, -2, -0.5f});

        auto signGo = GameObject::Create("Sign");
        signGo->transform()->SetPosition({-2, 4.5f, -1});
        s.sign = signGo->AddComponent<TextMesh>();
        s.sign->SetFont(Text::GetDefaultFont());
        s.sign->SetFontSize(24);
        s.sign->SetCharacterSize(0.4f);
        s.sign->SetText("Abc");

        s.canvas = MakeCanvas();
        s.panel = MakeRect("Panel", s.canvas, {10, 70}, {60, 30})->AddComponent<Image>();
        s.panel->SetColor(Color(1, 1, 1, 0.6f));
        s.label = MakeRect("Label", s.canvas, {20, 5}, {130, 30})->AddComponent<Text>();
        s.label->SetFont(Text::GetDefaultFont());
        s.label->SetFontSize(18);
        s.label->SetColor(Color(0.2f, 0.15f, 0.3f, 1));
        s.label->SetText("Hello!");

        // The veil: a camera of its own on layer 1, drawn over the interface.
        auto veilCamGo = GameObject::Create("Veil Camera");
        veilCamGo->SetLayer(1);
        veilCamGo->transform()->SetPosition({0, 0, -10});
        s.veilCamera = veilCamGo->AddComponent<Camera>();
        s.veilCamera->SetOrthographic(true);
        // The view is 2 units high and about 2.7 wide, so the 4 by 4 veil in front of it covers
        // the whole screen.
        s.veilCamera->SetOrthographicSize(1);
        // Clears depth and leaves the colours, so the picture below remains for the veil to blend
        // over.
        s.veilCamera->SetClearFlags(CameraClearFlags::Depth);
        s.veilCamera->SetCullingMask(1 << 1);
        s.veilCamera->SetDepth(100);
        s.veilCamera->SetCoversScreenOverlays(true);
        s.veil = MeshObject("Veil", Primitives::GetMesh(PrimitiveType::Quad),
                            MakeRef<Material>(Shader::Find("Vumo/Transparent Color")), {0, 0, -9}, {4, 4, 1});
        s.veil->gameObject()->SetLayer(1);
        s.veil->material()->SetColor(Color(0, 0, 0, 0));
        // Off unless a scene turns it on, so the other scenes are drawn without a second camera on
        // the screen.
        s.veilCamera->SetEnabled(false);
        return s;
    }

    struct Run {
        std::vector<Picture> frames;
        uint64_t partialFrames = 0;
    };

    // The screen after every frame of the scene's script.
    Run Record(const Scene& scene, bool partial) {
        Display::SetPartialRedraws(partial);
        Stage stage = Build();
        Run run;
        Picture last;
        uint64_t drawnBefore = RenderStats::Get().framesDrawn;
        // The hook holds references to locals of this function, so it must be removed before
        // returning.
        const int hook = Engine::AddPhaseHook(
            FramePhase::EndOfFrame,
            [&] {
                // A frame the renderer skipped leaves the screen as it was.
                if (RenderStats::Get().framesDrawn != drawnBefore) {
                    drawnBefore = RenderStats::Get().framesDrawn;
                    if (auto tex = ScreenCapture::CaptureScreenshotAsTexture()) {
                        auto px = tex->GetPixels32();
                        // The captured rows come bottom row first; the picture is stored from the
                        // top, which is why failures report y from the top.
                        last = Picture::FromBottomUp(tex->width(), tex->height(),
                                                     reinterpret_cast<const uint8_t*>(px.data()));
                    }
                }
                // Pushed even when nothing was drawn, so that the same index means the same step
                // in both runs.
                run.frames.push_back(last);
            },
            0);
        // The stage's first frame is drawn before counting starts, as there is no earlier picture
        // to redraw in parts. It is recorded too: picture 0 is the untouched stage, and picture f
        // + 1 follows step f.
        Frames(1);
        const uint64_t partialBefore = RenderStats::Get().framesPartial;
        for (int f = 0; f < kFrames; ++f) {
            scene.step(stage, f);
            Frames(1);
        }
        run.partialFrames = RenderStats::Get().framesPartial - partialBefore;
        Engine::RemovePhaseHook(hook);
        return run;
    }
};

TEST_P(PartialRedrawTest, EveryFrameMatchesAWholeRedraw) {
    const Scene& scene = GetParam();
    const Run parts = Record(scene, true);
    // Gives the second run a new fixture, with nothing left over from the first. Googletest calls
    // TearDown once more after the body, which pairs with the SetUp here.
    TearDown();
    SetUp();
    const Run whole = Record(scene, false);
    // Guards the reference: if the whole-screen run had drawn anything in parts, both runs could
    // share one mistake and still match.
    EXPECT_EQ(whole.partialFrames, 0u);
    if (scene.expectPartial) {
        EXPECT_GT(parts.partialFrames, 0u) << "nothing was drawn in parts";
    }
    // Stops here on a mismatch, as the loop indexes both lists with one counter.
    ASSERT_EQ(parts.frames.size(), whole.frames.size());
    for (size_t f = 0; f < parts.frames.size(); ++f) {
        const Picture& a = parts.frames[f];
        const Picture& b = whole.frames[f];
        ASSERT_EQ(a.width, kWidth) << "frame " << f;
        ASSERT_EQ(b.width, kWidth) << "frame " << f;
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (std::memcmp(a.At(x, y), b.At(x, y), 4) != 0) {
                    // Counts every differing pixel but keeps the place of the first, going row by
                    // row from the top.
                    if (differing++ == 0) firstX = x, firstY = y;
                }
        // An expectation and not an assertion, so later frames are compared too and the output
        // shows whether a difference heals or spreads.
        EXPECT_EQ(differing, 0) << "frame " << f << " differs in " << differing << " pixels, first at (" << firstX
                                << ", " << firstY << " from the top)";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartialRedrawTest, ::testing::ValuesIn(kScenes));

} // namespace
