#include "scores/child_glasgow/child_glasgow_core.h"

namespace child_glasgow {

namespace {
bool chosen(const ResponseList &list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}
} // namespace

std::variant<Question, Result> evaluate(int eye, int motor, int verbal, bool infant) {
    const ResponseList &motors = motorList(infant);
    // Every verbal list has the same length and points; which one is shown does not matter.
    const ResponseList &verbals = kOverFiveVerbalList;
    if (!chosen(kEyeList, eye)) return kEyeQuestion;
    if (!chosen(motors, motor)) return kMotorQuestion;
    if (!chosen(verbals, verbal)) return kVerbalQuestion;

    const int total = kEyeList.points[static_cast<std::size_t>(eye)] +
                      motors.points[static_cast<std::size_t>(motor)] +
                      verbals.points[static_cast<std::size_t>(verbal)];
    Result result;
    result.total = total;
    result.text.append(kResultPrefix).append(decimal(total)).append(1, '\r').append(kNormsSentence);
    return result;
}

} // namespace child_glasgow
