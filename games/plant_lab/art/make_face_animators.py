#!/usr/bin/env python3
"""Writes the face animators into the game's resources: Animators/EyeController.asset for the eye
accessories and Animators/MouthController.asset for the mouths (their states play the clips of the
accessory's model, named as the states: the eye's own few and accessory_clips.py's), with the
looping clips of each listed in Animators/FaceLoops.json for the accessories' templates.

Eyes: the animator poses the lid only (EYE_MASK): the pupils follow what the plant looks at.
"Idle" at rest; blinks and reactions go back to it at their end, the loops (squint, sad,
angry, sleepy) hold until told otherwise; "triggerHappy" plays the happy eyes from any state.
Mouths: the same around "Idle", and the chewing: "fed" opens the mouth ("MouthChewOpen"), which
closes ("MouthChewClosed") and opens again while "chewing" holds; "chewingFinished" ends it with a
happy mouth, as does "triggerHappy" at any time.
make_face_animators.py <generated content folder>"""
import sys

import accessory_clips
from data_files import resource, write_json

FADE = 0.08
# The eye's bones the face animator poses (the pupil is the plant's eyes' look-at).
EYE_MASK = ['eye_root_jnt_anim/eye_lid_jnt_anim']

EYE_OWN = ['Idle', 'EyeBlink', 'EyeSquintLoop', 'EyeReactionHappy', 'EyeReactWoozy']
MOUTH_OWN = ['Idle', 'MouthChewOpen', 'MouthChewClosed', 'MouthReactHappy', 'MouthSayName']
EYE_LOOPS = ['Idle', 'EyeSquintLoop', 'EyeSadLoop', 'EyeAngryLoop', 'EyeSleepyLoop']
MOUTH_LOOPS = ['Idle', 'MouthHappyLoop', 'MouthSadLoop', 'MouthAngryLoop']


def to(state, exit_time=None, conditions=None, duration=FADE):
    t = {'to': state, 'duration': duration, 'fixedDuration': True}
    if exit_time is not None:
        t.update(hasExitTime=True, exitTime=exit_time)
    if conditions:
        t['conditions'] = conditions
    return t


def trigger(name):
    return [{'parameter': name, 'mode': 'If'}]


def states(names, loops, special=None):
    out = []
    for name in names:
        transitions = (special or {}).get(name)
        if transitions is None:
            transitions = [] if name in loops else [to('Idle', 1.0)]
        out.append({'name': name, 'clip': name, 'transitions': transitions})
    return out


def eye_controller():
    names = EYE_OWN + [n for n in accessory_clips.EYE_CLIPS if n not in EYE_OWN]
    return {'$type': 'engine.AnimatorController', 'name': 'EyeController',
            'parameters': [{'name': 'triggerHappy', 'type': 'Trigger'}],
            'layers': [{'name': 'Base Layer', 'mask': EYE_MASK, 'defaultState': 'Idle', 'states': states(names, EYE_LOOPS),
                        'anyStateTransitions': [to('EyeReactionHappy', conditions=trigger('triggerHappy'))]}]}


def mouth_controller():
    names = MOUTH_OWN + [n for n in accessory_clips.MOUTH_CLIPS if n not in MOUTH_OWN]
    special = {
        'MouthChewOpen': [to('MouthChewClosed', 1.0)],
        'MouthChewClosed': [to('MouthReactHappy', conditions=trigger('chewingFinished')),
                            to('MouthChewOpen', 1.0, [{'parameter': 'chewing', 'mode': 'If'}]),
                            to('Idle', 1.0, [{'parameter': 'chewing', 'mode': 'IfNot'}])],
    }
    return {'$type': 'engine.AnimatorController', 'name': 'MouthController',
            'parameters': [{'name': 'fed', 'type': 'Trigger'}, {'name': 'chewing', 'type': 'Bool'},
                           {'name': 'chewingFinished', 'type': 'Trigger'}, {'name': 'triggerHappy', 'type': 'Trigger'}],
            'layers': [{'name': 'Base Layer', 'defaultState': 'Idle', 'states': states(names, MOUTH_LOOPS, special),
                        'anyStateTransitions': [to('MouthChewOpen', conditions=trigger('fed')),
                                                to('MouthReactHappy', conditions=trigger('triggerHappy'))]}]}


def main(out):
    write_json(resource(out, 'Animators', 'EyeController.asset.json'), eye_controller())
    write_json(resource(out, 'Animators', 'MouthController.asset.json'), mouth_controller())
    write_json(resource(out, 'Animators', 'FaceLoops.json'), {'eye': EYE_LOOPS, 'mouth': MOUTH_LOOPS})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_face_animators.py <generated content folder>')
    main(sys.argv[1])
