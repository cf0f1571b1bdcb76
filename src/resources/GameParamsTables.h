/*
 * Compile-time tables that pair a pointer to a `GameParams` field with the numbers that belong in
 * it, so a loop can write a value with `params.*member` and needn't name the field. The row types
 * differ in how a number is to be read: one per design size as it stands, one per design size from
 * a level of the screen, one at 320 x 480 from an edge of a strip, or one at 320 x 480 inside a
 * picture. Per-size columns share the order of `ValueSet`, so an index picked from `DESIGN_SIZES`
 * fits all of them. Strips name a field that `SCREEN_POSITIONS` fills, so that table has to be
 * applied before the strip rows are worked out. The map checkpoints at the end are bare points
 * without a field, and their order is the one given in the comment above each array.
 */
#pragma once

#include "resources/GameParams.h"

#include <array>

/// The numbers behind `GameParams`. The map's pictures are drawn from the checkpoints and route lines in this file.
namespace layout {

using engine::Size;
using engine::Vec2;
using Point = Vec2 GameParams::*;

/// The design sizes that have numbers of their own, in the order of the columns below.
enum ValueSet { SET_320X480, SET_320X568, SET_375X667, SET_414X736, SET_768X1024, SET_COUNT };

// The index is the `ValueSet`: `SET_375X667` is 2, and element 2 is {375, 667}. A new size goes
// before `SET_COUNT` and needs a row here and a new column at the same place in every `PerSet` and
// `OnScreen` row. Too many columns fail to compile, but a missing one doesn't: the last elements
// are then filled from empty braces, which makes a float 0.
inline constexpr std::array<Size, SET_COUNT> DESIGN_SIZES{
    {{320, 480}, {320, 568}, {375, 667}, {414, 736}, {768, 1024}}};

/// A number that each set gives for itself.
template <class T>
struct PerSet {
    // `T` ties the kind of field to the kind of number. A row that names a `Vec2` field can't go
    // into `SIZES` or `NUMBERS`, because a pointer to a member of one type doesn't convert to a
    // pointer to a member of another.
    T GameParams::*member;
    // Indexed by `ValueSet`. For `boardVerticalOffset`, {23, 20, 23, 20, 25}, index 2 gives 23 for
    // 375 x 667 and index 4 gives 25 for 768 x 1024. The numbers needn't grow with the screen, so
    // one column can't be worked out from another.
    std::array<T, SET_COUNT> values;
};

/// A position on the screen that each set gives for itself, with y counted from a level of the visible area.
enum class Level { Bottom, Center, Top };
// Only y depends on the level; x is a plain coordinate across the design width. `homePlayPosition`
// is {160, 0} from `Level::Center` at 320 x 480, which is half of the 320 width and exactly on the
// centre line.
struct OnScreen {
    // The `GameParams` field that takes the finished position, after the level has been added to
    // y. The raw number from `values` isn't a screen position by itself.
    Point member;
    // Decides what y is added to, so changing it without changing all five y values moves the item
    // by the distance between the two levels. Items that should stay near the top or bottom on a
    // taller screen use that level and not the centre.
    Level level;
    // One offset for each `ValueSet`, with y growing upwards. Rows at `Level::Top` therefore
    // mostly have a negative y, which is below the top: `mainBackPosition` is 25 under it at 320 x
    // 480. `mainTopBgPosition` is the exception, with 41 above it.
    std::array<Vec2, SET_COUNT> values;
};

/// A position inside a picture, given for 320 x 480. It grows with the pictures.
struct InPicture {
    // The field to fill. The position is relative to the picture that holds the item, so it says
    // nothing about the screen until that picture has been placed.
    Point member;
    // One value serves all design sizes because it is multiplied by the same factor as the picture
    // around it. If the pictures are drawn twice as large, {30, 29.5} becomes {60, 59} and the
    // item stays on the same spot of the artwork.
    Vec2 value;
};

/// A picture that spans the screen, and is cropped more on a narrow one.
struct Strip {
    // A pointer to the field and not a copy of the numbers, since the strip's position differs for
    // each design size. The field has to be filled from `SCREEN_POSITIONS` before anything reads
    // it through this pointer.
    Point position;
    /// In the units of 320 x 480.
    float width;
};
// 332 is 12 more than the design width of 320, so even at 320 x 480 a part of the picture lies
// outside the screen. The position comes from the `homeBottomBgPosition` row, which is counted
// from `Level::Bottom`.
inline constexpr Strip HOME_STRIP{&GameParams::homeBottomBgPosition, 332};
// 326 leaves 6 units outside a 320 wide screen. The position is counted from `Level::Top`, so the
// bar and the items on it stay with the top edge when the screen is taller.
inline constexpr Strip HUB_TOP_BAR{&GameParams::mapHubTopPosition, 326};
// As wide as the top bar, but it needs a strip of its own because its position is another field,
// counted from `Level::Bottom`.
inline constexpr Strip HUB_BOTTOM_BAR{&GameParams::mapHubBottomPosition, 326};

/// A position on a strip, given for 320 x 480. It keeps its distance from an edge of the screen.
enum class Edge { Left, Right };
// A fixed place in the picture isn't enough here: when a narrow screen crops more of the strip, an
// item near its end would slide towards the edge or past it. Naming the edge lets the distance to
// it be kept while the artwork behind is cropped.
struct OnStrip {
    // The field that takes the result. It can only be worked out once the position of the strip is
    // known.
    Point member;
    // A copy of one of the three strips above. It is cheap to copy, being one pointer and one
    // width, and the pointer in it still leads to the same `GameParams` field.
    Strip strip;
    // Has to be the edge on the item's own side of the strip. The middle of `HOME_STRIP` is at 332
    // / 2 = 166, so items at x 45 use `Left` and items at x 296 use `Right`. On the hub bars the
    // middle is 163, and 119 still counts as left.
    Edge edge;
    // Measured in the strip's own 320 x 480 units, so x runs up to the strip's width and not to
    // 320: x 290 on a hub bar is 326 - 290 = 36 from the right end of the picture. y may lie
    // outside the picture, as the -72 of `mapHubInfoTextPosition` does.
    Vec2 value;
};

// clang-format off
inline constexpr PerSet<float> NUMBERS[]{
    {&GameParams::boardVerticalOffset, {23, 20, 23, 20, 25}},
    {&GameParams::boardHorizontalMargin, {40, 40, 50, 50, 50}},
};

// `storyTextSize` and `storyViewportSize` have the same width in each column, and this should stay
// so, or the text would no longer fit the viewport sideways. The text is higher than the viewport
// in each column: at 320 x 480 it is 1670 against 318, which leaves 1352 units out of sight at a
// time.
inline constexpr PerSet<Size> SIZES[]{
    {&GameParams::customTextBoxSize, {{{113, 18}, {135, 20}, {160, 23}, {180, 24}, {275, 37}}}},
    {&GameParams::storyTextSize, {{{200, 1670}, {241, 1400}, {285, 1300}, {310, 1150}, {497, 1800}}}},
    {&GameParams::storyViewportSize, {{{200, 318}, {241, 372}, {285, 435}, {310, 485}, {497, 750}}}},
};

// These points are used as given for their design size, with no level added. Some depend on other
// rows: the y of `storyTextPosition` stays within 7 units of the height in `storyViewportSize`, as
// with 320 and 318 at 320 x 480, so change the two together. Map stars 1 and 3 share their y in
// each column, while star 2 sits higher and about midway between them.
inline constexpr PerSet<Vec2> POINTS[]{
    {&GameParams::mainTextOffset, {{{0, 37}, {0, 40}, {0, 40}, {0, 40}, {0, 45}}}},
    {&GameParams::storyTextPosition, {{{0, 320}, {0, 365}, {0, 435}, {0, 480}, {0, 745}}}},
    {&GameParams::storyViewportPosition, {{{130, 185}, {147, 225}, {175, 260}, {190, 290}, {300, 450}}}},
    {&GameParams::loadingStudioLogoPosition, {{{162, 24.5F}, {162, 29}, {190, 34}, {210, 37.5F}, {388, 58}}}},
    {&GameParams::mapPointStar1Position,
     {{{-9.5F, -11.5F}, {-13, -13}, {-16.5F, -14}, {-16, -16}, {-24, -26.5F}}}},
    {&GameParams::mapPointStar2Position,
     {{{13.5F, -7}, {15.5F, -6}, {18.5F, -8}, {20, -10.5F}, {33, -17}}}},
    {&GameParams::mapPointStar3Position,
     {{{37.5F, -11.5F}, {44, -13}, {52.5F, -14}, {56, -16}, {89, -26.5F}}}},
};

// The fields named by the strips are filled here: `homeBottomBgPosition`, `mapHubBottomPosition`
// and `mapHubTopPosition`. Removing one of those rows would also leave the items on that strip
// without a base. `mainInfoBgPosition` and `mainSettingsBgPosition` have equal y values in each
// column, which keeps the two panels level with each other.
inline constexpr OnScreen SCREEN_POSITIONS[]{
    {&GameParams::loadingDotsPosition, Level::Center,
     {{{175.5F, -10.5F}, {184, -8}, {209, -12}, {235.5F, -3.5F}, {425, -50.5F}}}},
    {&GameParams::loadingGameLogoPosition, Level::Center,
     {{{160.5F, 39}, {160.5F, 48.5F}, {187.5F, 53.5F}, {207.5F, 71.5F}, {384.5F, 65}}}},
    {&GameParams::loadingTextPosition, Level::Center,
     {{{152.5F, -8}, {157, -5.5F}, {177, -8.5F}, {201.5F, 0}, {371, -45}}}},
    {&GameParams::homeBottomBgPosition, Level::Bottom,
     {{{155.5F, 65.5F}, {125.5F, 77.5F}, {145.5F, 92}, {161, 101.5F}, {377, 158}}}},
    {&GameParams::homeGameLogoPosition, Level::Center,
     {{{162.5F, 75}, {160.5F, 90.5F}, {187.5F, 107}, {207.5F, 114.5F}, {384.5F, 182}}}},
    {&GameParams::homeHeartContainerPosition, Level::Top,
     {{{61, -32}, {70.5F, -34.5F}, {80, -44}, {87.5F, -45.5F}, {131, -61.5F}}}},
    {&GameParams::homePlayPosition, Level::Center,
     {{{160, 0}, {160, 0}, {187, 0.5F}, {207, 0}, {384.5F, 0.5F}}}},
    {&GameParams::mainInfoPosition, Level::Bottom,
     {{{291, 35.5F}, {286.5F, 41}, {335, 46.5F}, {372.5F, 53}, {695, 85.5F}}}},
    {&GameParams::mainSettingsPosition, Level::Bottom,
     {{{29, 35.5F}, {34, 41.5F}, {41.5F, 46.5F}, {45, 53}, {72, 85.5F}}}},
    {&GameParams::mainResetPosition, Level::Bottom,
     {{{160.5F, 31.5F}, {160, 36}, {187.5F, 40.5F}, {210, 47}, {385.5F, 74.5F}}}},
    {&GameParams::mainInfoBgPosition, Level::Bottom,
     {{{292, 24}, {286.5F, 20}, {334, 27}, {372, 29}, {695.5F, 50}}}},
    {&GameParams::mainSettingsBgPosition, Level::Bottom,
     {{{29, 24}, {34.5F, 20}, {41, 27}, {45, 29}, {72.5F, 50}}}},
    {&GameParams::mainHeartContainerPosition, Level::Top,
     {{{104, -25}, {104, -28.5F}, {131.5F, -30.5F}, {141, -35.5F}, {266.5F, -47.5F}}}},
    {&GameParams::mainBackPosition, Level::Top,
     {{{22, -25}, {22, -28.5F}, {27.5F, -30.5F}, {28.5F, -35.5F}, {58.5F, -47.5F}}}},
    {&GameParams::mainTapsPosition, Level::Top,
     {{{287, -25.5F}, {285.5F, -28.5F}, {332, -30}, {371, -36}, {685.5F, -47.5F}}}},
    {&GameParams::mainTimePosition, Level::Top,
     {{{210, -25}, {210, -28}, {247.5F, -29.5F}, {274, -35.5F}, {507, -51.5F}}}},
    {&GameParams::mainBottomBgPosition, Level::Bottom,
     {{{160, -19.5F}, {161.5F, -21.5F}, {187.5F, -36}, {210, -33}, {384, -11}}}},
    {&GameParams::mainTopBgPosition, Level::Top,
     {{{162, 41}, {172.5F, 36.5F}, {207.5F, 50.5F}, {210, 42.5F}, {385, 46.5F}}}},
    {&GameParams::mapHubBottomPosition, Level::Bottom,
     {{{160.5F, 26.5F}, {160, 32.5F}, {187, 37}, {210.5F, 41}, {384, 64}}}},
    {&GameParams::mapHubTopPosition, Level::Top,
     {{{162.5F, -26.5F}, {160, -32.5F}, {187, -38}, {210.5F, -42}, {384, -64}}}},
    {&GameParams::snowTopBgPosition, Level::Top,
     {{{160.5F, -44.5F}, {160, -53}, {187, -62.5F}, {207.5F, -69}, {384, -109}}}},
};
// clang-format on

inline constexpr OnStrip STRIP_POSITIONS[]{
    {&GameParams::homeTreePosition, HOME_STRIP, Edge::Left, {45, 108}},
    {&GameParams::homeInfoPosition, HOME_STRIP, Edge::Right, {296, 55.5F}},
    {&GameParams::homeInfoTextPosition, HOME_STRIP, Edge::Right, {296, 31}},
    {&GameParams::homeSettingTextPosition, HOME_STRIP, Edge::Left, {45, 31}},
    {&GameParams::homeSettingsPosition, HOME_STRIP, Edge::Left, {45, 55.5F}},
    {&GameParams::homeInfoBgPosition, HOME_STRIP, Edge::Right, {296, 37}},
    {&GameParams::homeSettingsBgPosition, HOME_STRIP, Edge::Left, {45, 37}},
    {&GameParams::mapHubInfoPosition, HUB_BOTTOM_BAR, Edge::Right, {290, 29.5F}},
    {&GameParams::mapHubInfoTextPosition, HUB_BOTTOM_BAR, Edge::Right, {282, -72}},
    {&GameParams::mapHubSettingTextPosition, HUB_BOTTOM_BAR, Edge::Left, {37, -71}},
    {&GameParams::mapHubSettingsPosition, HUB_BOTTOM_BAR, Edge::Left, {35, 29.5F}},
    {&GameParams::mapHubInfoBgPosition, HUB_BOTTOM_BAR, Edge::Right, {290, 11}},
    {&GameParams::mapHubSettingsBgPosition, HUB_BOTTOM_BAR, Edge::Left, {36, 11}},
    {&GameParams::mapHubBackPosition, HUB_TOP_BAR, Edge::Left, {14, 23}},
    {&GameParams::mapHubHeartContainerPosition, HUB_TOP_BAR, Edge::Left, {119, 23}},
};

// Each point is local to the picture that holds the item, so equal numbers in two groups don't
// mean the same place on the screen. The two ship flags share {50.5, 107} on purpose of the data:
// both occupy one spot on the ship. Coordinates may be negative, as in `mainInfoTextPosition` at
// {18, -5}, which hangs below its parent's origin. The map rows are local to their own map part,
// so a route line moved to another part needs new numbers as well as a new group.
inline constexpr InPicture PICTURE_POSITIONS[]{
    // Home screen
    {&GameParams::homeLivesLabelPosition, {30, 29.5F}},
    {&GameParams::homeCountdownLabelPosition, {79, 29.5F}},
    {&GameParams::homeShipPosition, {28.5F, 57}},
    {&GameParams::homeShipFlag1Position, {50.5F, 107}},
    {&GameParams::homeShipFlag2Position, {50.5F, 107}},
    {&GameParams::homeWindmillPropellerPosition, {19.5F, 23}},
    {&GameParams::homeShipWaterPosition, {252.5F, 58.5F}},
    {&GameParams::homeWindmillPosition, {281.5F, 158}},
    {&GameParams::homeHeartsPosition, {40.5F, 12}},
    {&GameParams::homeUnusedPosition, {91.5F, 11}},
    {&GameParams::homeHiddenStoryPosition, {16.5F, 87}},
    {&GameParams::homeLeaderBoardPosition, {16, 124}},
    {&GameParams::homeProfilePosition, {16.5F, 55}},
    {&GameParams::homeMusicPosition, {16, 90}},
    {&GameParams::homeSettingPosition, {16.5F, 55.5F}},
    {&GameParams::homeSoundPosition, {16.5F, 124.5F}},

    // Setting popup
    {&GameParams::settingModeLabelPosition, {23, 42.5F}},
    {&GameParams::settingClosePosition, {81.5F, 5.5F}},
    {&GameParams::settingDashed2Position, {107.5F, 88}},
    {&GameParams::settingDashed1Position, {107.5F, 139}},
    {&GameParams::settingRibbonPosition, {113, 211}},
    {&GameParams::settingAcceptPosition, {137.5F, 5.5F}},
    {&GameParams::settingCustomModePosition, {75, 61.5F}},
    {&GameParams::settingHeaderPosition, {113.5F, 222}},
    {&GameParams::settingMusicPosition, {51, 164}},
    {&GameParams::settingMusicTogglePosition, {168.5F, 164}},
    {&GameParams::settingSoundTogglePosition, {168.5F, 114}},
    {&GameParams::settingCustomModeTogglePosition, {168.5F, 62}},
    {&GameParams::settingSoundPosition, {53.5F, 117}},

    // Custom game popup
    {&GameParams::customMinusPosition, {36, 139}},
    {&GameParams::customPlusPosition, {177, 140}},
    {&GameParams::customMinCharactersLabelPosition, {33.5F, 67}},
    {&GameParams::customMaxCharactersLabelPosition, {176, 67}},
    {&GameParams::customTextBoxPosition, {45, 67.5F}},
    {&GameParams::customRibbonPosition, {107, 210}},
    {&GameParams::customClosePosition, {86.5F, 6.5F}},
    {&GameParams::customDashedPosition, {107.5F, 111}},
    {&GameParams::customBoardSizeBarPosition, {107.5F, 140}},
    {&GameParams::customTextBarPosition, {105.5F, 67}},
    {&GameParams::customBoardSizeTextPosition, {54, 165.5F}},
    {&GameParams::customGameTextPosition, {107, 218.5F}},
    {&GameParams::customPlayPosition, {135.5F, 6.5F}},
    {&GameParams::customTextPosition, {56.5F, 91.5F}},

    // Finish popup
    {&GameParams::finishBonusLabelPosition, {105, 74}},
    {&GameParams::finishScoreLabelPosition, {147, 134.5F}},
    {&GameParams::finishBestScoreLabelPosition, {147, 98.5F}},
    {&GameParams::finishClosePosition, {60.5F, 3.5F}},
    {&GameParams::finishDashedPosition, {107.5F, 115}},
    {&GameParams::finishRibbonPosition, {107, 210}},
    {&GameParams::finishNextPosition, {154.5F, 3.5F}},
    {&GameParams::finishBestScoreTextPosition, {23, 98}},
    {&GameParams::finishReplayPosition, {107.5F, 3.5F}},
    {&GameParams::finishScoreTextPosition, {23, 133.5F}},
    {&GameParams::finishShareFacebookPosition, {107.5F, 41.5F}},
    {&GameParams::finishStar1Position, {51.5F, 164.5F}},
    {&GameParams::finishStar2Position, {107.5F, 174.5F}},
    {&GameParams::finishStar3Position, {163.5F, 164.5F}},
    {&GameParams::finishResultTextPosition, {107.5F, 219.5F}},
    {&GameParams::finishHeartPosition, {120.5F, 75}},

    // Story popup
    {&GameParams::storyClosePosition, {98.5F, 3.5F}},
    {&GameParams::storyPlayPosition, {156.5F, 3.5F}},
    {&GameParams::storyRibbonPosition, {127, 376}},
    {&GameParams::storyHeaderPosition, {127.5F, 384.5F}},
    {&GameParams::storyUnusedPosition, {237.5F, 336.5F}},
    {&GameParams::storyScrollbarPosition, {237.5F, 190.5F}},

    // Game screen
    {&GameParams::mainLivesLabelPosition, {28, 24.5F}},
    {&GameParams::mainCountdownLabelPosition, {84, 24.5F}},
    {&GameParams::mainTimeLabelPosition, {27, 7.5F}},
    {&GameParams::mainTapsLabelPosition, {24, 7.5F}},
    {&GameParams::mainUnusedPosition, {162, 384}},
    {&GameParams::mainHiddenStoryPosition, {16, 91}},
    {&GameParams::mainLeaderBoardPosition, {16.5F, 127}},
    {&GameParams::mainProfilePosition, {16.5F, 53}},
    {&GameParams::mainMusicPosition, {16, 91}},
    {&GameParams::mainSettingPosition, {16.5F, 51.5F}},
    {&GameParams::mainSoundPosition, {16.5F, 126.5F}},
    {&GameParams::mainInfoTextPosition, {18, -5}},
    {&GameParams::mainSettingTextPosition, {18, -5}},
    {&GameParams::mainTreeBottomPosition, {308, 150.5F}},
    {&GameParams::mainHeartsPosition, {42, 10.5F}},
    {&GameParams::mainTopTree1Position, {56.5F, 72}},
    {&GameParams::mainTopTree2Position, {346.5F, 72}},

    // Profile popup
    {&GameParams::profileNameLabelPosition, {114, 330.5F}},
    {&GameParams::profileBirthDateLabelPosition, {114, 297.5F}},
    {&GameParams::profileBestScoreLabelPosition, {127, 203}},
    {&GameParams::profileBananasLabelPosition, {69, 145}},
    {&GameParams::profileLivesLabelPosition, {193, 147}},
    {&GameParams::profileClosePosition, {89.5F, 3.5F}},
    {&GameParams::profileRibbonPosition, {127, 376}},
    {&GameParams::profileDash1Position, {114, 314}},
    {&GameParams::profileDash2Position, {114, 281}},
    {&GameParams::profileBananasPosition, {71, 170.5F}},
    {&GameParams::profileBestScoreTextPosition, {127, 225.5F}},
    {&GameParams::profileCartPosition, {166, 3.5F}},
    {&GameParams::profileDefaultAvatarPosition, {61, 298}},
    {&GameParams::profileFacebookLoginPosition, {173.5F, 258.5F}},
    {&GameParams::profileHeaderTextPosition, {127, 386}},
    {&GameParams::profileHeartPosition, {193.5F, 170}},
    {&GameParams::profileFeedbackPosition, {127, 95}},
    {&GameParams::profilePrivatePolicyPosition, {67.5F, 50.5F}},
    {&GameParams::profileTermsOfUsePosition, {187.5F, 50.5F}},

    // Map part 1
    {&GameParams::mapPart1DinosaurPosition, {316.5F, 181.5F}},
    {&GameParams::mapLine2Position, {59.5F, 444.5F}},
    {&GameParams::mapLine3Position, {75, 374.5F}},
    {&GameParams::mapLine4Position, {111.5F, 309}},
    {&GameParams::mapLine5Position, {153.5F, 232.5F}},
    {&GameParams::mapLine6Position, {125, 138.5F}},
    {&GameParams::mapLine7Position, {172.5F, 114.5F}},
    {&GameParams::mapLine8Position, {215.5F, 86.5F}},
    {&GameParams::mapLine9Position, {283.5F, 45.5F}},
    {&GameParams::mapLine14Position, {278.5F, 322.5F}},
    {&GameParams::mapLine15Position, {201.5F, 410}},
    {&GameParams::mapPart1WindmillPosition, {101.5F, 356}},
    {&GameParams::mapPart1WindmillPropellerPosition, {100.5F, 359}},
    {&GameParams::mapPart1WindmillPropellerTreePosition, {101.5F, 356.5F}},

    // Map part 2
    {&GameParams::mapPart2DolphinPosition, {157.5F, 279}},
    {&GameParams::mapLine10Position, {127.5F, 45.5F}},
    {&GameParams::mapLine11Position, {227, 116}},
    {&GameParams::mapLine12Position, {125.5F, 226.5F}},
    {&GameParams::mapLine13Position, {11.5F, 296.5F}},
    {&GameParams::mapPart2ShipBotPosition, {251, 285}},
    {&GameParams::mapPart2WhalePosition, {189.5F, 420}},

    // Map part 3
    {&GameParams::mapLine17Position, {1, 43}},
    {&GameParams::mapLine18Position, {9.5F, 87}},
    {&GameParams::mapLine21Position, {60, 295}},
    {&GameParams::mapLine22Position, {117.5F, 355.5F}},
    {&GameParams::mapLine23Position, {3, 434.5F}},
    {&GameParams::mapPart3SharkPosition, {203.5F, 142}},
    {&GameParams::mapPart3ShipTopPosition, {251, 310}},

    // Map part 4
    {&GameParams::mapLine1Position, {63.5F, 40.5F}},
    {&GameParams::mapLine16Position, {245, 16.5F}},
    {&GameParams::mapLine19Position, {255, 157}},
    {&GameParams::mapLine20Position, {271, 230}},
    {&GameParams::mapLine24Position, {196.5F, 438}},
    {&GameParams::mapLine25Position, {175.5F, 363.5F}},

    // Map hub
    {&GameParams::mapHubLivesLabelPosition, {35, 29.5F}},
    {&GameParams::mapHubCountdownLabelPosition, {74, 29.5F}},
    {&GameParams::mapHubHiddenStoryPosition, {16, 92}},
    {&GameParams::mapHubLeaderBoardPosition, {16.5F, 126}},
    {&GameParams::mapHubProfilePosition, {16.5F, 59}},
    {&GameParams::mapHubMusicPosition, {16, 93}},
    {&GameParams::mapHubSettingPosition, {15.5F, 57.5F}},
    {&GameParams::mapHubSoundPosition, {15.5F, 126.5F}},
    {&GameParams::mapHubHeartsPosition, {40.5F, 12}},
    {&GameParams::mapHubUnusedPosition, {55.5F, 12}},

    // Small popup
    {&GameParams::smallMessageLabelPosition, {94.5F, 54.5F}},
    {&GameParams::smallClosePosition, {60.5F, 3.5F}},
    {&GameParams::smallAcceptPosition, {127.5F, 3.5F}},

    // Social-network popup
    {&GameParams::facebookMessageLabelPosition, {49, 77.5F}},
    {&GameParams::facebookBonusLabelPosition, {116, 38}},
    {&GameParams::facebookRibbonPosition, {109, 125}},
    {&GameParams::facebookClosePosition, {72.5F, 0.5F}},
    {&GameParams::facebookNextPosition, {145.5F, 0.5F}},
    {&GameParams::facebookBigHeartPosition, {95, 38}},
    {&GameParams::facebookCongratsTextPosition, {109, 135}},

    // Snow game screen
    {&GameParams::snowTreeBottomPosition, {162.5F, 52.5F}},
    {&GameParams::snowTopTree1Position, {25, 57}},
    {&GameParams::snowTopTree2Position, {299, 57}},
    {&GameParams::snowBottomBgPosition, {160.5F, 38}},
};

// Checkpoints 2 to 9, 13, 15, 16
inline constexpr std::array<Vec2, 11> MAP_PART1_CHECKPOINTS{{{34, 494},
                                                             {92, 420},
                                                             {60, 350},
                                                             {163, 297},
                                                             {134, 195},
                                                             {118, 106},
                                                             {225, 149},
                                                             {209, 50},
                                                             {331, 266},
                                                             {211, 359},
                                                             {224, 487}}};
// Checkpoints 10, 11, 12, 14
inline constexpr std::array<Vec2, 4> MAP_PART2_CHECKPOINTS{{{31, 50}, {221, 50}, {244, 209}, {21, 352}}};
// Checkpoints 18, 23, 22, 21
inline constexpr std::array<Vec2, 4> MAP_PART3_CHECKPOINTS{{{56, 48}, {85, 420}, {122, 316}, {-1, 295}}};
// Checkpoints 17, 19, 20, 24, 25, 26, 1
inline constexpr std::array<Vec2, 7> MAP_PART4_CHECKPOINTS{
    {{272, 57}, {289, 150}, {220, 193}, {243, 464}, {147, 426}, {189, 327}, {89, 97}}};

} // namespace layout
