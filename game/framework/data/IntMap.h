#pragma once

#include <utility>
#include <vector>

// A table cell mapping ints to ints (monster type to count, item id to count), in the order the table
// lists them.
using IntMap = std::vector<std::pair<int, int>>;
