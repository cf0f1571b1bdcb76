/*
 * Draws one checkpoint's badge with three star slots and passes a tap on it to the MapController.
 * A new badge is disabled and shows three base stars; setData gives it a MapPoint, lights the
 * earned stars and enables it. The badge handles no touches itself but reacts to selected,
 * unselected and active.
 */
#include "screens/scenes/MapPointSprite.h"

#include "app/MapController.h"
#include "engine/base/Strings.h"
#include "model/MapPoint.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AnythingHelper.h"

using namespace engine;

namespace {

constexpr std::uint8_t CLOSED_OPACITY = 200;
constexpr float PRESSED_BADGE_SCALE = 0.9F;
constexpr int Z_EARNED_STAR = 100;

// Slots count from 0 and the pictures from 1, so slot 0 asks for picture 1.
std::string starPicture(const std::string& pathFormat, std::size_t slot) {
    return format(pathFormat.c_str(), static_cast<int>(slot) + 1);
}

} // namespace

MapPointSprite* MapPointSprite::create() {
    return makeAndInit<MapPointSprite>();
}

void MapPointSprite::init() {
    setPicture(Defines::id.mapPart1Checkpoint);
    addSprites();
    setEnable(false);
}

void MapPointSprite::addSprites() {
    const GameParams& params = *GameParams::getInstance();
    const std::array positions{params.mapPointStar1Position, params.mapPointStar2Position,
                               params.mapPointStar3Position};
    for (std::size_t slot = 0; slot < starSprites.size(); ++slot) {
        starSprites[slot] = addSprite(this, starPicture(Defines::id.mapStarBaseFormat, slot), positions[slot]);
    }
}

void MapPointSprite::setData(MapPoint* point) {
    data = point;
    // With 2 stars, slots 0 and 1 change and slot 2 keeps its base picture. The loop stops at
    // three slots however many stars are reported, and std::cmp_less makes a negative count light
    // none.
    for (std::size_t slot = 0; slot < starSprites.size() && std::cmp_less(slot, point->getStars()); ++slot) {
        starSprites[slot]->setPicture(starPicture(Defines::id.mapStartFormat, slot));
        starSprites[slot]->setZOrder(Z_EARNED_STAR);
    }
    setEnable(true);
}

void MapPointSprite::setEnable(bool enabled) {
    this->enabled = enabled;
    setOpacity(enabled ? OPAQUE : CLOSED_OPACITY);
}

void MapPointSprite::selected() {
    setScale(PRESSED_BADGE_SCALE);
}

void MapPointSprite::unselected() {
    setScale(1);
}

void MapPointSprite::active() {
    unselected();
    mapPointCallback();
}

void MapPointSprite::mapPointCallback() {
    // Needs the MapPoint from setData. The map only presses enabled badges, and setData enables a
    // badge after storing its data.
    MapController::getInstance()->onMapPointSelected(data);
    AnythingHelper::analyticsEvent("Check Point Click", data->getIndex());
}
