/*
 * Describes a cell by all four slots, as it doesn't know its column's type.
 */
#include "storage/SqlCell.h"

#include "engine/base/Strings.h"

std::string SqlCell::toString() const {
    return "cell: text(" + textValue +
           engine::format("), int(%d), real(%f), bool(%d)", integerValue, realValue, booleanValue ? 1 : 0);
}
