#pragma once

#include <string_view>

#include "scores/common/pick_list.h"
#include "scores/common/protocol.h"

// The adult Glasgow coma scale: three titled lists whose points sum to 3..15.
namespace glasgow {

inline constexpr std::string_view kEyeItems[] = {"Открывание глаз", "Самостоятельное", "На обращенную речь",
                                                 "На болевой стимул", "Отсутствует"};
inline constexpr int kEyePoints[] = {0, 4, 3, 2, 1};
inline constexpr PickList kEye = PickList::withTitle(kEyeItems, kEyePoints, "открывание глаз?");

inline constexpr std::string_view kMotorItems[] = {"Двигательная реакция",
                                                   "Выполняет команды",
                                                   "Целенаправленная на боль",
                                                   "Нецеленаправленная на боль",
                                                   "Тоническое сгибание на боль",
                                                   "Тоническое разгибание на боль",
                                                   "Отсутствует"};
inline constexpr int kMotorPoints[] = {0, 6, 5, 4, 3, 2, 1};
inline constexpr PickList kMotor = PickList::withTitle(kMotorItems, kMotorPoints, "Двигательная реакция?");

inline constexpr std::string_view kVerbalItems[] = {
    "Речь", "Осознанная", "Спутанная", "Непонятные слова", "Нечленораздельные звуки", "Отсутствует"};
inline constexpr int kVerbalPoints[] = {0, 5, 4, 3, 2, 1};
inline constexpr PickList kVerbal = PickList::withTitle(kVerbalItems, kVerbalPoints, "Речь?");

static_assert(wellFormed(kEye) && wellFormed(kMotor) && wellFormed(kVerbal));

// The state of consciousness of the Glasgow-only mode; each text begins with ", ".
inline constexpr Band<Verdict> kStates[] = {
    {3, {", смерть мозга"}}, {8, {", кома, летальность 60%"}}, {12, {", сопор, летальность 2%"}},
    {14, {", оглушение"}},   {15, {", сознание ясное"}},
};

// The Glasgow total of three chosen items, or the question of the first list at its title,
// checked in the order eye, motor, verbal.
Outcome<int> total(int eye, int motor, int verbal);

// The Glasgow-only evaluation: the total and its state in kStates.
Outcome<BandedScore> evaluate(int eye, int motor, int verbal);

// The rows of the three chosen lists, inputs first to first + 2, each caption after prefix.
// The caller has checked the choices.
ProtocolRows itemRows(int eye, int motor, int verbal, std::size_t first = 0, std::string_view prefix = {});

// The protocol of a Glasgow-only calculation that gave result: the three lists and the total.
ProtocolRows protocol(int eye, int motor, int verbal, const BandedScore &result);

} // namespace glasgow
