#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "scores/common/pick_list.h"
#include "scores/saps2_glasgow/glasgow_core.h"

// SAPS II: eleven physiology lists that always hold a scored range, three titled lists
// (admission type, chronic disease, age) and the Glasgow component.
namespace saps2 {

// Each physiology item covers its range so that every measured value falls into exactly one
// item; the points stay bound to the positions.
inline constexpr std::string_view kHeartRateItems[] = {"<40", "40-69", "70-119", "120-159", ">=160"};
inline constexpr int kHeartRatePoints[] = {11, 2, 0, 4, 7};
inline constexpr std::string_view kPressureItems[] = {"<70", "70-99", "100-199", ">=200"};
inline constexpr int kPressurePoints[] = {13, 5, 0, 2};
inline constexpr std::string_view kTemperatureItems[] = {"<39", ">=39"};
inline constexpr int kTemperaturePoints[] = {0, 3};
inline constexpr std::string_view kOxygenationItems[] = {"<100", "100-199", ">=200"};
inline constexpr int kOxygenationPoints[] = {11, 9, 6};
inline constexpr std::string_view kWhiteCellItems[] = {"<1", "1-19.9", ">19.9"};
inline constexpr int kWhiteCellPoints[] = {12, 0, 3};
inline constexpr std::string_view kUreaItems[] = {"<10", "10-29.9", ">29.9"};
inline constexpr int kUreaPoints[] = {0, 6, 10};
inline constexpr std::string_view kPotassiumItems[] = {"<3", "3-4.9", ">=5"};
inline constexpr int kPotassiumPoints[] = {3, 0, 3};
inline constexpr std::string_view kSodiumItems[] = {"<125", "125-144", ">=145"};
inline constexpr int kSodiumPoints[] = {5, 0, 1};
inline constexpr std::string_view kBicarbonateItems[] = {"<15", "15-19.9", ">=20"};
inline constexpr int kBicarbonatePoints[] = {6, 3, 0};
inline constexpr std::string_view kBilirubinItems[] = {"<68.4", "68.4-102.5", ">=102.6"};
inline constexpr int kBilirubinPoints[] = {0, 4, 9};
inline constexpr std::string_view kUrineItems[] = {"<500", "500-999", ">=1000"};
inline constexpr int kUrinePoints[] = {11, 4, 0};

// ComboBox35 to ComboBox45, in that order, with the captions of their group boxes.
struct PhysiologyList {
    std::string_view caption;
    PickList list;
};
inline constexpr std::size_t kPhysiologyCount = 11;
inline constexpr std::array<PhysiologyList, kPhysiologyCount> kPhysiology = {{
    {"ЧСС/мин", {kHeartRateItems, kHeartRatePoints}},
    {"среднее АД", {kPressureItems, kPressurePoints}},
    {"температура тела", {kTemperatureItems, kTemperaturePoints}},
    {"РаО2/FiO2", {kOxygenationItems, kOxygenationPoints}},
    {"количество лейкоцитов", {kWhiteCellItems, kWhiteCellPoints}},
    {"мочевина сыворотки ммоль/л", {kUreaItems, kUreaPoints}},
    {"К сыворотки ммоль/л", {kPotassiumItems, kPotassiumPoints}},
    {"Na сыворотки ммоль/л", {kSodiumItems, kSodiumPoints}},
    {"HCO3 ммоль/л", {kBicarbonateItems, kBicarbonatePoints}},
    {"Билирубин сыв. ммоль/л", {kBilirubinItems, kBilirubinPoints}},
    {"Суточный диурез мл/сут", {kUrineItems, kUrinePoints}},
}};

inline constexpr std::string_view kAdmissionItems[] = {
    "Тип поступления", "В плановом порядке", "Экстренное терапевтическое", "Экстренное хирургическое "};
inline constexpr int kAdmissionPoints[] = {0, 0, 6, 8};
inline constexpr PickList kAdmission{kAdmissionItems, kAdmissionPoints, "тип поступления?"};

inline constexpr std::string_view kChronicItems[] = {
    "Хроническая патология", "Нет", "Рак с Mts", "Злокачественное заболевание крови", "ВИЧ-позитивный СПИД"};
inline constexpr int kChronicPoints[] = {0, 0, 9, 10, 17};
inline constexpr PickList kChronic{kChronicItems, kChronicPoints, "хроническая патология?"};

inline constexpr std::string_view kAgeItems[] = {"Возраст", "<40",   "40-59", "60-69",
                                                 "70-74",   "75-79", ">=80"};
inline constexpr int kAgePoints[] = {0, 0, 7, 12, 15, 16, 18};
inline constexpr PickList kAge{kAgeItems, kAgePoints, "выбирете возраст"};

static_assert(wellFormed(kAdmission) && wellFormed(kChronic) && wellFormed(kAge));
static_assert([] {
    for (const auto &entry : kPhysiology)
        if (!wellFormed(entry.list) || entry.list.titled()) return false;
    return true;
}());

inline constexpr std::string_view kStartCaption = "Оценка состояния больного по шкале SAPS -II составляет:";
inline constexpr std::string_view kResultPrefix = "Оценка в баллах по шкале SAPS-II равна ";
inline constexpr std::string_view kGlasgowPrefix = "Оценка по шкале Глазго ";

struct Inputs {
    std::array<int, kPhysiologyCount> physiology{}; // ComboBox35..ComboBox45
    int admission = 0;                              // ComboBox46
    int chronic = 0;                                // ComboBox47
    int age = 0;                                    // ComboBox48
    int eye = 0;                                    // ComboBox49
    int motor = 0;                                  // ComboBox50
    int verbal = 0;                                 // ComboBox51
};

struct Result {
    int total;
    int glasgowTotal;
    std::string sapsText;    // for the SAPS II label
    std::string glasgowText; // for the Glasgow label
};

int glasgowComponent(int glasgowTotal);
std::string_view prognosisText(int total); // empty at 49 or less

// The question of the first titled list at its title (admission, chronic disease, age, eye,
// motor, verbal), or the SAPS II total with both label texts.
std::variant<Question, Result> evaluate(const Inputs &inputs);

} // namespace saps2
