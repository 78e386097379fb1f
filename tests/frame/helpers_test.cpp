/*
 * Checks small helpers for numerals, names, lists, texts, colours and geometry. Those that depend
 * on the player's language use the game fixture, and the others run as plain tests.
 */
#include "frame/rules/helper.h"
#include "frame/rules/localization.h"
#include "frame/rules/math_helper.h"
#include "frame/rules/ruler_names.h"
#include "frame/rules/utility.h"
#include "support/game_test.h"

namespace game {
namespace {

using HelperTest = GameTest;

TEST_F(HelperTest, WritesGenerationsInTheLanguageOfThePlayer) {
    EXPECT_EQ(generationNumeral(7), "7 ");
    setLanguage(Language::SimplifiedChinese);
    // Chinese numerals go up to 999 and 1000 falls back to digits. A 10 keeps its leading one, and
    // 105 marks the empty tens with a zero.
    const std::pair<int, const char*> numerals[] = {{9, "九"},           {10, "一十"},      {15, "一十五"},
                                                    {100, "一百"},       {105, "一百零五"}, {110, "一百一十"},
                                                    {999, "九百九十九"}, {1000, "1000"}};
    for (const auto& [generation, numeral] : numerals) EXPECT_EQ(generationNumeral(generation), numeral);
}

TEST_F(HelperTest, OffersRulerNamesInTheScriptOfThePlayer) {
    setLanguage(Language::TraditionalChinese);
    // Names are drawn at random, so many draws are needed to meet a wrong character.
    for (int draw = 0; draw < 100; ++draw) {
        const std::string name = randomRulerName();
        for (const std::string_view simplified : {"亚", "历", "约", "爱", "玛", "丽", "乔", "维", "凯"})
            EXPECT_EQ(name.find(simplified), std::string::npos) << name;
    }
}

TEST(Helpers, MovesAnElementBeforeAnother) {
    // The target is counted before the element is taken out: moving 0 to 2 puts A before C, at
    // index 1. A target of 4, past the end, changes nothing.
    const std::tuple<int, int, const char*> moves[] = {
        {2, 0, "C A B D "}, {0, 2, "B A C D "}, {0, 4, "A B C D "}, {1, 1, "A B C D "}};
    for (const auto& [from, to, expected] : moves) {
        std::vector list{'A', 'B', 'C', 'D'};
        ROHelper::ListPlaceIndexTo(list, from, to);
        EXPECT_EQ(Utility::Stringify(list), expected);
    }
}

TEST(Helpers, TextsAndColours) {
    EXPECT_EQ(ROHelper::ConvertTimeToStrMS(65), "01m05s");
    // Minutes do not roll over into hours.
    EXPECT_EQ(ROHelper::ConvertTimeToStrMS(6000), "100m00s");
    EXPECT_EQ(Utility::Reverse("a骑士"), "士骑a");
    // The last two of eight digits are the alpha, 0x80 being 128. A short form gives white, while
    // a wrong digit throws.
    EXPECT_EQ(Utility::Colour("#FF000080"), Color::rgb(0xFF0000, 128.F / 255));
    EXPECT_EQ(Utility::Colour("#F00"), Color::white());
    EXPECT_THROW(Utility::Colour("FF00ZZ"), std::invalid_argument);
    const auto append = [](int element, const std::string& text) { return cat(text, element); };
    // The range leaves out its end, 4, and the fold begins at the right: 3, then 2, then 1.
    EXPECT_EQ(ListExtensions::FoldR(Utility::Range(1, 4), append, std::string()), "321");
}

TEST(Helpers, Geometry) {
    using namespace ROMathHelper;
    EXPECT_TRUE(DoSegmentsIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // Touching at an end point counts as crossing, but overlapping on the same line, as in the
    // last case, does not.
    EXPECT_TRUE(DoSegmentsIntersect({0, 0}, {1, 1}, {2, 0}, {1, 1}));
    EXPECT_FALSE(DoSegmentsIntersect({0, 0}, {1, 1}, {0, 3}, {3, 0}));
    EXPECT_FALSE(DoSegmentsIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_EQ(GetSegmentNormalTowardsPos({0, 0}, {4, 0}, {1, 9}), (Vec2{0, 1}));
    // The turn takes the short way through 0, with 350 taken as -10, so a step of 5 gives -5.
    EXPECT_EQ(ROHelper::tweenToRotation(350, 10, 5), -5);

    const Bounds box{{1, 1, 1}, {1, 1, 1}};
    EXPECT_EQ(ROHelper::GetCorners(box)[1], (Vec3{0, 0, 2}));
    // The boxes span 0 to 2 and 2 to 4 in x, and merely touching is not enough.
    EXPECT_FALSE(ROHelper::Intersets2D(box, {{3, 1, 1}, {1, 1, 1}}));
    // Depth is ignored, and a negative extent still covers its span.
    EXPECT_TRUE(ROHelper::Intersets2D(box, {{2, 1, 9}, {-1, 1, 1}}));
}

}  // namespace
}  // namespace game
