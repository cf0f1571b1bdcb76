#pragma once

#include <vector>

/// The arguments that stand before the first `end`, or all of them when there is none. `first` is always taken.
template <class Item, class... Rest>
std::vector<Item> argumentsBefore([[maybe_unused]] Item end, Item first, Rest... rest) {
    std::vector<Item> items{first};
    for (const Item item : std::vector<Item>{rest...}) {
        if (item == end) {
            break;
        }
        items.push_back(item);
    }
    return items;
}
