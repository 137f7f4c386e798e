// LabDeveloperPage: the page and its actions.
#include "games/elements_lab/scenes/LabDeveloperPage.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobStatusData.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/LabScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

namespace Zintra {

namespace {

// A status value: its slider, and buttons that take it down or up a step.
void ValueRow(const char* label, float& value, float max, float step) {
    // Every row has a "-" and a "+" button, and Dear ImGui tells widgets apart by label within the
    // ID stack. The pushed label keeps one row's buttons from clashing with another's.
    ImGui::PushID(label);
    ImGui::SetNextItemWidth(180.0f);
    // One decimal for the 0 to 100 values, two for those that end at 1.
    ImGui::SliderFloat(label, &value, 0.0f, max, max > 1.0f ? "%.1f" : "%.2f");
    ImGui::SameLine();
    // Steps stop at the ends of the range: with a step of 10, a value of 5 goes down to 0 and 95
    // goes up to 100.
    if (ImGui::Button("-")) value = std::max(0.0f, value - step);
    ImGui::SameLine();
    if (ImGui::Button("+")) value = std::min(max, value + step);
    ImGui::PopID();
}

// The overlay's page outlives a reload of the lab: taken away and added again, the overlay would
// show another page. The page draws whichever lab is up; it goes when a lab goes without a reload
// (and when the game's statics are put back on the way home).
struct PageSlot {
    int id = -1;
    LabDeveloperPage* owner = nullptr;
    bool keepForReload = false;
};

// Built on first use, and shared by every instance of the page, so the registration survives the
// component that made it.
PageSlot& Slot() {
    static PageSlot slot;
    return slot;
}

void RemovePage() {
    PageSlot& slot = Slot();
    // A negative id means nothing is registered, so a second call only resets the slot.
    if (slot.id >= 0) engine::DeveloperPages::Remove(slot.id);
    slot = PageSlot{};
}

// The constant exists for its initializer, which registers the reset while static objects are
// being set up.
const bool kPageReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                       "scenes: the developer page", [] { RemovePage(); });

} // namespace

void LabDeveloperPage::OnEnable() {
    PageSlot& slot = Slot();
    // The latest page enabled takes the slot over, and any pending reload ends here.
    slot.owner = this;
    slot.keepForReload = false;
    // After a reload the id is still set, so the entry already in the overlay is reused.
    if (slot.id < 0)
        slot.id = engine::DeveloperPages::Add(kPageName, [] {
            // The callback captures no page; it looks up the owner at each draw, so it follows the
            // slot from the old lab to the new one.
            if (LabDeveloperPage* page = Slot().owner) page->OnDrawDevUI();
            else ImGui::TextUnformatted("The lab is loading");
        });
    m_PageId = slot.id;
}

void LabDeveloperPage::OnDisable() {
    PageSlot& slot = Slot();
    m_PageId = -1;
    // If a newer page has already taken the slot, the older one must not clear it.
    if (slot.owner != this) return;
    slot.owner = nullptr;
    // During a reload the entry stays without an owner and shows the loading text until the next
    // OnEnable.
    if (!slot.keepForReload) RemovePage();
}

int LabDeveloperPage::PageId() { return Slot().id; }

BlobStatusData* LabDeveloperPage::Status() {
    auto creature = BlobController::Instance();
    // A borrowed pointer: the creature's record keeps its owner, so fetch it anew rather than
    // storing it.
    return creature && creature->StatusData ? creature->StatusData.get() : nullptr;
}

bool LabDeveloperPage::SwitchElement(const std::string& symbol) {
    auto creature = BlobController::Instance();
    // These checks come before the lock is touched, so a failure here leaves the creature as it
    // was.
    if (!creature || symbol.empty() || !BlobController::LoadElement(symbol)) return false;
    // A creature locked by an earlier evolution would keep that element's rules; the element
    // switched to brings its own.
    const bool locked = std::exchange(creature->EvoLock, false);
    if (creature->ChangeBlobDescription(symbol, true)) return true;
    // The change was refused, so the lock taken off above goes back to its earlier value, on or
    // off.
    creature->EvoLock = locked;
    return false;
}

bool LabDeveloperPage::ReloadLab() {
    // Set before the load is requested, because the old page's OnDisable reads it to decide
    // whether the entry stays.
    Slot().keepForReload = true;
    engine::SceneManager::LoadScene(ScenePath(LabScenes::kLab), engine::LoadSceneMode::Single);
    return true;
}

void LabDeveloperPage::SetDrawPhysics(bool on) {
    // Remembered even when there is no camera or no DebugDraw on it, so the checkbox shows what
    // was asked for.
    m_DrawPhysics = on;
    auto camera = engine::Camera::main();
    auto lines = camera ? camera->GetComponent<DebugDraw>() : nullptr;
    if (lines) lines->SetEnabled(on);
}

void LabDeveloperPage::OnDrawDevUI() {
    auto creature = BlobController::Instance();
    const auto element = creature ? creature->MainDescription : nullptr;
    ImGui::Text("Element: %s", element ? element->name().c_str() : "(no creature)");
    ImGui::SetNextItemWidth(120.0f);
    // The buffer holds 15 characters and the terminating zero.
    ImGui::InputText("Symbol", m_Symbol, sizeof m_Symbol);
    ImGui::SameLine();
    if (ImGui::Button("Switch")) m_Result = SwitchElement(m_Symbol) ? "Switched" : "No such element";

    // A non-null status implies a creature, which is why the block uses creature without a check
    // of its own.
    if (BlobStatusData* status = Status()) {
        ValueRow("Heat", status->Hotness, 100.0f, kStep);
        ValueRow("Motion", status->Motion, 100.0f, kStep);
        ValueRow("Cold", status->Coldness, 100.0f, kStep);
        ValueRow("Voltage", status->Voltage, 1.0f, kVoltageStep);
        ValueRow("Effect voltage", status->EffectVoltage, 1.0f, kVoltageStep);
        ImGui::Checkbox("Exploded", &status->Exploded);
        ImGui::SameLine();
        ImGui::Checkbox("Frozen", &status->Frozzen);
        ImGui::SameLine();
        ImGui::Checkbox("Evolution locked", &creature->EvoLock);
        if (ImGui::Button("Freeze")) m_Result = creature->Frezz() ? "Frozen" : "This element does not freeze";
        ImGui::SameLine();
        if (ImGui::Button("Burst (mixer)")) creature->ExplodeEvo();
    }
    if (ImGui::Button("Reload the lab")) ReloadLab();
    ImGui::SameLine();
    // The checkbox edits a copy, so that the change goes through SetDrawPhysics and reaches the
    // component as well as the flag.
    bool draw = m_DrawPhysics;
    if (ImGui::Checkbox("Draw the physics", &draw)) SetDrawPhysics(draw);
    if (!m_Result.empty()) ImGui::TextUnformatted(m_Result.c_str());
}

} // namespace Zintra
