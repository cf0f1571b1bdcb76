#pragma once

#include "engine/graphics/Image.h"

#include <span>
#include <vector>

namespace engine {

/// Shrinks a picture that is fed to it row by row, so that the large picture need never be in memory.
/// Each pixel of the result is the average of the area that it covers, which cannot shimmer or ring.
class Reducer {
public:
    /// `result` must be no larger than `source` in either direction.
    Reducer(PixelSize source, PixelSize result);

    /// The next row from the top, with premultiplied alpha.
    void addRow(std::span<const Rgba> row);
    Image takeResult() { return std::move(result); }

    static void premultiply(std::span<Rgba> row);

private:
    /// Where a source row or column goes: `weight` of it to `target`, and the rest to the next.
    struct Share {
        int target;
        float weight;
    };

    static std::vector<Share> shareOut(int sourceCount, int resultCount);
    void accumulate(std::span<const Rgba> row, float weight);
    void finishRow(int y);

    Image result;
    std::vector<Share> rows;
    std::vector<Share> columns;
    /// The weighted sum of the source rows that belong to the result row under way, four channels to a pixel.
    std::vector<float> rowSum;
    std::size_t nextRow = 0;
};

} // namespace engine
