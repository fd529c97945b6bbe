#include "scores/crib_apgar/apgar_core.h"

#include <cassert>

namespace apgar {

const Band &bandOf(int score) {
    const Band *band = &kBands[0];
    for (const Band &candidate : kBands)
        if (score >= candidate.lowest) band = &candidate;
    return *band;
}

std::variant<Question, Result> evaluate(const Choices &choices) {
    int score = 0;
    for (std::size_t list : kCheckingOrder) {
        const PickList &table = kLists[list];
        assert(choices[list] < table.size());
        if (choices[list] == 0) return Question{table.question};
        score += table.pointsAt(choices[list]);
    }
    const Band &band = bandOf(score);
    std::string text(kResultPrefix);
    text += decimal(score);
    text += band.text;
    return Result{score, std::move(text), band.alarm};
}

} // namespace apgar
