#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Something drawn in one colour, or tinted by it.
class Graphic : public Component {
public:
    Color color;
};

}  // namespace engine
