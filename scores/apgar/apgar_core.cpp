#include "scores/apgar/apgar_core.h"

#include <algorithm>

namespace apgar {

static_assert(std::all_of(kLists.begin(), kLists.end(),
                          [](const PickList &list) { return wellFormed(list) && list.titled; }));

Outcome<BandedScore> evaluate(const Choices &choices) {
    int score = 0;
    for (std::size_t list : kCheckingOrder) {
        const auto item = kLists[list].choice(choices[list]);
        if (!item) return kLists[list].notChosen();
        score += kLists[list].pointsAt(*item);
    }
    return BandedScore{score, bandOf(kBands, score)};
}

ProtocolRows protocol(const Choices &choices, const BandedScore &result) {
    ProtocolRows rows;
    for (std::size_t list = 0; list < kLists.size(); ++list)
        addChosen(rows, kLists[list], choices[list], list);
    rows.push_back(subtotalRow("Сумма баллов АПГАР", result.score));
    return rows;
}

} // namespace apgar
