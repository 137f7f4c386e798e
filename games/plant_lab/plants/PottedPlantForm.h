// The potted form of a plant, as the content describes it ("PottedPlants/<plant>.asset", type
// Gruvio.PottedPlantForm) and the segment clips every pot shares ("PottedPlants/
// PottedSegmentAnimations.asset", type Gruvio.PottedPlantSegmentAnimations):
//   bottom, top, middle        the segment blueprints: each a list of templates (a model and its
//                              height, the step from a segment's foot to where the next stands)
//   segmentStructureModifier   its pattern ("0,1,..."): which middle template each middle segment
//                              takes, in turn; empty or unreadable entries draw one at random
//   silhouetteModifier         the column's approximate scale (how wide the plant looks potted)
//   swayModifier               the horizontal and vertical sway (SwayConfig)
//   overrideAnimation          clip names the plant plays in place of the shared ones
// Numbers are range-checked: a bad value is logged and the default kept; a template without a
// model is dropped; a height is at least kMinHeight, so a column's height never divides by zero.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"
#include "games/plant_lab/catalogue/PottedPlantMaterialBlueprint.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API PottedSegmentTemplate {
    std::string model;
    float height = 0.3f;
    // Attachment points the segment offers for the plant's accessories.
    int attachmentPoints = 0;
    bool operator==(const PottedSegmentTemplate&) const = default;
};

struct GAMES_PLANT_LAB_API PottedSegmentKind {
    std::vector<PottedSegmentTemplate> templates;
    float LargestHeight() const;
};

class GAMES_PLANT_LAB_API PottedPlantForm : public Blueprint {
public:
    static constexpr float kMinHeight = 0.05f;
    static constexpr float kMaxHeight = 5.0f;
    static constexpr int kMaxTemplates = 32;
    static constexpr int kMaxPatternEntries = 64;

    PottedSegmentKind bottom, top, middle;
    std::string pattern;
    float silhouetteScale = 1.0f;
    SwayConfig swayHorizontal, swayVertical;
    std::map<std::string, std::string> overrideAnimation;

    // The pattern's entry for the n-th middle segment (0 the first), as a template index in
    // [0, count); none for an empty pattern or an entry that is not a number.
    static std::optional<int> PatternEntry(const std::string& pattern, int n, int count);
    // Whether the form can build a column (a template of each kind).
    bool IsComplete() const;

    // The form of a plant from the game's content, null (logged) when missing.
    static engine::Ref<PottedPlantForm> ForPlant(const std::string& plantName);

    void Deserialize(const nlohmann::json& json) override;
};

// The shared clips: each a length in seconds and a peak of its scale swell.
class GAMES_PLANT_LAB_API PottedPlantSegmentAnimations : public Blueprint {
public:
    static constexpr const char* kPath = "PottedPlants/PottedSegmentAnimations.asset";
    static constexpr float kMaxLength = 10.0f;
    struct Clip {
        float length = 0.6f;
        float swell = 0.15f;
        bool operator==(const Clip&) const = default;
    };
    std::map<std::string, Clip> clips;
    // The clip, or a default one (a zero length is taken at its end).
    Clip Get(const std::string& name) const;

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
