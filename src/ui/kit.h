#pragma once

// Everything that a layout needs. CONTRIBUTING.md walks through a panel made with it.

#include "engine/engine.h"
#include "ui/box.h"
