// The game's update order: the full names of the types that join the update manager, one line
// each, in the order their set-up levels and ticks run (first line, bucket 0, first). A type that
// joins it registers with UpdatePriorityHub::RegisterManagedType<T>() and gets its line here; the
// test in tests/UpdatePriorityTypesTests.cpp fails while a registered type has no line, a line
// names no registered type, or a line is repeated.
#include "games/plant_lab/base/UpdatePriorityHub.h"

namespace Gruvio {

const std::vector<std::string>& UpdatePriorityHub::GameTypes() {
    static const std::vector<std::string> types = {
        // Scene controllers (scenes/): first, so that a scene's controller sets up and ticks
        // before what it looks after.
        "Gruvio.SceneController",
        "Gruvio.LabController",
        "Gruvio.TitleController",
        // The chart's controller: it drives its pictures, lines and camera itself.
        "Gruvio.ChartSceneController",
        // The work stations (scenes/, stations/): the station's controller, then its camera's zoom.
        "Gruvio.WorkStationController",
        "Gruvio.WorkStationCameraController",
        // The cloning station (scenes/, stations/): its controller, the patches before their
        // manager (whose set-up gives the end patches their sides), the wheel before the meter and
        // the hose that read it.
        "Gruvio.CloningMachineController",
        "Gruvio.CloningMachineSeedlingPatch",
        "Gruvio.CloningMachineSeedlingPatchManager",
        "Gruvio.CloningMachineWheel",
        "Gruvio.CloningMachineMeterArrow",
        "Gruvio.CloningMachineWateringHose",
        // The nutrition station (scenes/, stations/): its controller, the shakers and their bodies'
        // squash after they have moved, the crumbs they sprinkle, then the catchers under the
        // plant's mouth.
        "Gruvio.NutritionController",
        "Gruvio.ShakeableContainer",
        "Gruvio.SquashAndStretch",
        "Gruvio.NutrientPiece",
        "Gruvio.MouthReceiver",
        // Its lab door (scenes/), after the shakers it waits for.
        "Gruvio.OnTapReturn",
        // The grow light: its controller, the lamp before the lever that sets its level, the cable.
        "Gruvio.GrowLightController",
        "Gruvio.GrowLightLamp",
        "Gruvio.LampPowerLever",
        "Gruvio.LampCable",
        // The cross-breed station: its controller, the lever before the machine that it starts, the
        // bag carousel before the seeds it lets go, and the bottle fit after them.
        "Gruvio.CrossBreedController",
        "Gruvio.CrossBreedLever",
        "Gruvio.CrossBreedMachine",
        "Gruvio.CrossBreedSelector",
        "Gruvio.CrossBreedSeed",
        "Gruvio.BottleFitter",
        // Its two buttons, which tell the controller (read at its next tick).
        "Gruvio.ChangeCrossBreedButton",
        "Gruvio.PerformCrossBreedButton",
        // The water tank: its controller, the hose (which adds water) before the tank (which lets it
        // seep when none came this frame), then the floats and the toys' drag, and last the
        // evolution's hold on the water.
        "Gruvio.WaterTankController",
        "Gruvio.WaterTankHoseRope",
        "Gruvio.WaterTankHose",
        "Gruvio.WaterTank",
        "Gruvio.WaterSimmulator",
        "Gruvio.WaterTankObjectManipulator",
        "Gruvio.WaterTankEvolutionFlowHandler",
        // The lab's pieces (scenes/): the camera follows the finger before the plant ticks.
        "Gruvio.LabCamera",
        "Gruvio.LabCameraController",
        "Gruvio.TutorialManager",
        "Gruvio.LabWorkStation",
        // The lab's hanging chart: its physics steps pull the handle and its bodies.
        "Gruvio.ChartOpener",
        // The floor's mound follows the finger after the plant's walk hands it on; the fly
        // late-ticks after the plant has moved.
        "Gruvio.GroundDeformer",
        "Gruvio.Fly",
        // The pots (plants/): their manager before the pots, the pots before their plants (a
        // squash moves the plant's pivot before the plant restacks), the meter last.
        "Gruvio.PottedPlantManager",
        "Gruvio.Pot",
        "Gruvio.PottedPlant",
        "Gruvio.PottedPlantMeter",
        "Gruvio.SeedlingManager",
        // The lab's toys (chart_and_toys/): the manager before its mushrooms; the can before the
        // cistern that drips into it.
        "Gruvio.ToyManager",
        "Gruvio.ExplodingMushroom",
        "Gruvio.WateringCan",
        "Gruvio.Cistern",
        // The water in the can, after the can has moved it.
        "Gruvio.LiquidCondiment",
        "Gruvio.AttachingFlower",
        "Gruvio.PotatoBall",
        // The plant characters (character/): each plant, then its reactor.
        "Gruvio.CharacterPlant",
        "Gruvio.CharacterReactor",
        // Buttons (kit/).
        "Gruvio.UiButton",
        "Gruvio.UiAnimationCurveButton",
        "Gruvio.BasicButton",
        // The plants' accessories (character/): they join for their set-up and clean-up only.
        "Gruvio.Accessory",
        "Gruvio.AnimatedAccessory",
        "Gruvio.EyeAccessory",
        "Gruvio.MouthAccessory",
        // The stations' evolution cut-scene: after everything it moves (the camera, the plants).
        "Gruvio.EvolutionManager",
    };
    return types;
}

} // namespace Gruvio
