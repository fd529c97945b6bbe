#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "scores/common/pick_list.h"

// The adult Glasgow coma scale: three titled lists whose points sum to 3..15.
namespace glasgow {

inline constexpr std::string_view kEyeItems[] = {"Открывание глаз", "Самостоятельное", "На обращенную речь",
                                                 "На болевой стимул", "Отсутствует"};
inline constexpr int kEyePoints[] = {0, 4, 3, 2, 1};
inline constexpr PickList kEye{kEyeItems, kEyePoints, "открывание глаз?"};

inline constexpr std::string_view kMotorItems[] = {"Двигательная реакция",
                                                   "Выполняет команды",
                                                   "Целенаправленная на боль",
                                                   "Нецеленаправленная на боль",
                                                   "Тоническое сгибание на боль",
                                                   "Тоническое разгибание на боль",
                                                   "Отсутствует"};
inline constexpr int kMotorPoints[] = {0, 6, 5, 4, 3, 2, 1};
inline constexpr PickList kMotor{kMotorItems, kMotorPoints, "Двигательная реакция?"};

inline constexpr std::string_view kVerbalItems[] = {
    "Речь", "Осознанная", "Спутанная", "Непонятные слова", "Нечленораздельные звуки", "Отсутствует"};
inline constexpr int kVerbalPoints[] = {0, 5, 4, 3, 2, 1};
inline constexpr PickList kVerbal{kVerbalItems, kVerbalPoints, "Речь?"};

static_assert(wellFormed(kEye) && wellFormed(kMotor) && wellFormed(kVerbal));

inline constexpr std::string_view kResultPrefix = "Оценка по шкале Глазго: ";
inline constexpr std::string_view kStartCaption = "Оценка по шкале Глазго:";

// The Glasgow total of three chosen items, or the question of the first list at its title,
// checked in the order eye, motor, verbal.
std::variant<Question, int> total(int eye, int motor, int verbal);

// The state of consciousness named by a total; each text begins with ", ".
std::string_view stateText(int total);

struct Result {
    int total;
    std::string text;
};

// The Glasgow-only evaluation: the caption "Оценка по шкале Глазго: <total><state>".
std::variant<Question, Result> evaluate(int eye, int motor, int verbal);

} // namespace glasgow
