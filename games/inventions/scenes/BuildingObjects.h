// The workshop's building-object templates and the components that stand in its scenes without a
// part in play: "BuildingObjects/Block" (one unit block with its box, built by kBlockTemplate),
// the news button that does nothing, and the developer's load test that fills the ground with
// blocks.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

namespace Tinkra::Scripts {

// The builder of "BuildingObjects/Block" ("$template" of its file): the model under a root with a
// unit box collider tagged as a block, so that what rolls into it hears it.
inline constexpr const char* kBlockTemplate = "Tinkra.Block";
GAMES_INVENTIONS_API void RegisterBuildingObjectTemplates();

namespace WexoQoro::iOS {

// A news button: it may stand in a scene; it shows nothing and answers nothing.
class GAMES_INVENTIONS_API WexoNewsButton : public engine::Component {
public:
    void Awake() override {}
    void Start() override {}
    void OnApplicationPause(bool) override {}
    void OnClick() {}
    void UpdateButtonVisibility() {}
};

} // namespace WexoQoro::iOS

namespace Testing {

// A load test: when it starts, fills the ground of x and z in -50..49 with "BuildingObjects/Block"
// instances at (x, 0, z), leaving the middle (|x| or |z| up to 9) free, a row of z at a time until
// more than kMaxBlocks stand; then logs "Added <count> blocks".
class GAMES_INVENTIONS_API PerformanceTest : public engine::Component {
public:
    static constexpr int kMaxBlocks = 1000;
    void Start() override;
    int placed = 0;
};

} // namespace Testing

} // namespace Tinkra::Scripts
