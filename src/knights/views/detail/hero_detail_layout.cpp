/*
 * Builds the widgets of the knight detail and wires their taps, without showing any knight yet. It
 * stores the references that `InitHeroDetailPanel` later writes through, so it has to run before
 * the first fill. The page holds a summary, a row of equipment slots, the skills and effects, and
 * the buttons.
 */
#include "inventory/views/equip/red_dot_auto_equip.h"
#include "knights/views/cards/knight_card.h"
#include "knights/views/cards/stat_list.h"
#include "knights/views/detail/hero_detail.h"
#include "skills/views/detail/skill_strip.h"

namespace game {
namespace {

// The frame has the same side as its socket, so a shown frame covers the lock, and the caption
// keeps to that width too.
constexpr float slotSide = 110;

// `tapped` is a pointer to a member function, so the table can be a constant; the panel is
// supplied at the tap.
struct SlotLook {
    const char* name;
    const char* captionKey;
    void (SDHeroDetail::*tapped)();
};

// The rows must stand in the order of the `EquipSlot` values: `buildSlots` stores frame `i` in
// `slots_.at(i)`, and `setSlot` finds it by the slot's value. Swapping two rows would show one
// slot's item under the other's caption. The array's size is fixed by `equipSlots`, so a forgotten
// row would still compile, with null pointers for its name, caption and handler.
constexpr std::array<SlotLook, equipSlots.size()> slotLooks = {{
    {"armorBtn", "SlotArmor", &SDHeroDetail::armorBtnTapped},
    {"masterHandBtn", "SlotMasterHand", &SDHeroDetail::masterHandBtnTapped},
    {"slaveHandBtn", "SlotSlaveHand", &SDHeroDetail::slaveHandBtnTapped},
    {"stone1Btn", "SlotStone", &SDHeroDetail::stone1BtnTapped},
    {"stone2Button", "SlotStone", &SDHeroDetail::stone2BtnTapped},
}};

}  // namespace

void SDHeroDetail::build(Node& root) {
    const auto page = ui::window(root, "KnightDetailTitle",
                                 {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    buildSummary(page);
    buildSlots(page);

    const auto talents = page.row().align(Align::Stretch).grow();
    const auto skillBox = talents.column(6).on(Surface::Well).centred().width(272);
    skillBox.label("KnightSkills", Style::Note);
    skillPanelController = skillBox.add<SDSkillPanelController>("skills", 78).hug();
    heroStatus = talents.column().on(Surface::Well).grow().text("effects").fontSize(24).left().grow();

    buildActions(page);
}

void SDHeroDetail::buildSummary(ui::Box page) {
    const auto summary = page.row(18).align(Align::Stretch);
    const auto portrait = summary.column(6).width(264);
    card = portrait.add<KnightCard>(
        "card", KnightCard::Options{.height = 350, .named = false, .withState = false, .twinklingStars = true});
    const auto force = portrait.amount("fightForce", "Icons/fightForce", Style::Caption).into(fightForce);
    force.box().on(Surface::Wood);
    fightForce->color = ui::colors::gold;

    const auto facts = summary.column(6).grow().justify(Justify::SpaceBetween);
    heroName = facts.text("name", Style::Heading).fontSize(38).wraps(false).left();
    const auto rank = facts.row(10);
    heroCareerText = rank.text("career", Style::Note).fontSize(26).wraps(false).left().grow();
    heroLevel = rank.text("level", Style::Value).fontSize(26);
    expBar_ = facts.bar("exp");
    statList = facts.add<StatList>("stats");
    const auto state = facts.amount("state", {}, Style::Note).justify(Justify::Start).into(currentStatus);
    // The strip's own icon serves as the state picture, so `setRemoveFromTeamBtnStatus` changes
    // text and picture side by side.
    heroStatusImg = state->icon;
}

void SDHeroDetail::buildSlots(ui::Box page) {
    const auto row = page.row(0).justify(Justify::SpaceBetween);
    for (std::size_t i = 0; i < slotLooks.size(); ++i) {
        const SlotLook& look = slotLooks.at(i);
        const auto column = row.column(2);
        // This lock lies under every slot, and shows where the slot is hidden.
        const auto socket = column.group().size(slotSide);
        socket.background(ui::itemFrameSprite(0));
        socket.icon("Icons/lock", 48).at(Anchor::Centre);
        const auto frame = socket.itemFrame(look.name, slotSide).at(Anchor::Centre).into(slots_.at(i).frame);
        frame.box().tappable([this, tapped = look.tapped] { (this->*tapped)(); })->pressedScale = 1.05F;
        column.label(look.captionKey, Style::Note).fontSize(20).wraps(false).width(slotSide);
    }
}

void SDHeroDetail::buildActions(ui::Box page) {
    const auto main = page.buttonRow();
    const auto autoEquip = main.button("autoEquipBtn", "AutoEquip", Tone::Info, [this] { autoEquipBtnTapped(); });
    redDotController = autoEquip.node().add<HLRedDotAutoEquip>();
    starUpBtn = main.button("starUpBtn", "KnightStarUp", Tone::Go, [this] { altarBtnTapped(); }).icon("Icons/star");

    const auto parting = page.buttonRow();
    // The mode is read at the tap, not when the panel is built, since one panel serves all the
    // screens. In battle mode the panel closes after the knight leaves; elsewhere it stays and
    // shows the knight as idle.
    const auto leaveTeam = [this] {
        removeFromTeamBtnTapped(gameManager().knightSelectType == SDConstants::KnightSelectType::Battle);
    };
    // The place stays when its button goes, or Dismiss would spread under a finger that taps twice.
    const auto teamPlace = parting.stack().grow();
    // The label lies under the button, and can be read once `setRemoveFromTeamBtnStatus` hides the
    // button for an idle knight.
    teamPlace.column().centred().label("KnightInNoTeam", Style::Note);
    removeFromTeamBtn = teamPlace.button("removeFromTeamBtn", "KnightLeaveTeam", Tone::Gold, leaveTeam).small();
    fireFromTeamBtn = parting.button("fireFromTeamBtn", "KnightDismiss", Tone::Danger, [this] { fireBtnTapped(); })
                          .icon("Icons/dismiss")
                          .small();
}

}  // namespace game
