#include "scores/glasgow/glasgow_core.h"

namespace glasgow {

Outcome<int> total(int eye, int motor, int verbal) {
    int sum = 0;
    const struct {
        const PickList &list;
        int index;
    } inputs[] = {{kEye, eye}, {kMotor, motor}, {kVerbal, verbal}};
    for (const auto &input : inputs) {
        const auto item = input.list.choice(input.index);
        if (!item) return input.list.notChosen();
        sum += input.list.pointsAt(*item);
    }
    return sum;
}

Outcome<BandedScore> evaluate(int eye, int motor, int verbal) {
    const Outcome<int> sum = total(eye, motor, verbal);
    if (const auto *question = std::get_if<Question>(&sum)) return *question;
    const int value = std::get<int>(sum);
    return BandedScore{value, bandOf(kStates, value)};
}

ProtocolRows itemRows(int eye, int motor, int verbal, std::size_t first, std::string_view prefix) {
    ProtocolRows rows;
    const struct {
        const PickList &list;
        int index;
    } inputs[] = {{kEye, eye}, {kMotor, motor}, {kVerbal, verbal}};
    for (const auto &input : inputs) {
        if (const auto item = input.list.choice(input.index)) {
            ProtocolRow row = inputRow(input.list, *item, first);
            row.caption.insert(0, prefix);
            rows.push_back(std::move(row));
        }
        ++first;
    }
    return rows;
}

ProtocolRows protocol(int eye, int motor, int verbal, const BandedScore &result) {
    ProtocolRows rows = itemRows(eye, motor, verbal);
    rows.push_back(subtotalRow("Сумма по шкале Глазго", result.score));
    return rows;
}

} // namespace glasgow
