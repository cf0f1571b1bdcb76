/*
 * Matches a frame to the first profile in a fixed table that is at least as wide and as high. A
 * 700 by 1000 frame gets "iphone6", which stands before the smaller "ipadsd".
 */
#include "app/tagResource.h"

#include <algorithm>
#include <array>

namespace {

// The order decides between profiles that both cover a frame; it is not the order of their areas.
constexpr std::array<tagResource, 8> RESOURCE_TABLE{{
    {{320, 480}, "iphonesd", {320, 480}, &GameParams::initIphonesd},
    {{640, 960}, "iphone4", {320, 480}, &GameParams::initIphone4},
    {{640, 1136}, "iphone5", {320, 568}, &GameParams::initIphone5},
    {{750, 1334}, "iphone6", {375, 667}, &GameParams::initIphone6},
    {{768, 1024}, "ipadsd", {768, 1024}, &GameParams::initIpadsd},
    {{1242, 2208}, "iphone6plus", {414, 736}, &GameParams::initIphone6plus},
    {{1536, 2048}, "ipadhd", {768, 1024}, &GameParams::initIpadhd},
    {{1600, 2560}, "tabpro84", {768, 1024}, &GameParams::initTabPro84},
}};

} // namespace

const tagResource& tagResource::forFrame(engine::Size frame) {
    // Width and height must both fit: 800 by 1280 passes over 768 by 1024 and stops at 1242 by
    // 2208.
    const auto* found = std::ranges::find_if(RESOURCE_TABLE, [frame](const tagResource& profile) {
        return profile.frameSize.width >= frame.width && profile.frameSize.height >= frame.height;
    });
    return found != RESOURCE_TABLE.end() ? *found : RESOURCE_TABLE.back();
}
