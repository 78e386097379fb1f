#pragma once

#include <functional>
#include <string>

#include "engine/scene/input.h"

namespace engine {

class Text;

/// One line of text that the player types after tapping it. Typing always happens at the end.
class InputField : public Component, public TapHandler, public TextReceiver {
public:
    /// `placeholder` is shown while the field is empty; `caret` is a child of the label's node.
    InputField(Text& label, Node& placeholder, Node& caret);

    /// In characters; 0 for no limit.
    int characterLimit = 0;
    bool digitsOnly = false;
    bool interactable = true;
    std::function<void(const std::string&)> onChanged;
    /// Called when the field loses the focus.
    std::function<void(const std::string&)> onEndEdit;

    const std::string& text() const { return text_; }
    /// Drops what the field does not accept.
    void setText(std::string_view text);
    bool focused() const;

    void build(Node& root) override;
    void update() override;
    void onDisable() override;
    void onTap(const PointerEvent& event) override;
    void onText(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onKey(Key key) override;
    void onFocusLost() override;

private:
    void refresh();

    Ref<Text> label_;
    Ref<Node> placeholder_;
    Ref<Node> caret_;
    std::string text_;
    std::string composition_;
};

}  // namespace engine
