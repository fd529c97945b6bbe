#pragma once

// The APACHE-III score: the 23 pick lists of the first tab, the acid-base table, the diagnosis
// lists with their weights, the result bands and the evaluation. No Qt here: the tab page fills
// its controls from these tables and shows what evaluate() returns.

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "scores/common/pick_list.h"
#include "scores/common/protocol.h"
#include "scores/common/scale.h"

namespace apache3 {

inline constexpr std::size_t kListCount = 23;

// A pick list with the tool tip it shows on the tab (empty where it has none).
struct ListDescription {
    PickList list;
    std::string_view hint;
};

namespace tables {

// Physiology. The texts are labels for the user; the points belong to the positions.
inline constexpr std::string_view pulseItems[] = {QT_TRANSLATE_NOOP("apache3", "Пульс"),
                                                  "<=39",
                                                  "40-49",
                                                  "50-99",
                                                  "100-109",
                                                  "110-119",
                                                  "120-139",
                                                  "140-154",
                                                  ">=155"};
inline constexpr int pulsePoints[] = {0, 8, 5, 0, 1, 5, 7, 13, 17};
inline constexpr std::string_view meanPressureItems[] = {QT_TRANSLATE_NOOP("apache3", "Среднее АД"),
                                                         "<=39",
                                                         "40-59",
                                                         "60-69",
                                                         "70-79",
                                                         "80-99",
                                                         "100-119",
                                                         "120-129",
                                                         "130-139",
                                                         ">=140"};
inline constexpr int meanPressurePoints[] = {0, 23, 15, 7, 6, 0, 4, 7, 9, 10};
inline constexpr std::string_view temperatureItems[] = {QT_TRANSLATE_NOOP("apache3", "Температура в цельс."),
                                                        "<=32.9",
                                                        "33-33.4",
                                                        "33.5-33.9",
                                                        "34-34.9",
                                                        "35-35.9",
                                                        "36-39.9",
                                                        ">=40"};
inline constexpr int temperaturePoints[] = {0, 20, 16, 13, 8, 2, 0, 4};
// A ventilated patient breathing 6 to 12 a minute scores nothing for the rate.
inline constexpr std::string_view respirationItems[] = {QT_TRANSLATE_NOOP("apache3", "ЧДД в мин"),
                                                        QT_TRANSLATE_NOOP("apache3", "ИВЛ, ЧДД 6-12"),
                                                        "<=5",
                                                        "6-11",
                                                        "12-13",
                                                        "14-24",
                                                        "25-34",
                                                        "35-39",
                                                        "40-49",
                                                        ">=50"};
inline constexpr int respirationPoints[] = {0, 0, 17, 8, 7, 0, 6, 9, 11, 18};
inline constexpr std::string_view oxygenTensionItems[] = {
    QT_TRANSLATE_NOOP("apache3", "Ра кислор. мм.рт.ст."), "<=49", "50-69", "70-79", ">=80"};
inline constexpr int oxygenTensionPoints[] = {0, 15, 5, 2, 0};
inline constexpr std::string_view oxygenGradientItems[] = {
    QT_TRANSLATE_NOOP("apache3", "АаРО2 при FiO2>=0,5рт.ст"),
    "<100",
    "100-249",
    "250-349",
    "350-499",
    ">=500"};
inline constexpr int oxygenGradientPoints[] = {0, 0, 7, 9, 11, 14};
inline constexpr std::string_view haematocritItems[] = {QT_TRANSLATE_NOOP("apache3", "Гематокрит"), "<=40.9",
                                                        "41-49.9", ">=50"};
inline constexpr int haematocritPoints[] = {0, 3, 0, 3};
inline constexpr std::string_view urineItems[] = {QT_TRANSLATE_NOOP("apache3", "Диурез мл/сут"),
                                                  "<=399",
                                                  "400-599",
                                                  "600-899",
                                                  "900-1499",
                                                  "1500-1999",
                                                  "2000-3999",
                                                  ">=4000"};
inline constexpr int urinePoints[] = {0, 15, 8, 7, 5, 4, 0, 1};
inline constexpr std::string_view whiteCellsItems[] = {
    QT_TRANSLATE_NOOP("apache3", "Лейкоциты тыс мм3"), "<1.0", "1.0-2.9", "3.0-19.9", "20-24.9", ">=25"};
inline constexpr int whiteCellsPoints[] = {0, 19, 5, 0, 1, 5};
inline constexpr std::string_view creatinineItems[] = {QT_TRANSLATE_NOOP("apache3", "Креатинин мг%"), "<0.5",
                                                       "0.5-1.4", "1.5-1.94", ">=1.95"};
inline constexpr int creatininePoints[] = {0, 3, 0, 4, 7};
// Blood urea nitrogen: non-protein nitrogen, normally 20-40 mg%, would score as if raised.
inline constexpr std::string_view nitrogenItems[] = {
    QT_TRANSLATE_NOOP("apache3", "Азот мочевины мг%"), "<=16.9", "17-19", "20-39", "40-79", ">=80"};
inline constexpr int nitrogenPoints[] = {0, 0, 2, 7, 11, 12};
inline constexpr std::string_view sodiumItems[] = {QT_TRANSLATE_NOOP("apache3", "Na ммоль/л"), "<=119",
                                                   "120-134", "135-154", ">=155"};
inline constexpr int sodiumPoints[] = {0, 3, 2, 0, 4};
// Albumin, not total protein (normally 65-85 g/l).
inline constexpr std::string_view albuminItems[] = {QT_TRANSLATE_NOOP("apache3", "Альбумин г/л"), "<=19",
                                                    "20-24", "25-44", ">=45"};
inline constexpr int albuminPoints[] = {0, 11, 6, 0, 4};
// The edges of 2.0, 3.0, 5.0 and 8.0 mg/dl, in the µmol/l that laboratories report.
inline constexpr std::string_view bilirubinItems[] = {QT_TRANSLATE_NOOP("apache3", "Билирубин мкмоль/л"),
                                                      "<34.2",
                                                      "34.2-51.2",
                                                      "51.3-85.4",
                                                      "85.5-136.7",
                                                      ">=136.8"};
inline constexpr int bilirubinPoints[] = {0, 0, 5, 6, 8, 16};
inline constexpr std::string_view glucoseItems[] = {
    QT_TRANSLATE_NOOP("apache3", "Глюкоза мг%"), "<=39", "40-59", "60-199", "200-349", ">=350"};
inline constexpr int glucosePoints[] = {0, 8, 9, 0, 3, 5};

// pCO2 and pH carry no points of their own: the pair is read in the acid-base table.
inline constexpr std::string_view pco2Items[] = {"pCO2",  "<25",   "25-29", "30-34", "35-39",
                                                 "40-44", "45-49", "50-54", "55-59", ">=60"};
inline constexpr int pco2Points[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::string_view phItems[] = {
    "pH",        "<7.15",     "7.15-7.19", "7.20-7.24", "7.25-7.29", "7.30-7.34", "7.35-7.39",
    "7.40-7.44", "7.45-7.49", "7.50-7.54", "7.55-7.59", "7.60-7.64", ">=7.65"};
inline constexpr int phPoints[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The four neurological lists: the title names a motor response, the shared items the verbal one.
constexpr std::array<std::string_view, 6> verbalItems(std::string_view motorTitle) {
    return {motorTitle,
            QT_TRANSLATE_NOOP("apache3", "При сознат. беседе"),
            QT_TRANSLATE_NOOP("apache3", "При спутанном разговоре"),
            QT_TRANSLATE_NOOP("apache3", "При бессмсл. звуках"),
            QT_TRANSLATE_NOOP("apache3", "Нет реакции"),
            QT_TRANSLATE_NOOP("apache3", "Нет откр-я глаз")};
}
inline constexpr auto commandsItems = verbalItems(QT_TRANSLATE_NOOP("apache3", "Выполнение команд"));
inline constexpr int commandsPoints[] = {0, 0, 3, 10, 15, 16};
inline constexpr auto localisesItems = verbalItems(QT_TRANSLATE_NOOP("apache3", "Локализация боли"));
inline constexpr int localisesPoints[] = {0, 3, 8, 13, 15, 16};
inline constexpr auto flexionItems = verbalItems(QT_TRANSLATE_NOOP("apache3", "Сопротивление сгибанию"));
inline constexpr int flexionPoints[] = {0, 3, 13, 24, 24, 33};
inline constexpr auto rigidityItems =
    verbalItems(QT_TRANSLATE_NOOP("apache3", "Децеребр-я риг-ть/нет реакции"));
inline constexpr int rigidityPoints[] = {0, 3, 13, 29, 29, 48};

// Age and chronic disease.
inline constexpr std::string_view ageItems[] = {QT_TRANSLATE_NOOP("apache3", "Возраст (лет)"),
                                                "<=44",
                                                "45-59",
                                                "60-64",
                                                "65-69",
                                                "70-74",
                                                "75-84",
                                                ">=85"};
inline constexpr int agePoints[] = {0, 0, 5, 11, 13, 16, 17, 24};
inline constexpr std::string_view chronicItems[] = {QT_TRANSLATE_NOOP("apache3", "Хроническая патология"),
                                                    QT_TRANSLATE_NOOP("apache3", "СПИД"),
                                                    QT_TRANSLATE_NOOP("apache3", "Печен. нед-ть"),
                                                    QT_TRANSLATE_NOOP("apache3", "Лимфома"),
                                                    QT_TRANSLATE_NOOP("apache3", "Метастазы рака"),
                                                    QT_TRANSLATE_NOOP("apache3", "Лейкоз/миелома"),
                                                    QT_TRANSLATE_NOOP("apache3", "Иммунодефицит"),
                                                    QT_TRANSLATE_NOOP("apache3", "Цирроз"),
                                                    QT_TRANSLATE_NOOP("apache3", "Отсутствует")};
inline constexpr int chronicPoints[] = {0, 23, 16, 13, 11, 10, 10, 4, 0};

} // namespace tables

// Each neurological list is one motor response: the patient has exactly one.
inline constexpr std::string_view kNeurologyQuestion =
    QT_TRANSLATE_NOOP("apache3", "оцените неврологический статус!");

// The inputs, in the order in which they are checked.
inline constexpr std::array<ListDescription, kListCount> kLists = {{
    {PickList::withTitle(tables::pulseItems, tables::pulsePoints, QT_TRANSLATE_NOOP("apache3", "Пульс?")),
     QT_TRANSLATE_NOOP("apache3", "Пульс")},
    {PickList::withTitle(tables::meanPressureItems, tables::meanPressurePoints,
                         QT_TRANSLATE_NOOP("apache3", "Среднее АД?")),
     QT_TRANSLATE_NOOP("apache3", "Среднее АД")},
    {PickList::withTitle(tables::temperatureItems, tables::temperaturePoints,
                         QT_TRANSLATE_NOOP("apache3", "Температура?")),
     QT_TRANSLATE_NOOP("apache3", "Температура в Цельсиях")},
    {PickList::withTitle(tables::respirationItems, tables::respirationPoints,
                         QT_TRANSLATE_NOOP("apache3", "ЧДД?")),
     QT_TRANSLATE_NOOP("apache3", "ЧДД в мин")},
    {PickList::withTitle(tables::oxygenTensionItems, tables::oxygenTensionPoints,
                         QT_TRANSLATE_NOOP("apache3", "Ра кислорода или АаРО2?")),
     QT_TRANSLATE_NOOP("apache3", "Ра О2 мм.рт.ст.")},
    {PickList::withTitle(tables::oxygenGradientItems, tables::oxygenGradientPoints,
                         QT_TRANSLATE_NOOP("apache3", "Ра кислорода или АаРО2?")),
     QT_TRANSLATE_NOOP("apache3", "АаDO2: при ИВЛ и FiO2>=0,5")},
    {PickList::withTitle(tables::haematocritItems, tables::haematocritPoints,
                         QT_TRANSLATE_NOOP("apache3", "Гематокрит?")),
     QT_TRANSLATE_NOOP("apache3", "Гематокрит")},
    {PickList::withTitle(tables::urineItems, tables::urinePoints,
                         QT_TRANSLATE_NOOP("apache3", "Диурез?")),
     QT_TRANSLATE_NOOP("apache3", "Диурез мл/сут")},
    {PickList::withTitle(tables::whiteCellsItems, tables::whiteCellsPoints,
                         QT_TRANSLATE_NOOP("apache3", "Лейкоциты?")),
     QT_TRANSLATE_NOOP("apache3", "Лейкоциты тыс мм3")},
    {PickList::withTitle(tables::creatinineItems, tables::creatininePoints,
                         QT_TRANSLATE_NOOP("apache3", "Креатинин?")),
     QT_TRANSLATE_NOOP("apache3", "Креатинин мг%")},
    {PickList::withTitle(tables::nitrogenItems, tables::nitrogenPoints,
                         QT_TRANSLATE_NOOP("apache3", "Азот мочевины или мочевина?")),
     QT_TRANSLATE_NOOP("apache3", "Азот мочевины мг%")},
    {PickList::withTitle(tables::sodiumItems, tables::sodiumPoints,
                         QT_TRANSLATE_NOOP("apache3", "Na?")),
     QT_TRANSLATE_NOOP("apache3", "Na ммоль/л")},
    {PickList::withTitle(tables::albuminItems, tables::albuminPoints,
                         QT_TRANSLATE_NOOP("apache3", "Альбумин?")),
     QT_TRANSLATE_NOOP("apache3", "Альбумин г/л")},
    {PickList::withTitle(tables::bilirubinItems, tables::bilirubinPoints,
                         QT_TRANSLATE_NOOP("apache3", "Билирубин?")),
     QT_TRANSLATE_NOOP("apache3", "Билирубин мкмоль/л")},
    {PickList::withTitle(tables::glucoseItems, tables::glucosePoints,
                         QT_TRANSLATE_NOOP("apache3", "Глюкоза?")),
     QT_TRANSLATE_NOOP("apache3", "Глюкоза мг%")},
    {PickList::withTitle(tables::pco2Items, tables::pco2Points,
                         QT_TRANSLATE_NOOP("apache3", "pCO2?")),
     QT_TRANSLATE_NOOP("apache3", "рСО2")},
    {PickList::withTitle(tables::phItems, tables::phPoints, QT_TRANSLATE_NOOP("apache3", "pH?")),
     QT_TRANSLATE_NOOP("apache3", "рН")},
    {PickList::withTitle(tables::commandsItems, tables::commandsPoints, kNeurologyQuestion), ""},
    {PickList::withTitle(tables::localisesItems, tables::localisesPoints, kNeurologyQuestion), ""},
    {PickList::withTitle(tables::flexionItems, tables::flexionPoints, kNeurologyQuestion), ""},
    {PickList::withTitle(tables::rigidityItems, tables::rigidityPoints, kNeurologyQuestion), ""},
    {PickList::withTitle(tables::ageItems, tables::agePoints,
                         QT_TRANSLATE_NOOP("apache3", "Возраст?")),
     ""},
    {PickList::withTitle(tables::chronicItems, tables::chronicPoints,
                         QT_TRANSLATE_NOOP("apache3", "Хроническая патология?")),
     ""},
}};

// The numbers behind the range lists: every item runs from its own lower edge up to the next
// item's, as the published score reads its ranges; the possible ranges take any living patient.
namespace scales {
inline constexpr Unit perMinute[] = {{QT_TRANSLATE_NOOP("apache3", "в мин")}};
inline constexpr Unit percent[] = {{"%"}};
inline constexpr Unit creatinineUnits[] = {
    {QT_TRANSLATE_NOOP("apache3", "мг%"), 1.0, 1.0, ReportedIn::unitedStates},
    {QT_TRANSLATE_NOOP("apache3", "мкмоль/л"), 1.0, 88.4, ReportedIn::restOfWorld}};
inline constexpr Unit nitrogenUnits[] = {
    {QT_TRANSLATE_NOOP("apache3", "мг%"), 1.0, 1.0, ReportedIn::unitedStates},
    {QT_TRANSLATE_NOOP("apache3", "ммоль/л мочевины"), 2.8, 1.0, ReportedIn::restOfWorld}};
inline constexpr Unit albuminUnits[] = {
    {QT_TRANSLATE_NOOP("apache3", "г/л"), 1.0, 1.0, ReportedIn::restOfWorld},
    {QT_TRANSLATE_NOOP("apache3", "г/дл"), 10.0, 1.0, ReportedIn::unitedStates}};
inline constexpr Unit glucoseUnits[] = {
    {QT_TRANSLATE_NOOP("apache3", "мг%"), 1.0, 1.0, ReportedIn::unitedStates},
    {QT_TRANSLATE_NOOP("apache3", "ммоль/л"), 18.0, 1.0, ReportedIn::restOfWorld}};

// The captions of the lists read in more than one unit, unit by unit: the list's title names
// the unit a typed value is read in, its items stay in the list's own unit.
inline constexpr std::string_view oxygenTensionCaptions[] = {
    QT_TRANSLATE_NOOP("apache3", "Ра кислор. мм.рт.ст."), QT_TRANSLATE_NOOP("apache3", "Ра кислор. кПа")};
inline constexpr std::string_view oxygenGradientCaptions[] = {
    QT_TRANSLATE_NOOP("apache3", "АаРО2 при FiO2>=0,5рт.ст"),
    QT_TRANSLATE_NOOP("apache3", "АаРО2 при FiO2>=0,5 кПа")};
inline constexpr std::string_view creatinineCaptions[] = {QT_TRANSLATE_NOOP("apache3", "Креатинин мг%"),
                                                          QT_TRANSLATE_NOOP("apache3", "Креатинин мкмоль/л")};
inline constexpr std::string_view nitrogenCaptions[] = {QT_TRANSLATE_NOOP("apache3", "Азот мочевины мг%"),
                                                        QT_TRANSLATE_NOOP("apache3", "Мочевина ммоль/л")};
inline constexpr std::string_view albuminCaptions[] = {QT_TRANSLATE_NOOP("apache3", "Альбумин г/л"),
                                                       QT_TRANSLATE_NOOP("apache3", "Альбумин г/дл")};
inline constexpr std::string_view bilirubinCaptions[] = {QT_TRANSLATE_NOOP("apache3", "Билирубин мкмоль/л"),
                                                         QT_TRANSLATE_NOOP("apache3", "Билирубин мг/дл")};
inline constexpr std::string_view glucoseCaptions[] = {QT_TRANSLATE_NOOP("apache3", "Глюкоза мг%"),
                                                       QT_TRANSLATE_NOOP("apache3", "Глюкоза ммоль/л")};
inline constexpr std::string_view pco2Captions[] = {"pCO2", QT_TRANSLATE_NOOP("apache3", "pCO2 кПа")};
inline constexpr Unit noUnit[] = {{""}};

inline constexpr double pulseEdges[] = {40, 50, 100, 110, 120, 140, 155};
inline constexpr double meanPressureEdges[] = {40, 60, 70, 80, 100, 120, 130, 140};
inline constexpr double temperatureEdges[] = {33, 33.5, 34, 35, 36, 40};
inline constexpr double respirationEdges[] = {6, 12, 14, 25, 35, 40, 50};
inline constexpr double oxygenTensionEdges[] = {50, 70, 80};
inline constexpr double oxygenGradientEdges[] = {100, 250, 350, 500};
inline constexpr double haematocritEdges[] = {41, 50};
inline constexpr double urineEdges[] = {400, 600, 900, 1500, 2000, 4000};
inline constexpr double whiteCellsEdges[] = {1, 3, 20, 25};
inline constexpr double creatinineEdges[] = {0.5, 1.5, 1.95};
inline constexpr double nitrogenEdges[] = {17, 20, 40, 80};
inline constexpr double sodiumEdges[] = {120, 135, 155};
inline constexpr double albuminEdges[] = {20, 25, 45};
inline constexpr double bilirubinEdges[] = {34.2, 51.3, 85.5, 136.8};
inline constexpr double glucoseEdges[] = {40, 60, 200, 350};
inline constexpr double pco2Edges[] = {25, 30, 35, 40, 45, 50, 55, 60};
inline constexpr double phEdges[] = {7.15, 7.20, 7.25, 7.30, 7.35, 7.40, 7.45, 7.50, 7.55, 7.60, 7.65};
inline constexpr double ageEdges[] = {45, 60, 65, 70, 75, 85};

// A rising list of this tab: item 0 of every list is its title.
constexpr Scale titled(std::span<const double> edges, double lowest, double highest,
                       std::span<const Unit> units, std::size_t firstItem = 1) {
    return rising(edges, lowest, highest, units, firstItem);
}

// The possible range is what a measurement can give at all; the plausible range (where given)
// what living patients have been reported to have. Outside the plausible range a value is
// taken only when confirmed, and first offered in the list's other unit where it fits there.
inline constexpr Scale pulse = titled(pulseEdges, 0, 300, units::beatsPerMinute);
inline constexpr Scale meanPressure = titled(meanPressureEdges, 0, 300, units::mmHg);
// Survived: 13.7 °C in accidental hypothermia, 46.5 °C in heat stroke.
inline constexpr Scale temperature = titled(temperatureEdges, 10, 47, units::celsius);
// Item 1, a ventilated patient breathing 6 to 12 a minute, is chosen by hand; the tip says so.
inline constexpr Scale respiration =
    titled(respirationEdges, 0, 100, perMinute, 2)
        .noting({QT_TRANSLATE_NOOP("apache3", "при ИВЛ — «ИВЛ, ЧДД 6-12»: 0 баллов"), 6, 13});
inline constexpr Scale oxygenTension = titled(oxygenTensionEdges, 10, 800, units::mmHgOrKPa)
                                           .plausible(15, 700)
                                           .usual(kLowestUsualPaO2, kHighestUsualPaO2)
                                           .captioned(oxygenTensionCaptions);
inline constexpr Scale oxygenGradient =
    titled(oxygenGradientEdges, 0, 800, units::mmHgOrKPa)
        .plausible(0, 700)
        // At FiO2 1.0 at sea level the alveolar PO2 is at most about 700 mm Hg: a gradient above
        // 650 leaves a PaO2 below 50; below 5 mm Hg it is not found at the FiO2 of 0.5 and above
        // where it is used.
        .usual(5, 650)
        .captioned(oxygenGradientCaptions);
inline constexpr Scale haematocrit = titled(haematocritEdges, 5, 80, percent);
// Diabetes insipidus: more than 20 l a day.
inline constexpr Scale urine = titled(urineEdges, 0, 30000, units::mlPerDay);
inline constexpr Scale whiteCells = titled(whiteCellsEdges, 0, 1000, units::thousandsPerMm3);
inline constexpr Scale creatinine = titled(creatinineEdges, 0.05, 40, creatinineUnits)
                                        .plausible(0.1, 30)
                                        .usual(0.2, 15)
                                        .captioned(creatinineCaptions);
inline constexpr Scale nitrogen = titled(nitrogenEdges, 0.5, 300, nitrogenUnits)
                                      .plausible(1, 300)
                                      .usual(3, 200)
                                      .captioned(nitrogenCaptions);
// Survived: above 200 mmol/l in salt poisoning and dehydration.
inline constexpr Scale sodium = titled(sodiumEdges, 80, 250, units::mmolPerL);
inline constexpr Scale albumin =
    titled(albuminEdges, 5, 70, albuminUnits).usual(10, 60).captioned(albuminCaptions);
inline constexpr Scale bilirubin = titled(bilirubinEdges, 0, 1500, units::bilirubin)
                                       .plausible(1.7, 1300)
                                       .usual(5, 700)
                                       .captioned(bilirubinCaptions);
// Survived: 2656 mg% (147.6 mmol/l) in hyperosmolar diabetic coma.
inline constexpr Scale glucose = titled(glucoseEdges, 5, 3000, glucoseUnits)
                                     .plausible(10, 2700)
                                     .usual(20, 1500)
                                     .captioned(glucoseCaptions);
inline constexpr Scale pco2 =
    Scale{pco2Edges, 1, false, EdgeBelongs::above, 5, 400, units::mmHgOrKPa, Reads::value, false}
        .plausible(7, 250)
        .usual(15, 150)
        .captioned(pco2Captions);
inline constexpr Scale ph = {phEdges, 1, false, EdgeBelongs::above, 6.3, 8.0, noUnit, Reads::value, false};
inline constexpr Scale age = titled(ageEdges, 0, 120, units::years);
} // namespace scales

// The scale of each list of kLists; nullptr where the list holds categories.
inline constexpr std::array<const Scale *, kListCount> kScales = {
    &scales::pulse,
    &scales::meanPressure,
    &scales::temperature,
    &scales::respiration,
    &scales::oxygenTension,
    &scales::oxygenGradient,
    &scales::haematocrit,
    &scales::urine,
    &scales::whiteCells,
    &scales::creatinine,
    &scales::nitrogen,
    &scales::sodium,
    &scales::albumin,
    &scales::bilirubin,
    &scales::glucose,
    &scales::pco2,
    &scales::ph,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &scales::age,
    nullptr,
};

// Positions in kLists, which are also the lists' numbers less one.
namespace input {
enum : std::size_t {
    pulse,
    meanPressure,
    temperature,
    respiration,
    oxygenTension,
    oxygenGradient,
    haematocrit,
    urine,
    whiteCells,
    creatinine,
    ureaNitrogen,
    sodium,
    albumin,
    bilirubin,
    glucose,
    pco2,
    ph,
    obeysCommands,
    localisesPain,
    flexion,
    rigidity,
    age,
    chronicDisease,
};
} // namespace input
static_assert(input::chronicDisease + 1 == kListCount);

// Lists of which a patient has exactly one answer: choosing in one puts the others back to their
// titles, and the group's question (that of each member) is asked while none is chosen.
// Oxygenation is scored by the A-aDO2 for a ventilated patient at FiO2 >= 0.5, by the PaO2
// otherwise; the neurological lists are the motor responses.
inline constexpr std::size_t kOxygenation[] = {input::oxygenTension, input::oxygenGradient};
inline constexpr std::size_t kNeurology[] = {input::obeysCommands, input::localisesPain, input::flexion,
                                             input::rigidity};
inline constexpr std::span<const std::size_t> kOneOfGroups[] = {kOxygenation, kNeurology};

// Acid-base points, [pH item - 1][pCO2 item - 1].
inline constexpr int kAcidBase[12][9] = {
    {12, 12, 12, 12, 12, 12, 4, 4, 4}, {12, 12, 12, 12, 12, 12, 4, 4, 4}, {9, 9, 6, 6, 3, 3, 2, 2, 2},
    {9, 9, 6, 6, 3, 3, 2, 2, 2},       {9, 9, 0, 0, 0, 1, 1, 1, 1},       {5, 5, 0, 0, 0, 1, 1, 1, 1},
    {5, 5, 0, 0, 0, 1, 1, 1, 1},       {5, 5, 0, 2, 2, 12, 12, 12, 12},   {3, 3, 3, 3, 12, 12, 12, 12, 12},
    {3, 3, 3, 3, 12, 12, 12, 12, 12},  {0, 3, 3, 3, 12, 12, 12, 12, 12},  {0, 3, 3, 3, 12, 12, 12, 12, 12},
};

// Points of a pH item (1 to 12) with a pCO2 item (1 to 9).
constexpr int acidBasePoints(std::size_t phItem, std::size_t pco2Item) {
    return kAcidBase[phItem - 1][pco2Item - 1];
}

// A row of a diagnosis list: a diagnosis with its weight, or the heading of a group of them.
struct DiagnosisRow {
    std::string_view text;
    double weight = 0.0;
    bool header = false;
    constexpr bool isHeader() const { return header; }
};

// Asked when a heading is chosen in place of a diagnosis; the question names the heading.
inline constexpr std::string_view kHeadingQuestion =
    QT_TRANSLATE_NOOP("apache3", "Выберите диагноз под заголовком «%1»");

namespace tables {
inline constexpr DiagnosisRow nonOperativeRows[] = {
    {QT_TRANSLATE_NOOP("apache3", "СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Аневризма аорты"), 1.11},
    {QT_TRANSLATE_NOOP("apache3", "Артериальная гипертензия"), 1.31},
    {QT_TRANSLATE_NOOP("apache3", "Другие болезни кровообращения"), 1.30},
    {QT_TRANSLATE_NOOP("apache3", "Застойная сердечная недостаточность"), 1.30},
    {QT_TRANSLATE_NOOP("apache3", "Кардиогенный шок"), 1.20},
    {QT_TRANSLATE_NOOP("apache3", "Нарушения ритма"), 1.33},
    {QT_TRANSLATE_NOOP("apache3", "Остановка сердца"), 1.24},
    {QT_TRANSLATE_NOOP("apache3", "Острый инфаркт миокарда"), 1.38},
    {QT_TRANSLATE_NOOP("apache3", "Переферические сосудистые болезни"), 1.56},
    {QT_TRANSLATE_NOOP("apache3", "ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Паразитарная пневмония"), 1.10},
    {QT_TRANSLATE_NOOP("apache3", "Аспирационная пневмония"), 1.18},
    {QT_TRANSLATE_NOOP("apache3", "Опухоли дыхательных путей и легких"), 1.12},
    {QT_TRANSLATE_NOOP("apache3", "Остановка дыхания"), 1.17},
    {QT_TRANSLATE_NOOP("apache3", "Некардиогенный отек легких"), 1.21},
    {QT_TRANSLATE_NOOP("apache3", "Бактериальная /вирусная пневмония"), 1.21},
    {QT_TRANSLATE_NOOP("apache3", "ХОЗЛ"), 1.28},
    {QT_TRANSLATE_NOOP("apache3", "ТЭЛА"), 1.24},
    {QT_TRANSLATE_NOOP("apache3", "Механическая обструкция"), 1.30},
    {QT_TRANSLATE_NOOP("apache3", "Бронхиальная астма"), 1.40},
    {QT_TRANSLATE_NOOP("apache3", "Другая дыхательная патология"), 1.22},
    {QT_TRANSLATE_NOOP("apache3", "ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Печеночная недостаточность"), 1.12},
    {QT_TRANSLATE_NOOP("apache3", "Перфорация/непроходимость киш-ка"), 1.34},
    {QT_TRANSLATE_NOOP("apache3", "Кровотечение из варикозных вен"), 1.21},
    {QT_TRANSLATE_NOOP("apache3", "Воспалительные болезни"), 1.25},
    {QT_TRANSLATE_NOOP("apache3", "Язвенные кровотечения"), 1.28},
    {QT_TRANSLATE_NOOP("apache3", "Дивертикулезные кровотечения"), 1.44},
    {QT_TRANSLATE_NOOP("apache3", "Прочие болезни пищеварения"), 1.27},
    {QT_TRANSLATE_NOOP("apache3", "НЕВРОЛОГИЧЕСКИЕ БОЛЕЗНИ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Внутричерепное кровоизлияние"), 1.37},
    {QT_TRANSLATE_NOOP("apache3", "Субарахноидальное кровотечение"), 1.39},
    {QT_TRANSLATE_NOOP("apache3", "Инсульт"), 1.25},
    {QT_TRANSLATE_NOOP("apache3", "Нейроинфекция"), 1.14},
    {QT_TRANSLATE_NOOP("apache3", "Опухоли нервной системы"), 1.30},
    {QT_TRANSLATE_NOOP("apache3", "Нейромышечные болезни"), 1.32},
    {QT_TRANSLATE_NOOP("apache3", "Судороги"), 1.32},
    {QT_TRANSLATE_NOOP("apache3", "Прочие болезни НС"), 1.32},
    {QT_TRANSLATE_NOOP("apache3", "СЕПСИС:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Немочевой сепсис"), 1.18},
    {QT_TRANSLATE_NOOP("apache3", "Мочевой сепсис"), 1.15},
    {QT_TRANSLATE_NOOP("apache3", "ТРАВМА:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Травма черепа (с или без политравмы)"), 1.30},
    {QT_TRANSLATE_NOOP("apache3", "Политравма (без черепной)"), 1.44},
    {QT_TRANSLATE_NOOP("apache3", "БОЛЕЗНИ МЕТАБОЛИЗМА:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Метаболическая кома"), 1.31},
    {QT_TRANSLATE_NOOP("apache3", "Дабетический кетоацидоз"), 1.23},
    {QT_TRANSLATE_NOOP("apache3", "Передозировка лекарств"), 1.42},
    {QT_TRANSLATE_NOOP("apache3", "Прочие нарушения метаболизма"), 1.34},
    {QT_TRANSLATE_NOOP("apache3", "БОЛЕЗНИ КРОВИ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Коагулопатия/нейтропения/тромбоцитопения"), 1.37},
    {QT_TRANSLATE_NOOP("apache3", "Прочие болезни крови"), 1.19},
    {QT_TRANSLATE_NOOP("apache3", "ПОЧЕЧНЫЕ БОЛЕЗНИ"), 1.18},
    {QT_TRANSLATE_NOOP("apache3", "ПРОЧАЯ ПАТОЛОГИЯ"), 1.46},
};
inline constexpr DiagnosisRow operativeRows[] = {
    {QT_TRANSLATE_NOOP("apache3", "КАРДИОВАСКУЛЯРНАЯ ХИРУРГИЯ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Операции на аорте"), 1.20},
    {QT_TRANSLATE_NOOP("apache3", "Переф. сосуд. опер-ии без протезир-я"), 1.28},
    {QT_TRANSLATE_NOOP("apache3", "Операции на клапанах сердца"), 1.31},
    {QT_TRANSLATE_NOOP("apache3", "Операция брюшной аневризмы"), 1.27},
    {QT_TRANSLATE_NOOP("apache3", "Протезирование сосудов"), 1.51},
    {QT_TRANSLATE_NOOP("apache3", "Каротидная эндартерэктомия"), 1.78},
    {QT_TRANSLATE_NOOP("apache3", "Прочие серд.-сосуд-е операции"), 1.29},
    {QT_TRANSLATE_NOOP("apache3", "ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Респираторная инфекция"), 1.64},
    {QT_TRANSLATE_NOOP("apache3", "Опухоли легких"), 1.40},
    {QT_TRANSLATE_NOOP("apache3", "Опухоли рта, гортани, трахеи"), 1.32},
    {QT_TRANSLATE_NOOP("apache3", "Прочие болезни дыхания"), 1.47},
    {QT_TRANSLATE_NOOP("apache3", "ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Перфорация/разрыв кишечника"), 1.31},
    {QT_TRANSLATE_NOOP("apache3", "Воспалительные болезни"), 1.28},
    {QT_TRANSLATE_NOOP("apache3", "Непроходимость"), 1.26},
    {QT_TRANSLATE_NOOP("apache3", "Кровотечения"), 1.32},
    {QT_TRANSLATE_NOOP("apache3", "Трансплантация печени"), 1.32},
    {QT_TRANSLATE_NOOP("apache3", "Опухоли пищеварителного тракта"), 1.30},
    {QT_TRANSLATE_NOOP("apache3", "Холецистит/холангит"), 1.23},
    {QT_TRANSLATE_NOOP("apache3", "Прочие болезни пищеварения"), 1.64},
    {QT_TRANSLATE_NOOP("apache3", "НЕЙРОХИРУРГИЯ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Внутричерепная гематома"), 1.17},
    {QT_TRANSLATE_NOOP("apache3", "Субдуральная/эпидуральная гематома"), 1.35},
    {QT_TRANSLATE_NOOP("apache3", "Субарахноидальное кровотечение"), 1.34},
    {QT_TRANSLATE_NOOP("apache3", "Спинальная хирургия"), 1.56},
    {QT_TRANSLATE_NOOP("apache3", "Краниотомия при опухолях"), 1.36},
    {QT_TRANSLATE_NOOP("apache3", "Прочая нейрохир. патология"), 1.52},
    {QT_TRANSLATE_NOOP("apache3", "ТРАВМА:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Травма черепа (с или без политравмы)"), 1.26},
    {QT_TRANSLATE_NOOP("apache3", "Политравма (без травмы черепа)"), 1.39},
    {QT_TRANSLATE_NOOP("apache3", "ПОЧЕЧНАЯ ПАТОЛОГИЯ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Опухоли почек"), 1.34},
    {QT_TRANSLATE_NOOP("apache3", "Прочие болезни почек"), 1.45},
    {QT_TRANSLATE_NOOP("apache3", "ГИНЕКОЛОГИЯ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Ампутация матки"), 1.28},
    {QT_TRANSLATE_NOOP("apache3", "ОРТОПЕДИЯ:"), 0.0, true},
    {QT_TRANSLATE_NOOP("apache3", "Переломы бедра и конечностей"), 1.19},
};
} // namespace tables

struct DiagnosisList {
    std::span<const DiagnosisRow> rows;
    std::string_view noRowQuestion; // asked while no row is selected
};

enum class Category { NonOperative, Operative };

inline constexpr DiagnosisList kNonOperative = {
    tables::nonOperativeRows,
    QT_TRANSLATE_NOOP("apache3", "Выберите диагноз в списке неоперированных больных")};
inline constexpr DiagnosisList kOperative = {
    tables::operativeRows, QT_TRANSLATE_NOOP("apache3", "Выберите диагноз в списке оперированных больных")};

constexpr const DiagnosisList &diagnosisList(Category category) {
    return category == Category::NonOperative ? kNonOperative : kOperative;
}

// What a band of the weighted score says.
struct Prognosis {
    std::string_view mortality;
    std::string_view stay; // carries its own leading blank, but for band 10
};

inline constexpr std::array<Band<Prognosis>, 13> kBands = {{
    {10, {"0-2%", QT_TRANSLATE_NOOP("apache3", " до 4 дней.")}},
    {20, {"2-5%", QT_TRANSLATE_NOOP("apache3", " около 4х дней.")}},
    {30, {"5-7%", QT_TRANSLATE_NOOP("apache3", " около 4х дней.")}},
    {40, {"10%", QT_TRANSLATE_NOOP("apache3", " до 5 дней.")}},
    {50, {"20-25%", QT_TRANSLATE_NOOP("apache3", " 5-6 дней.")}},
    {60, {"25-35%", QT_TRANSLATE_NOOP("apache3", " 6-7 дней.")}},
    {70, {"35-45%", QT_TRANSLATE_NOOP("apache3", " 7-8 дней.")}},
    {80, {"45-60%", QT_TRANSLATE_NOOP("apache3", " 5-6 дней.")}},
    {90, {"60-75%", QT_TRANSLATE_NOOP("apache3", " до 9 дней.")}},
    {100, {QT_TRANSLATE_NOOP("apache3", "до 80%"), QT_TRANSLATE_NOOP("apache3", "до 9 дней.")}},
    {110, {"75-80%", QT_TRANSLATE_NOOP("apache3", " 8-9 дней.")}},
    {120, {"80-90%", QT_TRANSLATE_NOOP("apache3", " 6-8 дней.")}},
    {std::numeric_limits<double>::infinity(),
     {QT_TRANSLATE_NOOP("apache3", "до 100%"),
      QT_TRANSLATE_NOOP("apache3", " модель не дает оценки выше своего диапазона")}},
}};

struct Result {
    int total;        // APACHE-III points, 9 to 375
    double weight;    // of the diagnosis
    double weighted;  // total * weight, as shown; the band compares the exact product
    std::size_t band; // position in kBands
    friend bool operator==(const Result &, const Result &) = default;
};

// The band of total x weight, compared exactly: the weights are hundredths.
std::size_t bandOfWeighted(int total, double weight);

// items: the chosen item of each list of kLists (0 = still at its title).
// selectedRow: the selected row of the category's diagnosis list, -1 when none.
Outcome<Result> evaluate(const std::array<int, kListCount> &items, Category category, int selectedRow);

// The protocol of a calculation that gave result: each chosen list in the order of the inputs
// (input = its position in items), the acid-base points after pH, the category, then the total,
// the diagnosis with its weight and the weighted score.
ProtocolRows protocol(const std::array<int, kListCount> &items, Category category, int selectedRow,
                      const Result &result);

} // namespace apache3
