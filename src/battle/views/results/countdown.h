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
    /// `label` shows the translation of `key` and the time left.
    Countdown(Text& label, std::string key);

    void begin(Action whenDone);
    void cancel() { setActive(false); }

private:
    Routine IECount(Action whenDone);

    Ref<Text> label;
    std::string key;
};

}  // namespace game
