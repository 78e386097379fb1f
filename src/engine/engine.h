#pragma once

// Everything that a screen of the game needs from the engine. Rules include only the headers they use.

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/output/audio.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
