/*
 * Turns the layout tables into finished positions for one device profile. A device method calls
 * writeValueSet with its set, which writes through the member pointers in the table rows, and then
 * replaces font sizes where the profile needs it. Some rows hold a value for each set, while
 * others hold 320 x 480 coordinates that are scaled. Heights are read from VisibleRect at the
 * moment of the call, so a later change of it has no effect on them.
 */
#include "resources/GameParams.h"

#include "resources/GameParamsTables.h"
#include "resources/PictureScale.h"
#include "resources/VisibleRect.h"

#include <algorithm>

namespace {

using namespace layout;

float heightOf(Level level) {
    switch (level) {
    case Level::Bottom:
        return VisibleRect::bottom().y;
    case Level::Center:
        return VisibleRect::center().y;
    case Level::Top:
        break;
    }
    return VisibleRect::top().y;
}

/// The x, in the strip's space, of an edge of the screen when pictures are `growth` times as large as in 320 x 480.
float screenEdgeOnStrip(const OnStrip& row, ValueSet set, float growth) {
    // Every strip needs its own row in SCREEN_POSITIONS, which is where its x is looked up.
    const OnScreen* strip = std::ranges::find(SCREEN_POSITIONS, row.strip.position, &OnScreen::member);
    // The strip's x is its middle. In 320 x 480, a strip 400 wide at x 160 starts at 160 - 200 =
    // -40, so the screen's left edge is at 40 on it.
    const float stripLeft = strip->values[set].x - row.strip.width * growth / 2;
    return (row.edge == Edge::Left ? 0 : DESIGN_SIZES[set].width) - stripLeft;
}

void writeValueSet(GameParams& params, ValueSet set) {
    const float growth = contentScaleFor(DESIGN_SIZES[SET_320X480]) / contentScaleFor(DESIGN_SIZES[set]);
    const auto grown = [growth](Vec2 point) { return point * growth; };
    const auto writeColumn = [&](const auto& table) {
        for (const auto& row : table) {
            params.*row.member = row.values[set];
        }
    };

    writeColumn(NUMBERS);
    writeColumn(SIZES);
    writeColumn(POINTS);
    for (const OnScreen& row : SCREEN_POSITIONS) {
        params.*row.member = row.values[set] + Vec2(0, heightOf(row.level));
    }
    for (const OnStrip& row : STRIP_POSITIONS) {
        // The distance to the edge grows, not the x itself. With the edge at 40, an x of 50 is 10
        // away; at a growth of 1.5 and an edge at 60 it becomes 15 + 60 = 75.
        const float fromEdge = row.value.x - screenEdgeOnStrip(row, SET_320X480, 1);
        params.*row.member = grown({fromEdge, row.value.y}) + Vec2(screenEdgeOnStrip(row, set, growth), 0);
    }
    for (const InPicture& row : PICTURE_POSITIONS) {
        params.*row.member = grown(row.value);
    }
    // A table may have at most as many points as its array, since transform does not enlarge the
    // target.
    std::ranges::transform(MAP_PART1_CHECKPOINTS, params.mapPart1CheckpointPositions.begin(), grown);
    std::ranges::transform(MAP_PART2_CHECKPOINTS, params.mapPart2CheckpointPositions.begin(), grown);
    std::ranges::transform(MAP_PART3_CHECKPOINTS, params.mapPart3CheckpointPositions.begin(), grown);
    std::ranges::transform(MAP_PART4_CHECKPOINTS, params.mapPart4CheckpointPositions.begin(), grown);
}

} // namespace

GameParams* GameParams::getInstance() {
    static GameParams instance;
    return &instance;
}

void GameParams::initFont() {
    symbolFontSize = 24;
    bonusFontSize = 19;
    valueFontSize = 18;
    phraseFontSize = 16;
    defaultFontSize = 15;
    hubFontSize = 14;
    smallFontSize = 13;
    tinyFontSize = 11;
}

void GameParams::initCommon() {
    initFont();
}

void GameParams::initIphonesd() {
    initIphone4();
}

void GameParams::initIphone4() {
    writeValueSet(*this, SET_320X480);
}

void GameParams::initIphone5() {
    writeValueSet(*this, SET_320X568);
}

void GameParams::initIphone6() {
    writeValueSet(*this, SET_375X667);
}

void GameParams::initIphone6plus() {
    writeValueSet(*this, SET_414X736);
    bonusFontSize = 23;
}

void GameParams::initIpadsd() {
    initIpadsd_hd();
}

void GameParams::initIpadhd() {
    initIpadsd_hd();
}

void GameParams::initTabPro84() {
    initIpadsd_hd();
}

void GameParams::initIpadsd_hd() {
    writeValueSet(*this, SET_768X1024);
    symbolFontSize = 32;
    bonusFontSize = 31;
    valueFontSize = 30;
    phraseFontSize = 26;
    defaultFontSize = 24;
    hubFontSize = 23;
    smallFontSize = 20;
    tinyFontSize = 18;
}
