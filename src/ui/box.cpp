/*
 * Builds the interface's boxes and stock widgets on top of nodes and their layouts. The methods
 * that set flow, surface or taps change the box's own node, while those that take a name mostly
 * add a child; both return something to chain on, and a later call in a chain replaces what an
 * earlier one set. The window function puts these together: a backdrop, a frame, and a page column
 * for the caller's content.
 */
#include "ui/box.h"

namespace ui {
namespace {

constexpr int closeSound = 1;
/// Panels pop up from scale 0; a sheet this large covers the screen from the first frames of that.
constexpr float sheetSide = 40000;

/// Marks a row whose buttons share its width.
struct EvenRow : Component {};

Insets paddingOf(Surface surface) {
    // Surfaces that break out share the 12 at the end. There is no default case, so a compiler
    // that warns about unhandled enumerators can point out a new surface.
    switch (surface) {
        case Surface::Card:
        case Surface::Well:
        case Surface::Beam: break;
        case Surface::Parchment: return 22;
        case Surface::Strip:
        case Surface::Pill:
        case Surface::Wood: return {14, 7};
        case Surface::Field:
        case Surface::Shade: return {16, 10};
        case Surface::Banner: return {40, 10};
        case Surface::Tag: return {10, 3};
    }
    return 12;
}

Box withFlow(Box box, Flow flow, float gap, Align align) {
    // Edits the node's layout in place, so turning a box into a row or a grid also replaces the
    // gap and alignment it had.
    box.node().editLayout().flow = flow;
    return box.gap(gap).align(align);
}

Widget<Image> sheet(Box parent, std::string name, Color color) {
    const auto image = parent.add<Image>(std::move(name), color).at(Anchor::Centre).size(sheetSide);
    // The sheet stops taps even when its colour is clear, which is what blocker relies on.
    image.box().solid();
    return image;
}

/// Paints the well under a scroll view, and keeps the content inside its outline.
Widget<ScrollView> wellScroller(Box parent, std::string name) {
    const Box well = parent.group(std::move(name)).grow();
    // The picture and the scroll view share the well's node. The padding goes to the view's box,
    // which holds the scrolled content.
    well.background(surfaceSprite(Surface::Well));
    const Widget view(well.node().add<ScrollView>());
    view.node().clipInset = 3;
    view.box().padding(12);
    return view;
}

}  // namespace

// A row centres its children across its height, while columns, grids and stacks stretch theirs.
Box Box::asRow(float gap) const {
    return withFlow(*this, Flow::Row, gap, Align::Centre);
}

Box Box::asColumn(float gap) const {
    return withFlow(*this, Flow::Column, gap, Align::Stretch);
}

Box Box::asGrid(int columns, float gap) const {
    layout().columns = columns;
    return withFlow(*this, Flow::Grid, gap, Align::Stretch);
}

Box Box::asStack() const {
    return withFlow(*this, Flow::Stack, 0, Align::Stretch);
}

Box Box::on(Surface surface) const {
    background(surfaceSprite(surface));
    // Sets the surface's usual padding, so a caller who wants another must call padding after
    // this, as stat does.
    return padding(paddingOf(surface));
}

Widget<Image> Box::background(Sprite sprite) const {
    // The image is a component of this same node and not a child, so it takes no place in the
    // box's flow.
    return Widget(node().add<Image>(sprite)).stretched();
}

Widget<Button> Box::tappable(Action action) const {
    return Widget(node().add<Button>(std::move(action)));
}

Box Box::solid() const {
    node().blocksTaps = true;
    return *this;
}

Box Box::buttonRow() const {
    // The mark is what button() looks for on its parent node, so only buttons added straight to
    // this box share the width. The stretch replaces the centring that asRow has just set.
    return add<EvenRow>("").box().asRow().align(Align::Stretch).centred();
}

Widget<ScrollView> Box::scrollList(std::string name, float gap) const {
    const auto view = wellScroller(*this, std::move(name));
    view.box().asColumn(gap);
    return view;
}

Widget<ScrollView> Box::scrollGrid(std::string name, int columns, float gap) const {
    const auto view = wellScroller(*this, std::move(name));
    view.box().asGrid(columns, gap);
    return view;
}

Widget<ScrollView> Box::scrollRow(std::string name, float gap) const {
    const auto view = add<ScrollView>(std::move(name), Axes::Horizontal);
    view.box().asRow(gap);
    // Inside a row the list takes the width left over; in any other flow it is returned without
    // growing.
    return layout().flow == Flow::Row ? view.grow() : view;
}

void Box::divider() const {
    add<Image>("", colors::faintInk.withAlpha(0.35F)).height(3);
}

Widget<Text> Box::label(std::string_view key, Style style) const {
    return add<Text>("label", translate(key), textStyle(style));
}

Widget<Text> Box::text(std::string name, Style style) const {
    return add<Text>(std::move(name), "", textStyle(style));
}

Widget<Reading> Box::amount(std::string name, Sprite icon, Style style) const {
    const auto reading = add<Reading>(std::move(name));
    const Box row = reading.box().asRow(6).centred();
    // The icon follows the text: a style of size 30 gives a side of 39.
    reading->icon = row.icon(icon, textStyle(style).size * 1.3F);
    reading->value = row.text("value", style).wraps(false);
    return reading;
}

Widget<Reading> Box::stat(std::string name, std::string_view key, Sprite icon) const {
    const auto reading = add<Reading>(std::move(name));
    // The padding replaces the strip's own {14, 7}.
    const Box row = reading.box().asRow(8).on(Surface::Strip).padding({12, 6});
    reading->icon = row.icon(icon, 30);
    // The icon is made even without a sprite, so that reading->icon always points to something; it
    // is merely hidden.
    reading->icon->setActive(static_cast<bool>(icon));
    row.label(key).fontSize(24).wraps(false).left().grow();
    reading->value = row.text("value", Style::Value).fontSize(24).right();
    return reading;
}

Widget<Image> Box::image(std::string name, Sprite sprite) const {
    return add<Image>(std::move(name), sprite);
}

Widget<Image> Box::icon(Sprite sprite, float side) const {
    return image("icon", sprite).size(side);
}

Widget<Image> Box::wash(std::string name, Color color) const {
    return add<Image>(std::move(name), color).fill();
}

Widget<Image> Box::redDot() const {
    // Made hidden, like the selection and the blocker, so whoever adds it must switch it on. The
    // offset moves its centre 10 units inwards from the corner.
    return image("redDot", "Icons/redDot").size(32).centredOn(Anchor::TopRight, {-10, -10}).hidden();
}

Widget<Image> Box::selection() const {
    // The negative inset lets the outline reach 5 units beyond the box on each side.
    return image("selection", "Kit/selection").fill(-5).hidden();
}

Widget<Image> Box::blocker(std::string name) const {
    return sheet(*this, std::move(name), Color::clear()).order(orders::blocker).hidden();
}

Widget<PushButton> Box::button(std::string name, std::string_view key, Tone tone, Action action) const {
    const auto button = add<PushButton>(std::move(name), translate(key), tone, std::move(action));
    return node().get<EvenRow>() ? button.grow() : button;
}

Widget<Button> Box::iconButton(std::string name, Sprite icon, Action action, std::string_view key) const {
    const auto button = imageButton(std::move(name), "Kit/round", std::move(action)).size(84);
    Layout& picture = button.box().image("icon", icon).fill().node().editLayout();
    // Anchors in fractions keep the picture at 0.66 of the button when a caller changes the size:
    // about 55 units at 84, and about 40 at 60. They come after fill, which would otherwise
    // stretch it to the edges.
    picture.anchorMin = {0.17F, 0.17F};
    picture.anchorMax = {0.83F, 0.83F};
    if (!key.empty())
        button.box().label(key, Style::Small).fontSize(20).maxWidth(124).centredOn(Anchor::Bottom, {0, -2});
    return button;
}

Widget<Button> Box::imageButton(std::string name, Sprite sprite, Action action) const {
    return image(std::move(name), sprite).box().tappable(std::move(action));
}

Widget<Tabs> Box::tabs(std::string name, std::initializer_list<Tabs::Tab> tabs,
                       std::function<void(int)> onTapped) const {
    return add<Tabs>(std::move(name), std::vector(tabs), std::move(onTapped));
}

Widget<Toggle> Box::toggle(std::string name, std::string_view key, std::function<void(bool)> onChanged) const {
    const auto toggle = add<Toggle>(std::move(name));
    const Box row = toggle.box().asRow();
    if (!key.empty()) row.label(key).left().grow();
    // Both looks are made at the same size, with off showing first, so switching between them does
    // not shift the row.
    toggle->onLook = row.image("on", "Kit/switch/on").size(100, 54).hidden();
    toggle->offLook = row.image("off", "Kit/switch/off").size(100, 54);
    // A scale of 1 keeps the whole row, label included, from shrinking under the finger.
    toggle->pressedScale = 1;
    toggle->onChanged = std::move(onChanged);
    return toggle;
}

Widget<InputField> Box::input(std::string name, std::string_view placeholderKey, int characterLimit) const {
    const Box field = group(std::move(name)).height(68).on(Surface::Field);
    const auto placeholder = field.label(placeholderKey, Style::Note).fontSize(26).wraps(false).left().fill({18, 4});
    // Uses the same insets as the placeholder, so typed text begins where the hint stood.
    const auto typed = field.text("typed", Style::Value).fontSize(28).left().fill({18, 4});
    const auto caret = typed.box().add<Image>("caret", colors::outline).size(3, 34);
    // Added last, because it needs the text, the placeholder and the caret to exist already.
    const Widget input(field.node().add<InputField>(*typed, placeholder.node(), caret.node()));
    input->characterLimit = characterLimit;
    return input;
}

Widget<Bar> Box::bar(std::string name, Tone tone) const {
    return add<Bar>(std::move(name), tone);
}

Widget<ItemFrame> Box::itemFrame(std::string name, float side) const {
    return add<ItemFrame>(std::move(name), side);
}

Widget<Stars> Box::stars(std::string name, float side) const {
    return add<Stars>(std::move(name), side);
}

Widget<Image> backdrop(Node& root, Action onTap) {
    const auto dimmer = sheet(Box(root).fill(), "backdrop", colors::backdrop);
    // Without an action the sheet still swallows taps. With one, the scale of 1 keeps it from
    // shrinking when pressed.
    if (onTap) dimmer.box().tappable(std::move(onTap))->pressedScale = 1;
    return dimmer;
}

Window window(Node& root, std::string_view titleKey, WindowOptions options) {
    // Comes first, so that the frame added after it lies on top.
    backdrop(root, std::move(options.onBackdrop));
    const bool titled = !titleKey.empty();
    // Centred in what the top bar and the ribbon leave.
    const Box frame =
        Box(root).column().at(Anchor::Centre, {0, -62}).width(options.width).maxHeight(metrics::windowHeight);
    // The top padding is 66 when a ribbon or a close button hangs there and 52 when neither does.
    // onClose must be tested here, before it is moved into the button below.
    frame.solid().padding({42, titled || options.onClose ? 66.F : 52.F, 42, 42}).background("Kit/window");
    frame.node().editLayout().height = options.height;

    // Callers fill this inner column. The ribbon and the close button belong to the frame instead,
    // so they take no room among the page's content.
    Window page{frame.column().grow()};
    if (titled) {
        const Box ribbon =
            frame.stack().centredOn(Anchor::Top, {0, -4}).height(88).minWidth(400).maxWidth(options.width - 130);
        ribbon.padding({62, 4, 62, 14}).background("Kit/ribbon");
        page.title = ribbon.label(titleKey, Style::Title).fontSize(38).named("title");
    }
    if (options.onClose) {
        page.closeButton = frame.button("closeBtn", "", Tone::Danger, std::move(options.onClose))
                               .icon("Icons/close")
                               .sound(closeSound)
                               .padding({0, 0, 0, 8})
                               .size(72, 74)
                               .centredOn(Anchor::TopRight, {-30, -14});
    }
    return page;
}

}  // namespace ui
