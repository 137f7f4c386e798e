// Once-per-process configuration: the filter's answer logged, the shaders warmed up a frame later.
#include "games/elements_lab/physics/ApplicationConfig.h"

#include "games/elements_lab/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Shader.h"

namespace Zintra {

namespace {

struct ConfigState {
    bool hasRun = false;
    int warmedUp = -1;
};

ConfigState& Config() {
    static ConfigState s;
    return s;
}

// (leaving the game puts it back too, so the next visit configures again)
const bool kConfigReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "elements lab: application configuration", [] { Config() = ConfigState{}; });

engine::Routine WarmUp() {
    co_await engine::NextFrame();
    Config().warmedUp = engine::Shader::WarmupAllShaders();
}

} // namespace

void ApplicationConfig::Awake() {
    auto& s = Config();
    if (s.hasRun) return;
    StartCoroutine(WarmUp());
    const bool passed = !MSAAFilter || MSAAFilter->Passed();
    engine::Debug::Log(passed ? "MSAA filter passed" : "MSAA filter not passed");
    s.hasRun = true;
}

bool ApplicationConfig::hasRun() { return Config().hasRun; }
int ApplicationConfig::warmedUp() { return Config().warmedUp; }

} // namespace Zintra
