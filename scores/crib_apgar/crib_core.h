#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "scores/common/pick_list.h"

// CRIB, the newborn's clinical risk index: six lists without a title item (item 0 is a real
// value), summed into an index of 0 to 23 with a mortality estimate.
namespace crib {

inline constexpr std::string_view kBirthWeightItems[] = {">1350", "1350-851", "850-701", "<=700"};
inline constexpr int kBirthWeightPoints[] = {0, 1, 4, 7};

inline constexpr std::string_view kGestationItems[] = {">24", "<=24"};
inline constexpr int kGestationPoints[] = {0, 1};

// The last item really ends in a blank: the list shows it as it always has.
inline constexpr std::string_view kMalformationItems[] = {"нет", "не остро опасные", "остро опасные "};
inline constexpr int kMalformationPoints[] = {0, 1, 3};

inline constexpr std::string_view kBaseExcessItems[] = {">-7.0 ммоль/л", "-7,0 - -9,9 ммоль/л",
                                                        "-10,0- -14,9 ммоль/л", "<=-15.0 ммоль/л"};
inline constexpr int kBaseExcessPoints[] = {0, 1, 2, 3};

inline constexpr std::string_view kMinFiO2Items[] = {"<=0.4", "0.41-0.60", "0.61-0.90", "0.91-1.00"};
inline constexpr int kMinFiO2Points[] = {0, 2, 3, 4};

// The first band ends at 0.40, where the next one begins at 0.41.
inline constexpr std::string_view kMaxFiO2Items[] = {"<=0.40", "0.41-0.80", "0.81-0.90", "0.91-1.00"};
inline constexpr int kMaxFiO2Points[] = {0, 1, 3, 5};

inline constexpr PickList kBirthWeight{kBirthWeightItems, kBirthWeightPoints};
inline constexpr PickList kGestation{kGestationItems, kGestationPoints};
inline constexpr PickList kMalformations{kMalformationItems, kMalformationPoints};
inline constexpr PickList kBaseExcess{kBaseExcessItems, kBaseExcessPoints};
inline constexpr PickList kMinFiO2{kMinFiO2Items, kMinFiO2Points};
inline constexpr PickList kMaxFiO2{kMaxFiO2Items, kMaxFiO2Points};

// The lists in the order they are read and shown: birth weight, gestation, malformations,
// base excess, minimum FiO2, maximum FiO2.
inline constexpr std::array<PickList, 6> kLists = {kBirthWeight, kGestation, kMalformations,
                                                   kBaseExcess,  kMinFiO2,   kMaxFiO2};
static_assert(std::all_of(kLists.begin(), kLists.end(),
                          [](const PickList &list) { return wellFormed(list) && !list.titled(); }));

inline constexpr std::string_view kGroupTitles[] = {
    "вес при рождении (г)",  "продолжительность беременности",
    "врожденные пороки",     "мах избыток оснований первые 12ч",
    "миним FiO2 первые 12ч", "мах FiO2 в первые 12ч"};

inline constexpr std::string_view kHeading =
    "Расчет индекса оценки тяжести новорожденных по шкале CRIB ( Clinical Risk Index for Baby )";
inline constexpr std::string_view kResultPrefix = "индекс оценки по шкале CRIB равен ";

inline constexpr int kHighestIndex = 23;

struct Band {
    int lowest; // the band runs from here to the next band's lowest index
    std::string_view text;
    bool alarm;
};
inline constexpr Band kBands[] = {
    {0, " летальность до 8%", false},
    {6, " летальность до 40%", false},
    {11, " летальность до 70%", false},
    {16, " летальность до 90%", true},
};

const Band &bandOf(int index);

struct Result {
    int index;
    std::string text;
    bool alarm; // the frame of the photograph turns black and red
    friend bool operator==(const Result &, const Result &) = default;
};

// Item indices of the six lists, in the order of kLists; each must lie within its list.
using Choices = std::array<std::size_t, kLists.size()>;

Result evaluate(const Choices &choices);

} // namespace crib
