#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "scores/common/pick_list.h"
#include "scores/common/protocol.h"
#include "scores/common/scale.h"
#include "scores/glasgow/glasgow_core.h"

// SOFA (Vincent 1996, as the Sepsis-3 paper prints it) and SOFA-2 (Ranzani 2025) from one set
// of inputs, with qSOFA and the Sepsis-3 criteria. Every measured input is optional: an organ
// with no input scores 0, as both papers say of a value not measured, and the result names it.
// A measured value is scored on the cut-points printed for the unit it was typed in, never
// converted and banded again: the papers' µmol/l and kPa columns are not exact conversions.
namespace sofa {

enum Version : std::size_t { sofa1, sofa2 };
inline constexpr std::size_t kVersionCount = 2;

// The organs in the order of the Sepsis-3 table; SOFA-2 names them its own way.
enum Organ : std::size_t { respiration, coagulation, liver, cardiovascular, brain, kidney };
inline constexpr std::size_t kOrganCount = 6;
inline constexpr std::string_view kOrganNames[kVersionCount][kOrganCount] = {
    {QT_TRANSLATE_NOOP("sofa", "дыхание"), QT_TRANSLATE_NOOP("sofa", "коагуляция"),
     QT_TRANSLATE_NOOP("sofa", "печень"), QT_TRANSLATE_NOOP("sofa", "сердечно-сосудистая система"),
     QT_TRANSLATE_NOOP("sofa", "ЦНС"), QT_TRANSLATE_NOOP("sofa", "почки")},
    {QT_TRANSLATE_NOOP("sofa", "дыхание"), QT_TRANSLATE_NOOP("sofa", "гемостаз"),
     QT_TRANSLATE_NOOP("sofa", "печень"), QT_TRANSLATE_NOOP("sofa", "сердечно-сосудистая система"),
     QT_TRANSLATE_NOOP("sofa", "головной мозг"), QT_TRANSLATE_NOOP("sofa", "почки")},
};
inline constexpr std::string_view kVersionNames[kVersionCount] = {"SOFA", "SOFA-2"};

// ---------------------------------------------------------------------------------------------
// Measured inputs: typed-value lists. Item 0 of each list is "not assessed"; the scale reads a
// typed value into the items after it, which are the bands of both versions laid over each other
// in the list's own unit (units[0]), so that each item has one score in SOFA and one in SOFA-2.

namespace measured {
enum : std::size_t {
    paO2FiO2,         // mm Hg (or kPa), the ratio or "PaO2/FiO2"
    spO2FiO2,         // the ratio or "SpO2/FiO2"; SOFA-2 only, without a PaO2 and with SpO2 < 98 %
    platelets,        // ×10³/µl
    bilirubin,        // µmol/l (or mg/dl)
    meanPressure,     // mm Hg
    norepinephrine,   // µg/kg/min, in the form of norepinephrineForm
    epinephrine,      // µg/kg/min
    dopamine,         // µg/kg/min
    dobutamine,       // µg/kg/min
    glasgowTotal,     // a typed Glasgow total 3..15, in place of the three lists
    creatinine,       // µmol/l (or mg/dl)
    urinePerDay,      // ml/day, SOFA
    potassium,        // mmol/l, for SOFA-2's criteria of renal replacement
    ph,               //
    bicarbonate,      // mmol/l
    lactate,          // mmol/l (or mg/dl), septic shock
    respiratoryRate,  // /min, qSOFA
    systolicPressure, // mm Hg, qSOFA
};
inline constexpr std::size_t kCount = 18;
} // namespace measured

// A typed value as the list read it: in the unit units[unit] of the list's scale. A value that
// stands for an item chosen in the list without typing says so, and the protocol names the item.
struct Measured {
    double value = 0.0;
    std::size_t unit = 0;
    std::optional<std::size_t> item = std::nullopt; // the item it stands for
    friend bool operator==(const Measured &, const Measured &) = default;
};
using Value = std::optional<Measured>; // none: not assessed

// The text of item 0 of every measured list.
inline constexpr std::string_view kNotAssessed = QT_TRANSLATE_NOOP("sofa", "не оценено");
// Item 0 of the dose lists: the drug is not given.
inline constexpr std::string_view kNotGiven = QT_TRANSLATE_NOOP("sofa", "не вводится");

namespace scales {
inline constexpr Unit ratioMmHgOrKPa[] = {{QT_TRANSLATE_NOOP("sofa", "мм рт. ст.")},
                                          {QT_TRANSLATE_NOOP("sofa", "кПа"), 7.50062}};
inline constexpr Unit plain[] = {{""}};
inline constexpr Unit plateletUnit[] = {{QT_TRANSLATE_NOOP("sofa", "×10³/мкл")}};
inline constexpr Unit bilirubinUnits[] = {{QT_TRANSLATE_NOOP("sofa", "мкмоль/л")},
                                          {QT_TRANSLATE_NOOP("sofa", "мг/дл"), 17.1}};
inline constexpr Unit creatinineUnits[] = {{QT_TRANSLATE_NOOP("sofa", "мкмоль/л")},
                                           {QT_TRANSLATE_NOOP("sofa", "мг/дл"), 88.4}};
inline constexpr Unit mmHg[] = {{QT_TRANSLATE_NOOP("sofa", "мм рт. ст.")}};
inline constexpr Unit dose[] = {{QT_TRANSLATE_NOOP("sofa", "мкг/кг/мин")}};
inline constexpr Unit points[] = {{QT_TRANSLATE_NOOP("sofa", "баллов")}};
inline constexpr Unit mlPerDay[] = {{QT_TRANSLATE_NOOP("sofa", "мл/сут")}};
inline constexpr Unit mmolPerL[] = {{QT_TRANSLATE_NOOP("sofa", "ммоль/л")}};
// Lactate: 1 mmol/l = 9.008 mg/dl (molar mass 90.08 g/mol).
inline constexpr Unit lactateUnits[] = {{QT_TRANSLATE_NOOP("sofa", "ммоль/л")},
                                        {QT_TRANSLATE_NOOP("sofa", "мг/дл"), 1.0, 9.008}};
inline constexpr Unit perMinute[] = {{QT_TRANSLATE_NOOP("sofa", "/мин")}};

constexpr EdgeBelongs A = EdgeBelongs::above, B = EdgeBelongs::below;

// SOFA "<100 <200 <300 <400" (an edge starts the item above), SOFA-2 "<=75 <=150 <=225 <=300".
inline constexpr double paO2FiO2Edges[] = {75, 100, 150, 200, 225, 300, 300, 400};
inline constexpr EdgeBelongs paO2FiO2Sides[] = {B, A, B, A, B, A, B, A};
inline constexpr double spO2FiO2Edges[] = {120, 200, 250, 300};
// SOFA "<20 <50 <100 <150", SOFA-2 "<=50 <=80 <=100 <=150".
inline constexpr double plateletEdges[] = {20, 50, 50, 80, 100, 100, 150, 150};
inline constexpr EdgeBelongs plateletSides[] = {A, A, B, B, A, B, A, B};
// µmol/l. SOFA "<20, 20-32, 33-101, 102-204, >204" with the gaps closed upwards; SOFA-2
// "<=20.6 <=51.3 <=102.6 <=205".
inline constexpr double bilirubinEdges[] = {20, 20.6, 33, 51.3, 102, 102.6, 204, 205};
inline constexpr EdgeBelongs bilirubinSides[] = {A, B, A, B, A, B, B, B};
// SOFA and SOFA-2 "<70"; SOFA-2 under a ceiling of treatment also "<40 40-49 50-59 60-69".
inline constexpr double meanPressureEdges[] = {40, 50, 60, 70};
inline constexpr double catecholamineEdges[] = {0.1, 0.2, 0.4};
// SOFA "<=5 >5 >15" (the 1996 paper), SOFA-2 for dopamine alone "<=20 <=40 >40".
inline constexpr double dopamineEdges[] = {5, 15, 20, 40};
// SOFA "3-5 6-9 10-12 13-14 15", SOFA-2 "3-5 6-8 9-12 13-14 15": whole numbers, cut between.
inline constexpr double glasgowEdges[] = {5.5, 8.5, 9.5, 12.5, 14.5};
// µmol/l. SOFA "<110, 110-170, 171-299, 300-440, >440" with the gaps closed upwards; SOFA-2
// "<=110 <=170 <=300 >300".
inline constexpr double creatinineEdges[] = {110, 110, 170, 171, 300, 300, 440};
inline constexpr EdgeBelongs creatinineSides[] = {A, B, B, A, A, B, B};
inline constexpr double urineEdges[] = {200, 500};
inline constexpr double potassiumEdges[] = {6.0};
inline constexpr double phEdges[] = {7.2};
inline constexpr double bicarbonateEdges[] = {12};
inline constexpr double lactateEdges[] = {2};
inline constexpr double respiratoryRateEdges[] = {22};
inline constexpr double systolicEdges[] = {100};

// Item 0 of every list is "not assessed": the scales start at item 1.
inline constexpr Scale paO2FiO2 =
    rising(paO2FiO2Edges, kLowestPaO2, kHighestPaO2 / 0.21, ratioMmHgOrKPa, 1, Reads::ratio)
        .sided(paO2FiO2Sides)
        .plausible(20, 700)
        // mm Hg: below 50 a rescue-ECMO hypoxaemia, above 600 more than a healthy lung on air.
        .usual(50, 600)
        .noting({QT_TRANSLATE_NOOP("sofa", "3 и 4 балла — только с респираторной поддержкой")});
inline constexpr Scale spO2FiO2 =
    Scale{spO2FiO2Edges, 1, false, B, kLowestPaO2, 100 / 0.21, plain, Reads::ratio}
        .plausible(50, 100 / 0.21)
        .noting({QT_TRANSLATE_NOOP("sofa", "только SOFA-2, без PaO2 и при SpO2 < 98 %; вводите SpO2/FiO2")});
inline constexpr Scale platelets =
    rising(plateletEdges, 0, 3000, plateletUnit, 1).sided(plateletSides).plausible(1, 2000);
inline constexpr Scale bilirubin = rising(bilirubinEdges, 0, 1500, bilirubinUnits, 1)
                                       .sided(bilirubinSides)
                                       .plausible(1.7, 1300)
                                       .usual(5, 700);
inline constexpr Scale meanPressure = rising(meanPressureEdges, 0, 250, mmHg, 1).plausible(15, 200);
inline constexpr Scale norepinephrine =
    Scale{catecholamineEdges, 1, false, B, 0.001, 10, dose}.plausible(0.005, 5);
inline constexpr Scale epinephrine = norepinephrine;
inline constexpr Scale dopamine = Scale{dopamineEdges, 1, false, B, 0.01, 100, dose}.plausible(0.5, 60);
inline constexpr Scale dobutamine = Scale{{}, 1, false, B, 0.01, 100, dose}.plausible(0.5, 50);
inline constexpr Scale glasgowTotal = rising(glasgowEdges, 3, 15, points, 1).counting();
inline constexpr Scale creatinine = rising(creatinineEdges, 5, 4000, creatinineUnits, 1)
                                        .sided(creatinineSides)
                                        .plausible(10, 3000)
                                        .usual(0.2 * 88.4, 15 * 88.4); // 0.2-15 mg/dl, as APACHE III's list
inline constexpr Scale urinePerDay = rising(urineEdges, 0, 30000, mlPerDay, 1);
inline constexpr Scale potassium = rising(potassiumEdges, 1, 15, mmolPerL, 1);
inline constexpr Scale ph = Scale{phEdges, 1, false, B, 6.3, 8.0, plain};
inline constexpr Scale bicarbonate = Scale{bicarbonateEdges, 1, false, B, 1, 60, mmolPerL};
inline constexpr Scale lactate =
    Scale{lactateEdges, 1, false, B, 0.1, 40, lactateUnits}.plausible(0.2, 30).usual(0.4, 15);
inline constexpr Scale respiratoryRate = rising(respiratoryRateEdges, 0, 90, perMinute, 1).plausible(3, 70);
inline constexpr Scale systolicPressure = Scale{systolicEdges, 1, false, B, 0, 350, mmHg}.plausible(20, 300);
} // namespace scales

namespace items {
inline constexpr std::string_view paO2FiO2[] = {kNotAssessed, "<=75",    "76-99", "100-150", "151-199",
                                                "200-225",    "226-299", "300",   "301-399", ">=400"};
inline constexpr std::string_view spO2FiO2[] = {kNotAssessed, "<=120",   "121-200",
                                                "201-250",    "251-300", ">300"};
inline constexpr std::string_view platelets[] = {kNotAssessed, "<20", "20-49",   "50",  "51-80",
                                                 "81-99",      "100", "101-149", "150", ">150"};
inline constexpr std::string_view bilirubin[] = {kNotAssessed, "<20",        "20-20.6",   "20.7-32.9",
                                                 "33-51.3",    "51.4-101.9", "102-102.6", "102.7-204",
                                                 "204.1-205",  ">205"};
inline constexpr std::string_view meanPressure[] = {kNotAssessed, "<40", "40-49", "50-59", "60-69", ">=70"};
inline constexpr std::string_view catecholamine[] = {kNotGiven, "<=0.1", "0.11-0.2", "0.21-0.4", ">0.4"};
inline constexpr std::string_view dopamine[] = {kNotGiven, "<=5", "5.1-15", "15.1-20", "20.1-40", ">40"};
inline constexpr std::string_view dobutamine[] = {kNotGiven, ">0"};
inline constexpr std::string_view glasgowTotal[] = {kNotAssessed, "3-5", "6-8", "9", "10-12", "13-14", "15"};
inline constexpr std::string_view creatinine[] = {kNotAssessed, "<110", "110",     "111-170", "170.1-170.9",
                                                  "171-299",    "300",  "301-440", ">440"};
inline constexpr std::string_view urinePerDay[] = {kNotAssessed, "<200", "200-499", ">=500"};
inline constexpr std::string_view potassium[] = {kNotAssessed, "<6", ">=6"};
inline constexpr std::string_view ph[] = {kNotAssessed, "<=7.2", ">7.2"};
inline constexpr std::string_view bicarbonate[] = {kNotAssessed, "<=12", ">12"};
inline constexpr std::string_view lactate[] = {kNotAssessed, "<=2", ">2"};
inline constexpr std::string_view respiratoryRate[] = {kNotAssessed, "<22", ">=22"};
inline constexpr std::string_view systolicPressure[] = {kNotAssessed, "<=100", ">100"};
} // namespace items

// The items' points are their order of severity, so that the worse of two typed values decides
// the list's item; the scores themselves come from the value.
namespace severity {
inline constexpr int falling10[] = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
inline constexpr int rising10[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr int falling7[] = {0, 6, 5, 4, 3, 2, 1};
inline constexpr int falling6[] = {0, 5, 4, 3, 2, 1};
inline constexpr int falling4[] = {0, 3, 2, 1};
inline constexpr int falling3[] = {0, 2, 1};
} // namespace severity
// The lower part of a list of points: its first count items.
constexpr std::span<const int> first(std::span<const int> points, std::size_t count) {
    return points.first(count);
}

// The measured lists in the order of measured::, each named by its caption.
inline constexpr std::array<PickList, measured::kCount> kMeasured = {
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "PaO2/FiO2"), items::paO2FiO2,
                           first(severity::falling10, std::size(items::paO2FiO2))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "SpO2/FiO2"), items::spO2FiO2,
                           first(severity::falling6, std::size(items::spO2FiO2))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Тромбоциты, ×10³/мкл"), items::platelets,
                           first(severity::falling10, std::size(items::platelets))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Билирубин, мкмоль/л"), items::bilirubin,
                           first(severity::rising10, std::size(items::bilirubin))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Среднее АД, мм рт. ст."), items::meanPressure,
                           first(severity::falling6, std::size(items::meanPressure))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Норэпинефрин, мкг/кг/мин"), items::catecholamine,
                           first(severity::rising10, std::size(items::catecholamine))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Эпинефрин, мкг/кг/мин"), items::catecholamine,
                           first(severity::rising10, std::size(items::catecholamine))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Допамин, мкг/кг/мин"), items::dopamine,
                           first(severity::rising10, std::size(items::dopamine))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Добутамин, мкг/кг/мин"), items::dobutamine,
                           first(severity::rising10, std::size(items::dobutamine))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Сумма по шкале Глазго"), items::glasgowTotal,
                           first(severity::falling7, std::size(items::glasgowTotal))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Креатинин, мкмоль/л"), items::creatinine,
                           first(severity::rising10, std::size(items::creatinine))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Диурез, мл/сут"), items::urinePerDay,
                           first(severity::falling4, std::size(items::urinePerDay))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Калий, ммоль/л"), items::potassium,
                           first(severity::rising10, std::size(items::potassium))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "pH"), items::ph,
                           first(severity::falling3, std::size(items::ph))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "HCO3, ммоль/л"), items::bicarbonate,
                           first(severity::falling3, std::size(items::bicarbonate))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Лактат, ммоль/л"), items::lactate,
                           first(severity::rising10, std::size(items::lactate))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Частота дыхания, /мин"), items::respiratoryRate,
                           first(severity::rising10, std::size(items::respiratoryRate))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Систолическое АД, мм рт. ст."), items::systolicPressure,
                           first(severity::falling3, std::size(items::systolicPressure))),
};

inline constexpr std::array<const Scale *, measured::kCount> kScales = {
    &scales::paO2FiO2,        &scales::spO2FiO2,
    &scales::platelets,       &scales::bilirubin,
    &scales::meanPressure,    &scales::norepinephrine,
    &scales::epinephrine,     &scales::dopamine,
    &scales::dobutamine,      &scales::glasgowTotal,
    &scales::creatinine,      &scales::urinePerDay,
    &scales::potassium,       &scales::ph,
    &scales::bicarbonate,     &scales::lactate,
    &scales::respiratoryRate, &scales::systolicPressure,
};

// ---------------------------------------------------------------------------------------------
// Choice inputs: untitled lists, item 0 first; their items carry no points of their own.

// Respiratory support. SOFA's "with respiratory support" is taken as positive-pressure support:
// CPAP or noninvasive ventilation, invasive ventilation or ECMO; SOFA-2's advanced support is
// also high-flow nasal oxygen. Long-term home ventilation counts as the ventilation it is.
enum Support : std::size_t { noSupport, oxygen, highFlow, noninvasive, invasive, respiratoryEcmo };
inline constexpr std::string_view kSupportItems[] = {
    QT_TRANSLATE_NOOP("sofa", "без поддержки"),
    QT_TRANSLATE_NOOP("sofa", "кислород (маска, катетер)"),
    QT_TRANSLATE_NOOP("sofa", "высокопоточный кислород через носовые канюли"),
    QT_TRANSLATE_NOOP("sofa", "CPAP или неинвазивная ИВЛ"),
    QT_TRANSLATE_NOOP("sofa", "инвазивная ИВЛ"),
    QT_TRANSLATE_NOOP("sofa", "ЭКМО при дыхательной недостаточности"),
};

// Another vasopressor or inotrope than the four typed ones (SOFA-2 counts any of them alike).
enum OtherAgent : std::size_t {
    noOtherAgent,
    vasopressin,
    phenylephrine,
    levosimendan,
    milrinone,
    anotherAgent
};
inline constexpr std::string_view kOtherAgentItems[] = {
    QT_TRANSLATE_NOOP("sofa", "нет"),        QT_TRANSLATE_NOOP("sofa", "вазопрессин или терлипрессин"),
    QT_TRANSLATE_NOOP("sofa", "фенилэфрин"), QT_TRANSLATE_NOOP("sofa", "левосимендан"),
    QT_TRANSLATE_NOOP("sofa", "милринон"),   QT_TRANSLATE_NOOP("sofa", "другой вазопрессор или инотроп"),
};

// Mechanical circulatory support (SOFA-2: 4 points).
enum CirculatorySupport : std::size_t {
    noCirculatorySupport,
    vaEcmo,
    balloonPump,
    assistDevice,
    microaxialPump
};
inline constexpr std::string_view kCirculatorySupportItems[] = {
    QT_TRANSLATE_NOOP("sofa", "нет"),
    QT_TRANSLATE_NOOP("sofa", "вено-артериальная ЭКМО"),
    QT_TRANSLATE_NOOP("sofa", "внутриаортальная баллонная контрпульсация"),
    QT_TRANSLATE_NOOP("sofa", "устройство вспомогательного кровообращения"),
    QT_TRANSLATE_NOOP("sofa", "микроаксиальный насос"),
};

// The form the norepinephrine dose is given in; SOFA-2 counts the base.
enum NorepinephrineForm : std::size_t { base, tartrate };
inline constexpr std::string_view kNorepinephrineFormItems[] = {
    QT_TRANSLATE_NOOP("sofa", "основание"),
    QT_TRANSLATE_NOOP("sofa", "тартрат (битартрат моногидрат)"),
};
// 1 mg of base is 2 mg of bitartrate monohydrate.
inline constexpr double kBasePerTartrate = 0.5;

// SOFA-2's urine output in ml/kg/h over the hours named.
enum Urine : std::size_t {
    urineNotAssessed,
    noOliguria,
    under05For6To12h,
    under05For12h,
    under03For24h,
    anuria12h
};
inline constexpr std::string_view kUrineItems[] = {
    kNotAssessed,
    QT_TRANSLATE_NOOP("sofa", "не менее 0,5 мл/кг/ч"),
    QT_TRANSLATE_NOOP("sofa", "< 0,5 мл/кг/ч за 6–12 ч"),
    QT_TRANSLATE_NOOP("sofa", "< 0,5 мл/кг/ч за 12 ч и более"),
    QT_TRANSLATE_NOOP("sofa", "< 0,3 мл/кг/ч за 24 ч и более"),
    QT_TRANSLATE_NOOP("sofa", "анурия 12 ч и более"),
};

// Renal replacement therapy (SOFA-2: 4 points, also chronic and on the days between sessions of
// intermittent therapy; not when it is given only for a reason other than the kidney).
enum Replacement : std::size_t { noReplacement, replacement, replacementNonRenal };
inline constexpr std::string_view kReplacementItems[] = {
    QT_TRANSLATE_NOOP("sofa", "не проводится"),
    QT_TRANSLATE_NOOP("sofa", "проводится (в том числе хроническая, интермиттирующая)"),
    QT_TRANSLATE_NOOP("sofa", "только по внепочечным показаниям (токсины, цитокины)"),
};

// A yes-or-no that may be left unanswered: infection, altered mentation, vasopressor for shock.
enum Answer : std::size_t { unanswered, answeredNo, answeredYes };
inline constexpr std::string_view kAnswerItems[] = {kNotAssessed, QT_TRANSLATE_NOOP("sofa", "нет"),
                                                    QT_TRANSLATE_NOOP("sofa", "да")};
// Infection for Sepsis-3: suspected or proven are the same.
enum Infection : std::size_t { infectionUnanswered, noInfection, suspectedInfection, provenInfection };
inline constexpr std::string_view kInfectionItems[] = {kNotAssessed, QT_TRANSLATE_NOOP("sofa", "нет"),
                                                       QT_TRANSLATE_NOOP("sofa", "предполагается"),
                                                       QT_TRANSLATE_NOOP("sofa", "подтверждена")};

namespace choice {
enum : std::size_t {
    support,
    otherAgent,
    circulatorySupport,
    norepinephrineForm,
    urine,
    replacement,
    infection,
    shockVasopressor,
    alteredMentation,
};
inline constexpr std::size_t kCount = 9;
} // namespace choice

// The choice lists' items carry no points of their own.
inline constexpr int kNoPoints[8] = {};
inline constexpr std::array<PickList, choice::kCount> kChoices = {
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Респираторная поддержка"), kSupportItems,
                           first(kNoPoints, std::size(kSupportItems))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Другой вазопрессор или инотроп"), kOtherAgentItems,
                           first(kNoPoints, std::size(kOtherAgentItems))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Механическая поддержка кровообращения"),
                           kCirculatorySupportItems, first(kNoPoints, std::size(kCirculatorySupportItems))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Норэпинефрин: доза как"), kNorepinephrineFormItems,
                           first(kNoPoints, std::size(kNorepinephrineFormItems))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Темп диуреза (SOFA-2)"), kUrineItems,
                           first(kNoPoints, std::size(kUrineItems))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Заместительная почечная терапия"), kReplacementItems,
                           first(kNoPoints, std::size(kReplacementItems))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Инфекция"), kInfectionItems,
                           first(kNoPoints, std::size(kInfectionItems))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Вазопрессор для АДср ≥ 65 после инфузии"), kAnswerItems,
                           first(kNoPoints, std::size(kAnswerItems))),
    PickList::withoutTitle(QT_TRANSLATE_NOOP("sofa", "Изменённое сознание"), kAnswerItems,
                           first(kNoPoints, std::size(kAnswerItems))),
};

// Captions of the switches (check boxes) and the note on sedation, for the page and protocol.
inline constexpr std::string_view kVerbalNotAssessable =
    QT_TRANSLATE_NOOP("sofa", "речь оценить нельзя: по двигательной реакции (SOFA-2)");
inline constexpr std::string_view kDeliriumDrugs =
    QT_TRANSLATE_NOOP("sofa", "лекарственное лечение делирия (SOFA-2)");
inline constexpr std::string_view kOliguria = QT_TRANSLATE_NOOP("sofa", "олигурия < 0,3 мл/кг/ч дольше 6 ч");
inline constexpr std::string_view kCeiling =
    QT_TRANSLATE_NOOP("sofa", "поддержка недоступна или ограничена объёмом лечения (SOFA-2)");
inline constexpr std::string_view kBaselineCaption =
    QT_TRANSLATE_NOOP("sofa", "Исходный SOFA (известная дисфункция органов)");
inline constexpr std::string_view kSedationNote = QT_TRANSLATE_NOOP(
    "sofa", "при седации — последняя оценка по шкале Глазго до седации; если она неизвестна, 0 баллов");
inline constexpr std::string_view kCatecholamineNote =
    QT_TRANSLATE_NOOP("sofa", "дозы — при инфузии не менее 1 часа");

// ---------------------------------------------------------------------------------------------

struct Inputs {
    std::array<Value, measured::kCount> measured{};    // in the order of measured::
    std::array<std::size_t, choice::kCount> choices{}; // the item of each of kChoices
    // The Glasgow lists (glasgow::kEye, kMotor, kVerbal): 0 is "not chosen". All three give the
    // total; the motor list alone serves SOFA-2 where verbalNotAssessable. A typed total in
    // measured[glasgowTotal] stands in for the lists.
    int eye = 0, motor = 0, verbal = 0;
    bool verbalNotAssessable = false;
    bool deliriumDrugs = false;
    bool oliguria = false;       // < 0.3 ml/kg/h for more than 6 h (a criterion of renal replacement)
    bool ceiling = false;        // SOFA-2: support not available or limited by a ceiling of treatment
    std::optional<int> baseline; // 0..24; none: not known, taken as 0
};

// The value that an item of a measured list, chosen without typing, stands for: a value inside
// the item in the list's own unit, which both versions score as the item reads. None for item 0
// and for an index outside the list.
std::optional<Measured> representative(std::size_t list, std::size_t item);

// SpO2 of a text typed as "SpO2/FiO2" ("92/0,4"), or none for a ratio typed alone.
std::optional<double> spO2Of(std::string_view typed);
// The SpO2 that SOFA-2's SpO2/FiO2 needs: below this, in per cent.
inline constexpr double kSpO2Limit = 98.0;
// The page passes the SpO2 of a typed SpO2/FiO2 here; without it the ratio is not used.
// (Kept apart from Inputs::measured because the ratio list reads the ratio.)

// The dose helper: an infusion from a syringe driver.
struct Infusion {
    double milligrams = 0; // of the drug in the syringe
    double millilitres = 0;
    double millilitresPerHour = 0;
    double kilograms = 0;
};
// µg/kg/min, or none when a number is missing, not positive or not finite.
std::optional<double> dose(const Infusion &infusion);
// The base of a norepinephrine dose given in form.
constexpr double asBase(double dose, NorepinephrineForm form) {
    return form == tartrate ? dose * kBasePerTartrate : dose;
}

// ---------------------------------------------------------------------------------------------

struct Scored {
    std::array<std::optional<int>, kOrganCount> organs{}; // none: not assessed, counted as 0
    int total = 0;                                        // 0..24
    friend bool operator==(const Scored &, const Scored &) = default;
};

// What a criterion came to: met, not met, or not known for want of an input.
enum class Finding { no, yes, unknown };

struct Sepsis3 {
    Finding infection = Finding::unknown;
    int baseline = 0; // as given, or 0 when unknown
    bool baselineKnown = false;
    int delta = 0;                     // SOFA total minus baseline
    Finding sepsis = Finding::unknown; // infection and delta >= 2
    // Not sepsis by the organs assessed, but the organs not assessed could make delta >= 2.
    bool couldChange = false;
    Finding shock = Finding::unknown; // sepsis, vasopressor for MAP >= 65 and lactate > 2 mmol/l
    friend bool operator==(const Sepsis3 &, const Sepsis3 &) = default;
};

enum QsofaCriterion : std::size_t { rateCriterion, mentationCriterion, pressureCriterion };
struct Qsofa {
    std::array<Finding, 3> criteria{Finding::unknown, Finding::unknown, Finding::unknown};
    int points = 0;                      // criteria met
    Finding positive = Finding::unknown; // >= 2 met: yes; with the unknown ones all met < 2: no
    friend bool operator==(const Qsofa &, const Qsofa &) = default;
};

struct Result {
    std::array<Scored, kVersionCount> versions{};
    Sepsis3 sepsis3{};
    Qsofa qsofa{};
    // SOFA-2 used SpO2/FiO2 in place of a missing PaO2/FiO2.
    bool usedSpO2 = false;
    friend bool operator==(const Result &, const Result &) = default;
};

// The question of a Glasgow list left unchosen while another was chosen, or the result.
// spO2 is the SpO2 of a typed SpO2/FiO2 (spO2Of), in per cent.
Outcome<Result> evaluate(const Inputs &inputs, std::optional<double> spO2 = std::nullopt);

// The organs of a version not assessed, in table order, joined as the result names them:
// "печень, почки" (empty when all were assessed).
std::string unassessed(const Scored &scored, Version version);

// Texts of the result.
inline constexpr std::string_view kUnassessedLead = QT_TRANSLATE_NOOP("sofa", "не оценены: ");
inline constexpr std::string_view kUnassessedTail = QT_TRANSLATE_NOOP("sofa", " — приняты за 0");
inline constexpr std::string_view kSepsisYes = QT_TRANSLATE_NOOP("sofa", "сепсис по критериям Sepsis-3");
inline constexpr std::string_view kSepsisNo = QT_TRANSLATE_NOOP("sofa", "критериев сепсиса Sepsis-3 нет");
inline constexpr std::string_view kSepsisNoInfection = QT_TRANSLATE_NOOP("sofa", "сепсиса нет: инфекции нет");
inline constexpr std::string_view kSepsisUnknown =
    QT_TRANSLATE_NOOP("sofa", "сепсис: не указано, есть ли инфекция");
inline constexpr std::string_view kSepsisCouldChange =
    QT_TRANSLATE_NOOP("sofa", " (неоцененные органы могут это изменить)");
inline constexpr std::string_view kShockYes = QT_TRANSLATE_NOOP("sofa", "септический шок");
inline constexpr std::string_view kShockNo = QT_TRANSLATE_NOOP("sofa", "септического шока нет");
inline constexpr std::string_view kShockUnknown =
    QT_TRANSLATE_NOOP("sofa", "септический шок: не указаны вазопрессор или лактат");
inline constexpr std::string_view kQsofaPositive = QT_TRANSLATE_NOOP("sofa", "qSOFA положительный");
inline constexpr std::string_view kQsofaNegative = QT_TRANSLATE_NOOP("sofa", "qSOFA отрицательный");
inline constexpr std::string_view kAssumedZero = QT_TRANSLATE_NOOP("sofa", "не оценено, принято за 0");
inline constexpr std::string_view kVersionPrefixes[kVersionCount] = {QT_TRANSLATE_NOOP("sofa", "SOFA: "),
                                                                     QT_TRANSLATE_NOOP("sofa", "SOFA-2: ")};
inline constexpr std::string_view kTotalCaption = QT_TRANSLATE_NOOP("sofa", "сумма баллов");
inline constexpr std::string_view kDeltaCaption = QT_TRANSLATE_NOOP("sofa", "ΔSOFA от исходного");
inline constexpr std::string_view kBaselineUnknown = QT_TRANSLATE_NOOP("sofa", "не известен, принят за 0");
inline constexpr std::string_view kGlasgowPrefix = QT_TRANSLATE_NOOP("sofa", "Глазго: ");
inline constexpr std::string_view kYes = QT_TRANSLATE_NOOP("sofa", "да");
inline constexpr std::string_view kSepsisCaption = QT_TRANSLATE_NOOP("sofa", "Sepsis-3");
inline constexpr std::string_view kShockCaption = QT_TRANSLATE_NOOP("sofa", "Септический шок");
inline constexpr std::string_view kQsofaCaption = QT_TRANSLATE_NOOP("sofa", "qSOFA");
inline constexpr std::string_view kSpO2Used =
    QT_TRANSLATE_NOOP("sofa", "SOFA-2: дыхание по SpO2/FiO2 (PaO2 нет, SpO2 < 98 %)");
inline constexpr std::string_view kQsofaUnknown = QT_TRANSLATE_NOOP("sofa", "qSOFA: не все критерии оценены");

// Positions of the inputs in the protocol: the measured lists, the choice lists, then these.
namespace input {
enum : std::size_t {
    firstChoice = measured::kCount,
    eye = firstChoice + choice::kCount,
    motor,
    verbal,
    verbalNotAssessable,
    deliriumDrugs,
    oliguria,
    ceiling,
    baseline,
};
} // namespace input

// The protocol of a calculation that gave result: each input given (a measured value as its
// number and unit, a choice as its item, with what it scores by itself in each version), then each organ's points in SOFA and SOFA-2 (one row
// each, an organ not assessed marked so), both totals, the baseline and ΔSOFA, the Sepsis-3
// findings and qSOFA.
ProtocolRows protocol(const Inputs &inputs, const Result &result);

} // namespace sofa
