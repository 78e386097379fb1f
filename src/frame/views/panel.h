#pragma once

#include "frame/rules/game_manager.h"
#include "frame/views/ui_effect_manager.h"
#include "ui/kit.h"

namespace game {

using ui::Style;
using ui::Surface;
using ui::Tone;

/// A screen that pops up over the scene. Its node covers the canvas.
class Panel : public Component {
public:
    Panel();

    /// Pops the panel up, in front of the others.
    void show() const;
    void hide() const;
    /// True while it fades out, when it still takes taps.
    bool closing() const;
};

/// A hidden node for a panel, in the active scene.
Node& addPanelNode(const std::type_info& type);

/// The panels that the world has made, the destroyed ones too until they are next looked through. Looking a panel up
/// here rather than in the whole tree costs the same however many nodes the scenes hold, as a panel that was never
/// opened is looked up again each time a screen asks whether it shows.
struct PanelsMade {
    std::vector<Ref<Panel>> all;

    template <class T>
    T* find() {
        std::erase_if(all, [](const Ref<Panel>& panel) { return !panel; });
        for (const Ref<Panel>& panel : all) {
            if (auto* found = dynamic_cast<T*>(panel.get())) return found;
        }
        return nullptr;
    }
};

/// The one `T` that the loaded scenes hold, showing or not; null when there is none yet.
template <class T>
T* findPanel() {
    struct Known {
        Ref<T> component;
    };
    Ref<T>& known = world().state<Known>().component;
    if (!known) {
        if constexpr (std::is_base_of_v<Panel, T>) {
            known = world().state<PanelsMade>().find<T>();
        } else {
            known = world().find<T>(Search::All);
        }
    }
    return known.get();
}

/// The scene's one `T`. It is built, hidden, when first asked for, so a scene pays only for the panels it opens.
template <class T>
T& panel() {
    T* existing = findPanel<T>();
    return existing ? *existing : addPanelNode(typeid(T)).template add<T>();
}

/// The scene's one `T` if it is showing; otherwise null.
template <class T>
T* shownPanel() {
    T* existing = findPanel<T>();
    return existing && existing->activeInHierarchy() ? existing : nullptr;
}

/// A field that stands for `panel<T>()`. `T` may be incomplete where it is declared.
template <class T>
struct Link {
    T& operator*() const { return panel<T>(); }
    T* operator->() const { return &panel<T>(); }
    T* ifShown() const { return shownPanel<T>(); }
};

}  // namespace game
