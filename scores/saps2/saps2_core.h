#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "scores/common/pick_list.h"
#include "scores/common/protocol.h"
#include "scores/common/scale.h"
#include "scores/glasgow/glasgow_core.h"

// SAPS II: eleven physiology lists that always hold a scored range, three titled lists
// (admission type, chronic disease, age) and the Glasgow component. A physiology value not
// measured counts as normal (Le Gall 1993): each list starts at its item worth 0 points.
namespace saps2 {

// Each physiology item covers its range so that every measured value falls into exactly one
// item; the points stay bound to the positions.
inline constexpr std::string_view kHeartRateItems[] = {"<40", "40-69", "70-119", "120-159", ">=160"};
inline constexpr int kHeartRatePoints[] = {11, 2, 0, 4, 7};
inline constexpr std::string_view kPressureItems[] = {"<70", "70-99", "100-199", ">=200"};
inline constexpr int kPressurePoints[] = {13, 5, 0, 2};
inline constexpr std::string_view kTemperatureItems[] = {"<39", ">=39"};
inline constexpr int kTemperaturePoints[] = {0, 3};
// The ratio counts only under ventilation or CPAP.
inline constexpr std::string_view kOxygenationItems[] = {"<100", "100-199", ">=200",
                                                         QT_TRANSLATE_NOOP("saps2", "без ИВЛ/CPAP")};
inline constexpr int kOxygenationPoints[] = {11, 9, 6, 0};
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

// The physiology inputs, in the order they are read, each named by its caption.
inline constexpr std::array<PickList, 11> kPhysiology = {
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "ЧСС/мин"), kHeartRateItems, kHeartRatePoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "систолическое АД"), kPressureItems, kPressurePoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "температура тела"), kTemperatureItems,
                           kTemperaturePoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "РаО2/FiO2"), kOxygenationItems, kOxygenationPoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "количество лейкоцитов"), kWhiteCellItems,
                           kWhiteCellPoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "мочевина сыворотки ммоль/л"), kUreaItems, kUreaPoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "К сыворотки ммоль/л"), kPotassiumItems,
                           kPotassiumPoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "Na сыворотки ммоль/л"), kSodiumItems, kSodiumPoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "HCO3 ммоль/л"), kBicarbonateItems, kBicarbonatePoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "Билирубин сыв. мкмоль/л"), kBilirubinItems,
                           kBilirubinPoints),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("saps2", "Суточный диурез мл/сут"), kUrineItems, kUrinePoints),
};

// The item of a physiology list worth 0 points, where the list starts and "Сброс" puts it back:
// a value not measured counts as normal.
constexpr std::size_t normalItem(const PickList &list) {
    std::size_t item = 0;
    while (item + 1 < list.size() && list.pointsAt(item) != 0)
        ++item;
    return item;
}
inline constexpr std::array<std::size_t, kPhysiology.size()> kNormalItems = [] {
    std::array<std::size_t, kPhysiology.size()> items{};
    for (std::size_t i = 0; i < kPhysiology.size(); ++i)
        items[i] = normalItem(kPhysiology[i]);
    return items;
}();

// The protocol's words for a physiology list left at its start: the record says so.
inline constexpr std::string_view kAssumedNormal = QT_TRANSLATE_NOOP("saps2", "не указано, принято за норму");

inline constexpr std::string_view kAdmissionItems[] = {
    QT_TRANSLATE_NOOP("saps2", "Тип поступления"), QT_TRANSLATE_NOOP("saps2", "Плановое хирургическое"),
    QT_TRANSLATE_NOOP("saps2", "Терапевтическое"), QT_TRANSLATE_NOOP("saps2", "Экстренное хирургическое ")};
inline constexpr int kAdmissionPoints[] = {0, 0, 6, 8};
inline constexpr PickList kAdmission =
    PickList::withTitle(kAdmissionItems, kAdmissionPoints, QT_TRANSLATE_NOOP("saps2", "тип поступления?"));

inline constexpr std::string_view kChronicItems[] = {
    QT_TRANSLATE_NOOP("saps2", "Хроническая патология"), QT_TRANSLATE_NOOP("saps2", "Нет"),
    QT_TRANSLATE_NOOP("saps2", "Рак с Mts"), QT_TRANSLATE_NOOP("saps2", "Злокачественное заболевание крови"),
    QT_TRANSLATE_NOOP("saps2", "ВИЧ-позитивный СПИД")};
inline constexpr int kChronicPoints[] = {0, 0, 9, 10, 17};
inline constexpr PickList kChronic =
    PickList::withTitle(kChronicItems, kChronicPoints, QT_TRANSLATE_NOOP("saps2", "хроническая патология?"));

inline constexpr std::string_view kAgeItems[] = {
    QT_TRANSLATE_NOOP("saps2", "Возраст"), "<40", "40-59", "60-69", "70-74", "75-79", ">=80"};
inline constexpr int kAgePoints[] = {0, 0, 7, 12, 15, 16, 18};
inline constexpr PickList kAge =
    PickList::withTitle(kAgeItems, kAgePoints, QT_TRANSLATE_NOOP("saps2", "возраст?"));

// Points that the Glasgow total adds to SAPS II.
inline constexpr Band<int> kGlasgowComponent[] = {{5, 26}, {8, 13}, {10, 7}, {13, 5}, {15, 0}};

// The prognosis named behind the total; nothing up to 49.
inline constexpr Band<Verdict> kPrognoses[] = {
    {49, {""}},
    {89, {QT_TRANSLATE_NOOP("saps2", " прогноз неблагоприятен")}},
    {std::numeric_limits<double>::infinity(), {QT_TRANSLATE_NOOP("saps2", " максимальная летальность")}},
};

// The numbers behind the range lists: every item runs from its own lower edge up to the next
// item's, as the published score reads its ranges; the possible ranges take any living patient.
namespace scales {
inline constexpr Unit ureaUnits[] = {
    {QT_TRANSLATE_NOOP("saps2", "ммоль/л"), 1.0, 1.0, ReportedIn::restOfWorld},
    {QT_TRANSLATE_NOOP("saps2", "мг/дл азота мочевины"), 1.0, 2.8, ReportedIn::unitedStates}};
// The captions of the lists read in more than one unit, unit by unit.
inline constexpr std::string_view ureaCaptions[] = {QT_TRANSLATE_NOOP("saps2", "мочевина сыворотки ммоль/л"),
                                                    QT_TRANSLATE_NOOP("saps2", "азот мочевины мг/дл")};
inline constexpr std::string_view oxygenationCaptions[] = {QT_TRANSLATE_NOOP("saps2", "РаО2/FiO2"),
                                                           QT_TRANSLATE_NOOP("saps2", "РаО2/FiO2 кПа")};
inline constexpr std::string_view bilirubinCaptions[] = {
    QT_TRANSLATE_NOOP("saps2", "Билирубин сыв. мкмоль/л"),
    QT_TRANSLATE_NOOP("saps2", "Билирубин сыв. мг/дл")};
inline constexpr double heartRateEdges[] = {40, 70, 120, 160};
inline constexpr double pressureEdges[] = {70, 100, 200};
inline constexpr double temperatureEdges[] = {39};
inline constexpr double oxygenationEdges[] = {100, 200};
inline constexpr double whiteCellEdges[] = {1, 20};
inline constexpr double ureaEdges[] = {10, 30};
inline constexpr double potassiumEdges[] = {3, 5};
inline constexpr double sodiumEdges[] = {125, 145};
inline constexpr double bicarbonateEdges[] = {15, 20};
inline constexpr double bilirubinEdges[] = {68.4, 102.6};
inline constexpr double urineEdges[] = {500, 1000};
inline constexpr double ageEdges[] = {40, 60, 70, 75, 80};

inline constexpr Scale heartRate = rising(heartRateEdges, 0, 300, units::beatsPerMinute);
inline constexpr Scale pressure = rising(pressureEdges, 0, 350, units::mmHg);
inline constexpr Scale temperature = rising(temperatureEdges, 10, 47, units::celsius);
// The ratio, or PaO2 over FiO2; "без ИВЛ/CPAP" is chosen by hand, and the tip says when.
inline constexpr Scale oxygenation =
    rising(oxygenationEdges, kLowestPaO2, kHighestPaO2 / 0.21, units::mmHgOrKPa, 0, Reads::ratio)
        // Under ventilation or CPAP, mm Hg: below 50 is a rescue-ECMO hypoxaemia, above 500 needs
        // a PaO2 over 150 at an FiO2 of 0.3.
        .usual(50, 500)
        .captioned(oxygenationCaptions)
        .noting({QT_TRANSLATE_NOOP("saps2",
                                   "считается только при ИВЛ или CPAP; без них — «без ИВЛ/CPAP»: 0 баллов")});
inline constexpr Scale whiteCells = rising(whiteCellEdges, 0, 1000, units::thousandsPerMm3);
inline constexpr Scale urea =
    rising(ureaEdges, 0.2, 150, ureaUnits).plausible(0.4, 110).usual(1, 70).captioned(ureaCaptions);
// Survived: 14 mmol/l.
inline constexpr Scale potassium = rising(potassiumEdges, 1, 15, units::mmolPerL);
inline constexpr Scale sodium = rising(sodiumEdges, 80, 250, units::mmolPerL);
inline constexpr Scale bicarbonate = rising(bicarbonateEdges, 1, 60, units::mmolPerL);
inline constexpr Scale bilirubin = rising(bilirubinEdges, 0, 1500, units::bilirubin)
                                       .plausible(1.7, 1300)
                                       .usual(5, 700)
                                       .captioned(bilirubinCaptions);
inline constexpr Scale urine = rising(urineEdges, 0, 30000, units::mlPerDay);
inline constexpr Scale age = rising(ageEdges, 0, 120, units::years, 1);
} // namespace scales

// The scales of the physiology inputs, in the order of kPhysiology, and of the age list.
inline constexpr std::array<const Scale *, kPhysiology.size()> kPhysiologyScales = {
    &scales::heartRate,   &scales::pressure,  &scales::temperature, &scales::oxygenation,
    &scales::whiteCells,  &scales::urea,      &scales::potassium,   &scales::sodium,
    &scales::bicarbonate, &scales::bilirubin, &scales::urine,
};
inline constexpr const Scale *kAgeScale = &scales::age;

struct Inputs {
    std::array<int, kPhysiology.size()> physiology{}; // the chosen item of each of kPhysiology
    int admission = 0;                                // of kAdmission
    int chronic = 0;                                  // of kChronic
    int age = 0;                                      // of kAge
    int eye = 0;                                      // of glasgow::kEye
    int motor = 0;                                    // of glasgow::kMotor
    int verbal = 0;                                   // of glasgow::kVerbal
    // Physiology lists the user has not chosen since the start or the last reset: their normal
    // item stands for a value not measured.
    std::array<bool, kPhysiology.size()> assumed{};
};

struct Result {
    int total;
    int glasgowTotal;
    std::size_t prognosis; // position in kPrognoses
    friend bool operator==(const Result &, const Result &) = default;
};

// The question of the first list not chosen (the physiology lists, which always hold a range on
// the tab, then admission, chronic disease, age, eye, motor, verbal), or the SAPS II total.
Outcome<Result> evaluate(const Inputs &inputs);

// The hospital mortality that the published SAPS II equation (Le Gall, Lemeshow, Saulnier 1993)
// predicts for a total, as a fraction: logit = -7.7631 + 0.0737 S + 0.9971 ln(S + 1).
double predictedMortality(int total);

// Positions of the inputs in the protocol: the physiology lists, then these.
namespace input {
enum : std::size_t {
    admission = kPhysiology.size(),
    chronic,
    age,
    eye,
    motor,
    verbal,
};
} // namespace input

// The protocol of a calculation that gave result: every list with its points, an assumed one
// marked as not entered (the Glasgow lists
// with their Glasgow points), the Glasgow total with the points it adds, the SAPS II total and
// the mortality of the published equation in per cent.
ProtocolRows protocol(const Inputs &inputs, const Result &result);

} // namespace saps2
