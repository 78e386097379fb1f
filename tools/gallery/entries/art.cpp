// Contact sheets of the small pictures.

#include "engine/engine.h"
#include "frame/rules/game_namespace.h"
#include "gallery/entry.h"
#include "ui/kit.h"

namespace gallery {
namespace {

using namespace game;

constexpr Color sheetColor = Color::rgb(0x7d6fa0);

/// Every picture below the folders, as large as one screen allows.
void showSheet(const std::vector<std::string>& folders) {
    std::vector<Sprite> pictures;
    for (const std::string& folder : folders)
        std::ranges::copy(world().assets().spritesIn(folder), std::back_inserter(pictures));

    // A cell is a square of canvasWidth / columns a side, so columns * canvasHeight / canvasWidth
    // rows fit, and the cast drops a row that would be cut off. On a canvas twice as high as wide,
    // 5 columns give 10 rows and room for 50 pictures.
    const auto fitting = [](int columns) { return columns * static_cast<int>(columns * canvasHeight / canvasWidth); };
    // The first count that holds them all gives the largest cells. With no pictures the loop stops
    // at once and leaves one column.
    int columns = 1;
    while (fitting(columns) < std::ssize(pictures)) ++columns;

    const ui::Box page = ui::Box(world().scenes().active()).group().fill();
    page.wash("sheet", sheetColor);
    const ui::Box grid = page.grid(columns, 0).width(canvasWidth);
    for (const Sprite picture : pictures)
        grid.group().height(canvasWidth / static_cast<float>(columns)).image("picture", picture).fill(3);
}

/// Each frame animation as a row of its frames, named after its folder.
void showStrips(const std::vector<std::string>& sequences) {
    // A sequence longer than eight frames shows its first eight.
    constexpr int columns = 8;
    const ui::Box page = ui::Box(world().scenes().active()).group().fill();
    page.wash("sheet", sheetColor);
    const ui::Box grid = page.grid(columns, 0).width(canvasWidth);
    for (const std::string& sequence : sequences) {
        const std::vector<Sprite> frames = world().assets().spritesIn(sequence);
        for (int column = 0; column < columns; ++column) {
            // The cell is added even when the frames have run out, since the grid fills by count:
            // a sequence of three frames leaves five empty cells, and the next one starts on a new
            // row.
            const ui::Box cell = grid.group().height(canvasWidth / columns);
            if (column < std::ssize(frames)) cell.image("frame", frames.at(column)).fill(3);
            if (column == 0) {
                // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole
                // name. "Fx/fire" and "Story/fire" both read "fire".
                const std::string name = sequence.substr(sequence.rfind('/') + 1);
                cell.text("name", ui::Style::Small).fontSize(13).says(name).at(Anchor::TopLeft, {6, 0});
            }
        }
    }
}

// The closure owns its folder list and reaches world() when the entry opens, not while the entries
// below are being constructed.
Entry sheet(const std::string& name, std::vector<std::string> folders) {
    return Entry("art/" + name, {.open = [folders = std::move(folders)](Driver&) { showSheet(folders); }});
}

const Entry sheets[] = {
    sheet("icons", {"Icons", "Glyphs"}),
    sheet("skills", {"Sprites/HLSkillIcon_assets"}),
    sheet("equipment", {"Sprites/EquipImage"}),
    sheet("potions-and-materials", {"Sprites/PotionImage", "Sprites/Material_assets"}),
    sheet("relics", {"Sprites/RelicImage", "Reborn"}),
    sheet("battle-signs", {"Hud"}),
    sheet("rewards", {"Store", "Quests"}),
};

const Entry strips("art/frame-animations", {.open = [](Driver&) {
                       showStrips({"Fx/fire", "Fx/blueFire", "Fx/twinkle", "Fx/runningLight", "Start/fire",
                                   "Story/fire", "Story/mask", "Knights/shiningStar",
                                   "Sprites/ShareImage/animation_zuanshi_xing",
                                   "Sprites/AnimationImage/SpecialHireImage/animation_sales_promotion",
                                   "Sprites/AnimationImage/SpecialHireImage/animation_light"});
                   }});

}  // namespace
}  // namespace gallery
