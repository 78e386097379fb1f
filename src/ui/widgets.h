#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "ui/theme.h"

namespace ui {

/// A plump button with a caption, and optionally an icon before it and a price under it.
class PushButton : public Button {
public:
    PushButton(std::string caption, Tone tone, Action action);

    Ref<Image> face;
    Ref<Text> caption;
    /// Absent until `setPrice` is called.
    Ref<Text> price;

    void setTone(Tone tone) { face->setSprite(buttonSprite(tone)); }
    /// Shows a literal text; an empty one takes no room.
    void setText(std::string text);
    /// None hides the icon.
    void setIcon(Sprite icon);
    void setPrice(Sprite currency, std::string amount);
    void makeSmall();

    void build(Node& root) override;

private:
    std::string firstCaption_;
    Tone firstTone_;
    Ref<Image> icon_;
    Ref<Image> currency_;
};

/// A row of tabs of which one is selected.
class Tabs : public Component {
public:
    struct Tab {
        std::string name;
        std::string key;
    };

    /// A tap selects the tab, then calls `onTapped`, which may select another to refuse it.
    Tabs(std::vector<Tab> tabs, std::function<void(int)> onTapped);

    std::vector<Ref<PushButton>> buttons;

    /// Changes only the look.
    void select(int index);
    int selected() const { return selected_; }

    void build(Node& root) override;
    void lateUpdate() override;

private:
    static float captionWidth(const PushButton& button);
    void shareRow(bool evenly);

    std::vector<Tab> tabs_;
    std::function<void(int)> onTapped_;
    int selected_ = 0;
};

/// A value beside an icon.
class Reading : public Component {
public:
    Ref<Image> icon;
    Ref<Text> value;

    void setText(std::string text) const { value->setText(std::move(text)); }
};

/// A progress bar with a text over it.
class Bar : public Component {
public:
    explicit Bar(Tone tone) : tone_(tone) {}

    Ref<Image> fill;
    Ref<Text> label;

    void set(float fraction, std::string text = {}) const;

    void build(Node& root) override;

private:
    Tone tone_;
};

/// An item's picture in its rarity frame, with a text at the bottom right and another at the top left.
class ItemFrame : public Component {
public:
    explicit ItemFrame(float side) : side_(side) {}

    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Text> count;
    Ref<Text> corner;

    /// `rarity` counts from 1.
    void show(Sprite sprite, int rarity, std::string countText = {}, std::string cornerText = {}) const;
    void showEmpty() const { show({}, 0); }

    void build(Node& root) override;

private:
    float side_;
};

/// A row of stars; above five, one star and the number.
class Stars : public Component {
public:
    explicit Stars(float side) : side_(side) {}

    void show(int count) const;

    void build(Node& root) override;

private:
    float side_;
    std::vector<Ref<Image>> stars_;
    Ref<Text> number_;
};

}  // namespace ui
