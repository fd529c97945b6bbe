#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "scores/common/pick_list.h"

// The children's Glasgow coma scale: the response lists of the three radio groups, which the
// two age switches exchange, and the sum of the three chosen responses.
namespace child_glasgow {

// One response list of a radio group: what the user sees and what each position is worth.
struct ResponseList {
    std::span<const std::string_view> items;
    std::span<const int> points;

    constexpr std::size_t size() const { return items.size(); }
};

constexpr bool wellFormed(const ResponseList &list) {
    return !list.items.empty() && list.items.size() == list.points.size();
}

// Positions, not texts, carry the points.
inline constexpr std::array<std::string_view, 4> kEyeItems = {"Самостоятельное", "По команде (окрике)",
                                                              "В ответ на боль", "Отсутствует"};
inline constexpr std::array<int, 4> kEyePoints = {4, 3, 2, 1};

inline constexpr std::array<std::string_view, 5> kOlderMotorItems = {
    "Выполняет команды врача", "Локализует боль", "Декортикационная ригидность",
    "Децеребрационная ригидность", "Отсутствие двигательной активности"};
// An infant cannot follow commands: the list starts one response lower, so each text keeps its points.
inline constexpr std::array<std::string_view, 4> kInfantMotorItems = {
    "Локализует боль", "Декортикационная ригидность", "Децеребрационная ригидность",
    "Отсутствие двигательной активности"};
inline constexpr std::array<int, 5> kMotorPoints = {5, 4, 3, 2, 1};
inline constexpr int kInfantMotorShift = 1;
inline constexpr std::array<int, 4> kInfantMotorPoints = {
    kMotorPoints[0] - kInfantMotorShift, kMotorPoints[1] - kInfantMotorShift,
    kMotorPoints[2] - kInfantMotorShift, kMotorPoints[3] - kInfantMotorShift};

inline constexpr std::array<std::string_view, 5> kOverFiveVerbalItems = {
    "Ориентирован и контактен", "Дезориентирован, но контакт возможен", "Отдельные слова",
    "Нечленораздельные звуки", "Отсутствие речи"};
inline constexpr std::array<std::string_view, 5> kTwoToFiveVerbalItems = {
    "Отвечает словами или фразами", "Несвязные слова", "Плач", "\"Ворчание\"", "Отсутствие речи"};
inline constexpr std::array<std::string_view, 5> kUnderTwoVerbalItems = {"Улыбки и крики", "Крики", "Плач",
                                                                         "Ворчание", "Отсутствие голоса"};
inline constexpr std::array<int, 5> kVerbalPoints = {5, 4, 3, 2, 1};

inline constexpr ResponseList kEyeList{kEyeItems, kEyePoints};
inline constexpr ResponseList kOlderMotorList{kOlderMotorItems, kMotorPoints};
inline constexpr ResponseList kInfantMotorList{kInfantMotorItems, kInfantMotorPoints};
inline constexpr ResponseList kOverFiveVerbalList{kOverFiveVerbalItems, kVerbalPoints};
inline constexpr ResponseList kTwoToFiveVerbalList{kTwoToFiveVerbalItems, kVerbalPoints};
inline constexpr ResponseList kUnderTwoVerbalList{kUnderTwoVerbalItems, kVerbalPoints};

static_assert(wellFormed(kEyeList) && wellFormed(kOlderMotorList) && wellFormed(kInfantMotorList));
static_assert(wellFormed(kOverFiveVerbalList) && wellFormed(kTwoToFiveVerbalList) &&
              wellFormed(kUnderTwoVerbalList));
static_assert(kTwoToFiveVerbalItems.size() == kOverFiveVerbalItems.size() &&
                  kUnderTwoVerbalItems.size() == kOverFiveVerbalItems.size(),
              "the verbal lists are scored alike");

// The motor list that the year switch puts in the motor group.
constexpr const ResponseList &motorList(bool infant) {
    return infant ? kInfantMotorList : kOlderMotorList;
}

inline constexpr std::string_view kStartCaption = "Оценка по шкале Глазго у детей";
inline constexpr std::string_view kResultPrefix = "Оценка ребенка по шкале Глазго в баллах составляет ";
inline constexpr std::string_view kNormsSentence = "Норма при возрасте менее 6 мес -12 баллов, 6-12 мес -12 "
                                                   "баллов, 1-2года -13 баллов, старше 2 лет -14 баллов ";

inline constexpr Question kEyeQuestion{"вначале оцените открытие глаз!"};
inline constexpr Question kMotorQuestion{"оцените двигательную активность!"};
inline constexpr Question kVerbalQuestion{"оцените словесный контакт!"};

struct Result {
    int total = 0;
    std::string text; // the score line, a carriage return (13), then the norms sentence
};

// Item indices of the three groups, -1 where a group has no choice; the motor index belongs to
// the list of the year switch. The groups are asked in screen order; an index outside its list
// counts as no choice.
std::variant<Question, Result> evaluate(int eye, int motor, int verbal, bool infant);

} // namespace child_glasgow
