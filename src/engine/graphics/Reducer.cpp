/*
 * Averages areas in two passes that use the same table of shares. Each source row is added, by
 * weight, to a running sum as wide as the source; when a result row is complete, that sum is
 * averaged across its columns in the same way and written out. The rows must come from the top,
 * one call for each source row, before the result is taken.
 */
#include "engine/graphics/Reducer.h"

#include <glm/vec4.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t CHANNELS = sizeof(Rgba);

} // namespace

Reducer::Reducer(PixelSize source, PixelSize result)
    : result(result), rows(shareOut(source.height, result.height)), columns(shareOut(source.width, result.width)),
      rowSum(source.width * CHANNELS) {}

std::vector<Reducer::Share> Reducer::shareOut(int sourceCount, int resultCount) {
    // On a common scale a source pixel is `resultCount` long and a result pixel `sourceCount`.
    std::vector<Share> shares;
    // From 5 pixels to 2, pixel 2 starts at 4 and target 0 ends at 5, so 1 of its 2 units lies
    // inside: weight 0.5, and the other half goes to target 1. Each target thus gets 2.5 pixels.
    // As the result is no larger than the source, a pixel never touches more than two targets.
    for (int i = 0; i < sourceCount; ++i) {
        const int start = i * resultCount;
        const int target = start / sourceCount;
        const int inside = std::min(resultCount, (target + 1) * sourceCount - start);
        shares.push_back({target, static_cast<float>(inside) / static_cast<float>(resultCount)});
    }
    return shares;
}

void Reducer::premultiply(std::span<Rgba> row) {
    for (Rgba& pixel : row) {
        // Opaque pixels stay as they are, and fully transparent ones lose whatever colour they
        // carried, so it cannot tint the averages.
        if (pixel.a != OPAQUE) {
            pixel = pixel.a == 0 ? Rgba{} : premultiplied(pixel);
        }
    }
}

void Reducer::addRow(std::span<const Rgba> row) {
    const Share share = rows[nextRow++];
    accumulate(row, share.weight);
    if (nextRow == rows.size() || rows[nextRow].target != share.target) {
        finishRow(share.target);
        std::ranges::fill(rowSum, 0.0F);
        // A row across the border also opens the next sum with its remainder. Where the border
        // falls between rows, the remainder is 0.
        accumulate(row, 1 - share.weight);
    }
}

void Reducer::accumulate(std::span<const Rgba> row, float weight) {
    // Bytes may alias anything, so without __restrict the compiler would have to assume that
    // writing a sum can change the row.
    const auto* __restrict channels = reinterpret_cast<const std::uint8_t*>(row.data());
    float* __restrict sums = rowSum.data();
    for (std::size_t i = 0, count = rowSum.size(); i < count; ++i) {
        sums[i] += weight * static_cast<float>(channels[i]);
    }
}

void Reducer::finishRow(int y) {
    // One over the number of source pixels in a result pixel: 4 by 4 reduced to 2 by 2 gives 4 /
    // 16 = 0.25.
    const float share = static_cast<float>(result.pixels.size()) / static_cast<float>(rows.size() * columns.size());
    Rgba* const pixels = &result.at(0, y);
    glm::vec4 sum(0);
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const float* channels = &rowSum[x * CHANNELS];
        const glm::vec4 column(channels[0], channels[1], channels[2], channels[3]);
        sum += column * columns[x].weight;
        if (x + 1 == columns.size() || columns[x + 1].target != columns[x].target) {
            // The conversion cuts off the fraction, so adding a half rounds to the nearest.
            const glm::vec<4, std::uint8_t> mean(sum * share + 0.5F);
            pixels[columns[x].target] = {mean.x, mean.y, mean.z, mean.w};
            sum = column * (1 - columns[x].weight);
        }
    }
}

} // namespace engine
