/*
 * Runs the altar, where statues are unlocked with gems, then activated and upgraded with crystals.
 * A tap on a statue leads to an unlock offer, the activation window, the upgrade window or, for
 * the big statue, a confirmed upgrade. Successful activations and upgrades end in raise, which
 * changes the saved level and the shared amplifier and has the store redrawn. The fields of a
 * statue are copies that initStatue takes from the record, and both windows work on the statue in
 * statueItem, which has to be set before they are initialised.
 */
#include "home/views/reborn_store/statues.h"

#include <array>

#include "frame/rules/numeric.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "home/rules/relics.h"
#include "home/views/reborn_store/elf_store_panel.h"

namespace game {
namespace {

constexpr int bigStatueMaxLv = 5;
// Indexed by statue, so entry 0 belongs to the big one; prices go from 500 for statue 6 to 2000
// for statue 9.
constexpr std::array<int, HLSingleStatue::statueCount> unlockGems{0, 0, 0, 0, 0, 0, 500, 1000, 1500, 2000};

std::string_view kindKey(bool special) {
    return special ? "C7StatueText1" : "C7StatueText2";
}

int activationPercent(bool special) {
    return special ? HLSingleStatue::specialPercent : HLSingleStatue::normalPercent;
}

int activationChance(bool special) {
    return special ? 35 : 75;
}

Sprite frameSprite(bool unlocked, bool special) {
    return cat("Reborn/statueFrame/", !unlocked ? 0 : special ? 2 : 1);
}

/// White, and then a new colour every ten levels.
Color tintAt(int level) {
    constexpr std::array colors{Color::white(),       Color::rgb(0xA8EC84), Color::rgb(0x8AD4FF),
                                Color::rgb(0xD3A2FF), Color::rgb(0xFFD95E), Color::rgb(0xFF8A7A)};
    // Level 23 gives 23 / 10 = 2, the third colour; from level 50 on the last colour stays.
    return colors.at(std::min<std::size_t>(level / 10, colors.size() - 1));
}

}  // namespace

void HLSingleStatue::build(Node& root) {
    const ui::Box cell = ui::Box(root).asColumn(2);
    cell.tappable([this] { statueBtnTapped(); });
    const ui::Box niche = cell.image("frame").size(isBig() ? 216 : 160).into(frameImg).box();
    statueImg = niche.image("statue").fill(isBig() ? 10 : 18);
    lockImg = niche.image("lockImg", "Icons/lock").size(64);
    levelText = niche.text("level", Style::Small).color(ui::colors::gold).at(Anchor::Bottom, {0, 4});
    nameText = cell.text("name", Style::Value).fontSize(21);
}

std::string HLSingleStatue::nameFormat() const {
    // The big statue is called by its kind's word alone, while each small one has a text of its
    // own around that word.
    return T(isBig() ? "{0}" : cat("C7StatueName", index));
}

void HLSingleStatue::initStatue() {
    const auto record = SDDataManager::getStatueByIndex(index);
    unlockState = record->isUnlocked;
    specialStatue = record->specialType;
    upLv = record->upLv;
    // The big statue has a fixed cap; that of the small ones follows from the big one's saved
    // level, so raising it changes them all.
    maxLv = isBig() ? bigStatueMaxLv : SDDataManager::getSmallStatueMaxLv(SDDataManager::getStatueByIndex(0)->upLv);
    basicPercent = activationPercent(specialStatue);
    // A normal statue at level 4 has 10 + 3 * 5 = 25. Level 1 is the activation itself, so the
    // figure has a meaning only from there on.
    addPercent = basicPercent + (upLv - 1) * percentPerUpgrade;

    // The big statue changes its picture with each level, a small one keeps its own and changes
    // only its tint. Both picture sets count from 0.
    statueImg->setSprite(isBig() ? cat("Reborn/bigStatue/", upLv - 1) : cat("Reborn/smallStatue/", index - 1));
    statueImg->color = isBig() ? Color::white() : tintAt(upLv).withAlpha(upLv == 0 ? 0.35F : 1);
    frameImg->setSprite(frameSprite(unlockState, specialStatue));
    lockImg->setActive(!unlockState);
    nameText->setText(upLv == 0 ? T("C7StatueText3") : fillPlaceholders(nameFormat(), {T(kindKey(specialStatue))}));
    levelText->setText(upLv == 0 ? "" : cat("Lv.", upLv));
}

// Changes the record and not the field upLv, which catches up when initStatue next runs.
void HLSingleStatue::raise(int percent) {
    ++SDDataManager::getStatueByIndex(index)->upLv;
    SDDataManager::addAllBuffPerc(percent);
    panel<HLElfStorePanel>().openTab3();
    panel<HLElfStorePanel>().refreshCurrEffect();
}

void HLSingleStatue::statueBtnTapped() {
    if (isBig()) return bigStatueBtnTapped();
    if (!unlockState) return offerUnlock();
    if (upLv == 0) {
        auto& statueSelectPanel = panel<HLStatueSelect>();
        statueSelectPanel.show();
        statueSelectPanel.statueItem = this;
        // Comes after statueItem is set, because it takes the pictures from that statue.
        statueSelectPanel.initSelect();
    } else {
        auto& detailPanel = panel<HLStatueDetail>();
        detailPanel.show();
        detailPanel.statueItem = this;
        detailPanel.initStoreItemDetail();
    }
}

void HLSingleStatue::offerUnlock() {
    const int gems = unlockGems.at(index);
    askToConfirm(T("C7StatueText4", gems), [this, gems] {
        // The balance is checked on confirmation, so it is the one at the moment of payment.
        if (SDDataManager::GetGem() < gems) return showMessage(T("DiamondNotEnough"));
        SDDataManager::getStatueByIndex(index)->isUnlocked = true;
        SDDataManager::ChangeGem(-gems);
        showMessage(T("UnlockSuccess"));
        initStatue();
    });
}

void HLSingleStatue::bigStatueBtnTapped() {
    if (upLv >= maxLv) return showMessage(T("MAXLevel"));
    // Going from level 1 to 2 costs 3 crystals, from 4 to 5 costs 12.
    const int crystals = 3 * upLv;
    askToConfirm(T("C7StatueText5", crystals), [this, crystals] {
        if (!checkSmallStatueMaxLv()) return showMessage(T("C7StatueText7"));
        if (!hasCrystals(crystals)) return;
        SDDataManager::subCrystalNum(crystals);
        // The big statue adds nothing to the amplifier itself; its level counts through the cap of
        // the small ones.
        raise(0);
    });
}

bool HLSingleStatue::checkSmallStatueMaxLv() const {
    return SDDataManager::chekAllSmallStatueMaxLv(upLv);
}

void HLStatueSelect::build(Node& root) {
    const auto page = ui::window(root, "StatueActivateTitle", {.onClose = [this] { closeBtnTapped(); }});
    page.label("StatueActivateHint");
    const ui::Box choices = page.grid(2);
    buildChoice(choices, false);
    buildChoice(choices, true);
}

void HLStatueSelect::buildChoice(ui::Box row, bool special) {
    const ui::Box card = row.column(10).on(Surface::Card).padding(16);
    // Kept so that initSelect can put the tapped statue's picture into both choices, since the
    // window is built once for all statues.
    pictures.push_back(card.image("frame", frameSprite(true, special)).size(190).box().image("statue").fill(22));
    card.label(kindKey(special), Style::Heading);
    card.text("effect").fontSize(24).says(T("C7ElfStore7", activationPercent(special)));
    card.text("chance", Style::Note).says(cat(T("C7UpgradeProb"), activationChance(special), '%'));
    card.button(special ? "activeBtnRight" : "activeBtnLeft", "StatueActivate", special ? Tone::Magic : Tone::Go,
                [this, special] { special ? activeBtnRightTapped() : activeBtnLeftTapped(); })
        .priced("Icons/crystal", cat(price));
}

void HLStatueSelect::initSelect() {
    isProcessing = false;
    for (const Ref<Image>& picture : pictures) picture->setSprite(statueItem->statueImg->sprite());
}

void HLStatueSelect::tryToActivate(bool special) {
    if (isProcessing || !hasCrystals(price)) return;
    // A roll below 35 activates a special statue, one below 75 a normal one.
    const bool succeeded = world().random().range(0, 100) < activationChance(special);
    // Only a missed special activation is free.
    if (succeeded || !special) SDDataManager::subCrystalNum(price);
    showMessage(T(succeeded ? "C7StatueText8" : "C7StatueText9"));
    if (!succeeded) return;

    isProcessing = true;
    // The kind is saved before raise, because the redraw derives the frame, name and percentage
    // from it.
    SDDataManager::getStatueByIndex(statueItem->index)->specialType = special;
    statueItem->raise(activationPercent(special));
    hide();
}

void HLStatueDetail::initStoreItemDetail() {
    const HLSingleStatue& statue = *statueItem;
    // Level 1 has a chance of 0.95 and each level takes off 0.015, so level 11 has 0.95 - 0.15 =
    // 0.8.
    prob = static_cast<float>(statue.upLv - 1) * -0.015F + 0.95F;
    // Level 1 pays 4 crystals, level 11 pays 24.
    buyPrice = 2 * statue.upLv + 2;

    itemImg->frame->setSprite(frameSprite(true, statue.specialStatue));
    itemImg->picture->setSprite(statue.statueImg->sprite());
    itemImg->picture->color = statue.statueImg->color;
    itemName->setText(statue.nameText->text());
    levelText->setText(cat(T("LV."), statue.upLv));
    // Zero at level 1, where the plain percentage is shown; a normal statue at level 3 shows its
    // basic 10 with 10 gained.
    const int gained = statue.addPercent - statue.basicPercent;
    describe(T("C7ElfStore7", gained == 0 ? cat(statue.addPercent) : upgradedValueText(statue.basicPercent, gained)),
             gained > 0);

    const bool canRise = statue.upLv < statue.maxLv;
    // Rounds to a tenth of a percent, so 0.935 shows as 93.5 without stray float digits.
    const float shownChance = std::round(prob * 1000) / 10;
    UpgradeText->setText(canRise ? cat(T("C7UpgradeProb"), formatFloat(shownChance), '%') : T("Max"));
    buyBtn->setActive(canRise);
    buyBtn->setText(T("Upgrade"));
    buyBtn->setPrice("Icons/crystal", cat(buyPrice));
}

void HLStatueDetail::buyBtnTapped() {
    if (!hasCrystals(buyPrice)) return;
    if (world().random().value() >= prob) return showMessage(T("Upgrade_Equip_Fail_Retry"));
    showMessage(T("UpgradeSuccess"));
    SDDataManager::subCrystalNum(buyPrice);
    statueItem->raise(HLSingleStatue::percentPerUpgrade);
    // Reads the statue's fields and not the record, so it has to follow raise, which redraws the
    // altar.
    initStoreItemDetail();
}

}  // namespace game
