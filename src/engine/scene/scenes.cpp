/*
 * Builds scenes by name under the world's root node and swaps them in at a frame boundary. Static
 * registrations fill a table of build functions; `load` only queues a request, and `advanceLoads`,
 * called at the start of each `World::step`, turns it into a node and runs its builder. Callers
 * follow the request through the shared `SceneLoad`.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A function-local static exists by its first use, so registrations in other source files may run
// in any order during start-up.
auto& registry() {
    static std::map<std::string, void (*)(Node&), std::less<>> builders;
    return builders;
}

}  // namespace

SceneRegistration::SceneRegistration(std::string name, void (*build)(Node& root)) {
    registry()[std::move(name)] = build;
}

Scenes::Scenes(Node& root) : root_(root), surviving_(root.addChild("Surviving")) {
    surviving_->stretch();
    active_ = addScene("Empty");
}

bool Scenes::exists(std::string_view name) {
    return registry().contains(name);
}

std::shared_ptr<SceneLoad> Scenes::load(std::string name, LoadMode mode) {
    if (!exists(name)) throw std::invalid_argument(cat("no scene \"", name, '"'));
    return loads_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

void Scenes::setActive(std::string_view name) {
    Node* scene = root_.find(name);
    if (!scene) throw std::invalid_argument(cat("scene \"", name, "\" is not loaded"));
    active_ = scene;
}

void Scenes::advanceLoads() {
    // The queue is emptied first, so a load requested by a scene's builder waits for the next
    // frame instead of changing the list being walked.
    for (const auto& request : std::exchange(loads_, {})) {
        request->progress = request->allowActivation ? 1 : 0.9F;
        if (request->done()) {
            activate(*request);
        } else {
            loads_.push_back(request);
        }
    }
}

void Scenes::activate(const SceneLoad& request) {
    logDebug("scene " + request.name);
    // Copied before the new scene is added, so the loop below cannot destroy it.
    const std::vector<Node*> before = root_.children();
    Node& scene = addScene(request.name);
    if (request.mode == LoadMode::Single) {
        // The old scene is gone before the new one is built, so no lookup can find its panels.
        for (Node* old : before) {
            if (old != surviving_.get()) old->destroy();
        }
        world().destroyCondemned();
        active_ = scene;
    }
    // In additive mode `active_` is still the earlier scene here, and stays so until `setActive`.
    guarded("building " + request.name, [&] { scene.buildDormant([&] { registry().at(request.name)(scene); }); });
}

Node& Scenes::addScene(std::string name) {
    Node& scene = root_.addChild(std::move(name));
    scene.stretch();
    surviving_->bringToFront();
    return scene;
}

}  // namespace engine
