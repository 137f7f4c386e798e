// Animation3D: the character's animation catalogue, everything its rig can perform as catalogue
// rows (Animations3DClass.h). Creating the component builds the catalogue anew into 83 static
// entries (63 single rows and 20 variant sets, 114 rows), which outlive the scene that built them
// until the game's statics are reset; a row taken from an earlier build keeps working for whoever
// holds it. The 55 sound lists are set on the component in the scene; a row's sound is one of
// them, shared, so clips set after the build still reach the row.
//
// Readers take entries directly (Animation3D::Standby[0], Animation3D::PoseHeadStart) and hand
// the rows to AnimControl::Play3D; the catalogue has no play operation of its own.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/character/Animations3DClass.h"

#include "framework/presentation/Characters/CatalogueSlotNames.h"

#include "engine/core/Component.h"

#include <memory>
#include <span>
#include <string_view>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API Animation3D : public engine::Component {
public:
    // One static entry of the catalogue, for code that walks all of them (tests, the rig's check).
    struct Entry {
        std::string_view name;
        // Exactly one of the two is set: a single row's slot or a variant set's.
        Animations3DRow* row;
        Animations3DSet* set;
    };

    // The sound lists, in the order the scene sets them.
    std::shared_ptr<AudioClipList> idle5GiggleClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> idle9Sneeze1Clip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> idle8Breathing2Clip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> idle7Laugh1Clip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseArmsReactionClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle10SingingClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle11DangleClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseHeadReactionClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseHeadReaction2Clip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseChestReactionClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseChestReaction2Clip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseLeftLegReactionClip1 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseLeftLegReactionClip2 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseRightLegReactionClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle4LegScratchClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseReactionHopjiveClip1 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseReactionHopjiveClip2 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle2ScratchClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle6WaveRHandClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseLeftArmReactionClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseLeftArmReaction2Clip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseRightArmReactionClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> poseRightArmReaction2Clip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionSmall1Clip1 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionSmall1Clip2 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionSmall2Clip1 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionSmall2Clip2 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionSmall3Clip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionBig1Clip1 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionBig1Clip2 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionBig1Clip3 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionBig2Clip1 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> rotateReactionBig2Clip2 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle12Looking2Clip1 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle12Looking2Clip2 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle12Looking2Clip3 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle13Looking3Clip1 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle13Looking3Clip2 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle13Looking3Clip3 = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxEndingHandClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxEndingDoubleHandWaveClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxEndingSaluteClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxEndingSadWaveClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxEndingHandWaveClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxEndingGrumpyHandClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxIntroBowHandLapClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxIntroNamasteClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxIntroBowHandSideClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxIntroStretchLegsClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxIntroStretchBodyClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxIntroStretchArmsClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxIntroWaveHandClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> boxIntroWaveFingerClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle14TigerClip = std::make_shared<AudioClipList>();
    std::shared_ptr<AudioClipList> characterIdle15BoxingClip = std::make_shared<AudioClipList>();

#define DOLBO_CATALOGUE_ROW(name) static inline Animations3DRow name;
#define DOLBO_CATALOGUE_SET(name) static inline Animations3DSet name;
    // The catalogue's entries, single rows and variant sets, in declaration order: one static each
    // (Animation3D::Standby, Animation3D::PoseChestStart, ...) from the shared list of names.
    VUMO_CATALOGUE_SLOTS(DOLBO_CATALOGUE_ROW, DOLBO_CATALOGUE_SET)
#undef DOLBO_CATALOGUE_ROW
#undef DOLBO_CATALOGUE_SET

    // Builds the catalogue (every entry replaced by new rows).
    void Awake() override;
    // Empties every entry; part of the game's static reset when the game is left.
    static void CleanStaticVariables();

    // The 83 entries in declaration order.
    static std::span<const Entry> Entries();
    // The distinct clip names the rows play, one per entry ("PoseArmsReaction1" for
    // "PoseArmsReaction"): the rig must have every one.
    static std::span<const std::string_view> CatalogueClipNames();
    // The 55 sound lists' field names, in order, and a list by its field name (null when unknown),
    // for the scene that fills them from content.
    static std::span<const std::string_view> SoundListNames();
    std::shared_ptr<AudioClipList> SoundList(std::string_view fieldName) const;

    // Builds the catalogue over this component's sound lists.
    void BuildCatalogue();
};

} // namespace Dolbo
