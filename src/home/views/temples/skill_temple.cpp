/*
 * Shows a tree of upgrades for one career at a time, with a scrolling row to choose the career and
 * a detail box below the tree. Selecting a career stores its number in the panel; a redraw then
 * copies it into the temples, which work out their icon, level and lock from the saved levels. A
 * tap hands the temple to the detail box, which reads these copied values, so the redraw has to
 * come before the tap. After a purchase the detail box calls the same redraw.
 */
#include "home/views/temples/skill_temple.h"

#include <array>

#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "hiring/views/growth/single_career.h"
#include "home/rules/currencies.h"
#include "home/views/temples/temple_detail.h"
#include "knights/rules/careers.h"
#include "skills/views/detail/skill_icons.h"

namespace game {
namespace {

// The enum's closing value doubles as the count, so new temples must go before it.
constexpr int templeCount = static_cast<int>(TempleType::NONE);
constexpr int firstSkillTemple = static_cast<int>(TempleType::Skill1);
constexpr int levelThatOpens = 5;
constexpr float templeSide = 96;

/// The temples that must reach `levelThatOpens` before this one can be raised.
std::vector<TempleType> requiredFor(int type) {
    using enum TempleType;
    // The order within each list matters too: the arrows are created in it and later matched to it
    // by position.
    switch (static_cast<TempleType>(type)) {
        case Hp: return {Dodge, CriDmg};
        case Str: return {CriDmg, Cri};
        case MgDmg: return {Cri};
        case Skill1: return {Hp};
        case Skill2: return {Str};
        case Skill3: return {MgDmg};
        default: return {};
    }
}

// Three temples to a row, with the middle of the second row at the origin. Type 5 gives column 2
// and row 1, hence (190, 0); type 0 gives (-190, 152).
Vec2 placeOf(int type) {
    constexpr int columns = 3;
    constexpr Vec2 pitch{190, -152};
    const int row = type / columns;
    return pitch * Vec2{static_cast<float>(type % columns - 1), static_cast<float>(row - 1)};
}

ui::Widget<Image> addArrow(ui::Box tree, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Half a temple's side is left free at each end, so the shaft runs between the edges and not
    // the middles. Temples 152 apart get a shaft 56 long.
    const auto shaft = tree.add<Image>("arrow", ui::colors::faintInk).size(along.length() - templeSide, 8);
    // The angle is turned from radians into degrees; an arrow pointing straight down gets -90.
    shaft.offset((from + to) / 2).node().rotation = std::atan2(along.y, along.x) / radiansPerDegree;
    shaft.box().icon("Icons/arrowRight", 34);
    return shaft;
}

}  // namespace

HLSingleTemple::HLSingleTemple(HLSkillTemple& owner, int type) : templeType(type), skillTemple(owner) {}

void HLSingleTemple::build(Node& root) {
    const ui::Box cell = ui::Box(root).size(templeSide);
    cell.tappable([this] { BtnTapped(); });
    iconImg = cell.image("icon").fill();
    lockImg = cell.image("lockImg", "Icons/lock").size(44).centredOn(Anchor::BottomRight, {-6, 14});
    levelText = cell.text("level", Style::Small).color(ui::colors::gold).centredOn(Anchor::BottomRight, {0, 10});
}

void HLSingleTemple::initTemple() {
    careerType = skillTemple->careerType;
    const bool servesSkill = templeType >= firstSkillTemple;
    // Skills are numbered career by career, so this needs the career copied just above. Other
    // temples leave `skillIndex` as it was, and the detail box does not read it for them.
    if (servesSkill) skillIndex = getSkillIndexByCareer(templeType - firstSkillTemple);
    iconImg->setSprite(servesSkill ? skillIcon(skillIndex) : Sprite(cat("Reborn/temple/", templeType)));

    // Starting from true leaves a temple without requirements open, while a single unmet one locks
    // it.
    enable = true;
    for (int arrow = 0; const TempleType required : requiredFor(templeType)) {
        const bool met = SDDataManager::getTempleLevelByType(careerType, static_cast<int>(required)) >= levelThatOpens;
        arrows.at(arrow++)->node().alpha = met ? 1 : 150.F / 255;
        enable = enable && met;
    }
    lockImg->setActive(!enable);
    iconImg->node().grey = !enable;
    levelText->setText(enable ? cat("Lv.", SDDataManager::getTempleLevelByType(careerType, templeType)) : "");
}

void HLSingleTemple::BtnTapped() {
    // A locked temple still opens its details after the message, only without the buy button.
    if (!enable) showMessage(T("C7Knight33"));
    skillTemple->templeDetail->templeItem = this;
    skillTemple->templeDetail->showTempleDetail(enable);
}

void HLSkillTemple::build(Node& root) {
    const auto page = ui::window(root, "TemplesTitle", {.onClose = [this] { closeBtnTapped(); }});
    page.gap(10);
    const ui::Box balances = page.row(8);
    elfStoneNumText = balances.stack().on(Surface::Strip).grow().amount("elfStones", "Icons/elfStone");
    crystalNumText = balances.stack().on(Surface::Strip).grow().amount("crystals", "Icons/crystal");
    balances.imageButton("infoBtn", "Icons/help", infoBtnTapped).size(52);

    // More careers than the window is wide. Five of them fill it but for a sliver of the next, too narrow to cut its
    // name, and arrows over the row's ends show which way the rest lies.
    constexpr float careerWidth = 107;
    const ui::Box strip = page.stack().height(120);
    const auto careers = strip.scrollRow("careers", 6).fill().into(careersView);
    for (int career = 0; career < SDDataManager::careerCount; ++career) {
        careerItems.push_back(careers.box().add<HLSingleCareer>(cat("career", career), career).width(careerWidth));
        careerItems.back()->initCareer();
    }
    // Half out of the row, on the sliver rather than on the whole careers.
    constexpr float arrowOut = 10;
    for (const auto& [arrow, name, picture, edge, out] :
         {std::tuple{&leftArrow, "leftArrow", "Icons/arrowLeft", Anchor::Left, -arrowOut},
          std::tuple{&rightArrow, "rightArrow", "Icons/arrowRight", Anchor::Right, arrowOut}}) {
        *arrow = strip.image(name, picture).size(44).at(edge, {out, 0}).node();
        breathe(**arrow, 1.18F, 1.4F);
    }
    const ui::Box tree = page.group("tree").on(Surface::Well).height(446);
    // The detail box must exist before the tree is built, because `buildTree` stores the selection
    // mark in it.
    templeDetail = page.add<HLTempleDetail>("detail", *this);
    buildTree(tree);
}

void HLSkillTemple::lateUpdate() {
    const ScrollView::Beyond beyond = careersView->contentBeyond();
    leftArrow->setActive(beyond.left);
    rightArrow->setActive(beyond.right);
}

void HLSkillTemple::buildTree(ui::Box tree) {
    // The arrows' group and the selection mark are added before the temples, which keeps them
    // beneath the icons.
    const ui::Box arrows = tree.group();
    templeDetail->selectedAnim = tree.image("selected", "Fx/selection").size(templeSide + 26);
    breathe(*templeDetail->selectedAnim, 1.07F, 1.2F);
    for (int type = 0; type < templeCount; ++type) {
        // Temples are added in the order of their type, so a position in `temples` equals the
        // type.
        const auto temple = tree.add<HLSingleTemple>(cat("temple", type), *this, type).offset(placeOf(type));
        for (const TempleType required : requiredFor(type)) {
            temple->arrows.push_back(addArrow(arrows, placeOf(static_cast<int>(required)), placeOf(type)));
        }
        temples.push_back(temple);
    }
}

void HLSkillTemple::showCareer(int career) {
    // The order counts: the career is set first, the temples then take it over and settle their
    // locks, and only then can the first one be shown correctly.
    selectCareer(career);
    initTemple();
    temples.front()->BtnTapped();
}

void HLSkillTemple::selectCareer(int type) {
    careerType = type;
    // Every item is cleared first, so the earlier choice need not be remembered.
    for (const Ref<HLSingleCareer>& item : careerItems) item->initUnSelectState();
    careerItems.at(type)->initSelectState();
}

void HLSkillTemple::initTemple() {
    for (const Ref<HLSingleTemple>& temple : temples) temple->initTemple();
    elfStoneNumText->setText(SDDataManager::getElfStoneNum().ToString());
    crystalNumText->setText(SDDataManager::getCrystalNum().ToString());
}

void HLSkillTemple::infoBtnTapped() {
    gameManager().createHintPopout(T("InfoSkillHint"));
}

}  // namespace game
