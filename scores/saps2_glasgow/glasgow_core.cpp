#include "scores/saps2_glasgow/glasgow_core.h"

namespace glasgow {

std::variant<Question, int> total(int eye, int motor, int verbal) {
    int sum = 0;
    const struct {
        const PickList &list;
        int index;
    } inputs[] = {{kEye, eye}, {kMotor, motor}, {kVerbal, verbal}};
    for (const auto &input : inputs) {
        if (input.index == 0) return Question{input.list.question};
        sum += input.list.pointsAt(static_cast<std::size_t>(input.index));
    }
    return sum;
}

std::string_view stateText(int total) {
    if (total == 15) return ", сознание ясное";
    if (total >= 13) return ", оглушение";
    if (total >= 9) return ", сопор, летальность 2%";
    if (total >= 4) return ", кома, летальность 60%";
    return ", смерть мозга";
}

std::variant<Question, Result> evaluate(int eye, int motor, int verbal) {
    const auto sum = total(eye, motor, verbal);
    if (const auto *question = std::get_if<Question>(&sum)) return *question;
    const int value = std::get<int>(sum);
    std::string text(kResultPrefix);
    text += decimal(value);
    text += stateText(value);
    return Result{value, std::move(text)};
}

} // namespace glasgow
