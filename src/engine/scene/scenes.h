#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Makes a scene known by name. Define one as a constant beside the function that builds the scene.
struct SceneRegistration {
    SceneRegistration(std::string name, void (*build)(Node& root));
};

enum class LoadMode { Single, Additive };

/// A requested scene. It is built at the start of the first frame on which it may activate.
struct SceneLoad {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
    /// 0 when requested, 0.9 while held back, 1 when done.
    float progress = 0;

    bool done() const { return progress == 1; }
};

/// The loaded scenes of a world. Each is a node that covers the canvas and bears the scene's name.
class Scenes {
public:
    explicit Scenes(Node& root);

    static bool exists(std::string_view name);

    /// Throws for a name that was never registered.
    std::shared_ptr<SceneLoad> load(std::string name, LoadMode mode = LoadMode::Single);
    /// Where new objects go. Before the first load this is an empty scene.
    Node& active() const { return *active_; }
    const std::string& activeName() const { return active_->name; }
    void setActive(std::string_view name);
    /// The parent of everything that outlives scene loads. It is drawn over the scenes.
    Node& surviving() const { return *surviving_; }
    void markSurviving(Node& node) const { node.setParent(*surviving_); }

private:
    friend class World;

    void advanceLoads();
    void activate(const SceneLoad& request);
    Node& addScene(std::string name);

    Node& root_;
    Ref<Node> surviving_;
    Ref<Node> active_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace engine
