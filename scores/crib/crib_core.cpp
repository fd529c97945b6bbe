#include "scores/crib/crib_core.h"

#include <algorithm>

namespace crib {

static_assert(std::all_of(kLists.begin(), kLists.end(),
                          [](const PickList &list) { return wellFormed(list) && !list.titled; }));

Outcome<BandedScore> evaluate(const Choices &choices) {
    int index = 0;
    for (std::size_t list = 0; list < kLists.size(); ++list) {
        const auto item = kLists[list].choice(choices[list]);
        if (!item) return kLists[list].notChosen();
        index += kLists[list].pointsAt(*item);
    }
    return BandedScore{index, bandOf(kBands, index)};
}

ProtocolRows protocol(const Choices &choices, const BandedScore &result) {
    ProtocolRows rows;
    for (std::size_t list = 0; list < kLists.size(); ++list)
        addChosen(rows, kLists[list], choices[list], list);
    rows.push_back(subtotalRow("Индекс CRIB", result.score));
    return rows;
}

} // namespace crib
