#pragma once

#include <array>
#include <span>
#include <string_view>

#include "scores/common/pick_list.h"
#include "scores/common/protocol.h"

// The children's Glasgow coma scale: the response lists of the three radio groups, which the
// two age switches exchange, and the sum of the three chosen responses.
namespace child_glasgow {

// Positions, not texts, carry the points.
inline constexpr std::array<std::string_view, 4> kEyeItems = {
    QT_TRANSLATE_NOOP("child_glasgow", "Самостоятельное"),
    QT_TRANSLATE_NOOP("child_glasgow", "По команде (окрике)"),
    QT_TRANSLATE_NOOP("child_glasgow", "В ответ на боль"), QT_TRANSLATE_NOOP("child_glasgow", "Отсутствует")};
inline constexpr std::array<int, 4> kEyePoints = {4, 3, 2, 1};

inline constexpr std::array<std::string_view, 5> kOlderMotorItems = {
    QT_TRANSLATE_NOOP("child_glasgow", "Выполняет команды врача"),
    QT_TRANSLATE_NOOP("child_glasgow", "Локализует боль"),
    QT_TRANSLATE_NOOP("child_glasgow", "Декортикационная ригидность"),
    QT_TRANSLATE_NOOP("child_glasgow", "Децеребрационная ригидность"),
    QT_TRANSLATE_NOOP("child_glasgow", "Отсутствие двигательной активности")};
// An infant cannot follow commands: the list starts one response lower, so each text keeps its points.
inline constexpr std::array<std::string_view, 4> kInfantMotorItems = {
    QT_TRANSLATE_NOOP("child_glasgow", "Локализует боль"),
    QT_TRANSLATE_NOOP("child_glasgow", "Декортикационная ригидность"),
    QT_TRANSLATE_NOOP("child_glasgow", "Децеребрационная ригидность"),
    QT_TRANSLATE_NOOP("child_glasgow", "Отсутствие двигательной активности")};
inline constexpr std::array<int, 5> kMotorPoints = {5, 4, 3, 2, 1};
inline constexpr std::array<int, 4> kInfantMotorPoints = {4, 3, 2, 1};

inline constexpr std::array<std::string_view, 5> kOverFiveVerbalItems = {
    QT_TRANSLATE_NOOP("child_glasgow", "Ориентирован и контактен"),
    QT_TRANSLATE_NOOP("child_glasgow", "Дезориентирован, но контакт возможен"),
    QT_TRANSLATE_NOOP("child_glasgow", "Отдельные слова"),
    QT_TRANSLATE_NOOP("child_glasgow", "Нечленораздельные звуки"),
    QT_TRANSLATE_NOOP("child_glasgow", "Отсутствие речи")};
inline constexpr std::array<std::string_view, 5> kTwoToFiveVerbalItems = {
    QT_TRANSLATE_NOOP("child_glasgow", "Отвечает словами или фразами"),
    QT_TRANSLATE_NOOP("child_glasgow", "Несвязные слова"), QT_TRANSLATE_NOOP("child_glasgow", "Плач"),
    QT_TRANSLATE_NOOP("child_glasgow", "\"Ворчание\""),
    QT_TRANSLATE_NOOP("child_glasgow", "Отсутствие речи")};
inline constexpr std::array<std::string_view, 5> kUnderTwoVerbalItems = {
    QT_TRANSLATE_NOOP("child_glasgow", "Улыбки и крики"), QT_TRANSLATE_NOOP("child_glasgow", "Крики"),
    QT_TRANSLATE_NOOP("child_glasgow", "Плач"), QT_TRANSLATE_NOOP("child_glasgow", "Ворчание"),
    QT_TRANSLATE_NOOP("child_glasgow", "Отсутствие голоса")};
inline constexpr std::array<int, 5> kVerbalPoints = {5, 4, 3, 2, 1};

inline constexpr std::string_view kEyeCaption = QT_TRANSLATE_NOOP("child_glasgow", "Открывание глаз");
inline constexpr std::string_view kMotorCaption =
    QT_TRANSLATE_NOOP("child_glasgow", "Двигательная активность");
inline constexpr std::string_view kVerbalCaption = QT_TRANSLATE_NOOP("child_glasgow", "Словесный контакт");

inline constexpr std::string_view kEyeQuestion =
    QT_TRANSLATE_NOOP("child_glasgow", "оцените открывание глаз!");
inline constexpr std::string_view kMotorQuestion =
    QT_TRANSLATE_NOOP("child_glasgow", "оцените двигательную активность!");
inline constexpr std::string_view kVerbalQuestion =
    QT_TRANSLATE_NOOP("child_glasgow", "оцените словесный контакт!");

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

// The normal totals by age (Simpson and Reilly 1982). The tab's switches tell a band apart but
// for the infant: "младше года" leaves both bands under a year.
enum class AgeBand { underSixMonths, sixToTwelveMonths, oneToTwoYears, twoToFiveYears, overFiveYears };
struct Norm {
    AgeBand band;
    int total;
    std::string_view age;
};
inline constexpr std::array<Norm, 5> kNorms = {{
    {AgeBand::underSixMonths, 9, QT_TRANSLATE_NOOP("child_glasgow", "до 6 мес")},
    {AgeBand::sixToTwelveMonths, 11, QT_TRANSLATE_NOOP("child_glasgow", "6-12 мес")},
    {AgeBand::oneToTwoYears, 12, QT_TRANSLATE_NOOP("child_glasgow", "1-2 года")},
    {AgeBand::twoToFiveYears, 13, QT_TRANSLATE_NOOP("child_glasgow", "2-5 лет")},
    {AgeBand::overFiveYears, 14, QT_TRANSLATE_NOOP("child_glasgow", "старше 5 лет")},
}};

// The norms of the age the switches give: the year switch, and the verbal list of the age-band
// switch (the 0-2 list with "старше года" is a child of 1-2 years).
std::span<const Norm> normsOfAge(bool infant, const PickList &verbalList);

// Item indices of the three groups, -1 where a group has no choice; the motor index belongs to
// the list of the year switch. Every verbal list is scored alike. The groups are asked in
// screen order.
Outcome<int> evaluate(int eye, int motor, int verbal, bool infant);

// The protocol of a calculation that gave total: the year switch, the three groups with their
// points (the verbal group as verbalList, the one shown) and the total. Inputs: 0 the year
// switch, 1 eye, 2 motor, 3 verbal.
ProtocolRows protocol(int eye, int motor, int verbal, bool infant, const PickList &verbalList, int total);

} // namespace child_glasgow
