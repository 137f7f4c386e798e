// The ghost house's front door: what the game registers, in the order it does so.
#include "games/ghost_house/Game.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/base/PrintContentsOfMessenger.h"
#include "games/ghost_house/ghost/BooButton.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostIntroAnimator.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/house/Bed.h"
#include "games/ghost_house/house/Creatures.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/Figures.h"
#include "games/ghost_house/house/ForceVictimDebug.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/house/HouseGhost.h"
#include "games/ghost_house/house/InteractiveObject.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/PathFinder.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/SmallHouseObjects.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/house/VictimInteractions.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/ButtonContainer.h"
#include "games/ghost_house/kit/DepthObject.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/MeshLoader.h"
#include "games/ghost_house/kit/MeshSet.h"
#include "games/ghost_house/kit/SmallBehaviours.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/kit/VumoEvents.h"
#include "games/ghost_house/scenes/GameFlow.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/scenes/SceneButtons.h"
#include "games/ghost_house/scenes/VictimIntroAnimator.h"
#include "games/ghost_house/scenes/WispenDevUI.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/VictimHookup.h"
#include "games/ghost_house/victims/VictimLight.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/PlacedComponents.h"
#include "engine/core/TypeOf.h"

namespace {

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    constexpr const char* kGame = "ghost_house";
    // base/
    PlacedComponents::Own<Wispen::CBArea, Wispen::Container>(kGame);
    // kit/
    PlacedComponents::Own<Wispen::ButtonContainer, Wispen::DepthObjectContainer, Wispen::EdgePosition,
                          Wispen::FadeQuadContainer, Wispen::LightCamera, Wispen::MeshAnimator,
                          Wispen::MatchingMeshAnimator, Wispen::ClockBehaviour, Wispen::ShadowHandler, Wispen::Walker,
                          Wispen::CStretchPosition, Wispen::TouchInputParser, Wispen::VirtualTouch, Wispen::VumoEvents,
                          Wispen::PlaySoundAnimEvent>(kGame);
    // house/
    PlacedComponents::Own<Wispen::DoorContainer, Wispen::ClimbingVictimContainer, Wispen::HotSpotContainer,
                          Wispen::HouseGhost, Wispen::InteractiveObjectContainer, Wispen::LureContainer,
                          Wispen::PathPoint, Wispen::CameraContainer, Wispen::RoomCameraContainer,
                          Wispen::TempCameraContainer, Wispen::AtticCameraContainer, Wispen::RoomsHandler,
                          Wispen::InteractiveObjectBase, Wispen::CRoom, Wispen::RoofHatchContainer,
                          Wispen::TutorialLampContainer, Wispen::LightningContainer, Wispen::HeartBeatContainer,
                          Wispen::InstructionAnimatorContainer, Wispen::Spawner, Wispen::VictimInteractionsContainer>(
        kGame);
    // ghost/
    PlacedComponents::Own<Wispen::BooButtonContainer, Wispen::FoodContainer, Wispen::BowlContainer,
                          Wispen::GhostContainer, Wispen::GhostIntroAnimatorContainer, Wispen::ZoomOnBooCamera>(kGame);
    // victims/
    PlacedComponents::Own<Wispen::VictimContainer, Wispen::VictimInteractionAdapter, Wispen::HouseVictimHookup,
                          Wispen::VictimLightAnimatorContainer>(kGame);
    // scenes/
    PlacedComponents::Own<Wispen::MainSceneController, Wispen::MainSceneStarter, Wispen::DelayedActivator,
                          Wispen::Intro, Wispen::WispenUIManager, Wispen::PauseHandler, Wispen::MenuMusicContainer,
                          Wispen::RegularMusicContainer, Wispen::StartButtonContainer, Wispen::ResetButtonContainer,
                          Wispen::RestartHolderContainer, Wispen::VictimIntroAnimatorContainer>(kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    // The bedroom, living room, kitchen and closet build these as they open.
    PlacedComponents::Own<Wispen::BedContainer>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Wispen::SnakeContainer>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Wispen::SpiderContainer>(kGame, PlacedComponents::PlacedByCode());
    // A victim running out of its room takes one on.
    PlacedComponents::Own<Wispen::RunOutOfDoorAnimatorContainer>(kGame, PlacedComponents::PlacedByCode());
    // The developer page of the overlay, in developer mode, and the table print it offers.
    PlacedComponents::Own<Wispen::ForceVictimDebug>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Wispen::WispenDevUI>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Wispen::PrintContentsOfMessenger>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Wispen::MeshLoader>(
        kGame, PlacedComponents::Optional("for animators that load in the background; the house has none"));
    // The house's figures play their alternatives on one animator each, and its touches and
    // overlaps go through its areas: no figure has a set of animators, no rig records a collider
    // outline and nothing listens for 2-D triggers.
    PlacedComponents::Own<Wispen::MeshSet>(
        kGame, PlacedComponents::Optional("for a figure of several animators shown one at a time; the house has none"));
    PlacedComponents::Own<Wispen::CUpdatePolyColliderFromAnimation>(
        kGame, PlacedComponents::Optional("for triggers shaped by an animation's collider outline; the house's "
                                          "touches and overlaps go through its areas"));
}

} // namespace

void RegisterGamesGhostHouse() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The configuration assets of the game's scope: the mesh animations, the ghost's animation
    // sets and lists, and the victims' metadata.
    using engine::TypeRegistry;
    TypeRegistry::Register<Wispen::MeshAnimationAssetObject>("Wispen.MeshAnimationAsset");
    TypeRegistry::Register<Wispen::GhostAnimations>("Wispen.GhostAnimations");
    TypeRegistry::Register<Wispen::AnimationListObject>("Wispen.AnimationListObject");
    TypeRegistry::Register<Wispen::AnimationReferenceObject>("Wispen.AnimationReferenceObject");
    TypeRegistry::Register<Wispen::VictimMetaData>("Wispen.VictimMetaData");

    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("ghost house");

    // The scenes ("Main", "Intro", "Start", "Base" and the rooms), so that the shell opens "Main" by
    // name, and the callbacks the scenes hand the floors below them.
    Wispen::RegisterGhostHouseScenes();
    // The clips' events that play a fixed sound (the restart button's chime).
    Wispen::PlaySoundAnimEvent::RegisterAnimationEvent();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
