#pragma once

#include <array>
#include <string_view>

#include "scores/common/pick_list.h"
#include "scores/common/protocol.h"

// The children's Glasgow coma scale: the response lists of the three radio groups, which the
// two age switches exchange, and the sum of the three chosen responses.
namespace child_glasgow {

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
inline constexpr std::array<int, 4> kInfantMotorPoints = {4, 3, 2, 1};

inline constexpr std::array<std::string_view, 5> kOverFiveVerbalItems = {
    "Ориентирован и контактен", "Дезориентирован, но контакт возможен", "Отдельные слова",
    "Нечленораздельные звуки", "Отсутствие речи"};
inline constexpr std::array<std::string_view, 5> kTwoToFiveVerbalItems = {
    "Отвечает словами или фразами", "Несвязные слова", "Плач", "\"Ворчание\"", "Отсутствие речи"};
inline constexpr std::array<std::string_view, 5> kUnderTwoVerbalItems = {"Улыбки и крики", "Крики", "Плач",
                                                                         "Ворчание", "Отсутствие голоса"};
inline constexpr std::array<int, 5> kVerbalPoints = {5, 4, 3, 2, 1};

inline constexpr std::string_view kEyeCaption = "Открывание глаз";
inline constexpr std::string_view kMotorCaption = "Двигательная активность";
inline constexpr std::string_view kVerbalCaption = "Словесный контакт";

inline constexpr std::string_view kEyeQuestion = "вначале оцените открытие глаз!";
inline constexpr std::string_view kMotorQuestion = "оцените двигательную активность!";
inline constexpr std::string_view kVerbalQuestion = "оцените словесный контакт!";

// A radio group's items are all answers: no title, and -1 is "no choice".
inline constexpr PickList kEyeList = PickList::withoutTitle(kEyeCaption, kEyeItems, kEyePoints, kEyeQuestion);
inline constexpr PickList kOlderMotorList =
    PickList::withoutTitle(kMotorCaption, kOlderMotorItems, kMotorPoints, kMotorQuestion);
inline constexpr PickList kInfantMotorList =
    PickList::withoutTitle(kMotorCaption, kInfantMotorItems, kInfantMotorPoints, kMotorQuestion);
inline constexpr PickList kOverFiveVerbalList =
    PickList::withoutTitle(kVerbalCaption, kOverFiveVerbalItems, kVerbalPoints, kVerbalQuestion);
inline constexpr PickList kTwoToFiveVerbalList =
    PickList::withoutTitle(kVerbalCaption, kTwoToFiveVerbalItems, kVerbalPoints, kVerbalQuestion);
inline constexpr PickList kUnderTwoVerbalList =
    PickList::withoutTitle(kVerbalCaption, kUnderTwoVerbalItems, kVerbalPoints, kVerbalQuestion);

// The motor list that the year switch puts in the motor group.
constexpr const PickList &motorList(bool infant) {
    return infant ? kInfantMotorList : kOlderMotorList;
}

// Item indices of the three groups, -1 where a group has no choice; the motor index belongs to
// the list of the year switch. Every verbal list is scored alike. The groups are asked in
// screen order.
Outcome<int> evaluate(int eye, int motor, int verbal, bool infant);

// The protocol of a calculation that gave total: the year switch, the three groups with their
// points (the verbal group as verbalList, the one shown) and the total. Inputs: 0 the year
// switch, 1 eye, 2 motor, 3 verbal.
ProtocolRows protocol(int eye, int motor, int verbal, bool infant, const PickList &verbalList, int total);

} // namespace child_glasgow
