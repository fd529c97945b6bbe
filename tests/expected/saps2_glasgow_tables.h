#pragma once

// The SAPS II and adult Glasgow tab as the user must see it: every list's caption, items, points
// and question, the Glasgow component, the prognoses, the states and the label texts. Written
// out here, apart from the program, for the core, page and model tests to compare with.
#include <QList>
#include <QString>
#include <QStringList>

#include <climits>

using namespace Qt::StringLiterals;

namespace expected {

struct PickListTexts {
    const char *name;  // the form's name of the list
    QString caption;   // its group box's caption, or its title; also its spoken name
    QStringList items; // item 0 first; a titled list's item 0 is its title
    QList<int> points; // one entry an answer: every item, or every item after the title
    QString question;  // asked while nothing is chosen
    bool titled;

    int firstAnswer() const { return titled ? 1 : 0; }
    int pointsAt(int item) const { return points.at(item - firstAnswer()); }
    // Where the list starts and "Сброс" puts it: a titled list at its title, a physiology list at
    // its item worth 0 points (Le Gall 1993: a value not measured counts as normal).
    int startItem() const { return titled ? 0 : int(points.indexOf(0)); }
};

// ComboBox35 to ComboBox45. A physiology list has no title and no question of its own: an index
// outside it asks for its caption.
inline const QList<PickListTexts> kPhysiology = {
    {"ComboBox35",
     u"ЧСС/мин"_s,
     {u"<40"_s, u"40-69"_s, u"70-119"_s, u"120-159"_s, u">=160"_s},
     {11, 2, 0, 4, 7},
     u"ЧСС/мин"_s,
     false},
    {"ComboBox36",
     u"систолическое АД"_s,
     {u"<70"_s, u"70-99"_s, u"100-199"_s, u">=200"_s},
     {13, 5, 0, 2},
     u"систолическое АД"_s,
     false},
    {"ComboBox37", u"температура тела"_s, {u"<39"_s, u">=39"_s}, {0, 3}, u"температура тела"_s, false},
    // The ratio counts only under ventilation or CPAP.
    {"ComboBox38",
     u"РаО2/FiO2"_s,
     {u"<100"_s, u"100-199"_s, u">=200"_s, u"без ИВЛ/CPAP"_s},
     {11, 9, 6, 0},
     u"РаО2/FiO2"_s,
     false},
    {"ComboBox39",
     u"количество лейкоцитов"_s,
     {u"<1"_s, u"1-19.9"_s, u">19.9"_s},
     {12, 0, 3},
     u"количество лейкоцитов"_s,
     false},
    {"ComboBox40",
     u"мочевина сыворотки ммоль/л"_s,
     {u"<10"_s, u"10-29.9"_s, u">29.9"_s},
     {0, 6, 10},
     u"мочевина сыворотки ммоль/л"_s,
     false},
    {"ComboBox41",
     u"К сыворотки ммоль/л"_s,
     {u"<3"_s, u"3-4.9"_s, u">=5"_s},
     {3, 0, 3},
     u"К сыворотки ммоль/л"_s,
     false},
    {"ComboBox42",
     u"Na сыворотки ммоль/л"_s,
     {u"<125"_s, u"125-144"_s, u">=145"_s},
     {5, 0, 1},
     u"Na сыворотки ммоль/л"_s,
     false},
    {"ComboBox43",
     u"HCO3 ммоль/л"_s,
     {u"<15"_s, u"15-19.9"_s, u">=20"_s},
     {6, 3, 0},
     u"HCO3 ммоль/л"_s,
     false},
    {"ComboBox44",
     u"Билирубин сыв. мкмоль/л"_s,
     {u"<68.4"_s, u"68.4-102.5"_s, u">=102.6"_s},
     {0, 4, 9},
     u"Билирубин сыв. мкмоль/л"_s,
     false},
    {"ComboBox45",
     u"Суточный диурез мл/сут"_s,
     {u"<500"_s, u"500-999"_s, u">=1000"_s},
     {11, 4, 0},
     u"Суточный диурез мл/сут"_s,
     false},
};

inline const PickListTexts kAdmission = {
    "ComboBox46",
    u"Тип поступления"_s,
    {u"Тип поступления"_s, u"Плановое хирургическое"_s, u"Терапевтическое"_s, u"Экстренное хирургическое "_s},
    {0, 6, 8},
    u"тип поступления?"_s,
    true};
inline const PickListTexts kChronic = {"ComboBox47",
                                       u"Хроническая патология"_s,
                                       {u"Хроническая патология"_s, u"Нет"_s, u"Рак с Mts"_s,
                                        u"Злокачественное заболевание крови"_s, u"ВИЧ-позитивный СПИД"_s},
                                       {0, 9, 10, 17},
                                       u"хроническая патология?"_s,
                                       true};
inline const PickListTexts kAge = {
    "ComboBox48",
    u"Возраст"_s,
    {u"Возраст"_s, u"<40"_s, u"40-59"_s, u"60-69"_s, u"70-74"_s, u"75-79"_s, u">=80"_s},
    {0, 7, 12, 15, 16, 18},
    u"возраст?"_s,
    true};

inline const PickListTexts kEye = {"ComboBox49",
                                   u"Открывание глаз"_s,
                                   {u"Открывание глаз"_s, u"Самостоятельное"_s, u"На обращенную речь"_s,
                                    u"На болевой стимул"_s, u"Отсутствует"_s},
                                   {4, 3, 2, 1},
                                   u"открывание глаз?"_s,
                                   true};
inline const PickListTexts kMotor = {"ComboBox50",
                                     u"Двигательная реакция"_s,
                                     {u"Двигательная реакция"_s, u"Выполняет команды"_s,
                                      u"Целенаправленная на боль"_s, u"Нецеленаправленная на боль"_s,
                                      u"Тоническое сгибание на боль"_s, u"Тоническое разгибание на боль"_s,
                                      u"Отсутствует"_s},
                                     {6, 5, 4, 3, 2, 1},
                                     u"Двигательная реакция?"_s,
                                     true};
inline const PickListTexts kVerbal = {"ComboBox51",
                                      u"Речь"_s,
                                      {u"Речь"_s, u"Осознанная"_s, u"Спутанная"_s, u"Непонятные слова"_s,
                                       u"Нечленораздельные звуки"_s, u"Отсутствует"_s},
                                      {5, 4, 3, 2, 1},
                                      u"Речь?"_s,
                                      true};

// Every list of the tab, ComboBox35 to ComboBox51: the order in which SAPS II asks for them.
inline const QList<PickListTexts> kAllLists =
    kPhysiology + QList<PickListTexts>{kAdmission, kChronic, kAge, kEye, kMotor, kVerbal};

// A run of whole-number values, both ends included, and what it gives.
template <class What> struct Run {
    int from, to;
    What what;
};
// The position of the run that holds value, -1 when none does.
template <class What> qsizetype runOf(const QList<Run<What>> &runs, int value) {
    for (qsizetype i = 0; i < runs.size(); ++i)
        if (runs[i].from <= value && value <= runs[i].to) return i;
    return -1;
}

// The points that a Glasgow total adds to SAPS II.
inline const QList<Run<int>> kGlasgowComponent = {
    {3, 5, 26}, {6, 8, 13}, {9, 10, 7}, {11, 13, 5}, {14, 15, 0}};

// What the SAPS II label says behind the total.
inline const QList<Run<QString>> kPrognoses = {
    {0, 49, u""_s}, {50, 89, u" прогноз неблагоприятен"_s}, {90, INT_MAX, u" максимальная летальность"_s}};

// What the Glasgow-only label says behind the total.
inline const QList<Run<QString>> kStates = {{3, 3, u", запредельная (терминальная) кома"_s},
                                            {4, 8, u", кома, летальность 60%"_s},
                                            {9, 12, u", сопор, летальность 2%"_s},
                                            {13, 14, u", оглушение"_s},
                                            {15, 15, u", сознание ясное"_s}};

// The labels at start and after a reset, and what a result begins with.
inline const QString kSapsStart = u"Оценка состояния больного по шкале SAPS -II составляет:"_s;
inline const QString kGlasgowStart = u"Оценка по шкале Глазго:"_s;
inline const QString kSapsResult = u"Оценка в баллах по шкале SAPS-II равна "_s;
inline const QString kGlasgowInSaps = u"Оценка по шкале Глазго "_s; // no colon, no state
inline const QString kGlasgowOnlyResult = u"Оценка по шкале Глазго: "_s;

} // namespace expected
