/*
 * Fits nodes to the edition, the language and the screen's shape, each in one pass when its
 * component wakes or starts. The display checks rest on one width-to-height ratio, and the scaling
 * components use them in `awake`; the texts and the hiding wait for `start`. Hiding and showing
 * mostly go through one helper that switches a list of nodes.
 */
#include "frame/views/widgets/adapters.h"

#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "ui/kit.h"

namespace game {
namespace {

/// Rounded to single precision first, so that an exact 9:5 screen is not tall.
double screenRatio() {
    // The division is done in float and then widened: 9:5 gives about 1.79999995, just under the
    // double 1.8 it is compared with.
    return world().screenSize().x / world().screenSize().y;
}

void setAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->setActive(active);
    }
}

}  // namespace

// Editions that return without `setText` keep the text the label was built with; the others
// replace it, if only with a blank.
void HLVersion::refreshVersionText() const {
    Text* label = node().get<Text>();
    if (!label) return;
    const std::string& version = device().settings.version;
    switch (gameManager().channelType) {
        using enum SDConstants::ChannelType;
        case DOVIVI: return label->setText(version + " Dovivi");
        case OFFICIAL: return label->setText(gameManager().isOfficialFennroVersion ? "" : version + " Official");
        case ADSONLY:
        case VESKAR: return label->setText("");
        case IOS:
        case GP: return;
    }
}

// The font face is world state, so it is set even when no marked text is found, and set back when
// the condition no longer holds.
void HLUpdateItems::UpdateItems() const {
    for (const Localize* marker : node().getAllInChildren<Localize>()) {
        if (Text* text = marker->node().get<Text>()) text->setText(T(marker->term));
    }
    // One font holds both scripts; this picks its Traditional face for every text.
    world().state<TextSettings>().traditional = isTraditionalChinese() && gameManager().DEBUG_ENABLE_TCN;
}

void HLHideToApple::Hide() const {
    if (gameManager().isHideToApple) setAllActive(transforms, false);
}

void HLHideToApple::start() {
    Hide();
    // Again, after the screen's own start-up has shown what it wanted to.
    callAfter(1, [this] { Hide(); });
}

void HLIOSHelper::start() {
    setAllActive({objIOSShow}, false);
}

void HLGPHelper::start() {
    setAllActive({objGPShow}, false);
}

// The other family's nodes must be built hidden, since they are left as they are.
void HLFontObjHelper::refreshState() const {
    setAllActive(isChinese() ? cnTrans : enTrans, true);
}

void HLFontSizeHelper::resizeFontEN() const {
    if (!isChinese()) ui::Widget(*Ref(node().get<Text>())).fontSize(static_cast<float>(fontSizeEN));
}

void HLEnHelper::refresh() const {
    if (currentLanguage() != Language::SimplifiedChinese) setActive(false);
}

// Both orientations count: 2400 x 1080 gives 2.22 and 1080 x 2400 gives 0.45, while 1080 x 1920
// gives 0.5625 and is not tall.
bool IPhoneXCanvasHelper::checkIfIPhoneX() {
    return screenRatio() >= 1.8 || screenRatio() <= 0.55;
}

void IPhoneXCanvasHelper::awake() {
    const Vec2 canvas = world().canvasSize();
    // On a 720 x 1600 canvas the width gives scale 1; the height would give 1.25 and make the
    // design 900 wide, wider than the canvas.
    node().setScale(checkIfIPhoneX() ? canvas.x / canvasWidth : canvas.y / canvasHeight);
}

void ShapeAdjustment::move(Node& node) const {
    node.position += {OffsetX, OffsetY};
    // An offset of 0 leaves an unset order unset instead of turning it into an explicit 0; an
    // offset of 2 turns unset into 2 and 3 into 5.
    if (OffsetZ != 0) node.sortingOrder = node.sortingOrder.value_or(0) + OffsetZ;
}

void IPhoneXHelper::awake() {
    if (!checkIfIPhoneX()) return;
    node().scale = node().scale * Scale;
    move(node());
}

bool iPadHelper::checkIfIPad() {
    const double ratio = screenRatio();
    // 4:3 gives 1.33 and 3:4 gives 0.75, so both orientations pass; 3:2 does not.
    return (ratio >= 1.2 && ratio <= 1.4) || (ratio >= 0.65 && ratio <= 0.85);
}

void iPadHelper::awake() {
    if (!checkIfIPad()) return;
    node().setScale(Scale);
    move(node());
}

void ChangeMaskCameraSetting::start() {
    maskCamera = node();
    maskCamera->sortingOrder = ui::orders::spotlight;
}

void ChangeMaskCameraSetting::changeCameraSetting() {
    maskCamera = node();
    maskCamera->sortingOrder.reset();
}

}  // namespace game
