#pragma once
// The shape of the chart of accounts as its screens build it: the tree of
// accounts listed in code order with their levels.

#include <vector>

namespace ledger::rules {

// For accounts listed in code order with their levels, the index of each
// account's parent node (-1: a root). A level-0 account is a root; an account
// of level L hangs under the last account of level L - 1 listed before it and
// not closed since (a later account of that level or above closes the deeper
// ones). An account whose level has no such node above it (a chart whose
// codes do not sort children after their parent) becomes a root.
std::vector<int> TreeParents(const std::vector<int>& levels);

}  // namespace ledger::rules
