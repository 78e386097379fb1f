"""Backgrounds, buildings and story pictures. docs/scenery.md is their catalogue."""
