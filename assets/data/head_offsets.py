"""Where each hair picture sits on the face; worked out from the pictures so that the two cannot drift apart."""

from art.knights import heads


def tables():
    for name, hairdos in (("maleHeadOffset", heads.MALE), ("femaleHeadOffset", heads.FEMALE)):
        rows = [[number, *hairdo.offset()] for number, hairdo in enumerate(hairdos, 1)]
        yield name, ["index", "offsetX", "offsetY"], rows
