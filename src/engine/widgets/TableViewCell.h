#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// One entry of a `TableView`. The table uses it again for another index once it has scrolled out of sight.
class TableViewCell : public Node {
public:
    static constexpr int NO_INDEX = -1;

    int getIndex() const { return index; }

private:
    friend class TableView;

    int index = NO_INDEX;
};

} // namespace engine
