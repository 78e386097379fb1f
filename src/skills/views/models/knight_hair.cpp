// The part of `CharacterModel` that gives a knight its face and hair.

#include <array>
#include <span>

#include "data/rules/data_manager.h"
#include "engine/core/strings.h"
#include "frame/rules/numeric.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "skills/views/models/knight_models.h"

namespace game {
namespace {

constexpr const char* partFolder = "Sprites/AnimationImage/";
constexpr int faceCount = 37;
constexpr int commonFace = 5;
constexpr int commonFaceKey = 113;
/// A draw of 1 to 99 from here up gives the common face.
constexpr int commonFaceThreshold = 95;

// The hair pictures are framed to suit these (assets/art/knights/parts.py).
constexpr Vec2 defaultOffset{0, 0.053F};
// The first entry belongs to hair picture 1. The same holds for the two lists below.
constexpr std::array<Vec2, 5> vampireOffsets{
    {{-0.005F, 0.02931F}, {-0.0101F, 0.0348F}, {-0.0101F, 0.0448F}, {-0.02F, 0.0499F}, {-0.01F, 0.0346F}}};
// clang-format off
constexpr std::array<Vec2, 9> elfOffsets{{
    {-0.0152F, 0.0001F}, {-0.0256F, 0.055F}, {-0.0204F, 0.0489F}, {-0.0197F, 0.0137F}, {-0.0106F, 0.0298F},
    {-0.0106F, 0.0298F}, {-0.0256F, 0.055F}, {-0.0204F, 0.0489F}, {-0.0197F, 0.0137F}}};
constexpr std::array<Vec2, 9> angelOffsets{{
    {-0.045F, 0.0099F}, {-0.03F, 0.0098F}, {-0.0399F, 0.0204F}, {-0.035F, 0.02F}, {-0.045F, 0.0099F},
    {-0.03F, 0.0098F}, {-0.0399F, 0.0204F}, {-0.035F, 0.02F}, {-0.03F, 0.0098F}}};
// clang-format on

Vec2 listedOffset(std::span<const Vec2> offsets, int number) {
    // Number 1 reads entry 0. Zero, negative numbers and those past the end of the list fall back
    // to the default.
    return number >= 1 && number <= std::ssize(offsets) ? offsets[number - 1] : defaultOffset;
}

Vec2 tabledOffset(std::string_view table, int number) {
    const std::string index = cat(number);
    for (const Row& row : SDDataManager::ReadFromCSV(table)) {
        // The index is compared as text, so a cell must hold exactly "7", not "07", to match 7.
        // The first matching row wins.
        if (row["index"] != index) continue;
        // An unreadable offset in a matching row counts as 0; only a missing row leads to the
        // default offset.
        return {parseFloat(row["offsetX"]).value_or(0), parseFloat(row["offsetY"]).value_or(0)};
    }
    return defaultOffset;
}

}  // namespace

// Describes one folder of numbered hair pictures, `a1` up to `a` followed by `count`, and how each
// hangs on the face. `drawn` must not exceed `count`.
struct CharacterModel::HairSet {
    const char* folder;
    /// A knight's own hair is among the first `drawn`; only the developer key reaches the rest.
    int drawn;
    int count;
    Vec2 (*offsetOf)(int);
};

Vec2 CharacterModel::getVampireHeadOffset(int randInx) {
    return listedOffset(vampireOffsets, randInx);
}

Vec2 CharacterModel::getElfHeadOffset(int randInx) {
    return listedOffset(elfOffsets, randInx);
}

Vec2 CharacterModel::getAngelHeadOffset(int randInx) {
    return listedOffset(angelOffsets, randInx);
}

Vec2 CharacterModel::getMaleHeadOffset(int randInx) {
    return tabledOffset("maleHeadOffset", randInx);
}

Vec2 CharacterModel::getFemaleHeadOffset(int randInx) {
    return tabledOffset("femaleHeadOffset", randInx);
}

// Depends on `modelType`, which the controller sets before it dresses the model. Careers without a
// case here, and special knights, choose between male and female hair by their hero data.
CharacterModel::HairSet CharacterModel::hairSet() const {
    // The first model types are the careers, in their order.
    switch (static_cast<SDConstants::CareerType>(modelType)) {
        case SDConstants::CareerType::Angel: return {"angelHead", 5, 9, &getAngelHeadOffset};
        case SDConstants::CareerType::Elf: return {"elfHead", 5, 9, &getElfHeadOffset};
        case SDConstants::CareerType::Thief: return {"vampireHead", 5, 5, &getVampireHeadOffset};
        default: break;
    }
    // Hashcode 0 means that no owned knight is linked, so there are no star upgrades to look up.
    const int starUps =
        linkedCharacterHashcode != 0 ? SDDataManager::getStarNumUpgradeTimes(linkedCharacterHashcode) : 0;
    if (SDDataManager::GetHeroDataByID(linkedCharacterId, starUps).isMale)
        return {"maleHead", 54, 54, &getMaleHeadOffset};
    return {"femaleHead", 39, 39, &getFemaleHeadOffset};
}

// Puts a container in the head slot in place of the face image, and the face inside it. The
// container is added where the face hung, so it has to be made before the face is moved. The kind
// must already have found `_headSlot`; without a face image nothing happens.
void CharacterModel::callbackSuitSetupCompleted() {
    if (!_replaceHeadImg) return;
    Node& head = _replaceHeadImg->node();
    if (!headContainer) headContainer = head.parent()->addChild("HeadContainer");
    head.setParent(*headContainer);
    _headSlot->setDisplay(*headContainer);
    headContainer->setActive(true);
    head.setActive(true);

    // The draw runs from 1 to 99, so 95 to 99 give the common face: 5 cases out of 99.
    const bool common = seededDraw(1, 100, commonFaceKey) >= commonFaceThreshold;
    // The other knights draw 1 to 37, which can also turn out to be the common face.
    const int face = common ? commonFace : seededDraw(1, faceCount + 1, knightLookKey);
    _replaceHeadImg->setSprite(twoDigitPath(cat(partFolder, "face/face"), face));
    head.setScale(artUnitsPerWorldUnit / hairPixelImgToImgRatio);

    const HairSet set = hairSet();
    // The upper bound is exclusive, hence the `+ 1`: a set with 54 drawn pictures yields 1 to 54.
    showHair(set, seededDraw(1, set.drawn + 1, knightLookKey));
}

void CharacterModel::changeRandomHead() {
    if (!_replaceHeadImg) return;
    const HairSet set = hairSet();
    // Moves to the next picture and wraps after the last: in a set of 9, number 5 leads to 6 and 9
    // leads to 1.
    showHair(set, helmetIndex % set.count + 1);
}

void CharacterModel::showHair(const HairSet& set, int number) {
    helmetIndex = number;
    // The hair is a child of the face, so it moves and scales with it. It is found again by name,
    // and later calls only change its sprite and position.
    Node* hair = _replaceHeadImg->node().find("head");
    if (!hair) {
        hair = &_replaceHeadImg->node().addChild("head");
        hair->add<Image>().hangBySpritePivot();
    }
    hair->get<Image>()->setSprite(cat(partFolder, set.folder, "/a", number));
    // Offsets are in world units, while node positions here are in art units: the default 0.053
    // becomes 5.3.
    hair->position = set.offsetOf(number) * artUnitsPerWorldUnit;
}

}  // namespace game
