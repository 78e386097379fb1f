#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace engine {

class Assets;
class Audio;
class Input;
class Scenes;
class Scheduler;
class Tweens;

/// Some animations count frames, so every frame is meant to take this long.
inline constexpr double frameDuration = 1.0 / 60;

struct Time {
    /// Multiplies game time. It survives scene switches.
    float scale = 1;
    /// The length of this frame in game time and in real time.
    float delta = 0;
    float realDelta = 0;
    /// Seconds since the world began.
    double game = 0;
    double real = 0;
    std::int64_t frame = 0;
};

/// All the state of one running game. The newest world is the current one, which `world()` gives.
class World {
public:
    explicit World(Assets& assets, int seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World* current();
    /// For a process that runs several worlds in turn.
    void makeCurrent();

    /// Runs one frame: scene loads, starts, updates, timed steps, tweens, late updates, then destruction.
    void step(double realSeconds = frameDuration);
    void setFocused(bool focused);
    void setPaused(bool paused);
    /// Tells every active component that the program is closing.
    void announceQuit();
    /// Asks whoever runs the world to close it.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Time& time() { return time_; }
    /// The game's one generator.
    Random& random() { return random_; }
    /// For particles, shakes and other things of no consequence, so that they never disturb the game's draws.
    Random& cosmeticRandom() { return cosmeticRandom_; }
    Assets& assets() const { return assets_; }
    Node& root() const { return *root_; }
    Scenes& scenes() const { return *scenes_; }
    Input& input() const { return *input_; }
    Audio& audio() const { return *audio_; }
    Scheduler& scheduler() const { return *scheduler_; }
    Tweens& tweens() const { return *tweens_; }

    /// The canvas is 720 wide on screens taller than 9:16, and otherwise 1280 high.
    void setScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screenSize_; }
    Vec2 canvasSize() const { return screenSize_ / pixelsPerUnit(); }
    float pixelsPerUnit() const { return std::min(screenSize_.x / canvasWidth, screenSize_.y / canvasHeight); }
    /// Gives the screen as the bytes of a PNG file. Set by whoever can draw the world.
    std::function<std::string()> captureScreen;

    /// The first active node of that name, in creation order.
    Node* findByName(std::string_view name) const;
    /// The active nodes of that tag, in creation order.
    std::vector<Node*> findAllByTag(std::string_view tag) const;
    template <class T>
    T* find(Search search = Search::ActiveOnly) const {
        return root_->getInChildren<T>(search);
    }

    /// The world's one `T`, made on first use. This is where class-wide fields live.
    template <class T>
    T& state() {
        static const std::size_t index = newSlot();
        void* existing = slot(index);
        return *static_cast<T*>(existing ? existing
                                         : fill(index, new T(), [](void* value) { delete static_cast<T*>(value); }));
    }
    /// Lends the world something that outlives it, for `service` to find.
    template <class T>
    void provide(T& provided) {
        state<Provided<T>>().pointer = &provided;
    }
    template <class T>
    T& service() {
        T* provided = state<Provided<T>>().pointer;
        if (!provided) throwAbsent(typeid(T*));
        return *provided;
    }

    /// The distinct errors caught and resources missed so far.
    const std::vector<std::string>& problems() const { return problems_; }
    std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }
    /// False when the problem is already known.
    bool addProblem(const std::string& what);

private:
    friend class Component;
    friend class Node;
    friend class Scenes;

    template <class T>
    struct Provided {
        T* pointer = nullptr;
    };
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    static std::size_t newSlot();
    void* slot(std::size_t index) const { return index < slots_.size() ? slots_[index] : nullptr; }
    void* fill(std::size_t index, void* value, void (*deleter)(void*));

    void enlist(Component& component);
    void condemn(Node& node) { condemned_.emplace_back(node); }
    void startNewcomers();
    void callLive(const char* phase, void (Component::*callback)());
    void tellActive(const char* phase, const std::function<void(Component&)>& callback);
    void destroyCondemned();

    Assets& assets_;
    Time time_;
    Random random_;
    Random cosmeticRandom_;
    Vec2 screenSize_;
    bool quitRequested_ = false;
    std::vector<std::string> problems_;
    std::vector<void*> slots_;
    std::vector<Owned> states_;
    std::vector<Ref<Component>> listed_;
    std::vector<Ref<Component>> newcomers_;
    std::vector<Ref<Node>> condemned_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Scenes> scenes_;
};

/// The current world. Throws when there is none.
World& world();

}  // namespace engine
