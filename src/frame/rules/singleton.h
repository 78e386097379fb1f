#pragma once

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// The base of a manager that exists once in a world and outlives every scene switch.
///
/// A manager that overrides `awake` calls this one first, and sets itself up only if `isInstance()`: a copy that a
/// scene brings along destroys its own node.
template <class Manager>
class PersistentSingleton : public Component {
public:
    /// Finds the manager in the loaded scenes, or else makes it.
    static Manager& Instance() {
        Ref<Manager>& instance = stored();
        if (!instance) instance = world().find<Manager>();
        if (!instance)
            instance = world().scenes().surviving().addChild(typeName(typeid(Manager))).template add<Manager>();
        return *instance;
    }

    /// Null while no manager has woken.
    static Manager* existing() { return stored().get(); }

    void awake() override {
        Scenes& scenes = world().scenes();
        if (node().parent() != &scenes.surviving()) scenes.markSurviving(node());
        if (!stored()) stored() = static_cast<Manager*>(this);
        if (!isInstance()) node().destroy();
    }

protected:
    bool isInstance() const { return stored().get() == this; }

private:
    struct Slot {
        Ref<Manager> instance;
    };

    static Ref<Manager>& stored() { return world().state<Slot>().instance; }
};

}  // namespace game
