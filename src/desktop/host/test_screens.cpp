/*
 * Builds the screens that stand in for a phone's own, each on a layer under the node that survives
 * scene switches. A Sheet is only a handle: its buttons hold the layer's root node, and pressing
 * one takes the whole layer away. The video and the notification are components that put up their
 * content in build() and then count real time in update(), because the video sets the game's time
 * scale to 0.
 */
#include "desktop/host/test_screens.h"

namespace desktop {
namespace {

using namespace ui;

constexpr float slideSeconds = 0.2F;

void remove(Node& node) {
    node.setActive(false);
    node.destroy();
}

// Reads the resting position from the box, so the box must be anchored before it comes here. Y
// grows upwards: -160 starts a sheet below its place and lets it rise, 160 starts the notification
// above its own. It moves in real time, so a stopped game does not hold it up.
void slideIn(Box box, float fromY) {
    const Vec2 rest = box.node().position;
    box.offset(rest + Vec2{0, fromY});
    moveTo(box.node(), rest, slideSeconds).realTime();
}

void addHeading(Box parent, std::string_view titleKey, Style style) {
    const Box heading = parent.row();
    heading.stack().on(Surface::Tag).label("TestTag", Style::Small);
    heading.label(titleKey, style).left().grow();
}

Box buildSheet(Node& root, std::string_view titleKey) {
    backdrop(root);
    const Box page = Box(root).column(18).on(Surface::Parchment).padding(32).width(metrics::windowWidth);
    slideIn(page.at(Anchor::Bottom, {0, 24}), -160);
    addHeading(page, titleKey, Style::Heading);
    page.divider();
    return page;
}

class TestVideo : public Component {
public:
    explicit TestVideo(std::function<void(bool)> done) : done_(std::move(done)) {}

    void build(Node& root) override {
        backdrop(root).color(colors::night);
        const Box page = Box(root).column(28).at(Anchor::Centre).width(metrics::windowWidth - 60);
        addHeading(page, "TestVideoTitle", Style::Caption);
        const Box stage = page.group().height(440).clipped();
        rays_ = stage.image("rays", "Fx/rays").size(440).at(Anchor::Centre).color(colors::brightInfo.withAlpha(0.5F));
        stage.image("picture", "Store/adReward").size(280).at(Anchor::Centre);
        page.label("TestVideoNote", Style::Light);
        progress_ = page.bar("progress", Tone::Info);
        const Box buttons = page.buttonRow();
        buttons.button("skipBtn", "TestVideoSkip", Tone::Plain, [this] { end(false); });
        finishBtn_ = buttons.button("finishBtn", "TestVideoFinish", Tone::Go, [this] { end(true); });
    }

    void awake() override {
        // Keeps the speed that the game had, for end() to put back. The button used here comes
        // from build(), which must have run first.
        timeScale_ = std::exchange(world().time().scale, 0);
        finishBtn_->setInteractable(false);
    }

    void update() override {
        constexpr float degreesPerSecond = 20;
        // Scaled time would stand still at scale 0 and the video would never finish. After 1.5 of
        // its 3 seconds the bar is at 0.5 and the rays have turned by 30 degrees.
        played_ += world().time().realDelta;
        rays_->rotation = -degreesPerSecond * played_;
        progress_->set(played_ / length);
        finishBtn_->setInteractable(played_ >= length);
    }

private:
    static constexpr float length = 3;

    void end(bool finished) {
        // A scene that started meanwhile has set its own speed.
        if (world().time().scale == 0) world().time().scale = timeScale_;
        remove(node());
        done_(finished);
    }

    std::function<void(bool)> done_;
    Ref<Node> rays_;
    Ref<Bar> progress_;
    Ref<Button> finishBtn_;
    float played_ = 0;
    float timeScale_ = 1;
};

class TestSms : public Component {
public:
    explicit TestSms(std::string code) : code_(std::move(code)) {}

    void build(Node& root) override {
        const Box notice = Box(root).row().named("notice").on(Surface::Parchment).width(metrics::windowWidth);
        slideIn(notice.at(Anchor::Top, {0, -12}), 160);
        notice.tappable([this] { fillIn(); });
        notice.icon("Icons/mail", 72);
        const Box lines = notice.column(6).grow();
        addHeading(lines, "TestSmsTitle", Style::Body);
        lines.label("TestSmsNote", Style::Note).left();
        notice.text("code", Style::Heading).fontSize(40).says(code_);
    }

    void update() override {
        // Noted every frame and kept when nothing has the focus, since the tap on the notification
        // may itself take the focus from the field.
        if (Component* focused = world().input().focus()) field_ = focused;
        remaining_ -= world().time().realDelta;
        if (remaining_ <= 0) remove(node());
    }

private:
    void fillIn() {
        // Where the last focus was on something other than an InputField, nothing is typed and the
        // notification just closes.
        if (auto* field = dynamic_cast<InputField*>(field_.get())) field->setText(code_);
        remove(node());
    }

    std::string code_;
    Ref<Component> field_;
    float remaining_ = 20;
};

}  // namespace

Box addHostLayer(std::string name) {
    return Box(world().scenes().surviving()).group(std::move(name)).fill().order(orders::host);
}

// page_ is built inside root_, so root_ must stay declared before it.
Sheet::Sheet(std::string name, std::string_view titleKey)
    : root_(addHostLayer(std::move(name)).node()), page_(buildSheet(root_, titleKey)) {}

Widget<PushButton> Sheet::choice(Box parent, std::string name, std::string_view key, Tone tone, Action action) const {
    // Captures the node and not the Sheet, which is often a local variable that is gone before the
    // player presses anything.
    return parent.button(std::move(name), key, tone, [&root = root_, action = std::move(action)] {
        remove(root);
        if (action) action();
    });
}

void showTestVideo(std::function<void(bool)> done) {
    addHostLayer("TestVideo").node().add<TestVideo>(std::move(done));
}

void showTestSms(const std::string& code) {
    addHostLayer("TestSms").node().add<TestSms>(code);
}

}  // namespace desktop
