#include "gallery/entry.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"

namespace gallery {
namespace {

std::multimap<std::string, Recipe>& registry() {
    static std::multimap<std::string, Recipe> recipes;
    return recipes;
}

const engine::SceneRegistration backdrop("Backdrop", [](engine::Node& root) {
    root.add<engine::Image>(engine::Color::rgb(0x4a5a78));
});

}  // namespace

Entry::Entry(std::string name, Recipe recipe) {
    registry().emplace(std::move(name), std::move(recipe));
}

const std::multimap<std::string, Recipe>& entries() {
    return registry();
}

}  // namespace gallery
