/*
 * Plays a script in a box with a portrait, one line at a time. playDialog fades the layer in and
 * passes the script to ShowDialogs, which resets the state and starts IEShowLine. That routine
 * types a line and sets canJumpToNextDialog when it is done. Only then does DialogButtoTapped
 * accept a tap, run the line's events and start the next line or call the end action. The layer
 * stays up after the last line until hideDialogLayer is called, so the end action or its owner
 * must see to that.
 */
#include "quests/views/story/dialog_manager.h"

#include "frame/views/panel.h"
#include "frame/views/widgets/ornaments.h"

namespace game {
namespace {

// Must match the number of speaker sprites, as both the loading and the search by name run up to
// it.
constexpr int portraitCount = 5;
constexpr float typingTime = 0.5F;
// Longer than typingTime, so that the text is fully typed before a tap is accepted. With a shorter
// pause, a line without a title could be tapped away half typed.
constexpr float readingPause = 0.55F;
constexpr float layerFadeIn = 1;
constexpr float layerFadeOut = 0.3F;

constexpr Vec2 boxSize{690, 270};
constexpr float portraitSide = 340;
/// The portraits stand behind the box, which hides their cut edge.
constexpr Vec2 portraitPlace{190, -14};
constexpr float namePlateShift = 150;

}  // namespace

void SLDialogManager::build(Node& root) {
    for (int speaker = 1; speaker <= portraitCount; ++speaker) {
        // Index 0 holds speaker 1, which is the portrait that portraitName(0) calls "xx1".
        characterImage.emplace_back(cat("Portraits/speaker", speaker));
    }
    const ui::Box screen = ui::Box(root).fill();
    screen.wash("shade", ui::colors::night.withAlpha(0.45F));

    const ui::Box box = screen.group().size(boxSize.x, boxSize.y).at(Anchor::Bottom, {0, 40});
    const auto addPortrait = [&](std::string name, float side) {
        const auto portrait = box.image(std::move(name)).size(portraitSide);
        portrait.at(Anchor::Top, {side * portraitPlace.x, portraitPlace.y}).pivot(Anchor::Bottom);
        // The left portrait has a side of -1 and keeps its direction; the right one is mirrored,
        // so the two face opposite ways.
        portrait.node().scale.x = -side;
        return portrait;
    };
    headImageLeft = addPortrait("headImageLeft", -1);
    headImageRight = addPortrait("headImageRight", 1);
    backgroundImg = box.group("background").fill().on(Surface::Parchment);

    const ui::Box plate = box.stack().on(Surface::Banner).minWidth(260).centredOn(Anchor::Top).into(namePlate_);
    title = plate.text("title", Style::Caption);
    content = box.text("content").fontSize(31).wraps().left().top().fill({38, 48, 38, 40});
    indicator = box.image("indicator", "Fx/arrow").size(36).at(Anchor::BottomRight, {-30, 20});
    bob(indicator->node(), 5, 0.9F);

    // Covers the whole screen, so a tap beside the box counts too.
    screen.group("dialogButton").fill().tappable([this] { DialogButtoTapped(); }).sound(Button::silent);
}

void SLDialogManager::ShowDialogs(DialogScript ds, std::string dsName, LineAction singleStart, LineAction singleEnd,
                                  EndAction dialogEnd) {
    _dialogs = std::move(ds);
    _dialogName = std::move(dsName);
    _singleTextStartEvent = std::move(singleStart);
    _singleTextEndEvent = std::move(singleEnd);
    _dialogEndEvent = std::move(dialogEnd);
    playing_ = true;
    currentTextIndex = 0;
    canJumpToNextDialog = false;
    // Puts the first speaker up at once, so the opening pause does not show the last dialog's
    // portrait. The script needs at least one line, as at(0) throws on an empty one.
    showSpeaker(_dialogs.at(0));
    for (Graphic* part : fadingParts()) {
        // A fade that is still running would otherwise overwrite the zero below.
        killTweens(*part);
        part->color.a = 0;
    }
    // A routine left from an earlier dialog would go on with its own index into the new script.
    stopAllRoutines();
    startRoutine(IEShowLine(0));
}

Routine SLDialogManager::IEShowLine(int index) {
    if (index > 0) {
        // The old line fades for as long as the wait below, so it is gone when the text changes.
        for (Graphic* part : fadingParts()) fadeTo(*part, 0, 0.3F * ratio);
    }
    co_await seconds((index == 0 ? 0.5F : 0.3F) * ratio);

    currentTextIndex = index;
    if (_singleTextStartEvent) _singleTextStartEvent(*this, index);
    const SLSceneDialog_Dialog line = _dialogs.at(index);
    for (Graphic* part : fadingParts()) killTweens(*part);
    indicator->color.a = 0;
    showSpeaker(line);
    // A quest's lines come translated already.
    const std::string text = hasText(line.content) ? SDGameManager::GetTranslation(line.content) : line.content;
    // Typing starts while the text is still transparent, and the fade-in follows after the name.
    typeOut(*content, text, typingTime).ease(Ease::Linear);
    if (!line.title.empty()) {
        fadeTo(*title, 1, 0.2F * ratio);
        co_await seconds(0.2F * ratio);
    }
    fadeTo(*content, 1, 0.3F * ratio);
    co_await seconds(readingPause);

    fadeTo(*indicator, 1, 0.2F * ratio);
    // With a ratio of 1, a first line with a title can be tapped after 0.5 + 0.2 + 0.55 = 1.25
    // seconds, and a later one without a title after 0.3 + 0.55 = 0.85.
    canJumpToNextDialog = true;
}

std::array<Graphic*, 3> SLDialogManager::fadingParts() const {
    return {title.get(), content.get(), indicator.get()};
}

void SLDialogManager::showSpeaker(const SLSceneDialog_Dialog& line) const {
    ShowCharacterImageLeftOrRight(line.showHeadImage, line.isDirectionInTheLeft,
                                  line.portrait.empty() ? line.title : line.portrait);
    title->setText(line.title);
    namePlate_->setActive(!line.title.empty());
    // The name keeps clear of the portrait.
    namePlate_->position.x = !line.showHeadImage ? 0 : line.isDirectionInTheLeft ? namePlateShift : -namePlateShift;
}

void SLDialogManager::ShowCharacterImageLeftOrRight(bool showHeadImage, bool isDirectionInLeft,
                                                    std::string_view name) const {
    headImageLeft->setActive(showHeadImage && isDirectionInLeft);
    headImageRight->setActive(showHeadImage && !isDirectionInLeft);
    // Without a portrait the background keeps the direction of the line before.
    if (!showHeadImage) return;
    (isDirectionInLeft ? headImageLeft : headImageRight)->setSprite(getCharacterImage(name));
    backgroundImg->scale.x = isDirectionInLeft ? 1 : -1;
}

Sprite SLDialogManager::getCharacterImage(std::string_view name) const {
    for (int index = 0; index < portraitCount; ++index) {
        if (name == portraitName(index)) return characterImage.at(index);
    }
    // A name that matches no portrait gets the first one, so a speaker with a proper name needs
    // the portrait field to look different.
    return characterImage.front();
}

void SLDialogManager::DialogButtoTapped() {
    logDebug("DialogButtoTapped");
    // Reads and clears the flag in one step, so a quick second tap can neither skip a line nor run
    // its events twice.
    if (!std::exchange(canJumpToNextDialog, false)) return;
    // A copy, as isEndDialog is still read after the two events have run.
    const SLSceneDialog_Dialog line = _dialogs.at(currentTextIndex);
    if (_singleTextEndEvent) _singleTextEndEvent(*this, currentTextIndex);
    if (line.endingTriggerEvent) line.endingTriggerEvent();
    // In a script of three lines, the tap past index 1 gives 2 and goes on, and the tap past index
    // 2 gives 3 and ends. isEndDialog ends it sooner.
    playing_ = ++currentTextIndex < std::ssize(_dialogs) && !line.isEndDialog;
    if (playing_) {
        startRoutine(IEShowLine(currentTextIndex));
    } else if (const EndAction ended = _dialogEndEvent) {  // a copy, since it may start the next dialog
        ended(*this);
    }
}

HLHomeUIController& HLHomeUIController::Instance() {
    return panel<HLHomeUIController>();
}

void HLHomeUIController::build(Node& root) {
    dialogLayer = ui::Box(root).order(ui::orders::storyDialog).add<SLDialogManager>("dialogLayer").hidden();
}

void HLHomeUIController::ShowDialogLayer() {
    if (!dialogLayer) return;
    Node& layer = dialogLayer->node();
    setActive(true);
    layer.setActive(true);
    // Stops a fade-out begun by HideDialogLayer, which would pull the new dialog back to
    // transparent.
    killTweens(layer);
    layer.alpha = 0;
    layer.takesInput = true;
    fadeTo(layer, 1, layerFadeIn);
}

void HLHomeUIController::HideDialogLayer() {
    if (!dialogLayer) return;
    Node& layer = dialogLayer->node();
    // Input goes at once, so the fading layer takes no more taps. The node stays active, only
    // transparent.
    layer.takesInput = false;
    killTweens(layer);
    fadeTo(layer, 0, layerFadeOut);
}

void playDialog(DialogScript script, std::string name, Action ended) {
    HLHomeUIController& holder = HLHomeUIController::Instance();
    holder.ShowDialogLayer();
    holder.dialogLayer->ShowDialogs(std::move(script), std::move(name), {}, {},
                                    [ended = std::move(ended)](SLDialogManager&) {
                                        // An empty action is allowed; the last tap then changes
                                        // nothing on the screen.
                                        if (ended) ended();
                                    });
}

void hideDialogLayer() {
    HLHomeUIController::Instance().HideDialogLayer();
}

}  // namespace game
