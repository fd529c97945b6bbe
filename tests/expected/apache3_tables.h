#pragma once

// The APACHE-III tab as the user must see it, written out by hand apart from the program: the 23
// lists with their points, questions and tool tips, the acid-base table, both diagnosis lists,
// the result bands and the result text. The core, page and model tests all compare with this
// one copy.
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace expected::apache3 {

using namespace Qt::StringLiterals;

// One list, ComboBox1 to ComboBox23 in the order of their numbers.
struct List {
    QString title;     // item 0, shown while nothing is chosen
    QString hint;      // the tool tip; empty where there is none
    QString question;  // asked while the list stands at its title
    QStringList items; // items 1 onwards
    QList<int> points; // of items 1 onwards; empty for pCO2 and pH, scored together below
};

inline const QStringList kVerbal = {u"При сознат. беседе"_s, u"При спутанном разговоре"_s,
                                    u"При бессмсл. звуках"_s, u"Нет реакции"_s, u"Нет откр-я глаз"_s};

// The four neurological lists are one answer: one question while none is chosen.
inline const QString kNeurologyQuestion = u"оцените неврологический статус!"_s;

inline const QList<List> kLists = {
    {u"Пульс"_s,
     u"Пульс"_s,
     u"Пульс?"_s,
     {u"<=39"_s, u"40-49"_s, u"50-99"_s, u"100-109"_s, u"110-119"_s, u"120-139"_s, u"140-154"_s, u">=155"_s},
     {8, 5, 0, 1, 5, 7, 13, 17}},
    {u"Среднее АД"_s,
     u"Среднее АД"_s,
     u"Среднее АД?"_s,
     {u"<=39"_s, u"40-59"_s, u"60-69"_s, u"70-79"_s, u"80-99"_s, u"100-119"_s, u"120-129"_s, u"130-139"_s,
      u">=140"_s},
     {23, 15, 7, 6, 0, 4, 7, 9, 10}},
    {u"Температура в цельс."_s,
     u"Температура в Цельсиях"_s,
     u"Температура?"_s,
     {u"<=32.9"_s, u"33-33.4"_s, u"33.5-33.9"_s, u"34-34.9"_s, u"35-35.9"_s, u"36-39.9"_s, u">=40"_s},
     {20, 16, 13, 8, 2, 0, 4}},
    {u"ЧДД в мин"_s,
     u"ЧДД в мин"_s,
     u"ЧДД?"_s,
     {u"ИВЛ, ЧДД 6-12"_s, u"<=5"_s, u"6-11"_s, u"12-13"_s, u"14-24"_s, u"25-34"_s, u"35-39"_s, u"40-49"_s,
      u">=50"_s},
     {0, 17, 8, 7, 0, 6, 9, 11, 18}},
    {u"Ра кислор. мм.рт.ст."_s,
     u"Ра О2 мм.рт.ст."_s,
     u"Ра кислорода или АаРО2?"_s,
     {u"<=49"_s, u"50-69"_s, u"70-79"_s, u">=80"_s},
     {15, 5, 2, 0}},
    {u"АаРО2 при FiO2>=0,5рт.ст"_s,
     u"АаDO2: при ИВЛ и FiO2>=0,5"_s,
     u"Ра кислорода или АаРО2?"_s,
     {u"<100"_s, u"100-249"_s, u"250-349"_s, u"350-499"_s, u">=500"_s},
     {0, 7, 9, 11, 14}},
    {u"Гематокрит"_s, u"Гематокрит"_s, u"Гематокрит?"_s, {u"<=40.9"_s, u"41-49.9"_s, u">=50"_s}, {3, 0, 3}},
    {u"Диурез мл/сут"_s,
     u"Диурез мл/сут"_s,
     u"Диурез?"_s,
     {u"<=399"_s, u"400-599"_s, u"600-899"_s, u"900-1499"_s, u"1500-1999"_s, u"2000-3999"_s, u">=4000"_s},
     {15, 8, 7, 5, 4, 0, 1}},
    {u"Лейкоциты тыс мм3"_s,
     u"Лейкоциты тыс мм3"_s,
     u"Лейкоциты?"_s,
     {u"<1.0"_s, u"1.0-2.9"_s, u"3.0-19.9"_s, u"20-24.9"_s, u">=25"_s},
     {19, 5, 0, 1, 5}},
    {u"Креатинин мг%"_s,
     u"Креатинин мг%"_s,
     u"Креатинин?"_s,
     {u"<0.5"_s, u"0.5-1.4"_s, u"1.5-1.94"_s, u">=1.95"_s},
     {3, 0, 4, 7}},
    {u"Азот мочевины мг%"_s,
     u"Азот мочевины мг%"_s,
     u"Азот мочевины или мочевина?"_s,
     {u"<=16.9"_s, u"17-19"_s, u"20-39"_s, u"40-79"_s, u">=80"_s},
     {0, 2, 7, 11, 12}},
    {u"Na ммоль/л"_s,
     u"Na ммоль/л"_s,
     u"Na?"_s,
     {u"<=119"_s, u"120-134"_s, u"135-154"_s, u">=155"_s},
     {3, 2, 0, 4}},
    {u"Альбумин г/л"_s,
     u"Альбумин г/л"_s,
     u"Альбумин?"_s,
     {u"<=19"_s, u"20-24"_s, u"25-44"_s, u">=45"_s},
     {11, 6, 0, 4}},
    {u"Билирубин мкмоль/л"_s,
     u"Билирубин мкмоль/л"_s,
     u"Билирубин?"_s,
     {u"<34.2"_s, u"34.2-51.2"_s, u"51.3-85.4"_s, u"85.5-136.7"_s, u">=136.8"_s},
     {0, 5, 6, 8, 16}},
    {u"Глюкоза мг%"_s,
     u"Глюкоза мг%"_s,
     u"Глюкоза?"_s,
     {u"<=39"_s, u"40-59"_s, u"60-199"_s, u"200-349"_s, u">=350"_s},
     {8, 9, 0, 3, 5}},
    {u"pCO2"_s,
     u"рСО2"_s,
     u"pCO2?"_s,
     {u"<25"_s, u"25-29"_s, u"30-34"_s, u"35-39"_s, u"40-44"_s, u"45-49"_s, u"50-54"_s, u"55-59"_s,
      u">=60"_s},
     {}},
    {u"pH"_s,
     u"рН"_s,
     u"pH?"_s,
     {u"<7.15"_s, u"7.15-7.19"_s, u"7.20-7.24"_s, u"7.25-7.29"_s, u"7.30-7.34"_s, u"7.35-7.39"_s,
      u"7.40-7.44"_s, u"7.45-7.49"_s, u"7.50-7.54"_s, u"7.55-7.59"_s, u"7.60-7.64"_s, u">=7.65"_s},
     {}},
    {u"Выполнение команд"_s, {}, kNeurologyQuestion, kVerbal, {0, 3, 10, 15, 16}},
    {u"Локализация боли"_s, {}, kNeurologyQuestion, kVerbal, {3, 8, 13, 15, 16}},
    {u"Сопротивление сгибанию"_s, {}, kNeurologyQuestion, kVerbal, {3, 13, 24, 24, 33}},
    {u"Децеребр-я риг-ть/нет реакции"_s, {}, kNeurologyQuestion, kVerbal, {3, 13, 29, 29, 48}},
    {u"Возраст (лет)"_s,
     {},
     u"Возраст?"_s,
     {u"<=44"_s, u"45-59"_s, u"60-64"_s, u"65-69"_s, u"70-74"_s, u"75-84"_s, u">=85"_s},
     {0, 5, 11, 13, 16, 17, 24}},
    {u"Хроническая патология"_s,
     {},
     u"Хроническая патология?"_s,
     {u"СПИД"_s, u"Печен. нед-ть"_s, u"Лимфома"_s, u"Метастазы рака"_s, u"Лейкоз/миелома"_s,
      u"Иммунодефицит"_s, u"Цирроз"_s, u"Отсутствует"_s},
     {23, 16, 13, 11, 10, 10, 4, 0}},
};

// Positions in kLists of the two lists read together in the acid-base table.
inline constexpr int kPco2 = 15, kPh = 16;

// Acid-base points: the pH item (1 to 12) is the row, the pCO2 item (1 to 9) the column.
inline constexpr int kAcidBase[12][9] = {
    {12, 12, 12, 12, 12, 12, 4, 4, 4}, // <7.15
    {12, 12, 12, 12, 12, 12, 4, 4, 4}, // 7.15-7.19
    {9, 9, 6, 6, 3, 3, 2, 2, 2},       // 7.20-7.24
    {9, 9, 6, 6, 3, 3, 2, 2, 2},       // 7.25-7.29
    {9, 9, 0, 0, 0, 1, 1, 1, 1},       // 7.30-7.34
    {5, 5, 0, 0, 0, 1, 1, 1, 1},       // 7.35-7.39
    {5, 5, 0, 0, 0, 1, 1, 1, 1},       // 7.40-7.44
    {5, 5, 0, 2, 2, 12, 12, 12, 12},   // 7.45-7.49
    {3, 3, 3, 3, 12, 12, 12, 12, 12},  // 7.50-7.54
    {3, 3, 3, 3, 12, 12, 12, 12, 12},  // 7.55-7.59
    {0, 3, 3, 3, 12, 12, 12, 12, 12},  // 7.60-7.64
    {0, 3, 3, 3, 12, 12, 12, 12, 12},  // >=7.65
};

// The chosen item of each list, ComboBox1 first (0 = at its title).
using Items = std::array<int, 23>;

// Positions in kLists of the lists of which exactly one is answered: PaO2 or A-aDO2, and one of
// the four neurological lists.
inline constexpr int kPao2 = 4, kAado2 = 5;
inline constexpr int kCommands = 17, kLocalises = 18, kFlexion = 19, kRigidity = 20;
inline const QList<QList<int>> kOneOf = {{kPao2, kAado2}, {kCommands, kLocalises, kFlexion, kRigidity}};

// The one-of group that a list belongs to, empty for a list of its own.
inline QList<int> groupOf(int list) {
    for (const QList<int> &group : kOneOf)
        if (group.contains(list)) return group;
    return {};
}

// Chooses an item as the page does: an answer in one list of a group puts the others back to
// their titles.
inline void pick(Items &items, int list, int item) {
    if (item > 0)
        for (int other : groupOf(list))
            items[std::size_t(other)] = 0;
    items[std::size_t(list)] = item;
}

// The APACHE-III points of chosen items, from the tables above; a list of a one-of group that
// stands at its title adds nothing.
inline int totalOf(const Items &items) {
    int total = kAcidBase[items[kPh] - 1][items[kPco2] - 1];
    for (int i = 0; i < 23; ++i)
        if (i != kPco2 && i != kPh && items[std::size_t(i)] > 0)
            total += kLists[i].points[items[std::size_t(i)] - 1];
    return total;
}

// Every list at an item worth no points: PaO2 >=80 and the obeyed commands at a conversation,
// the other lists of their groups at their titles: 0 points, the smallest total.
inline constexpr Items kFewestPoints = {3, 5, 6, 5, 4, 0, 2, 6, 3, 2, 1, 3, 3, 1, 3, 5, 7, 1, 0, 0, 0, 1, 8};
// Every list at item 1, of each one-of group the first: 163 points.
inline constexpr Items kAllFirst = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1};
// The dearest item of every list, PaO2 <=49 over A-aDO2 >=500, rigidity with no eye opening,
// pH <7.15 with pCO2 40-44: 296 points, the largest total.
inline constexpr Items kLargest = {8, 1, 1, 9, 1, 0, 1, 1, 1, 4, 5, 4, 1, 5, 2, 5, 1, 0, 0, 0, 5, 7, 1};

// Items worth the given total: kFewestPoints, then each list with points of its own, in order,
// raised to its dearest item that still fits (a list of a one-of group against the points of its
// group's answer, which it then replaces), and last the dearest acid-base pair that fits. Every
// total from 0 to 290 is met, and 293 and 296; check the result with totalOf().
inline Items itemsFor(int total) {
    Items items = kFewestPoints;
    int rest = total - totalOf(items);
    for (int i = 0; i < 23 && rest > 0; ++i) {
        if (i == kPco2 || i == kPh) continue;
        int now = 0;
        const QList<int> group = groupOf(i);
        for (int member : group.isEmpty() ? QList<int>{i} : group)
            if (const int item = items[std::size_t(member)]; item > 0) now = kLists[member].points[item - 1];
        const QList<int> &points = kLists[i].points;
        int best = 0, bestPoints = now;
        for (int item = 1; item <= int(points.size()); ++item)
            if (points[item - 1] - now <= rest && points[item - 1] > bestPoints) {
                best = item;
                bestPoints = points[item - 1];
            }
        if (best == 0) continue;
        rest -= bestPoints - now;
        pick(items, i, best);
    }
    const int now = kAcidBase[items[kPh] - 1][items[kPco2] - 1];
    int bestPh = items[kPh], bestPco2 = items[kPco2];
    for (int ph = 1; ph <= 12; ++ph)
        for (int pco2 = 1; pco2 <= 9; ++pco2)
            if (const int cell = kAcidBase[ph - 1][pco2 - 1];
                cell - now <= rest && cell > kAcidBase[bestPh - 1][bestPco2 - 1]) {
                bestPh = ph;
                bestPco2 = pco2;
            }
    items[kPh] = bestPh;
    items[kPco2] = bestPco2;
    return items;
}

// A row of a diagnosis list: a diagnosis and its weight, or a group header and its question.
struct Row {
    QString text;
    double weight;    // 0 for a header
    QString question; // asked for a header, naming it; empty for a diagnosis
};

// ListBox1, the non-operative patients; asked while no row is selected.
inline const QString kNonOperativeQuestion = u"Выберите диагноз в списке неоперированных больных"_s;
inline const QList<Row> kNonOperative = {
    {u"СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ:"_s, 0.0, u"Выберите диагноз под заголовком «СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ»"_s},
    {u"Аневризма аорты"_s, 1.11, {}},
    {u"Артериальная гипертензия"_s, 1.31, {}},
    {u"Другие болезни кровообращения"_s, 1.30, {}},
    {u"Застойная сердечная недостаточность"_s, 1.30, {}},
    {u"Кардиогенный шок"_s, 1.20, {}},
    {u"Нарушения ритма"_s, 1.33, {}},
    {u"Остановка сердца"_s, 1.24, {}},
    {u"Острый инфаркт миокарда"_s, 1.38, {}},
    {u"Переферические сосудистые болезни"_s, 1.56, {}},
    {u"ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:"_s, 0.0, u"Выберите диагноз под заголовком «ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ»"_s},
    {u"Паразитарная пневмония"_s, 1.10, {}},
    {u"Аспирационная пневмония"_s, 1.18, {}},
    {u"Опухоли дыхательных путей и легких"_s, 1.12, {}},
    {u"Остановка дыхания"_s, 1.17, {}},
    {u"Некардиогенный отек легких"_s, 1.21, {}},
    {u"Бактериальная /вирусная пневмония"_s, 1.21, {}},
    {u"ХОЗЛ"_s, 1.28, {}},
    {u"ТЭЛА"_s, 1.24, {}},
    {u"Механическая обструкция"_s, 1.30, {}},
    {u"Бронхиальная астма"_s, 1.40, {}},
    {u"Другая дыхательная патология"_s, 1.22, {}},
    {u"ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ:"_s, 0.0, u"Выберите диагноз под заголовком «ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ»"_s},
    {u"Печеночная недостаточность"_s, 1.12, {}},
    {u"Перфорация/непроходимость киш-ка"_s, 1.34, {}},
    {u"Кровотечение из варикозных вен"_s, 1.21, {}},
    {u"Воспалительные болезни"_s, 1.25, {}},
    {u"Язвенные кровотечения"_s, 1.28, {}},
    {u"Дивертикулезные кровотечения"_s, 1.44, {}},
    {u"Прочие болезни пищеварения"_s, 1.27, {}},
    {u"НЕВРОЛОГИЧЕСКИЕ БОЛЕЗНИ:"_s, 0.0, u"Выберите диагноз под заголовком «НЕВРОЛОГИЧЕСКИЕ БОЛЕЗНИ»"_s},
    {u"Внутричерепное кровоизлияние"_s, 1.37, {}},
    {u"Субарахноидальное кровотечение"_s, 1.39, {}},
    {u"Инсульт"_s, 1.25, {}},
    {u"Нейроинфекция"_s, 1.14, {}},
    {u"Опухоли нервной системы"_s, 1.30, {}},
    {u"Нейромышечные болезни"_s, 1.32, {}},
    {u"Судороги"_s, 1.32, {}},
    {u"Прочие болезни НС"_s, 1.32, {}},
    {u"СЕПСИС:"_s, 0.0, u"Выберите диагноз под заголовком «СЕПСИС»"_s},
    {u"Немочевой сепсис"_s, 1.18, {}},
    {u"Мочевой сепсис"_s, 1.15, {}},
    {u"ТРАВМА:"_s, 0.0, u"Выберите диагноз под заголовком «ТРАВМА»"_s},
    {u"Травма черепа (с или без политравмы)"_s, 1.30, {}},
    {u"Политравма (без черепной)"_s, 1.44, {}},
    {u"БОЛЕЗНИ МЕТАБОЛИЗМА:"_s, 0.0, u"Выберите диагноз под заголовком «БОЛЕЗНИ МЕТАБОЛИЗМА»"_s},
    {u"Метаболическая кома"_s, 1.31, {}},
    {u"Дабетический кетоацидоз"_s, 1.23, {}},
    {u"Передозировка лекарств"_s, 1.42, {}},
    {u"Прочие нарушения метаболизма"_s, 1.34, {}},
    {u"БОЛЕЗНИ КРОВИ:"_s, 0.0, u"Выберите диагноз под заголовком «БОЛЕЗНИ КРОВИ»"_s},
    {u"Коагулопатия/нейтропения/тромбоцитопения"_s, 1.37, {}},
    {u"Прочие болезни крови"_s, 1.19, {}},
    {u"ПОЧЕЧНЫЕ БОЛЕЗНИ"_s, 1.18, {}},
    {u"ПРОЧАЯ ПАТОЛОГИЯ"_s, 1.46, {}},
};

// ListBox2, the operative patients; asked while no row is selected.
inline const QString kOperativeQuestion = u"Выберите диагноз в списке оперированных больных"_s;
inline const QList<Row> kOperative = {
    {u"КАРДИОВАСКУЛЯРНАЯ ХИРУРГИЯ:"_s, 0.0, u"Выберите диагноз под заголовком «КАРДИОВАСКУЛЯРНАЯ ХИРУРГИЯ»"_s},
    {u"Операции на аорте"_s, 1.20, {}},
    {u"Переф. сосуд. опер-ии без протезир-я"_s, 1.28, {}},
    {u"Операции на клапанах сердца"_s, 1.31, {}},
    {u"Операция брюшной аневризмы"_s, 1.27, {}},
    {u"Протезирование сосудов"_s, 1.51, {}},
    {u"Каротидная эндартерэктомия"_s, 1.78, {}},
    {u"Прочие серд.-сосуд-е операции"_s, 1.29, {}},
    {u"ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:"_s, 0.0, u"Выберите диагноз под заголовком «ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ»"_s},
    {u"Респираторная инфекция"_s, 1.64, {}},
    {u"Опухоли легких"_s, 1.40, {}},
    {u"Опухоли рта, гортани, трахеи"_s, 1.32, {}},
    {u"Прочие болезни дыхания"_s, 1.47, {}},
    {u"ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ:"_s, 0.0, u"Выберите диагноз под заголовком «ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ»"_s},
    {u"Перфорация/разрыв кишечника"_s, 1.31, {}},
    {u"Воспалительные болезни"_s, 1.28, {}},
    {u"Непроходимость"_s, 1.26, {}},
    {u"Кровотечения"_s, 1.32, {}},
    {u"Трансплантация печени"_s, 1.32, {}},
    {u"Опухоли пищеварителного тракта"_s, 1.30, {}},
    {u"Холецистит/холангит"_s, 1.23, {}},
    {u"Прочие болезни пищеварения"_s, 1.64, {}},
    {u"НЕЙРОХИРУРГИЯ:"_s, 0.0, u"Выберите диагноз под заголовком «НЕЙРОХИРУРГИЯ»"_s},
    {u"Внутричерепная гематома"_s, 1.17, {}},
    {u"Субдуральная/эпидуральная гематома"_s, 1.35, {}},
    {u"Субарахноидальное кровотечение"_s, 1.34, {}},
    {u"Спинальная хирургия"_s, 1.56, {}},
    {u"Краниотомия при опухолях"_s, 1.36, {}},
    {u"Прочая нейрохир. патология"_s, 1.52, {}},
    {u"ТРАВМА:"_s, 0.0, u"Выберите диагноз под заголовком «ТРАВМА»"_s},
    {u"Травма черепа (с или без политравмы)"_s, 1.26, {}},
    {u"Политравма (без травмы черепа)"_s, 1.39, {}},
    {u"ПОЧЕЧНАЯ ПАТОЛОГИЯ:"_s, 0.0, u"Выберите диагноз под заголовком «ПОЧЕЧНАЯ ПАТОЛОГИЯ»"_s},
    {u"Опухоли почек"_s, 1.34, {}},
    {u"Прочие болезни почек"_s, 1.45, {}},
    {u"ГИНЕКОЛОГИЯ:"_s, 0.0, u"Выберите диагноз под заголовком «ГИНЕКОЛОГИЯ»"_s},
    {u"Ампутация матки"_s, 1.28, {}},
    {u"ОРТОПЕДИЯ:"_s, 0.0, u"Выберите диагноз под заголовком «ОРТОПЕДИЯ»"_s},
    {u"Переломы бедра и конечностей"_s, 1.19, {}},
};

// What a band of the weighted score says. A band covers (previous bound, own bound]; the last
// takes everything above. Every stay but the tenth begins with a blank.
struct Band {
    double upTo;
    QString mortality;
    QString stay;
};
inline const QList<Band> kBands = {
    {10, u"0-2%"_s, u" до 4 дней."_s},
    {20, u"2-5%"_s, u" около 4х дней."_s},
    {30, u"5-7%"_s, u" около 4х дней."_s},
    {40, u"10%"_s, u" до 5 дней."_s},
    {50, u"20-25%"_s, u" 5-6 дней."_s},
    {60, u"25-35%"_s, u" 6-7 дней."_s},
    {70, u"35-45%"_s, u" 7-8 дней."_s},
    {80, u"45-60%"_s, u" 5-6 дней."_s},
    {90, u"60-75%"_s, u" до 9 дней."_s},
    {100, u"до 80%"_s, u"до 9 дней."_s},
    {110, u"75-80%"_s, u" 8-9 дней."_s},
    {120, u"80-90%"_s, u" 6-8 дней."_s},
    {std::numeric_limits<double>::infinity(), u"до 100%"_s,
     u" модель не дает оценки выше своего диапазона"_s},
};

// The weighted score as the result shows it, written independently of the program: the general
// format with at most 15 significant digits, no trailing zeros, the given decimal separator.
inline QString generalFormat(double value, const QString &decimalPoint) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (written.ec != std::errc()) return u"<unformattable>"_s;
    return QString::fromLatin1(buffer, written.ptr - buffer).replace(u'.', decimalPoint);
}

// The position in kBands of a weighted score, read as the result shows it: one shown number,
// one band (the weights are hundredths, so the shown number is the exact product).
inline int bandOf(double weighted) {
    const double shown = generalFormat(weighted, u"."_s).toDouble();
    int band = 0;
    while (band + 1 < int(kBands.size()) && shown > kBands[band].upTo)
        ++band;
    return band;
}

// The result label before any calculation, and after a reset.
inline const QString kCaption = u"Оценка объективного статуса по шкале APACHE-III"_s;

// The result label after a calculation: four lines parted by carriage returns (code 13). The
// second names the APACHE-III score itself, then the weighted score with the diagnosis's weight,
// written with the Russian interface's decimal comma.
inline QString report(int total, double weight, const QString &weighted, int band) {
    const QString shownWeight = QString::number(weight, 'f', 2).replace(u'.', u',');
    return kCaption + u"\r равна "_s + QString::number(total) + u"; взвешенная оценка "_s + weighted +
           u" (вес диагноза ×"_s + shownWeight + u")\r вероятность внутрибольничной смерти: "_s +
           kBands[band].mortality + u"\r ожидаемое пребывание в ИТ: "_s + kBands[band].stay;
}

} // namespace expected::apache3
