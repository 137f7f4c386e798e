// The game's global shader values, kept by property id.
#include "games/animal_doctor/base/GlobalShaderValues.h"

#include "games/animal_doctor/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Pawlo {

namespace {

// Keeps colours and floats in two separate maps, so one id can hold a value of each kind. Each map
// is built on first use and never destroyed, which keeps it usable during static setup and exit.
std::unordered_map<int, engine::Color>& GlobalColours() {
    static auto* values = new std::unordered_map<int, engine::Color>();
    return *values;
}

std::unordered_map<int, float>& GlobalFloats() {
    static auto* values = new std::unordered_map<int, float>();
    return *values;
}

// Initialising this constant is what registers the reset, before any caller here has to ask for
// it.
const bool kGlobalShaderValuesReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "global shader values", [] { GlobalShaderValues::Clear(); });

} // namespace

void GlobalShaderValues::SetColor(int id, const engine::Color& value) { GlobalColours()[id] = value; }
void GlobalShaderValues::SetFloat(int id, float value) { GlobalFloats()[id] = value; }

// Looks up with find, since operator[] would insert an entry for an id that was only read.
engine::Color GlobalShaderValues::GetColor(int id) {
    auto it = GlobalColours().find(id);
    return it == GlobalColours().end() ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : it->second;
}

// A stored 0 comes back as 0; only an id never set, or cleared since, reads as 1.
float GlobalShaderValues::GetFloat(int id) {
    auto it = GlobalFloats().find(id);
    return it == GlobalFloats().end() ? 1.0f : it->second;
}

void GlobalShaderValues::Clear() {
    GlobalColours().clear();
    GlobalFloats().clear();
}

} // namespace Pawlo
