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

    // The catalogue's entries, single rows and variant sets, in declaration order.
    static inline Animations3DSet Standby;
    static inline Animations3DRow PoseChestStart;
    static inline Animations3DRow PoseChestLoop;
    static inline Animations3DRow PoseChestStop;
    static inline Animations3DRow PoseLeftArmStart;
    static inline Animations3DRow PoseLeftArmLoop;
    static inline Animations3DRow PoseLeftArmStop;
    static inline Animations3DRow PoseRightArmStart;
    static inline Animations3DRow PoseRightArmLoop;
    static inline Animations3DRow PoseRightArmStop;
    static inline Animations3DRow PoseHeadStart;
    static inline Animations3DRow PoseHeadLoop;
    static inline Animations3DRow PoseHeadStop;
    static inline Animations3DRow PoseLegsStart;
    static inline Animations3DRow PoseLegsLoop;
    static inline Animations3DRow PoseLegsStop;
    static inline Animations3DRow PoseHeadLoop2;
    static inline Animations3DRow PoseHeadLoop3;
    static inline Animations3DRow PoseHeadLoop4;
    static inline Animations3DRow PoseHeadLoop5;
    static inline Animations3DRow PoseHeadLoop6;
    static inline Animations3DRow PoseChestLoop2;
    static inline Animations3DRow PoseLeftArmLoop2;
    static inline Animations3DRow PoseLeftArmLoop3;
    static inline Animations3DRow PoseLeftArmLoop4;
    static inline Animations3DRow PoseRightArmLoop2;
    static inline Animations3DRow PoseRightArmLoop3;
    static inline Animations3DRow PoseRightArmLoop4;
    static inline Animations3DRow PoseLegsLoop2;
    static inline Animations3DRow PoseLegsLoop3;
    static inline Animations3DSet Intro4_Falling;
    static inline Animations3DSet Intro5_Falling;
    static inline Animations3DSet Intro_Pointing1;
    static inline Animations3DSet Intro_Pointing2;
    static inline Animations3DSet Intro_Pointing3;
    static inline Animations3DSet CharacterIdle3Breathing1;
    static inline Animations3DRow CharacterIdle8Breathing2;
    static inline Animations3DSet CharacterIdle1Looking;
    static inline Animations3DSet CharacterIdle2Scratch;
    static inline Animations3DRow CharacterIdle4LegScratch;
    static inline Animations3DRow CharacterIdle5Giggle;
    static inline Animations3DSet CharacterIdle6WaveRHand;
    static inline Animations3DRow CharacterIdle7Laugh1;
    static inline Animations3DRow CharacterIdle9Sneeze1;
    static inline Animations3DRow CharacterIdle10Singing1;
    static inline Animations3DRow CharacterIdle11Dangle1;
    static inline Animations3DSet CharacterIdle12Looking2;
    static inline Animations3DSet CharacterIdle13Looking3;
    static inline Animations3DRow CharacterIdle14Tiger;
    static inline Animations3DRow CharacterIdle15Boxing;
    static inline Animations3DRow PoseChestReaction;
    static inline Animations3DRow PoseChestReaction2;
    static inline Animations3DRow PoseLeftArmReaction;
    static inline Animations3DRow PoseLeftArmReaction2;
    static inline Animations3DRow PoseRightArmReaction;
    static inline Animations3DRow PoseRightArmReaction2;
    static inline Animations3DSet PoseArmsReaction;
    static inline Animations3DSet PoseLeftLegReaction;
    static inline Animations3DRow PoseRightLegReaction;
    static inline Animations3DRow PoseLegsReaction;
    static inline Animations3DRow PoseHeadReaction;
    static inline Animations3DRow PoseHeadReaction2;
    static inline Animations3DSet PoseReactionHopjive;
    static inline Animations3DRow PoseReactionApplause;
    static inline Animations3DSet RotateReactionSmall1;
    static inline Animations3DSet RotateReactionSmall2;
    static inline Animations3DSet RotateReactionSmall3;
    static inline Animations3DSet RotateReactionBig1;
    static inline Animations3DSet RotateReactionBig2;
    static inline Animations3DRow Ending_Hand;
    static inline Animations3DRow Ending_DoubleHandWave;
    static inline Animations3DRow Ending_Salute;
    static inline Animations3DRow Ending_SadWave;
    static inline Animations3DRow Ending_HandWave;
    static inline Animations3DRow Ending_GrumpyHand;
    static inline Animations3DRow Intro_BowHandLap;
    static inline Animations3DRow Intro_Namaste;
    static inline Animations3DRow Intro_BowHandSide;
    static inline Animations3DRow Intro_StretchLegs;
    static inline Animations3DRow Intro_StretchBody;
    static inline Animations3DRow Intro_StretchArms;
    static inline Animations3DRow Intro_WaveHand;
    static inline Animations3DRow Intro_WaveFinger;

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
