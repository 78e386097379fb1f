/*
 * Presents the knight that a growth page works on, and gives the pages their common handling of
 * the slot, the start button and the blocking of input. fillSlot() and emptySlot() change the hash
 * code and the card together, so that the two agree. The blocker belongs to the window and is
 * shared by its pages: blockInput() switches it, and readyToStart() reads it before a page may
 * act.
 */
#include "hiring/views/growth/knight_slot.h"

#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "hiring/rules/tinted_text.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_card.h"

namespace game {
namespace {

constexpr float altarWidth = 330;
constexpr float altarHeight = 320;

}  // namespace

KnightSlot::KnightSlot(std::string invitationKey, Action onTap, Action onInfo)
    : invitationKey_(std::move(invitationKey)), onTap_(std::move(onTap)), onInfo_(std::move(onInfo)) {}

void KnightSlot::build(Node& root) {
    const auto showcase = addShowcase(ui::Box(root).asColumn(), altarHeight);
    const auto altar = showcase.group().size(altarWidth, altarHeight).at(Anchor::Left);
    radiance_ = altar.add<Radiance>("radiance", 600.F);
    addFlipbook(altar, "fire1", "Fx/fire").size(64, 80).at(Anchor::BottomLeft, {4, 14});
    addFlipbook(altar, "fire2", "Fx/fire").size(64, 80).at(Anchor::BottomRight, {-4, 14});
    const KnightCard::Options portrait{.height = 280, .named = false, .twinklingStars = true};
    const auto portraitCard = altar.add<KnightCard>("knightSlot", portrait).width(210).at(Anchor::Centre).into(card);
    // The same action serves an empty and a filled slot, so tapping a knight's card lets the
    // player choose another.
    portraitCard.box().tappable(onTap_);

    // The invitation and the facts take up the same room beside the altar. The facts start hidden,
    // and showKnight() and showEmpty() swap the two.
    const Insets beside{altarWidth, 16, 20, 16};
    emptyKnightPanel = showcase.label(invitationKey_, Style::Light).fill(beside);
    const auto facts = showcase.column(6).centred().fill(beside).hidden().into(trainKnightPanel);
    nameText = facts.text("name", Style::Caption).fontSize(34).left();
    careerText_ = facts.text("career", Style::Small).fontSize(24).left();
    levelText = facts.text("level", Style::Caption).left();
    if (onInfo_) showcase.imageButton("infoBtn", "Icons/info", onInfo_).size(50).at(Anchor::TopRight, {-12, -12});
}

void KnightSlot::showKnight(const QVRHeroData& knight) const {
    // Looked up with the knight's star upgrades, so the tint and the highest level below follow
    // its present stars and not those it was hired with.
    const ROHeroData base = SDDataManager::GetHeroDataByID(knight.id, knight.starNumUpgradeTimes);
    emptyKnightPanel->setActive(false);
    trainKnightPanel->setActive(true);
    radiance_->setActive(true);
    radiance_->setTint(ui::colors::rarity(base.starNum));
    card->showKnight(knight);
    nameText->setText(T(base.name));
    careerText_->setText(SDDataManager::getCareerStr(SDDataManager::getHeroCareerById(knight.id)));
    levelText->setText(cat(T("LV."), SDDataManager::getLevelByExp(knight.n_exp.number()), "/",
                           hiring::goldenText(cat(SDDataManager::getMaxLvByRarity(base.starNum)))));
}

void KnightSlot::showEmpty() const {
    emptyKnightPanel->setActive(true);
    trainKnightPanel->setActive(false);
    radiance_->setActive(false);
    card->showEmpty("Sprites/add");
}

// The window's close button calls this on the page that is shown. An override has to end here, or
// the selection flag stays set and the window stays open.
void KnightSlotPage::closeBtnTapped() {
    gameManager().isSelectKnight = false;
    window().closeBtnTapped();
}

// The result is dereferenced at once, so a page must sit somewhere beneath an HLKnightsUpPanel.
HLKnightsUpPanel& KnightSlotPage::window() const {
    return *node().getInParents<HLKnightsUpPanel>();
}

void KnightSlotPage::fillSlot(const QVRHeroData& knight) {
    traiKnightHashcode = knight.hashCode;
    // A snapshot: it keeps the old stars while the knight grows, until the slot is filled again.
    itemLevel = SDDataManager::GetHeroDataByID(knight.id, knight.starNumUpgradeTimes).starNum;
    slot->showKnight(knight);
}

void KnightSlotPage::emptySlot() {
    // Emptying the slot also lifts the blocker, so a call during a celebration would let taps
    // through.
    blockInput(false);
    traiKnightHashcode = 0;
    slot->showEmpty();
}

void KnightSlotPage::showStartAvailable(bool available) const {
    startBtn->node().grey = !available;
}

void KnightSlotPage::showPrice(const Number& price, bool available) const {
    showStartAvailable(available);
    startBtn->price->setText(available ? price.ToString() : hiring::greyText(price.ToString()));
}

void KnightSlotPage::blockInput(bool blocked) const {
    window().blockImg->setActive(blocked);
}

void KnightSlotPage::showGrowthInfo(const std::string& message) {
    // One above the order of the popouts, so that the message lies over them.
    SLPopoutController::CreateForgeUnlockPopoutAlert(
        {.message = message, .sortingOrder = popoutOrder + 1, .type = PopoutWindowAlertType::ConfrimOrCancel});
}

// True doesn't mean that a knight is chosen: after a dismissal, or with an empty slot,
// `traiKnightHashcode` is 0 and the caller still has to test it.
bool KnightSlotPage::readyToStart() {
    // Must come before the lookup, because emptySlot() would lift the blocker that is tested here.
    if (window().blockImg->activeSelf() || window().closing()) return false;
    if (!SDDataManager::GetHeroOwnedByHashcode(traiKnightHashcode)) emptySlot();
    return true;
}

}  // namespace game
