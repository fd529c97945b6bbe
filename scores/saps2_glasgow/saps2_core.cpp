#include "scores/saps2_glasgow/saps2_core.h"

namespace saps2 {

int glasgowComponent(int glasgowTotal) {
    if (glasgowTotal >= 14) return 0;
    if (glasgowTotal >= 11) return 5;
    if (glasgowTotal >= 9) return 7;
    if (glasgowTotal >= 6) return 13;
    return 26;
}

std::string_view prognosisText(int total) {
    if (total >= 90) return " максимальная летальность";
    if (total >= 50) return " прогноз неблагоприятен";
    return {};
}

std::variant<Question, Result> evaluate(const Inputs &inputs) {
    int total = 0;
    for (std::size_t i = 0; i < kPhysiologyCount; ++i)
        total += kPhysiology[i].list.pointsAt(static_cast<std::size_t>(inputs.physiology[i]));

    const struct {
        const PickList &list;
        int index;
    } titled[] = {{kAdmission, inputs.admission}, {kChronic, inputs.chronic}, {kAge, inputs.age}};
    for (const auto &input : titled) {
        if (input.index == 0) return Question{input.list.question};
        total += input.list.pointsAt(static_cast<std::size_t>(input.index));
    }

    const auto glasgowTotal = glasgow::total(inputs.eye, inputs.motor, inputs.verbal);
    if (const auto *question = std::get_if<Question>(&glasgowTotal)) return *question;
    const int coma = std::get<int>(glasgowTotal);
    total += glasgowComponent(coma);

    std::string sapsText(kResultPrefix);
    sapsText += decimal(total);
    sapsText += prognosisText(total);
    std::string glasgowText(kGlasgowPrefix);
    glasgowText += decimal(coma);
    return Result{total, coma, std::move(sapsText), std::move(glasgowText)};
}

} // namespace saps2
