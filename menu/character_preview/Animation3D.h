// Animation3D: the preview's animation catalogue, the friend characters' shared table
// (framework/presentation/Characters/Catalogue.h) in the preview's own 83 static entries (63
// single rows and 20 variant sets, 114 rows). Waking the component builds the rows anew; they are
// never cleared (the shell resets only the game's statics), and a row handed out earlier keeps
// working for its holder. The preview plays no catalogue sounds: its rows are silent.
#pragma once

#include "menu/Export.h"

#include "framework/presentation/Characters/CatalogueRow.h"

#include "engine/core/Component.h"

#include <span>
#include <string_view>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

using VumoCharacters::Animations3DClass;
using VumoCharacters::Animations3DRow;
using VumoCharacters::Animations3DSet;
using VumoCharacters::Expressions;

class MENU_API Animation3D : public engine::Component {
public:
    struct Entry {
        std::string_view name;
        // Exactly one of the two is set: a single row's slot or a variant set's.
        Animations3DRow* row;
        Animations3DSet* set;
    };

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

    void Awake() override;
    // Builds every entry anew (silent rows).
    static void BuildCatalogue();
    // The 83 entries in declaration order.
    static std::span<const Entry> Entries();
};

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
