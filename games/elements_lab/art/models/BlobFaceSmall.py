# "BlobFaceSmall": a face of the element creature (look and rig in ../zintra_faces.py: the joints the face
# controller looks up and its eleven clips). Run by the content build as
#   blender -b --factory-startup -P BlobFaceSmall.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import zintra_faces  # noqa: E402

if __name__ == "__main__":
    zintra_faces.build("BlobFaceSmall", sys.argv[sys.argv.index("--") + 1])
