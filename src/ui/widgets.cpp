/*
 * Builds the composite widgets out of Box chains and keeps handles to the parts that change later.
 * Each build makes the child nodes once; the setters then only alter those children, so they need
 * build to have run. A push button works out afresh which of its parts are visible whenever its
 * text, icon or price changes. Tabs are made of small push buttons and keep adjusting their widths
 * to the captions, while bars, item frames and stars simply show the values they are given.
 */
#include "ui/widgets.h"

#include "engine/core/strings.h"
#include "ui/box.h"

namespace ui {
namespace {

constexpr int mostStarsDrawn = 5;
constexpr float tabPadding = 8;
constexpr float tabGap = 6;

}  // namespace

// Caption and tone are only stored here, because the nodes that show them do not exist until
// build.
PushButton::PushButton(std::string caption, Tone tone, Action action)
    : Button(std::move(action)), firstCaption_(std::move(caption)), firstTone_(tone) {}

void PushButton::build(Node& root) {
    Button::build(root);
    // The face's lip is at the bottom, so the content sits a little high.
    const Box box =
        Box(root).asColumn(-4).centred().padding({20, 8, 20, 16}).minWidth(150).minHeight(metrics::buttonHeight);
    face = box.background(buttonSprite(firstTone_));
    const Box line = box.row(8).centred();
    icon_ = line.icon({}, 40).hidden();
    caption = line.text("caption", Style::Caption).says(firstCaption_);
}

// An empty caption is hidden only if a price or an icon is there to stand in for it. The row
// around caption and icon goes too when both are hidden, so that a price alone is centred without
// an empty line above it.
void PushButton::setText(std::string text) {
    caption->setText(std::move(text));
    const bool captioned = !caption->text().empty();
    caption->setActive(captioned || !(price || icon_->activeSelf()));
    caption->node().parent()->setActive(caption->activeSelf() || icon_->activeSelf());
}

void PushButton::setIcon(Sprite icon) {
    icon_->setSprite(icon);
    icon_->setActive(static_cast<bool>(icon));
    // Setting the same text again reruns the visibility rules, which depend on the icon.
    setText(caption->text());
}

// The first call makes the price line and picks its size by whether there is a caption; later
// calls only change its content. The caption shrinks to 26 at most, so one already at 24 from
// makeSmall stays at 24.
void PushButton::setPrice(Sprite currency, std::string amount) {
    if (!price) {
        const auto line =
            Box(node()).amount("price", currency, caption->text().empty() ? Style::Caption : Style::Small);
        price = line;
        currency_ = line->icon;
        Widget(*caption).fontSize(std::min(caption->style().size, 26.F));
    }
    currency_->setSprite(currency);
    currency_->setActive(static_cast<bool>(currency));
    price->setText(std::move(amount));
    // Comes last, since an empty caption may be hidden only once price is set.
    setText(caption->text());
}

void PushButton::makeSmall() {
    Box(node()).padding({14, 6, 14, 12}).minWidth(96).minHeight(metrics::smallButtonHeight);
    face->borderScale = 0.8F;
    icon_->node().setSize({32, 32});
    Widget(*caption).fontSize(24);
}

Tabs::Tabs(std::vector<Tab> tabs, std::function<void(int)> onTapped)
    : tabs_(std::move(tabs)), onTapped_(std::move(onTapped)) {}

void Tabs::build(Node& root) {
    const Box row = Box(root).asRow(tabGap);
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        // The highlight moves before the callback runs. The initial select(0) in build does not go
        // through here, so onTapped is not called for it.
        const auto tapped = [this, index] {
            select(index);
            if (onTapped_) onTapped_(index);
        };
        // The padding must follow small(), which sets 14 at the sides; captionWidth counts on
        // tabPadding.
        buttons.push_back(row.button(tabs_[index].name, tabs_[index].key, Tone::Plain, tapped)
                              .small()
                              .padding({tabPadding, 6, tabPadding, 12}));
    }
    shareRow(false);
    select(0);
}

// An even split works only if the widest caption fits every tab. Three tabs with a widest of 200
// need 3 * 200 + 2 * 6 = 612, so a row of 640 is split evenly and one of 600 is not.
void Tabs::lateUpdate() {
    float widest = 0;
    for (const Ref<PushButton>& button : buttons) widest = std::max(widest, captionWidth(*button));
    const float gaps = tabGap * static_cast<float>(buttons.size() - 1);
    shareRow(widest * static_cast<float>(buttons.size()) + gaps <= node().size().x);
}

float Tabs::captionWidth(const PushButton& button) {
    return button.caption->preferredWidth() + 2 * tabPadding;
}

void Tabs::shareRow(bool evenly) {
    // Where a caption does not fit an even share, the tabs share the row by the lengths of their captions, so that a
    // long one is not set smaller than its neighbours: at most all of them shrink together.
    for (const Ref<PushButton>& button : buttons) {
        const float share = evenly ? 1 : captionWidth(*button);
        // Comparing first keeps editLayout from being called when the share is unchanged.
        if (button->node().layout().grow != share) Box(button->node()).grow(share);
    }
}

void Tabs::select(int index) {
    selected_ = index;
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->face->setSprite(tabSprite(i == index));
}

void Bar::build(Node& root) {
    const Box box = Box(root).height(28);
    box.background("Kit/bar/track");
    fill = box.image("fill", barSprite(tone_)).fill(3);
    fill->fillAmount = 0;
    // The negative vertical margin lets the text box reach 8 beyond the bar above and below, 44
    // high on a bar of 28.
    label = box.text("label", Style::Small).fontSize(20).fill({8, -8});
}

void Bar::set(float fraction, std::string text) const {
    fill->fillAmount = clamp01(fraction);
    label->setText(std::move(text));
}

void ItemFrame::build(Node& root) {
    const Box box = Box(root).size(side_);
    frame = box.background(itemFrameSprite(0));
    frame->borderScale = std::min(side_ / metrics::itemSide, 1.2F);
    picture = box.image("picture").fill(side_ * 0.1F);
    // A side of 116 gives about 24; a side of 60 would give 12.6 and is held at 18.
    const float fontSize = std::clamp(side_ * 0.21F, 18.F, 28.F);
    count = box.text("count", Style::Small).fontSize(fontSize).right().across(Anchor::Bottom, 8, 4);
    corner = box.text("corner", Style::Small).fontSize(fontSize * 0.85F).left().across(Anchor::Top, 8, -4);
}

void ItemFrame::show(Sprite sprite, int rarity, std::string countText, std::string cornerText) const {
    frame->setSprite(itemFrameSprite(rarity));
    picture->setSprite(sprite);
    count->setText(std::move(countText));
    corner->setText(std::move(cornerText));
}

// All the stars are made up front, and show only switches them on and off, so it has to come after
// them and the number.
void Stars::build(Node& root) {
    const Box row = Box(root).asRow(0).centred().height(side_);
    for (int i = 0; i < mostStarsDrawn; ++i) stars_.push_back(row.icon("Icons/star", side_));
    number_ = row.text("number", Style::Small).fontSize(side_ * 0.85F).color(colors::gold);
    show(0);
}

// Up to five, the count is drawn as stars: 3 shows three. Above that a single star stands before
// the number, so 7 shows one star and ×7. Zero or less shows nothing.
void Stars::show(int count) const {
    const bool counted = count > mostStarsDrawn;
    for (int i = 0; i < mostStarsDrawn; ++i) stars_[i]->setActive(i < (counted ? 1 : count));
    number_->setActive(counted);
    number_->setText(cat("×", count));
}

}  // namespace ui
