#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "scores/common/pick_list.h"
#include "scores/common/protocol.h"

// APGAR, the newborn's first-minutes score: five titled lists of 0, 1 or 2 points, summed
// into 0 to 10 with the degree of hypoxia.
namespace apgar {

// Item 0 is the title; items 1 to 3 are worth their index minus one.
inline constexpr int kPoints[] = {0, 0, 1, 2};

inline constexpr std::string_view kHeartRateItems[] = {"ЧСС", "Отсутствует", "Менее 100/мин",
                                                       "100/мин и более"};
inline constexpr std::string_view kBreathingItems[] = {"Дыхание", "Отсутствует", "Медленное, нерегул.",
                                                       "Хорошее, крик"};
inline constexpr std::string_view kMuscleToneItems[] = {"Мышечный тонус", "Слабый", "Сгибает конечности",
                                                        "Активно двигается"};
inline constexpr std::string_view kReflexItems[] = {"Рефлексы /р-я на носовой катетер/", "Нет реакции",
                                                    "Гримасы", "Чихает, кашляет, отталкивает"};
inline constexpr std::string_view kSkinColourItems[] = {"Цвет кожи", "Бледный, синюшный", "Акроцианоз",
                                                        "Розовый"};

// The lists in the order they stand on the screen: heart rate, breathing, muscle tone,
// reflexes, skin colour.
inline constexpr std::array<PickList, 5> kLists = {
    PickList::withTitle(kHeartRateItems, kPoints, "Оцените ЧСС!"),
    PickList::withTitle(kBreathingItems, kPoints, "Оцените дыхание!"),
    PickList::withTitle(kMuscleToneItems, kPoints, "Оцените показатели мышечного тонуса!"),
    PickList::withTitle(kReflexItems, kPoints, "оцените рефлексы!"),
    PickList::withTitle(kSkinColourItems, kPoints, "оцените цвет кожи!"),
};

// Positions in kLists in the order they are checked: muscle tone is asked before breathing.
inline constexpr std::array<std::size_t, 5> kCheckingOrder = {0, 2, 1, 3, 4};

inline constexpr int kHighestScore = 10;

// Severe hypoxia raises the alarm only at no sign of life at all.
inline constexpr Band<Verdict> kBands[] = {
    {0, {" тяжелая гипоксия", true}},
    {3, {" тяжелая гипоксия"}},
    {6, {" средняя степень гипоксии"}},
    {kHighestScore, {" нормальный показатель"}},
};

// Item indices of the five lists, in the order of kLists.
using Choices = std::array<int, kLists.size()>;

// The first list still at its title, in the order of checking, or the score and its band.
Outcome<BandedScore> evaluate(const Choices &choices);

// The protocol of a calculation that gave result: the five lists in screen order with their points and the
// score.
ProtocolRows protocol(const Choices &choices, const BandedScore &result);

} // namespace apgar
