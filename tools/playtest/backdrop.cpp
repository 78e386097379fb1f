#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"

namespace playtest {
namespace {

/// An empty scene, for trying a panel on its own.
const engine::SceneRegistration backdrop("Backdrop", [](engine::Node& root) {
    root.add<engine::Image>(engine::Color::rgb(0x4a5a78));
});

}  // namespace
}  // namespace playtest
