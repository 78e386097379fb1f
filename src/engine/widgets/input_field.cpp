/*
 * Edits one line of text at its end and mirrors it into a label. Typed text and backspace both go
 * through setText(), which filters, stores and reports it. An unfinished composition is kept
 * apart: refresh() shows it after the stored text, but it reaches neither the filter nor
 * `onChanged`. The caret is placed anew in each update while it is visible.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"

namespace engine {

InputField::InputField(Text& label, Node& placeholder, Node& caret)
    : label_(label), placeholder_(placeholder), caret_(caret) {}

void InputField::build(Node& root) {
    root.blocksTaps = true;
    // Typed tags such as <b> must appear as they are, not be read as markup.
    label_->editStyle().rich = false;
    label_->editStyle().wraps = false;
    caret_->setActive(false);
}

void InputField::setText(std::string_view text) {
    std::u32string codes = decodeUtf8(text);
    std::erase_if(codes, [this](char32_t code) { return digitsOnly ? code < U'0' || code > U'9' : code < U' '; });
    // The limit counts decoded characters, not bytes, and applies after filtering: with
    // `digitsOnly` and a limit of 3, "1a234" becomes "123".
    if (characterLimit > 0 && std::ssize(codes) > characterLimit) codes.resize(characterLimit);
    const std::string before = std::exchange(text_, encodeUtf8(codes));
    refresh();
    // Compares the filtered result, so input that was dropped entirely reports nothing. The label
    // is already up to date when the callback runs.
    if (text_ != before && onChanged) onChanged(text_);
}

bool InputField::focused() const {
    return world().input().focus() == this;
}

void InputField::refresh() {
    label_->setText(text_ + composition_);
    placeholder_->setActive(label_->text().empty() && !focused());
}

void InputField::update() {
    caret_->setActive(focused() && std::fmod(world().time().real, 1) < 0.6);
    if (!caret_->activeSelf()) return;
    const std::vector<Rect> boxes = label_->characterBoxes();
    const Rect line = label_->node().rect();
    const float start = label_->style().align == Align::Start ? line.min.x : line.centre().x;
    // The boxes cover the composition too, so the caret stands after it. An empty label has no
    // boxes, and the alignment decides the place.
    caret_->setLocalPosition({boxes.empty() ? start : boxes.back().max.x + 2, line.centre().y});
}

void InputField::onDisable() {
    if (!world().input().focus()) world().input().setFocus(nullptr);
}

void InputField::onTap(const PointerEvent& /*event*/) {
    if (interactable) world().input().setFocus(this);
    // The placeholder depends on the focus, so this has to follow setFocus().
    refresh();
}

void InputField::onText(std::string_view text) {
    // Cleared first, or the refresh in setText() would show the composition behind the text that
    // replaces it.
    composition_.clear();
    setText(cat(text_, text));
}

void InputField::onComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void InputField::onKey(Key key) {
    // While a composition is open, keys must not edit the stored text or end the input.
    if (!composition_.empty()) return;
    if (key == Key::Enter || key == Key::Back) world().input().setFocus(nullptr);
    if (key == Key::Backspace && !text_.empty()) {
        // Decoded so that a whole character goes, not the last byte of a longer UTF-8 sequence.
        std::u32string codes = decodeUtf8(text_);
        codes.pop_back();
        setText(encodeUtf8(codes));
    }
}

void InputField::onFocusLost() {
    onComposition("");
    if (onEndEdit) onEndEdit(text_);
}

}  // namespace engine
