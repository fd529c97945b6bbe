#include "scores/saps2/saps2_core.h"

#include <optional>

namespace saps2 {

namespace {
constexpr bool tablesWellFormed() {
    for (const PickList &list : kPhysiology)
        if (!wellFormed(list) || list.titled) return false;
    return wellFormed(kAdmission) && wellFormed(kChronic) && wellFormed(kAge);
}
static_assert(tablesWellFormed());

constexpr bool scalesFit() {
    for (std::size_t i = 0; i < kPhysiology.size(); ++i)
        if (!fits(*kPhysiologyScales[i], kPhysiology[i])) return false;
    return fits(*kAgeScale, kAge);
}
static_assert(scalesFit());
} // namespace

Outcome<Result> evaluate(const Inputs &inputs) {
    int total = 0;
    std::optional<Question> missing;
    const auto add = [&total, &missing](const PickList &list, int index) {
        if (missing) return;
        if (const auto item = list.choice(index))
            total += list.pointsAt(*item);
        else
            missing = list.notChosen();
    };
    for (std::size_t i = 0; i < kPhysiology.size(); ++i)
        add(kPhysiology[i], inputs.physiology[i]);
    add(kAdmission, inputs.admission);
    add(kChronic, inputs.chronic);
    add(kAge, inputs.age);
    if (missing) return *missing;

    const Outcome<int> glasgowTotal = glasgow::total(inputs.eye, inputs.motor, inputs.verbal);
    if (const auto *question = std::get_if<Question>(&glasgowTotal)) return *question;
    const int coma = std::get<int>(glasgowTotal);
    total += kGlasgowComponent[bandOf(kGlasgowComponent, coma)].what;
    return Result{total, coma, bandOf(kPrognoses, total)};
}

} // namespace saps2
