#!/usr/bin/env python3
"""Writes the plant characters' animators into the game's resources, from the clip table of
plant_clips.py: for each plant an animator controller Animators/<plant>Controller.asset (its states
play the clips of the plant's model, which the plant's template hands it) and the metadata of its
states Animators/<plant>ControllerMetadata.asset (whether a state leaves by itself at its end, and
whether the trigger "interrupt" takes it back to the idle loop).
make_animators.py <generated content folder>"""
import sys

import plant_clips
from data_files import resource, write_json

PLANTS = ['FlowerLily', 'AlgaeWaterMelonSnow']


def transitions(name, after):
    out = []
    if after not in (None, 'loop'):
        out.append({'to': after, 'hasExitTime': True, 'exitTime': 1.0, 'duration': plant_clips.END_FADE,
                    'fixedDuration': True})
    if name != plant_clips.IDLE_LOOP:
        out.append({'to': plant_clips.IDLE_LOOP, 'duration': plant_clips.INTERRUPT_FADE, 'fixedDuration': True,
                    'conditions': [{'parameter': 'interrupt', 'mode': 'If'}]})
    return out


def controller(plant):
    states = [{'name': name, 'clip': clip, 'transitions': transitions(name, after)}
              for name, clip, after in plant_clips.STATES]
    return {'$type': 'engine.AnimatorController', 'name': plant + 'Controller',
            'parameters': [{'name': n, 'type': t} for n, t in plant_clips.PARAMETERS],
            'layers': [{'name': 'Base Layer', 'mask': plant_clips.LAYER_MASK, 'defaultState': plant_clips.IDLE_LOOP,
                        'states': states}]}


def metadata(plant):
    rows = []
    for name, _, after in plant_clips.STATES:
        rows.append({'name': name, 'animGroupID': 0, 'hasAutoTransition': after not in (None, 'loop'),
                     'hasInterruptTransition': name != plant_clips.IDLE_LOOP})
    return {'$type': 'Gruvio.AnimatorMetadata', 'animatorName': plant + 'Controller', 'stateMetadata': rows}


def main(out):
    for clip in plant_clips.CLIPS:
        assert clip in {c for _, c, _ in plant_clips.STATES}, clip + ' is played by no state'
    for plant in PLANTS:
        write_json(resource(out, 'Animators', plant + 'Controller.asset.json'), controller(plant))
        write_json(resource(out, 'Animators', plant + 'ControllerMetadata.asset.json'), metadata(plant))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_animators.py <generated content folder>')
    main(sys.argv[1])
