"""Gathers the outputs of every stage."""

from . import documents, fonts, generators, pictures, sound, texts
from .common import fail_if_any


def everything():
    generated = generators.results()
    outputs = list(fonts.outputs())
    for stage in (pictures, documents, texts, sound):
        outputs += stage.outputs(generated)
    _check_paths(outputs)
    return outputs


def _check_paths(outputs):
    sources, problems = {}, []
    for output in outputs:
        if output.path in sources:
            problems.append(f"{output.path} is made by both {sources[output.path]} and {output.source}")
        if {"", ".", ".."} & set(output.path.split("/")):
            problems.append(f"{output.source}: {output.path} is not a plain relative path")
        sources[output.path] = output.source
    fail_if_any(problems)
