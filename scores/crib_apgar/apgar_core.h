#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "scores/common/pick_list.h"

// APGAR, the newborn's first-minutes score: five titled lists of 0, 1 or 2 points, summed
// into 0 to 10 with the degree of hypoxia.
namespace apgar {

// Item 0 is the title; items 1 to 3 are worth their index minus one.
inline constexpr int kPoints[] = {0, 0, 1, 2};

inline constexpr std::string_view kHeartRateItems[] = {"ЧСС", "Отсутствует", "Менее 100/мин",
                                                       "Более 100.мин"};
inline constexpr std::string_view kBreathingItems[] = {"Дыхание", "Отсутствует", "Медленное, нерегул.",
                                                       "Хорошее, крик"};
inline constexpr std::string_view kMuscleToneItems[] = {"Мышечный тонус", "Слабый", "Сгибает конечности",
                                                        "Активно двигается"};
inline constexpr std::string_view kReflexItems[] = {"Рефлексы /р-я на носовой катетер/", "Нет реакции",
                                                    "Гримасы", "Чихает, кашляет, отталкивает"};
inline constexpr std::string_view kSkinColourItems[] = {"Цвет кожи", "Бледный, синюшный", "Акроцианоз",
                                                        "Розовый"};

inline constexpr PickList kHeartRate{kHeartRateItems, kPoints, "Оцените ЧСС!"};
inline constexpr PickList kBreathing{kBreathingItems, kPoints, "Оцените дыхание!"};
inline constexpr PickList kMuscleTone{kMuscleToneItems, kPoints, "Оцените показатели мышечного тонуса!"};
inline constexpr PickList kReflexes{kReflexItems, kPoints, "оцените рефлексы!"};
inline constexpr PickList kSkinColour{kSkinColourItems, kPoints, "оцените цвет кожи!"};

// The lists in the order they stand on the screen: heart rate, breathing, muscle tone,
// reflexes, skin colour.
inline constexpr std::array<PickList, 5> kLists = {kHeartRate, kBreathing, kMuscleTone, kReflexes,
                                                   kSkinColour};
static_assert(std::all_of(kLists.begin(), kLists.end(),
                          [](const PickList &list) { return wellFormed(list) && list.titled(); }));

// Positions in kLists in the order they are checked: muscle tone is asked before breathing.
inline constexpr std::array<std::size_t, 5> kCheckingOrder = {0, 2, 1, 3, 4};

inline constexpr std::string_view kHeading = "оценка по шкале АПГАР";
inline constexpr std::string_view kResultPrefix = "оценка по шкале АПГАР в баллах равна ";

inline constexpr int kHighestScore = 10;

struct Band {
    int lowest; // the band runs from here to the next band's lowest score
    std::string_view text;
    bool alarm;
};
// Severe hypoxia raises the alarm only at no sign of life at all.
inline constexpr Band kBands[] = {
    {0, " тяжелая гипоксия", true},
    {1, " тяжелая гипоксия", false},
    {4, " средняя степень гипоксии", false},
    {7, " нормальный показатель", false},
};

const Band &bandOf(int score);

struct Result {
    int score;
    std::string text;
    bool alarm; // the frame of the photograph turns black and red
    friend bool operator==(const Result &, const Result &) = default;
};

// Item indices of the five lists, in the order of kLists; each must lie within its list.
using Choices = std::array<std::size_t, kLists.size()>;

// The first list still at its title, in the order of checking, or the score.
std::variant<Question, Result> evaluate(const Choices &choices);

} // namespace apgar
