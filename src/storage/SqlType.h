#pragma once

/// The kind of a column's values; it says which slot of a cell counts.
enum class SqlType { TEXT = 1, INTEGER = 2, REAL = 3, BOOLEAN = 5 };
