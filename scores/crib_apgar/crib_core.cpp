#include "scores/crib_apgar/crib_core.h"

#include <cassert>

namespace crib {

const Band &bandOf(int index) {
    const Band *band = &kBands[0];
    for (const Band &candidate : kBands)
        if (index >= candidate.lowest) band = &candidate;
    return *band;
}

Result evaluate(const Choices &choices) {
    int index = 0;
    for (std::size_t list = 0; list < kLists.size(); ++list) {
        assert(choices[list] < kLists[list].size());
        index += kLists[list].pointsAt(choices[list]);
    }
    const Band &band = bandOf(index);
    std::string text(kResultPrefix);
    text += decimal(index);
    text += band.text;
    return {index, std::move(text), band.alarm};
}

} // namespace crib
