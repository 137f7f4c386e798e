// The scene "Oscillator", built in code:
//   Oscillator               the scene root
//     Main Camera            the room's camera (its veil, the scene switch)
//     Room, Sun              the floor, walls and roof (static bodies), the light
//     Machine                the oscillator's cabinet on the left: its two antennas with balls on
//                            top, the microphone (a button, tagged OscillatorMicrophone) and its
//                            lid, the wave lines (blots) reaching over to the creature, the
//                            slider's track and handle (tagged OscillatorSlider), the rope from
//                            the cabinet to the handle
//     Lightning              the flashes and the lit plane of the lightning
//     Magnet                 the horseshoe magnet hanging over the creature; its pull point below
//                            it lifts the creature while the voltage is above 0.2
//     Blob                   the creature, on the right; its two charge effects (electricity,
//                            lightning), shown by the controller
//     OscillatorController   the scene's controller (the hum and the buzz)
//     GuiCamera              the interface and the back button
#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"
#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobMagnet.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/MixParts.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/tools/LightningOscillator.h"
#include "games/elements_lab/tools/OscillatorBlot.h"
#include "games/elements_lab/tools/OscillatorController.h"
#include "games/elements_lab/tools/OscillatorDecorations.h"
#include "games/elements_lab/tools/OscillatorMicrophone.h"
#include "games/elements_lab/tools/OscillatorSlider.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <array>

namespace Zintra {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

// (scripted fingers and tests find the microphone by it)
constexpr const char* kOscMicrophoneTag = "OscillatorMicrophone";
constexpr engine::Color kOscSky{0.86f, 0.88f, 0.97f, 1.0f};
constexpr engine::Color kOscFloor{0.58f, 0.56f, 0.74f, 1.0f};
constexpr engine::Color kOscWalls{0.93f, 0.90f, 0.86f, 1.0f};
constexpr engine::Color kOscBack{0.86f, 0.86f, 0.95f, 1.0f};
constexpr engine::Color kOscCabinet{0.44f, 0.62f, 0.80f, 1.0f};
constexpr engine::Color kOscMetal{0.70f, 0.72f, 0.78f, 1.0f};
constexpr engine::Color kOscBall{0.99f, 0.76f, 0.36f, 1.0f};
constexpr engine::Color kOscHandle{0.96f, 0.45f, 0.38f, 1.0f};

// The cabinet on the left, its top at y 1.4; the slider's track in front of the floor, from x -3
// to 3.
constexpr float kOscCabinetX = -2.4f, kOscCabinetTop = 1.4f;
constexpr float kOscTrackY = -2.4f, kOscTrackZ = -1.4f;
constexpr float kOscTrackMid = 0.0f, kOscTrackHalf = 3.0f;
// Where the creature waits, and where the wave lines reach.
constexpr Vector3 kOscCreatureAt{2.5f, 1.0f, 0.0f};
constexpr float kOscBlotFromX = -0.5f, kOscBlotToX = 4.4f;
constexpr std::array<float, 3> kOscBlotYs{0.2f, 1.0f, 1.8f};
constexpr std::array<float, 3> kOscBlotOffsets{0.07f, 0.11f, 0.05f};
// The magnet hangs over the creature; the point it pulls the creature to is under its poles, with
// room for the creature between (the lightning's pivot is higher still).
constexpr Vector3 kOscMagnetAt{kOscCreatureAt.x, 4.6f, 0.3f};
constexpr float kOscMagnetPullBelow = 2.2f;

// A looping player of the game's sound, silent until the controller raises it.
Ref<engine::AudioSource> OscLoop(const Ref<GameObject>& go, const char* sound) {
    auto source = HeatParts::Loop(go, sound);
    source->SetVolume(0.0f);
    return source;
}

// A charge effect of the creature's, copied from its template and switched off until the charge
// shows it; null (logged) when the template does not load.
Ref<GameObject> OscEffect(const char* path) {
    auto templ = BlobEffectLoader::LoadTemplate(path);
    if (!templ) {
        engine::Debug::LogWarning(std::string("[Oscillator] the effect ") + path + " does not load; it is left out");
        return nullptr;
    }
    auto copy = VumoNavigation::SceneObjectUtil::Instantiate(templ);
    if (copy) copy->SetActive(false);
    return copy;
}

// An antenna standing on the cabinet: a mast with a ball on top that pulses.
void BuildOscAntenna(const Ref<GameObject>& machine, const std::string& name, float x, bool invert) {
    auto antenna = Child(machine, name, {x, kOscCabinetTop, 0.0f});
    Box(antenna, "Mast", {0.0f, 1.3f, 0.0f}, {0.16f, 2.6f, 0.16f}, kOscMetal);
    auto ball = Box(antenna, "Ball", {0.0f, 2.75f, 0.0f}, {0.5f, 0.5f, 0.5f}, kOscBall);
    ball->AddComponent<OscillatorBall>();
    antenna->AddComponent<OscillatorAntenna>()->Invert = invert;
}

Ref<engine::Material> OscLineMaterial() {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
    return material;
}

} // namespace

void AssembleOscillatorScene(const Ref<GameObject>& root) {
    auto camera = SceneKit::PlaceToolScene(root, MixParts::kCameraAt, MixParts::kCameraFov, kOscSky);
    MixParts::PlaceRoom(root, kOscFloor, kOscWalls, kOscBack);

    auto controllerObject = Child(root, "OscillatorController");
    controllerObject->SetActive(false);
    auto controller = controllerObject->AddComponent<OscillatorController>();
    controller->waveSound = OscLoop(controllerObject, "oscillatorHum");
    controller->electricLoopSound = OscLoop(Child(controllerObject, "Buzz"), "oscillatorBuzz");

    // The cabinet, its antennas, the microphone and its lid.
    auto machine = Child(root, "Machine");
    Box(machine, "Cabinet", {kOscCabinetX, (kOscCabinetTop + MixParts::kFloorY) * 0.5f, 0.4f},
        {3.6f, kOscCabinetTop - MixParts::kFloorY, 2.0f}, kOscCabinet);
    BuildOscAntenna(machine, "AntennaLeft", kOscCabinetX - 1.3f, false);
    BuildOscAntenna(machine, "AntennaRight", kOscCabinetX + 1.3f, true);
    // The microphone is a button: a tap switches to it where the device has one the game may use.
    auto microphone =
        Box(machine, "Microphone", {kOscCabinetX, kOscCabinetTop + 0.45f, 0.0f}, {0.5f, 0.9f, 0.5f}, kOscMetal);
    microphone->SetTag(kOscMicrophoneTag);
    microphone->SetActive(false);
    microphone->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 1.3f, 0.9f});
    auto micButton = microphone->AddComponent<STColliderButton>();
    micButton->UsePrioity = true;
    micButton->Prioity = TouchPriority::Tools;
    microphone->AddComponent<OscillatorMicrophone>();
    microphone->SetActive(true);
    auto lid = Box(machine, "MicLid", {kOscCabinetX, kOscCabinetTop + 0.95f, 0.0f}, {0.7f, 0.12f, 0.7f}, kOscHandle);
    lid->AddComponent<OscillatorMicLid>()->Invert = true; // on while the slider is the source
    // The wave lines, from the cabinet's right over to the creature.
    for (size_t i = 0; i < kOscBlotYs.size(); ++i) {
        auto target = Child(machine, "BlotTarget" + std::to_string(i), {kOscBlotToX, kOscBlotYs[i], 0.0f});
        auto blot = Child(machine, "Blot" + std::to_string(i), {kOscBlotFromX, kOscBlotYs[i], -0.2f});
        auto line = blot->AddComponent<engine::LineRenderer>();
        line->SetStartWidth(0.09f);
        line->SetEndWidth(0.05f);
        line->SetSharedMaterial(OscLineMaterial());
        line->SetEnabled(false);
        auto component = blot->AddComponent<OscillatorBlot>();
        component->Target = target->transform();
        component->Offset = kOscBlotOffsets[i];
        component->rootObjectTransform = machine->transform();
    }
    // The slider: its track, the handle (the grab collider doubles as it starts) and the rope.
    Box(machine, "Track", {kOscTrackMid, kOscTrackY, kOscTrackZ + 0.15f}, {2.0f * kOscTrackHalf + 0.5f, 0.18f, 0.2f},
        kOscMetal);
    auto handle = Child(machine, "OscillatorSlider", {kOscTrackMid, kOscTrackY, kOscTrackZ});
    handle->SetTag("OscillatorSlider");
    handle->SetActive(false);
    Box(handle, "Knob", {0.0f, 0.0f, 0.0f}, {0.6f, 0.8f, 0.4f}, kOscHandle);
    handle->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.8f, 0.4f});
    auto slider = handle->AddComponent<OscillatorSlider>();
    slider->MinLimit = -kOscTrackHalf;
    slider->MaxLimit = kOscTrackHalf;
    handle->SetActive(true);
    auto ropeEnd =
        Box(machine, "RopeEnd", {kOscCabinetX, kOscTrackY + 1.1f, kOscTrackZ + 0.3f}, {0.25f, 0.25f, 0.25f}, kOscBall);
    auto rope = ropeEnd->AddComponent<OscillatorRope>();
    rope->child = handle->transform();
    rope->Percent = 0.6f;

    // The lightning: flashes about a pivot over the creature and the plane they light.
    auto lightningRoot = Child(root, "Lightning", {kOscCreatureAt.x, kOscCreatureAt.y + 2.5f, -0.5f});
    auto pivot = Child(lightningRoot, "FlashPivot");
    auto lightning = lightningRoot->AddComponent<LightningOscillator>();
    for (int i = 0; i < 3; ++i) {
        auto flash =
            MixParts::TintedBox(pivot, "Flash" + std::to_string(i), {0.0f, 0.0f, 0.0f},
                                {0.18f, 3.2f - 0.5f * static_cast<float>(i), 0.02f}, {1.0f, 0.97f, 0.70f, 0.9f}, true);
        flash->SetActive(false);
        lightning->flashes.push_back(flash);
    }
    auto plane = MixParts::TintedBox(root, "LightningPlane", {0.0f, 3.5f, 2.9f}, {10.0f, 14.0f, 0.02f},
                                     {1.0f, 1.0f, 0.92f, 0.35f}, true);
    plane->SetActive(false);
    lightning->lightningPlane = plane;
    lightning->animationCtrl = pivot;

    // The magnet: it reads the oscillator's own voltage (not the creature's status, which may
    // linger from a visit before).
    auto magnet = Child(root, "Magnet", kOscMagnetAt);
    HeatParts::Prop(magnet, "Horseshoe", "LabMagnet", {0.0f, 0.0f, 0.0f});
    auto pull = Child(magnet, "BlobMagnet", {0.0f, -kOscMagnetPullBelow, -kOscMagnetAt.z});
    const engine::WeakRef<OscillatorController> voltage = controller;
    pull->AddComponent<BlobMagnet>()->Voltage = [voltage]() {
        auto c = voltage.Lock();
        return c ? c->Voltage : 0.0f;
    };

    SceneKit::PlaceCreature(root, kOscCreatureAt);
    Child(root, "BlobEffects")->AddComponent<BlobEffectLoader>();
    controller->electricity = OscEffect("Blob/BlobElectricity");
    controller->lightning = OscEffect("Blob/BlobGasLightning");

    const engine::WeakRef<OscillatorController> weak = controller;
    MixParts::PlaceToolClosing(root, camera, BlobEvoCondition::VOLTAGE, [weak]() {
        if (auto c = weak.Lock()) c->OnBackButton();
    });
    controllerObject->SetActive(true);
}

} // namespace Zintra
