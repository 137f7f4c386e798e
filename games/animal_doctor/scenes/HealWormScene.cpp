// "_Heal_Worm": the worm standing upright across the screen in its garden bed, a knot in its middle at the screen's
// half height: its head (with the blinking eyes over it) above, its tail below, both figures meeting the knot; the
// freed worm (hidden) takes their place at the end, with a burst of hearts above its head. The places are the art's
// layout.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Worm.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Builds the worm scene in one pass: backdrop, figures at the places named in Layout.json, then a
// controller object whose Heal_Worm component is handed the figures, the hearts and the sounds.
// The helpers make one figure, the burst and a numbered set of sounds, and BuildWorm does the
// wiring. The worm node keeps x and y at zero, so a layout place means the same under it as under
// the root, where the hearts hang.
constexpr const char* kWormArt = "Treatments/Worm/";
constexpr int kWormHeartsOrder = 40;
// WormSounds numbers its sounds from 0, so a count of three squeaks asks for WormSqueak0 to
// WormSqueak2.
constexpr int kWormCries = 2, kWormSqueaks = 3, kWormOpens = 3;

std::string WormArt(const std::string& key) { return kWormArt + key; }

// The name is both the object's name and the art key, while place is the key in the layout. The
// draw order also sets the depth, so the two agree: order 10 gives z -0.1 and order 12 gives z
// -0.12.
Ref<SpriteAnimsHelper> WormFigure(const Ref<GameObject>& parent, const TreatmentPieces::Layout& layout,
                                  const char* name, const char* place, int order, bool active = true) {
    const auto at = layout.At(place);
    return TreatmentPieces::FramesFigure(parent, name, WormArt(name), {at.x, at.y, -0.01f * float(order)}, order,
                                         active);
}

// Hearts floating up from the freed worm's head.
Ref<engine::ParticleSystem> WormHearts(const Ref<GameObject>& parent, TreatmentPieces::Place at) {
    auto ps = TreatmentPieces::Burst(parent, "Hearticles",
                                     {.count = 16,
                                      .duration = 1.0f,
                                      .lifetime = 1.2f,
                                      .speed = engine::MinMaxCurve(2.2f),
                                      .size = engine::MinMaxCurve(0.35f),
                                      .from = engine::Color{0.96f, 0.45f, 0.6f, 1.0f},
                                      .to = engine::Color{0.99f, 0.75f, 0.82f, 1.0f},
                                      .radius = 0.6f,
                                      .endSize = 0.6f,
                                      .drag = 1.0f,
                                      .order = kWormHeartsOrder});
    // This z is measured from the root; the figures lie between 0.86 and 0.9 there, once the
    // worm's own z of 1 is added.
    ps->transform()->SetLocalPosition({at.x, at.y, -1.0f});
    return ps;
}

std::vector<Ref<engine::AudioClip>> WormSounds(const std::string& stem, int count) {
    std::vector<Ref<engine::AudioClip>> clips;
    for (int k = 0; k < count; ++k) clips.push_back(DoctorArt::Sound(stem + std::to_string(k)));
    return clips;
}

} // namespace

void BuildWorm() {
    auto root = ScenePieces::SceneRoot("_Heal_Worm");
    ScenePieces::SceneCamera(root, {0.99f, 0.91f, 0.79f, 1.0f});
    DoctorArt::Picture(root, "Room", WormArt("Room/Room.svg"), {0.0f, 0.0f, 5.0f}, 0);
    const TreatmentPieces::Layout layout(WormArt("Layout.json"));

    auto worm = ScenePieces::Child(root, "Worm");
    worm->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    // Head and tail can share an order because the knot, two steps higher, covers the place where
    // they meet. The eyes need a higher order than the head to show over it.
    auto head = WormFigure(worm, layout, "Head", "head", 10);
    auto tail = WormFigure(worm, layout, "Tail", "tail", 10);
    auto knot = WormFigure(worm, layout, "Knot", "knot", 12);
    auto eyes = WormFigure(worm, layout, "Eyes", "eyes", 13);
    auto full = WormFigure(worm, layout, "Fullbody", "fullbody", 14, false);

    auto controller = ScenePieces::Child(root, "Heal_Worm");
    auto heal = controller->AddComponent<Heal_Worm>();
    heal->MyAudio = TreatmentPieces::Source(controller);
    heal->OuchSource = TreatmentPieces::Source(worm);
    // A figure that came back null is left out, so no null entry goes into the part lists.
    if (head) heal->HeadParts = {head};
    if (tail) heal->TailParts = {tail};
    for (const auto& part : {head, tail})
        if (part) heal->BasicParts.push_back(part);
    heal->Knot = knot;
    heal->Fullbody = full;
    heal->Eyes = eyes;
    heal->Hearticles = WormHearts(root, layout.At("hearts"));
    heal->OuchSounds = WormSounds("WormOuch", kWormCries);
    heal->Stretch = WormSounds("WormSqueak", kWormSqueaks);
    heal->Open = WormSounds("WormOpen", kWormOpens);
    heal->Opened = DoctorArt::Sound("WormOpened");
    heal->Kiss = DoctorArt::Sound("WormKiss");

    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
