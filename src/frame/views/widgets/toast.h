#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Shows a short text for one second.
class Toast : public Component {
public:
    /// Where the text appears. By default, low in the middle of this node.
    Ref<Node> anchor;
    /// Makes the look of a toast, with a text among its children.
    std::function<void(Node&)> toast;

    void ShowToastUI(const std::string& str, Node& trans);
    void ShowToast(const std::string& str) { ShowToastUI(str, node()); }

    void build(Node& root) override;
};

}  // namespace game
