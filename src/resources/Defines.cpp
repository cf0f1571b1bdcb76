/*
 * Defines the two shared constants, default-constructed in this order.
 */
#include "resources/Defines.h"

const Id Defines::id;
const StringId Defines::string;
