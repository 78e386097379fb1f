#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/widgets.h"

namespace ui {

class Box;

/// What can be said about the place of anything a layout makes. Each call returns the handle, so they chain.
template <class Self>
class Placement {
public:
    explicit Placement(Node& node) : node_(&node) {}

    Node& node() const { return *node_; }

    Self named(std::string name) const { return node_->name = std::move(name), self(); }
    Self width(float width) const { return layout().width = width, self(); }
    Self height(float height) const { return layout().height = height, self(); }
    Self size(float width, float height) const { return node_->setSize({width, height}), self(); }
    Self size(float side) const { return size(side, side); }
    Self minWidth(float width) const { return layout().minSize.x = width, self(); }
    Self minHeight(float height) const { return layout().minSize.y = height, self(); }
    Self maxWidth(float width) const { return layout().maxWidth = width, self(); }
    Self maxHeight(float height) const { return layout().maxHeight = height, self(); }
    /// Takes a share of the room left in its row or column.
    Self grow(float share = 1) const { return layout().grow = share, self(); }
    Self alignSelf(Align align) const { return layout().alignSelf = align, self(); }
    /// Keeps its own width, centred, where a column would stretch it.
    Self hug() const { return alignSelf(Align::Centre); }

    /// Leaves the flow and sits inside the parent's corner or edge, moved by `offset`.
    Self at(Vec2 anchor, Vec2 offset = {}) const { return node_->anchorAt(anchor, offset), self(); }
    /// Leaves the flow and has its middle on that point of the parent, moved by `offset`.
    Self centredOn(Vec2 anchor, Vec2 offset = {}) const { return at(anchor, offset).pivot(Anchor::Centre); }
    /// Leaves the flow and covers the parent.
    Self fill(Insets margin = {}) const { return node_->stretch(margin), self(); }
    /// Leaves the flow and runs across the parent's top or bottom, `inset` from its sides.
    Self across(Vec2 edge, float inset = 0, float offsetY = 0) const {
        node_->anchorAt(edge, {0, offsetY});
        layout().anchorMin.x = 0;
        layout().anchorMax.x = 1;
        return layout().margin = {inset, 0}, self();
    }
    Self pivot(Vec2 pivot) const { return layout().pivot = pivot, self(); }
    Self offset(Vec2 offset) const { return node_->position = offset, self(); }
    Self scaled(float scale) const { return node_->setScale(scale), self(); }
    Self order(int sortingOrder) const { return node_->sortingOrder = sortingOrder, self(); }
    Self hidden() const { return node_->setActive(false), self(); }

    // For its children.
    Self gap(float gap) const { return layout().gap = gap, self(); }
    Self padding(Insets padding) const { return layout().padding = padding, self(); }
    Self align(Align align) const { return layout().align = align, self(); }
    Self justify(Justify justify) const { return layout().justify = justify, self(); }
    Self centred() const { return justify(Justify::Centre); }
    Self clipped() const { return node_->clipsChildren = true, self(); }

    /// Keeps the handle in a field, in the middle of a chain.
    template <class Field>
    Self into(Field& field) const {
        return field = self(), self();
    }

protected:
    Layout& layout() const { return node_->editLayout(); }
    Self self() const { return static_cast<const Self&>(*this); }

private:
    Node* node_;
};

/// A handle on a component that a layout has just made. Assign it to a `Ref` of the component or of its node.
template <class T>
class Widget : public Placement<Widget<T>> {
public:
    explicit Widget(T& component) : Placement<Widget>(component.node()), component_(&component) {}

    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }
    operator Ref<Node>() const { return this->node(); }
    template <class Base>
        requires std::is_base_of_v<Base, T>
    operator Ref<Base>() const {
        return Ref<Base>(component_);
    }
    operator Ref<Text>() const
        requires std::is_same_v<T, Reading>
    {
        return component_->value;
    }
    /// For adding children. For a scroll view this is its content.
    Box box() const;

    // Texts and images.
    Widget color(Color color) const { return component_->color = color, *this; }

    // Texts.
    Widget left() const { return component_->editStyle().align = Align::Start, *this; }
    Widget right() const { return component_->editStyle().align = Align::End, *this; }
    Widget top() const { return component_->editStyle().verticalAlign = Align::Start, *this; }
    Widget wraps(bool wraps = true) const { return component_->editStyle().wraps = wraps, *this; }
    Widget fontSize(float size) const {
        TextStyle& style = component_->editStyle();
        style.outline *= size / style.size;
        return style.size = size, *this;
    }
    /// A literal text, not a key.
    Widget says(std::string text) const { return component_->setText(std::move(text)), *this; }

    // Images.
    Widget cover() const { return component_->fit = Image::Fit::Cover, *this; }
    Widget stretched() const { return component_->fit = Image::Fit::Stretch, *this; }
    Widget additive() const { return component_->additive = true, *this; }

    // Buttons.
    Widget sound(int soundType) const { return component_->soundType = soundType, *this; }
    Widget small() const { return component_->makeSmall(), *this; }
    Widget icon(Sprite icon) const { return component_->setIcon(icon), *this; }
    /// Adds a line with a currency's icon and an amount, which the button's `price` shows.
    Widget priced(Sprite currency, std::string amount = {}) const {
        return component_->setPrice(currency, std::move(amount)), *this;
    }

private:
    T* component_;
};

/// A handle on a node, for making its children. Parameters named `key` are translated; `name` names the node, which
/// is how play scripts and the tutorial find it.
class Box : public Placement<Box> {
public:
    Box(Node& node) : Placement(node) {}

    operator Ref<Node>() const { return node(); }

    // This node's own flow and look.
    Box asRow(float gap = metrics::gap) const;
    Box asColumn(float gap = metrics::gap) const;
    Box asGrid(int columns, float gap = metrics::gap) const;
    Box asStack() const;
    /// Draws a surface behind the node, and pads it to suit.
    Box on(Surface surface) const;
    /// Draws a sprite, stretched, behind the node.
    Widget<Image> background(Sprite sprite) const;
    /// Makes the whole node a button.
    Widget<Button> tappable(Action action) const;
    /// Stops taps that would reach what is behind the node.
    Box solid() const;

    // Containers. A row centres its children vertically; the others stretch them.
    Box row(float gap = metrics::gap) const { return group().asRow(gap); }
    Box column(float gap = metrics::gap) const { return group().asColumn(gap); }
    Box grid(int columns, float gap = metrics::gap) const { return group().asGrid(columns, gap); }
    /// Its children lie on top of one another, as the pages of tabs do.
    Box stack() const { return group().asStack(); }
    /// A node with no flow and no size of its own: its children are placed by anchors.
    Box group(std::string name = {}) const { return node().addChild(std::move(name)); }
    /// A row that shares its width evenly among the buttons made in it.
    Box buttonRow() const;
    /// These grow to fill their column. The vertical ones lie in a well.
    Widget<ScrollView> scrollList(std::string name, float gap = 10) const;
    Widget<ScrollView> scrollGrid(std::string name, int columns, float gap = 10) const;
    Widget<ScrollView> scrollRow(std::string name, float gap = 10) const;
    /// Pushes its neighbours apart.
    Box spacer() const { return group().grow(); }
    void divider() const;

    /// A child with a component of the game's, such as a list cell.
    template <class T, class... Arguments>
    Widget<T> add(std::string name, Arguments&&... arguments) const {
        return Widget<T>(node().addChild(std::move(name)).template add<T>(std::forward<Arguments>(arguments)...));
    }

    /// A fixed text.
    Widget<Text> label(std::string_view key, Style style = Style::Body) const;
    /// A text that the behaviour fills in.
    Widget<Text> text(std::string name, Style style = Style::Body) const;
    /// An icon and a number side by side. It can be assigned to a `Ref<Text>`, which gets the number.
    Widget<Reading> amount(std::string name, Sprite icon, Style style = Style::Value) const;
    /// A strip with an icon, a translated name, and a value at its right end.
    Widget<Reading> stat(std::string name, std::string_view key, Sprite icon = {}) const;

    Widget<Image> image(std::string name, Sprite sprite = {}) const;
    Widget<Image> icon(Sprite sprite, float side = 40) const;
    /// A plain colour over the whole of this node.
    Widget<Image> wash(std::string name, Color color) const;
    /// The red dot of a badge, on this node's top right corner; hidden at first.
    Widget<Image> redDot() const;
    /// A golden ring round this node; hidden at first.
    Widget<Image> selection() const;
    /// An invisible sheet over the whole screen, top bar included, that swallows taps; hidden at first.
    Widget<Image> blocker(std::string name = "blockImg") const;

    Widget<PushButton> button(std::string name, std::string_view key, Tone tone, Action action) const;
    /// A round wooden button, with a caption under it when there is a key.
    Widget<Button> iconButton(std::string name, Sprite icon, Action action, std::string_view key = {}) const;
    /// A picture that is a button.
    Widget<Button> imageButton(std::string name, Sprite sprite, Action action) const;
    Widget<Tabs> tabs(std::string name, std::initializer_list<Tabs::Tab> tabs, std::function<void(int)> onTapped) const;
    /// A switch, after a caption when there is a key.
    Widget<Toggle> toggle(std::string name, std::string_view key, std::function<void(bool)> onChanged) const;
    Widget<InputField> input(std::string name, std::string_view placeholderKey, int characterLimit = 0) const;

    Widget<Bar> bar(std::string name, Tone tone = Tone::Go) const;
    Widget<ItemFrame> itemFrame(std::string name, float side = metrics::itemSide) const;
    Widget<Stars> stars(std::string name, float side = 30) const;
};

template <class T>
Box Widget<T>::box() const {
    if constexpr (std::is_same_v<T, ScrollView>) return component_->content();
    return this->node();
}

struct WindowOptions {
    /// Without it the window has no close button.
    Action onClose;
    float width = metrics::windowWidth;
    /// By default the window is as tall as its content. Give one to a window whose content changes as it is used.
    std::optional<float> height;
    /// Called for a tap beside the window.
    Action onBackdrop;
};

/// The page of a window: a column. The close button is named "closeBtn".
struct Window : Box {
    Ref<Text> title;
    Ref<Button> closeButton;
};

/// Fills `root` with a dimmed backdrop and a parchment window in a wooden frame; no key, no ribbon.
Window window(Node& root, std::string_view titleKey, WindowOptions options = {});
/// Fills `root` with a dimmed backdrop that swallows taps, for an overlay with no window.
Widget<Image> backdrop(Node& root, Action onTap = {});

}  // namespace ui
