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

} // namespace apgar
