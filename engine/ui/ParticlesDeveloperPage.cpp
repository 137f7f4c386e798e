// ParticlesDeveloperPage: the page's body in ImGui calls, its facts and the sample emitter.
#include "engine/ui/ParticlesDeveloperPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/ViewerDeveloperPage.h"

#include <imgui.h>

#include <cstdio>

namespace engine {

namespace {

// Lists the scene's particle systems in a developer page, with buttons that act on them directly,
// and builds a sample emitter on the viewer's stage. The drawn page and Summary share the same
// line builders, so both show the same text. One process-wide state holds the page id and the
// current sample, and Install has to run before the page appears.
struct ParticlesPageState {
    int pageId = -1;
    Ref<GameObject> sample;
};

ParticlesPageState& ParticlesPage() {
    // Allocated on first use and never deleted, so no destructor runs on it at process exit.
    static auto* s = new ParticlesPageState();
    return *s;
}

const char* ParticleStateName(const ParticleSystem& p) {
    // Paused is tested first, so a system that also reports playing still reads as paused. Without
    // emission a playing system is "playing out", and a stopped one with particles left is "dying
    // out".
    if (p.isPaused()) return "paused";
    if (p.isPlaying()) return p.isEmitting() ? "playing" : "playing out";
    return p.particleCount() > 0 ? "stopped, dying out" : "stopped";
}

std::string ParticlesHeaderLine(const std::vector<Ref<ParticleSystem>>& systems) {
    int total = 0;
    for (const Ref<ParticleSystem>& p : systems) total += p->particleCount();
    char line[200];
    std::snprintf(line, sizeof line, "%zu systems, %d particles, budget x%.2f (quality %s)", systems.size(), total,
                  static_cast<double>(QualitySettings::maxParticlesFactor()),
                  QualitySettings::names()[static_cast<size_t>(QualitySettings::GetQualityLevel())].c_str());
    return line;
}

std::string ParticlesSystemLine(const ParticleSystem& p) {
    char line[200];
    // snprintf cuts the line at 199 characters, so a very long object name loses the counts behind
    // it instead of overrunning the buffer.
    std::snprintf(line, sizeof line, "%s: %d / %d, %s", p.gameObject()->name().c_str(), p.particleCount(),
                  p.particleLimit(), ParticleStateName(p));
    return line;
}

void SubmitParticlesPage() {
    const std::vector<Ref<ParticleSystem>> systems = ParticlesDeveloperPage::Systems();
    ImGui::TextUnformatted(ParticlesHeaderLine(systems).c_str());
    if (ImGui::Button("Sample emitter in the 3-D viewer")) ParticlesDeveloperPage::SpawnSampleEmitter();
    ImGui::Separator();
    int row = 0;
    for (const Ref<ParticleSystem>& p : systems) {
        // The buttons have the same labels in every row; the row number pushed here keeps their
        // ImGui ids apart. Each PushID needs its PopID.
        ImGui::PushID(row++);
        ImGui::TextUnformatted(ParticlesSystemLine(*p).c_str());
        if (ImGui::SmallButton("Play")) p->Play();
        ImGui::SameLine();
        if (ImGui::SmallButton("Stop")) p->Stop();
        ImGui::SameLine();
        if (ImGui::SmallButton("Clear")) p->Clear();
        ImGui::PopID();
    }
}

} // namespace

void ParticlesDeveloperPage::Install() {
    ParticlesPageState& s = ParticlesPage();
    // An id of 0 or more means the page is already there.
    if (s.pageId >= 0) return;
    s.pageId = DeveloperPages::Add(kPageName, &SubmitParticlesPage);
}

std::vector<Ref<ParticleSystem>> ParticlesDeveloperPage::Systems() {
    return Object::FindObjectsOfType<ParticleSystem>();
}

Ref<ParticleSystem> ParticlesDeveloperPage::SpawnSampleEmitter() {
    ParticlesPageState& s = ParticlesPage();
    // Only one sample exists at a time: the former one is destroyed before its reference is
    // overwritten.
    if (s.sample) Object::Destroy(s.sample);
    s.sample = GameObject::Create("Sample Emitter");
    s.sample->SetLayer(ViewerDeveloperPage::kStageLayer);
    s.sample->transform()->SetParent(ViewerDeveloperPage::stage()->transform(), false);
    s.sample->transform()->SetPosition(ViewerDeveloperPage::focusPoint());
    auto system = s.sample->AddComponent<ParticleSystem>();
    ParticleSystem::MainModule& main = system->main();
    main.startLifetime = MinMaxCurve(1.0f, 1.6f);
    main.startSpeed = MinMaxCurve(1.2f, 2.0f);
    main.startSize = MinMaxCurve(0.05f, 0.12f);
    main.startColor = MinMaxGradient(Color(1.0f, 0.8f, 0.3f, 1.0f), Color(1.0f, 0.4f, 0.6f, 1.0f));
    main.gravityModifier = MinMaxCurve(0.25f);
    // At 60 particles a second living at most 1.6 seconds, about 96 are alive at once, so this
    // limit leaves room.
    main.maxParticles = 200;
    system->emission().rateOverTime = MinMaxCurve(60.0f);
    system->shape().shapeType = ParticleSystemShapeType::Cone;
    system->shape().angle = 20.0f;
    system->shape().radius = 0.05f;
    // A fixed seed, set before Play.
    system->SetRandomSeed(7);
    system->Play();
    return system;
}

std::string ParticlesDeveloperPage::Summary() {
    const std::vector<Ref<ParticleSystem>> systems = Systems();
    std::string out = ParticlesHeaderLine(systems);
    for (const Ref<ParticleSystem>& p : systems) out += "\n" + ParticlesSystemLine(*p);
    return out;
}

} // namespace engine

namespace {
// Registered during static initialization. The reset puts pageId back to -1, so a later Install
// adds the page again, and lets go of the sample.
const bool kParticlesPageReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: particles developer page",
                                   [] { engine::ParticlesPage() = engine::ParticlesPageState(); });
} // namespace
