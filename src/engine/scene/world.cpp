/*
 * Runs the frame loop of a game and owns its nodes, services and per-type state. `step` moves the
 * clocks, then takes components through start, update and late update, with timed steps and tweens
 * in between, and destroys condemned nodes last. Components enter through `enlist` and are held by
 * `Ref`, so each pass checks that they still exist and are live. Worlds form a stack whose last
 * entry answers `world()`.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/output/audio.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// The living worlds; the last is current.
std::vector<World*> worlds;

/// After a stall the game goes on from where it was instead of leaping.
constexpr double longestGameFrame = 1.0 / 3;
constexpr std::size_t mostProblemsKept = 200;

// An inactive node hides its whole subtree from the search.
void collectMatching(Node& node, std::string Node::* field, std::string_view value, std::vector<Node*>& found) {
    if (!node.activeSelf()) return;
    if (node.*field == value) found.push_back(&node);
    for (int i = 0; i < node.childCount(); ++i) collectMatching(node.child(i), field, value, found);
}

std::vector<Node*> matching(Node& root, std::string Node::* field, std::string_view value) {
    std::vector<Node*> found;
    collectMatching(root, field, value, found);
    std::ranges::sort(found, {}, &Node::serial);
    return found;
}

Node* firstOf(const std::vector<Node*>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace

World& world() {
    if (worlds.empty()) throw std::logic_error("there is no world");
    return *worlds.back();
}

World::World(Assets& assets, int seed)
    : assets_(assets),
      random_(seed),
      cosmeticRandom_(~seed),
      root_(new Node("", nullptr)),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<Tweens>()),
      input_(std::make_unique<Input>(*root_)),
      audio_(std::make_unique<Audio>(assets)),
      scenes_(std::make_unique<Scenes>(*root_)) {
    // Until this line `world()` still gives the previous world, or throws if there was none.
    makeCurrent();
    setScreenSize({canvasWidth, canvasHeight});
}

World::~World() {
    // Components get no callbacks here: whatever must be saved was saved in `announceQuit`.
    makeCurrent();
    // Timed steps and tweens go while the nodes still exist, so locals of suspended coroutines are
    // destroyed before the tree.
    scheduler_.reset();
    tweens_.reset();
    root_.reset();
    while (!states_.empty()) states_.pop_back();
    // Removes this world, which `makeCurrent` put last. Members such as `scenes_` are destroyed
    // after this, when `world()` no longer gives this one.
    worlds.pop_back();
}

World* World::current() {
    return worlds.empty() ? nullptr : worlds.back();
}

void World::makeCurrent() {
    std::erase(worlds, this);
    worlds.push_back(this);
}

void World::step(double realSeconds) {
    // Only game time is capped: a stall of 2 seconds at scale 0.5 adds about 0.167 to game time
    // but 2 to real time.
    const double gameSeconds = std::min(realSeconds, longestGameFrame) * time_.scale;
    ++time_.frame;
    time_.real += realSeconds;
    time_.game += gameSeconds;
    time_.realDelta = static_cast<float>(realSeconds);
    time_.delta = static_cast<float>(gameSeconds);

    scenes_->advanceLoads();
    startNewcomers();
    callLive("update", &Component::update);
    scheduler_->resumeDue(false);
    tweens_->advance(time_.delta, time_.realDelta);
    // Components made during updates, timed steps or tweens start here, so their first callback
    // after `start` is `lateUpdate`.
    startNewcomers();
    callLive("lateUpdate", &Component::lateUpdate);
    scheduler_->resumeDue(true);

    // Destruction precedes the sweep so that steps whose owners have just gone are freed in the
    // same frame.
    destroyCondemned();
    scheduler_->sweep();
    // Clearing `listed_` on components that are no longer live lets `enlist` add them again later.
    std::erase_if(listed_, [](Ref<Component> listed) {
        Component* component = listed.get();
        if (component) component->listed_ = component->live_;
        return !component || !component->live_;
    });
    input_->endFrame();
}

void World::enlist(Component& component) {
    // The flag keeps a component that is switched off and on within a frame from being listed, and
    // so updated, twice.
    if (!std::exchange(component.listed_, true)) listed_.emplace_back(component);
    if (!component.started_) newcomers_.emplace_back(component);
}

void World::startNewcomers() {
    // `start` may create more components, so batches are taken until none are left.
    while (!newcomers_.empty()) {
        for (const Ref<Component> newcomer : std::exchange(newcomers_, {})) {
            Component* component = newcomer.get();
            // The order of tests matters: a component that is not live keeps `started_` false and
            // can be enlisted as a newcomer again.
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            component->guard("start", [component] { component->start(); });
        }
    }
}

void World::callLive(const char* phase, void (Component::*callback)()) {
    // Callbacks may enlist components and reallocate the vector, so it is walked by index, and
    // additions wait for the next pass.
    for (std::size_t i = 0, count = listed_.size(); i < count; ++i) {
        Component* component = listed_[i].get();
        if (!component || !component->live_ || !component->started_) continue;
        component->guard(phase, [component, callback] { (component->*callback)(); });
    }
}

void World::tellActive(const char* phase, const std::function<void(Component&)>& callback) {
    for (Component* component : root_->getAllInChildren<Component>()) {
        if (component->live_) component->guard(phase, [&] { callback(*component); });
    }
}

void World::setFocused(bool focused) {
    if (!focused) input_->cancelPointer();
    tellActive("onApplicationFocus", [focused](Component& component) { component.onApplicationFocus(focused); });
}

void World::setPaused(bool paused) {
    tellActive("onApplicationPause", [paused](Component& component) { component.onApplicationPause(paused); });
}

void World::announceQuit() {
    tellActive("onApplicationQuit", &Component::onApplicationQuit);
}

void World::destroyCondemned() {
    while (!condemned_.empty()) {
        // Every node of the batch is retired before any is detached, so retiring sees the batch
        // still in the tree. Nodes condemned meanwhile form the next batch.
        const auto batch = std::exchange(condemned_, {});
        for (const Ref<Node> node : batch) {
            if (node) node->retire();
        }
        for (const Ref<Node> node : batch) {
            if (node) node->detach();
        }
    }
}

void World::setScreenSize(Vec2 pixels) {
    // At least one pixel each way keeps `pixelsPerUnit` above zero, as `canvasSize` divides by it.
    // A 1080 by 2400 screen has 1.5 pixels per unit, giving a canvas of 720 by 1600.
    screenSize_ = {std::max(pixels.x, 1.F), std::max(pixels.y, 1.F)};
    root_->setSize(canvasSize());
}

Node* World::findByName(std::string_view name) const {
    return firstOf(matching(*root_, &Node::name, name));
}

std::vector<Node*> World::findAllByTag(std::string_view tag) const {
    return matching(*root_, &Node::tag, tag);
}

bool World::addProblem(const std::string& what) {
    // A full list also gives false, so a new problem is then dropped like a known one.
    if (problems_.size() >= mostProblemsKept || std::ranges::find(problems_, what) != problems_.end()) return false;
    problems_.push_back(what);
    return true;
}

// The count is shared by all worlds because `state` keeps one index per type for the whole
// process.
std::size_t World::newSlot() {
    static std::size_t count = 0;
    return count++;
}

void* World::fill(std::size_t index, void* value, void (*deleter)(void*)) {
    states_.emplace_back(value, deleter);
    // A world may first use a type with a high index: index 5 in an empty world makes six slots,
    // the first five null until their types are used.
    slots_.resize(std::max(slots_.size(), index + 1));
    return slots_[index] = value;
}

}  // namespace engine
