#pragma once

#include <string>

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Text;
}

namespace game {

/// A label that counts ten seconds down and then acts, so that an unattended run goes on. Hidden while idle.
class Countdown : public Component {
public:
    /// It shows the text of `key` with the time left, and a button that calls `onStop`.
    Countdown(std::string key, Action onStop) : key(std::move(key)), onStop(std::move(onStop)) {}

    void begin(Action whenDone);
    void cancel() { setActive(false); }

    void build(Node& root) override;

private:
    Routine IECount(Action whenDone);

    Ref<Text> label;
    std::string key;
    Action onStop;
};

}  // namespace game
