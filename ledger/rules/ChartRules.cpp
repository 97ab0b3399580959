#include "ledger/rules/ChartRules.h"

namespace ledger::rules {

std::vector<int> TreeParents(const std::vector<int>& levels)
{
    std::vector<int> parents(levels.size(), -1);
    // open[L]: the node that children of level L + 1 hang under.
    std::vector<int> open;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i];
        if (level > 0 && size_t(level) <= open.size() && open[size_t(level) - 1] >= 0)
            parents[i] = open[size_t(level) - 1];
        const size_t slot = level < 0 ? 0 : size_t(level);
        if (open.size() < slot + 1)
            open.resize(slot + 1, -1);
        open[slot] = int(i);
        open.resize(slot + 1);  // deeper levels are closed by this node
    }
    return parents;
}

}  // namespace ledger::rules
