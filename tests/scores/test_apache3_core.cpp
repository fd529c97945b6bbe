// The APACHE-III scoring core: its lists, tables, order of questions, bands and report texts.
#include "apache3_questions.h"
#include "scores/apache3/apache3_core.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using apache3::Category;
using Items = std::array<int, apache3::kListCount>;

Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Category)

namespace {

QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Every list at an item worth no points; the neurological lists at item 1 (9 points together).
constexpr Items kNoPoints = {3, 5, 6, 5, 4, 1, 2, 6, 3, 2, 1, 3, 3, 1, 3, 5, 7, 1, 1, 1, 1, 1, 8};
constexpr Items kAllFirst = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::size_t kPco2 = 15, kPh = 16;

// Items that add up to the given total: the zero-point items, then for each list with points of
// its own the largest item that still fits.
Items itemsFor(int total) {
    Items items = kNoPoints;
    int rest = total - 9;
    for (std::size_t i = 0; i < items.size() && rest > 0; ++i) {
        if (i == kPco2 || i == kPh || (i >= 17 && i <= 20)) continue;
        const PickList &list = apache3::kLists[i].list;
        int best = -1;
        for (std::size_t item = 1; item < list.size(); ++item)
            if (list.pointsAt(item) <= rest &&
                (best < 0 || list.pointsAt(item) > list.pointsAt(std::size_t(best))))
                best = static_cast<int>(item);
        if (best > 0) {
            rest -= list.pointsAt(std::size_t(best)) - list.pointsAt(std::size_t(items[i]));
            items[i] = best;
        }
    }
    return items;
}

std::optional<apache3::Result> resultOf(const apache3::Outcome &outcome) {
    if (const auto *result = std::get_if<apache3::Result>(&outcome)) return *result;
    return std::nullopt;
}

QString questionOf(const apache3::Outcome &outcome) {
    const auto *question = std::get_if<Question>(&outcome);
    return question ? qs(question->text) : QString();
}

const QString kCaption = u"Оценка объективного статуса по шкале APACHE-III"_s;

QString report(const QString &number, const QString &mortality, const QString &stay) {
    return kCaption + u"\r равна "_s + number + u"\r вероятность внутрибольничной смерти: "_s + mortality +
           u"\r ожидаемое пребывание в ИТ: "_s + stay;
}

} // namespace

class Apache3CoreTest : public QObject {
    Q_OBJECT

private slots:
    // Title, question, hint, every item and its points, as the tab shows them.
    void lists_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("points"); // empty: the list has no points of its own
        const auto row = [](int number, const QString &title, const QString &question, const QString &hint,
                            const QStringList &items, const QList<int> &points) {
            QTest::addRow("ComboBox%d", number) << number << title << question << hint << items << points;
        };
        row(1, u"Пульс"_s, u"чсс?"_s, u"Пульс"_s,
            {u"<=39"_s, u"40-49"_s, u"50-99"_s, u"100-109"_s, u"110-119"_s, u"120-139"_s, u"140-154"_s,
             u">=155"_s},
            {8, 5, 0, 1, 5, 7, 13, 17});
        row(2, u"Среднее АД"_s, u"АД?"_s, u"Среднее АД"_s,
            {u"<=39"_s, u"40-59"_s, u"60-69"_s, u"70-79"_s, u"80-99"_s, u"100-119"_s, u"120-139"_s,
             u"140-154"_s, u">=155"_s},
            {23, 15, 7, 6, 0, 4, 7, 9, 10});
        row(3, u"Температура в цельс."_s, u"температура?"_s, u"Температура в Цельсиях"_s,
            {u"<=32.9"_s, u"33-33.4"_s, u"33.5-33.9"_s, u"34-34.9"_s, u"35-35.9"_s, u"36-39.9"_s, u">=40"_s},
            {20, 16, 13, 8, 2, 0, 4});
        row(4, u"ЧДД в мин"_s, u"ЧДД?"_s, u"ЧДД в мин"_s,
            {u"На ИВЛ"_s, u"<=5"_s, u"6-11"_s, u"12-13"_s, u"14-24"_s, u"25-34"_s, u"35-39"_s, u"40-49"_s,
             u">=50"_s},
            {8, 17, 8, 7, 0, 6, 9, 11, 18});
        row(5, u"Ра кислор. мм.рт.ст."_s, u"кислорода?"_s, u"Ра О2 мм.рт.ст."_s,
            {u"<=49"_s, u"50-69"_s, u"70-79"_s, u">=80"_s}, {15, 5, 2, 0});
        row(6, u"АаРО2 при FiO2>0,5рт.ст"_s, u"АаРО2?"_s, u"АаРО2 при FiO2>0.5мм.рт.ст."_s,
            {u"<100"_s, u"100-249"_s, u"250-349"_s, u"350-499"_s, u">=500"_s}, {0, 7, 9, 11, 14});
        row(7, u"Гематокрит"_s, u"гематокрит?"_s, u"Гематокрит"_s, {u"<=40.9"_s, u"41-49.9"_s, u">=50"_s},
            {3, 0, 3});
        row(8, u"Диурез мл/сут"_s, u"количество мочи?"_s, u"Диурез мл/сут"_s,
            {u"<=399"_s, u"400-599"_s, u"600-899"_s, u"900-1499"_s, u"1500-1999"_s, u"2000-3999"_s,
             u">=4000"_s},
            {15, 8, 7, 5, 4, 0, 1});
        row(9, u"Лейкоциты тыс мм3"_s, u"количество лейкоцитов?"_s, u"Лейкоциты тыс мм3"_s,
            {u"<1.0"_s, u"1.0-2.9"_s, u"3.0-19.9"_s, u"20-24.9"_s, u">=25"_s}, {19, 5, 0, 1, 5});
        row(10, u"Креатинин мг%"_s, u"определитесь с креатинином!"_s, u"Креатинин мг%"_s,
            {u"<0.5"_s, u"0.5-1.4"_s, u"1.5-1.94"_s, u">=1.95"_s}, {3, 0, 4, 7});
        row(11, u"Остаточный азот мг%"_s, u"остаточный азот?"_s, u"Остаточный азот мг%"_s,
            {u"<=16.9"_s, u"17-19"_s, u"20-39"_s, u"40-79"_s, u">=80"_s}, {0, 2, 7, 11, 12});
        row(12, u"Na ммоль/л"_s, u"количество Na?"_s, u"Na ммоль/л"_s,
            {u"<=119"_s, u"120-134"_s, u"135-154"_s, u">=155"_s}, {3, 2, 0, 4});
        row(13, u"Белок г/л"_s, u"белок?"_s, u"Белок г/л"_s, {u"<=19"_s, u"20-24"_s, u"25-44"_s, u">=45"_s},
            {11, 6, 0, 4});
        row(14, u"Билирубин мг%"_s, u"билирубин?"_s, u"Билирубин мг%"_s,
            {u"<=19"_s, u"20-29"_s, u"30-49"_s, u"50-79"_s, u">=80"_s}, {0, 5, 6, 8, 16});
        row(15, u"Глюкоза мг%"_s, u"количество глюкозы?"_s, u"Глюкоза мг%"_s,
            {u"<=39"_s, u"40-59"_s, u"60-199"_s, u"200-349"_s, u">=350"_s}, {8, 9, 0, 3, 5});
        row(16, u"pCO2"_s, u"количество рСО2?"_s, u"рСО2"_s,
            {u"<25"_s, u"25-29"_s, u"30-34"_s, u"35-39"_s, u"40-44"_s, u"45-49"_s, u"50-54"_s, u"55-60"_s,
             u">60"_s},
            {});
        row(17, u"pH"_s, u"оцените pH?"_s, u"рН"_s,
            {u"<7.15"_s, u"7.15-7.19"_s, u"7.20-7.24"_s, u"7.25-7.29"_s, u"7.30-7.34"_s, u"7.35-7.39"_s,
             u"7.40-7.44"_s, u"7.45-7.49"_s, u"7.50-7.54"_s, u"7.55-7.59"_s, u"7.60-7.64"_s, u">=7.65"_s},
            {});
        row(18, u"Выполнение команд"_s, u"оцените выполнение команд!"_s, u""_s,
            {u"При сознат. беседе"_s, u"При спутанном разговоре"_s, u"При бессмсл. звуках"_s,
             u"Нет реакции"_s, u"Нет откр-я глаз"_s},
            {0, 3, 10, 15, 16});
        row(19, u"Локализация боли"_s, u"оцените локализацию боли!"_s, u""_s,
            {u"При сознат. беседе"_s, u"При спутанном разговоре"_s, u"При бессмсл. звуках"_s,
             u"Нет реакции"_s, u"Нет откр-я глаз"_s},
            {3, 8, 13, 15, 16});
        row(20, u"Сопротивление сгибанию"_s, u"оцените сопротивление сгибанию!"_s, u""_s,
            {u"При сознат. беседе"_s, u"При спутанном разговоре"_s, u"При бессмсл. звуках"_s,
             u"Нет реакции"_s, u"Нет откр-я глаз"_s},
            {3, 13, 24, 24, 33});
        row(21, u"Децеребр-я риг-ть/нет реакции"_s, u"оцените децеребрационную ригидность!"_s, u""_s,
            {u"При сознат. беседе"_s, u"При спутанном разговоре"_s, u"При бессмсл. звуках"_s,
             u"Нет реакции"_s, u"Нет откр-я глаз"_s},
            {3, 13, 29, 29, 48});
        row(22, u"Возраст (лет)"_s, u"Оцените возраст?"_s, u""_s,
            {u"<=44"_s, u"45-59"_s, u"60-64"_s, u"65-69"_s, u"70-74"_s, u"75-84"_s, u">=85"_s},
            {0, 5, 11, 13, 16, 17, 24});
        row(23, u"Хроническая патология"_s, u"Оцените наличие хронической патологии!"_s, u""_s,
            {u"СПИД"_s, u"Печен. нед-ть"_s, u"Лимфома"_s, u"Метастазы рака"_s, u"Лейкоз/миелома"_s,
             u"Иммунодефицит"_s, u"Цирроз"_s, u"Отсутствует"_s},
            {23, 16, 13, 11, 10, 10, 4, 0});
    }
    void lists() {
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, hint);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, points);
        const apache3::ListDescription &d = apache3::kLists[std::size_t(number - 1)];
        QCOMPARE(qs(d.list.items[0]), title);
        QCOMPARE(qs(d.list.question), question);
        QCOMPARE(qs(d.hint), hint);
        QStringList actualItems;
        for (std::size_t i = 1; i < d.list.size(); ++i)
            actualItems << qs(d.list.items[i]);
        QCOMPARE(actualItems, items);
        if (!points.isEmpty()) {
            QList<int> actualPoints;
            for (std::size_t i = 1; i < d.list.size(); ++i)
                actualPoints << d.list.pointsAt(i);
            QCOMPARE(actualPoints, points);
        }
    }

    // Letters that look alike: the Cyrillic hints and question against the Latin titles.
    void lookAlikeLetters() {
        const auto latinLetters = [](std::string_view utf8) {
            QString latin;
            for (QChar c : qs(utf8))
                if (c.isLetter() && c.unicode() < 0x80) latin += c;
            return latin;
        };
        QCOMPARE(latinLetters(apache3::kLists[kPco2].hint), QString());          // рСО2
        QCOMPARE(latinLetters(apache3::kLists[kPh].hint), QString());            // рН
        QCOMPARE(latinLetters(apache3::kLists[kPco2].list.question), QString()); // количество рСО2?
        QCOMPARE(latinLetters(apache3::kLists[4].hint), QString());              // Ра О2 мм.рт.ст.
        QCOMPARE(latinLetters(apache3::kLists[4].list.items[0]), QString());
        QCOMPARE(latinLetters(apache3::kLists[5].hint), u"FiO"_s);
        QCOMPARE(latinLetters(apache3::kLists[5].list.items[0]), u"FiO"_s);
        QCOMPARE(latinLetters(apache3::kLists[kPco2].list.items[0]), u"pCO"_s);
        QCOMPARE(latinLetters(apache3::kLists[kPh].list.items[0]), u"pH"_s);
        QCOMPARE(latinLetters(apache3::kLists[kPh].list.question), u"pH"_s);
        QCOMPARE(latinLetters(apache3::kLists[11].list.question), u"Na"_s);
    }

    // The pH item is the row, the pCO2 item the column.
    void acidBase_data() {
        QTest::addColumn<int>("ph");
        QTest::addColumn<int>("pco2");
        QTest::addColumn<int>("points");
        QTest::newRow("<7.15 with <25") << 1 << 1 << 12;
        QTest::newRow("<7.15 with >60") << 1 << 9 << 4;
        QTest::newRow(">=7.65 with <25") << 12 << 1 << 0;
        QTest::newRow(">=7.65 with >60") << 12 << 9 << 12;
        QTest::newRow("7.40-7.44 with 40-44") << 7 << 5 << 0;
        QTest::newRow("<7.15 with 30-34") << 1 << 3 << 12;
        QTest::newRow("7.30-7.34 with 25-29") << 5 << 2 << 9;
        QTest::newRow("7.45-7.49 with 30-34") << 8 << 3 << 0;
        QTest::newRow("7.45-7.49 with 35-39") << 8 << 4 << 2;
        QTest::newRow("7.60-7.64 with <25") << 11 << 1 << 0;
        QTest::newRow("7.60-7.64 with 35-39") << 11 << 4 << 3;
        QTest::newRow(">=7.65 with 35-39") << 12 << 4 << 3;
        QTest::newRow("7.50-7.54 with <25, not its transpose") << 9 << 1 << 3;
    }
    void acidBase() {
        QFETCH(int, ph);
        QFETCH(int, pco2);
        QFETCH(int, points);
        QCOMPARE(apache3::acidBasePoints(ph, pco2), points);
        // The same cell through a whole calculation: the zero-point items add nothing else.
        Items items = kNoPoints;
        items[kPh] = ph;
        items[kPco2] = pco2;
        const auto result = resultOf(apache3::evaluate(items, Category::NonOperative, 1, '.'));
        QVERIFY(result);
        QCOMPARE(result->total, 9 + points);
    }

    void totals_data() {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("total");
        QTest::newRow("smallest: neurological 0+3+3+3") << kNoPoints << 9;
        Items neuroLast = kNoPoints;
        neuroLast[17] = neuroLast[18] = neuroLast[19] = neuroLast[20] = 5;
        QTest::newRow("neurological 16+16+33+48") << neuroLast << 113;
        QTest::newRow("every list at item 1") << kAllFirst << 180;
        const Items largest = {8, 1, 1, 9, 1, 5, 1, 1, 1, 4, 5, 4, 1, 5, 2, 5, 1, 5, 5, 5, 5, 7, 1};
        QTest::newRow("largest") << largest << 375;
        Items ventilated = kNoPoints;
        ventilated[3] = 1;
        QTest::newRow("on the ventilator as 6-11") << ventilated << 9 + 8;
        Items polyuria = kNoPoints;
        polyuria[7] = 7;
        QTest::newRow("urine >=4000") << polyuria << 9 + 1;
        Items oxygen = kNoPoints;
        oxygen[4] = 1;
        oxygen[5] = 5;
        QTest::newRow("both oxygen lists count") << oxygen << 9 + 15 + 14;
    }
    void totals() {
        QFETCH(Items, items);
        QFETCH(int, total);
        const auto result = resultOf(apache3::evaluate(items, Category::Operative, 38, '.'));
        QVERIFY(result);
        QCOMPARE(result->total, total);
    }

    // Lists are asked in the order of their numbers, then the diagnosis.
    void orderOfQuestions() {
        const QStringList questions = kApache3Questions + QStringList{u"вы не сделали выбор!"_s};
        Items items{};
        QStringList asked;
        for (std::size_t i = 0; i <= items.size(); ++i) {
            asked << questionOf(apache3::evaluate(items, Category::NonOperative, -1, '.'));
            if (i < items.size()) items[i] = 1;
        }
        QCOMPARE(asked, questions);

        // Any list left at its title is asked for, wherever the others stand.
        for (std::size_t i = 0; i < items.size(); ++i) {
            Items one = kAllFirst;
            one[i] = 0;
            QCOMPARE(questionOf(apache3::evaluate(one, Category::NonOperative, 1, '.')),
                     questions[qsizetype(i)]);
        }

        Items urineAndWhiteCells = kAllFirst;
        urineAndWhiteCells[7] = urineAndWhiteCells[8] = 0;
        QCOMPARE(questionOf(apache3::evaluate(urineAndWhiteCells, Category::NonOperative, 1, '.')),
                 u"количество мочи?"_s);
    }

    // Every row of both lists: its text and its weight, or the question a header asks.
    void diagnosisRows_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("weight");
        QTest::addColumn<QString>("question");
        const auto row = [](Category category, int row, const QString &text, double weight,
                            const QString &question) {
            QTest::addRow("%s row %d", category == Category::NonOperative ? "ListBox1" : "ListBox2", row)
                << category << row << text << weight << question;
        };
        row(Category::NonOperative, 0, u"СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ:"_s, 0.0, u"вы не сделали выбор!"_s);
        row(Category::NonOperative, 1, u"Аневризма аорты"_s, 1.11, {});
        row(Category::NonOperative, 2, u"Артериальная гипертензия"_s, 1.31, {});
        row(Category::NonOperative, 3, u"Другие болезни кровообращения"_s, 1.30, {});
        row(Category::NonOperative, 4, u"Застойная сердечная недостаточность"_s, 1.30, {});
        row(Category::NonOperative, 5, u"Кардиогенный шок"_s, 1.20, {});
        row(Category::NonOperative, 6, u"Нарушения ритма"_s, 1.33, {});
        row(Category::NonOperative, 7, u"Остановка сердца"_s, 1.24, {});
        row(Category::NonOperative, 8, u"Острый инфаркт миокарда"_s, 1.38, {});
        row(Category::NonOperative, 9, u"Переферические сосудистые болезни"_s, 1.56, {});
        row(Category::NonOperative, 10, u"ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::NonOperative, 11, u"Паразитарная пневмония"_s, 1.10, {});
        row(Category::NonOperative, 12, u"Аспирационная пневмония"_s, 1.18, {});
        row(Category::NonOperative, 13, u"Опухоли дыхательных путей и легких"_s, 1.12, {});
        row(Category::NonOperative, 14, u"Остановка дыхания"_s, 1.17, {});
        row(Category::NonOperative, 15, u"Некардиогенный отек легких"_s, 1.21, {});
        row(Category::NonOperative, 16, u"Бактериальная /вирусная пневмония"_s, 1.21, {});
        row(Category::NonOperative, 17, u"ХОЗЛ"_s, 1.28, {});
        row(Category::NonOperative, 18, u"ТЭЛА"_s, 1.24, {});
        row(Category::NonOperative, 19, u"Механическая обструкция"_s, 1.30, {});
        row(Category::NonOperative, 20, u"Бронхиальная астма"_s, 1.40, {});
        row(Category::NonOperative, 21, u"Другая дыхательная патология"_s, 1.22, {});
        row(Category::NonOperative, 22, u"ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::NonOperative, 23, u"Печеночная недостаточность"_s, 1.12, {});
        row(Category::NonOperative, 24, u"Перфорация/непроходимость киш-ка"_s, 1.34, {});
        row(Category::NonOperative, 25, u"Кровотечение из варикозных вен"_s, 1.21, {});
        row(Category::NonOperative, 26, u"Воспалительные болезни"_s, 1.25, {});
        row(Category::NonOperative, 27, u"Язвенные кровотечения"_s, 1.28, {});
        row(Category::NonOperative, 28, u"Дивертикулезные кровотечения"_s, 1.44, {});
        row(Category::NonOperative, 29, u"Прочие болезни пищеварения"_s, 1.27, {});
        row(Category::NonOperative, 30, u"НЕВРОЛОГИЧЕСКИЕ БОЛЕЗНИ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::NonOperative, 31, u"Внутричерепное кровоизлияние"_s, 1.37, {});
        row(Category::NonOperative, 32, u"Субарахноидальное кровотечение"_s, 1.39, {});
        row(Category::NonOperative, 33, u"Инсульт"_s, 1.25, {});
        row(Category::NonOperative, 34, u"Нейроинфекция"_s, 1.14, {});
        row(Category::NonOperative, 35, u"Опухоли нервной системы"_s, 1.30, {});
        row(Category::NonOperative, 36, u"Нейромышечные болезни"_s, 1.32, {});
        row(Category::NonOperative, 37, u"Судороги"_s, 1.32, {});
        row(Category::NonOperative, 38, u"Прочие болезни НС"_s, 1.32, {});
        row(Category::NonOperative, 39, u"СЕПСИС:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::NonOperative, 40, u"Немочевой сепсис"_s, 1.18, {});
        row(Category::NonOperative, 41, u"Мочевой сепсис"_s, 1.15, {});
        row(Category::NonOperative, 42, u"ТРАВМА:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::NonOperative, 43, u"Травма черепа (с или без политравмы)"_s, 1.30, {});
        row(Category::NonOperative, 44, u"Политравма (без черепной)"_s, 1.44, {});
        row(Category::NonOperative, 45, u"БОЛЕЗНИ МЕТАБОЛИЗМА:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::NonOperative, 46, u"Метаболическая кома"_s, 1.31, {});
        row(Category::NonOperative, 47, u"Дабетический кетоацидоз"_s, 1.23, {});
        row(Category::NonOperative, 48, u"Передозировка лекарств"_s, 1.42, {});
        row(Category::NonOperative, 49, u"Прочие нарушения метаболизма"_s, 1.34, {});
        row(Category::NonOperative, 50, u"БОЛЕЗНИ КРОВИ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::NonOperative, 51, u"Коагулопатия/нейтропения/тромбоцитопения"_s, 1.37, {});
        row(Category::NonOperative, 52, u"Прочие болезни крови"_s, 1.19, {});
        row(Category::NonOperative, 53, u"ПОЧЕЧНЫЕ БОЛЕЗНИ"_s, 1.18, {});
        row(Category::NonOperative, 54, u"ПРОЧАЯ ПАТОЛОГИЯ"_s, 1.46, {});
        row(Category::Operative, 0, u"КАРДИОВАСКУЛЯРНАЯ ХИРУРГИЯ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::Operative, 1, u"Операции на аорте"_s, 1.20, {});
        row(Category::Operative, 2, u"Переф. сосуд. опер-ии без протезир-я"_s, 1.28, {});
        row(Category::Operative, 3, u"Операции на клапанах сердца"_s, 1.31, {});
        row(Category::Operative, 4, u"Операция брюшной аневризмы"_s, 1.27, {});
        row(Category::Operative, 5, u"Протезирование сосудов"_s, 1.51, {});
        row(Category::Operative, 6, u"Каротидная эндартерэктомия"_s, 1.78, {});
        row(Category::Operative, 7, u"Прочие серд.-сосуд-е операции"_s, 1.29, {});
        row(Category::Operative, 8, u"ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::Operative, 9, u"Респираторная инфекция"_s, 1.64, {});
        row(Category::Operative, 10, u"Опухоли легких"_s, 1.40, {});
        row(Category::Operative, 11, u"Опухоли рта, гортани, трахеи"_s, 1.32, {});
        row(Category::Operative, 12, u"Прочие болезни дыхания"_s, 1.47, {});
        row(Category::Operative, 13, u"ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::Operative, 14, u"Перфорация/разрыв кишечника"_s, 1.31, {});
        row(Category::Operative, 15, u"Воспалительные болезни"_s, 1.28, {});
        row(Category::Operative, 16, u"Непроходимость"_s, 1.26, {});
        row(Category::Operative, 17, u"Кровотечения"_s, 1.32, {});
        row(Category::Operative, 18, u"Трансплантация печени"_s, 1.32, {});
        row(Category::Operative, 19, u"Опухоли пищеварителного тракта"_s, 1.30, {});
        row(Category::Operative, 20, u"Холецистит/холангит"_s, 1.23, {});
        row(Category::Operative, 21, u"Прочие болезни пищеварения"_s, 1.64, {});
        row(Category::Operative, 22, u"НЕЙРОХИРУРГИЯ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::Operative, 23, u"Внутричерепная гематома"_s, 1.17, {});
        row(Category::Operative, 24, u"Субдуральная/эпидуральная гематома"_s, 1.35, {});
        row(Category::Operative, 25, u"Субарахноидальное кровотечение"_s, 1.34, {});
        row(Category::Operative, 26, u"Спинальная хирургия"_s, 1.56, {});
        row(Category::Operative, 27, u"Краниотомия при опухолях"_s, 1.36, {});
        row(Category::Operative, 28, u"Прочая нейрохир. патология"_s, 1.52, {});
        row(Category::Operative, 29, u"ТРАВМА:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::Operative, 30, u"Травма черепа (с или без политравмы)"_s, 1.26, {});
        row(Category::Operative, 31, u"Политравма (без травмы черепа)"_s, 1.39, {});
        row(Category::Operative, 32, u"ПОЧЕЧНАЯ ПАТОЛОГИЯ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::Operative, 33, u"Опухоли почек"_s, 1.34, {});
        row(Category::Operative, 34, u"Прочие болезни почек"_s, 1.45, {});
        row(Category::Operative, 35, u"ГИНЕКОЛОГИЯ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::Operative, 36, u"Ампутация матки"_s, 1.28, {});
        row(Category::Operative, 37, u"ОРТОПЕДИЯ:"_s, 0.0, u"сделайте выбор!"_s);
        row(Category::Operative, 38, u"Переломы бедра и конечностей"_s, 1.19, {});
    }
    void diagnosisRows() {
        QFETCH(Category, category);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(double, weight);
        QFETCH(QString, question);
        const apache3::DiagnosisList &list = apache3::diagnosisList(category);
        QCOMPARE(list.rows.size(), category == Category::NonOperative ? 55u : 39u);
        QCOMPARE(qs(list.rows[std::size_t(row)].text), text);
        const apache3::Outcome outcome = apache3::evaluate(kAllFirst, category, row, '.');
        QCOMPARE(questionOf(outcome), question);
        if (question.isEmpty()) {
            const auto result = resultOf(outcome);
            QVERIFY(result);
            QCOMPARE(result->weight, weight); // exact: the nearest double to the two-decimal weight
            QCOMPARE(result->weighted, 180 * weight);
        }
    }

    void noDiagnosis_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("question");
        QTest::newRow("non-operative, none") << Category::NonOperative << -1 << u"вы не сделали выбор!"_s;
        QTest::newRow("operative, none") << Category::Operative << -1 << u"сделайте выбор!"_s;
        QTest::newRow("non-operative, past the last row")
            << Category::NonOperative << 55 << u"вы не сделали выбор!"_s;
        QTest::newRow("operative, past the last row") << Category::Operative << 39 << u"сделайте выбор!"_s;
    }
    void noDiagnosis() {
        QFETCH(Category, category);
        QFETCH(int, row);
        QFETCH(QString, question);
        QCOMPARE(questionOf(apache3::evaluate(kAllFirst, category, row, '.')), question);
    }

    // The bands compare the double product itself; the number shows at most 15 digits.
    void bands_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("row"); // of the non-operative list
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("mortality");
        QTest::addColumn<QString>("stay");
        // Weights: row 1 1.11, row 5 1.20, row 11 1.10, row 26 1.25.
        QTest::newRow("9 x 1.10") << 9 << 11 << 1 << u"9.9"_s << u"0-2%"_s << u" до 4 дней."_s;
        QTest::newRow("9 x 1.11") << 9 << 1 << 1 << u"9.99"_s << u"0-2%"_s << u" до 4 дней."_s;
        QTest::newRow("16 x 1.25 = 20") << 16 << 26 << 2 << u"20"_s << u"2-5%"_s << u" около 4х дней."_s;
        QTest::newRow("17 x 1.20") << 17 << 5 << 3 << u"20.4"_s << u"5-7%"_s << u" около 4х дней."_s;
        QTest::newRow("30 x 1.10") << 30 << 11 << 4 << u"33"_s << u"10%"_s << u" до 5 дней."_s;
        QTest::newRow("40 x 1.20") << 40 << 5 << 5 << u"48"_s << u"20-25%"_s << u" 5-6 дней."_s;
        QTest::newRow("48 x 1.25 = 60") << 48 << 26 << 6 << u"60"_s << u"25-35%"_s << u" 6-7 дней."_s;
        QTest::newRow("60 x 1.11") << 60 << 1 << 7 << u"66.6"_s << u"35-45%"_s << u" 7-8 дней."_s;
        QTest::newRow("64 x 1.25 = 80") << 64 << 26 << 8 << u"80"_s << u"45-60%"_s << u" 5-6 дней."_s;
        QTest::newRow("81 x 1.11") << 81 << 1 << 9 << u"89.91"_s << u"60-75%"_s << u" до 9 дней."_s;
        QTest::newRow("75 x 1.25") << 75 << 26 << 10 << u"93.75"_s << u"до 80%"_s << u"до 9 дней."_s;
        QTest::newRow("88 x 1.25 = 110") << 88 << 26 << 11 << u"110"_s << u"75-80%"_s << u" 8-9 дней."_s;
        QTest::newRow("100 x 1.10 just above 110")
            << 100 << 11 << 12 << u"110"_s << u"80-90%"_s << u" 6-8 дней."_s;
        QTest::newRow("96 x 1.25 = 120") << 96 << 26 << 12 << u"120"_s << u"80-90%"_s << u" 6-8 дней."_s;
        QTest::newRow("100 x 1.20 = 120") << 100 << 5 << 12 << u"120"_s << u"80-90%"_s << u" 6-8 дней."_s;
        QTest::newRow("97 x 1.25") << 97 << 26 << 13 << u"121.25"_s << u"до 100%"_s
                                   << u" пока электричество не кончится"_s;
        QTest::newRow("200 x 1.25") << 200 << 26 << 13 << u"250"_s << u"до 100%"_s
                                    << u" пока электричество не кончится"_s;
    }
    void bands() {
        QFETCH(int, total);
        QFETCH(int, row);
        QFETCH(int, band);
        QFETCH(QString, number);
        QFETCH(QString, mortality);
        QFETCH(QString, stay);
        const auto result = resultOf(apache3::evaluate(itemsFor(total), Category::NonOperative, row, '.'));
        QVERIFY(result);
        QCOMPARE(result->total, total);
        QCOMPARE(result->weighted, double(total) * apache3::kNonOperative.rows[std::size_t(row)].weight);
        QCOMPARE(result->band, band);
        QCOMPARE(qs(result->text), report(number, mortality, stay));
    }

    void justAbove110() {
        const auto result = resultOf(apache3::evaluate(itemsFor(100), Category::NonOperative, 11, ','));
        QVERIFY(result);
        QVERIFY(result->weighted > 110.0);
        QCOMPARE(result->weighted, 110.00000000000001);
        QCOMPARE(result->band, 12);
    }

    // The whole report, in both decimal separators.
    void reports_data() {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("row");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("text");
        const QString largest = report(u"199.8"_s, u"до 100%"_s, u" пока электричество не кончится"_s);
        const QString smallest = report(u"9.9"_s, u"0-2%"_s, u" до 4 дней."_s);
        QTest::newRow("every list at item 1, point") << kAllFirst << 1 << '.' << largest;
        QTest::newRow("every list at item 1, comma")
            << kAllFirst << 1 << ',' << QString(largest).replace('.', ',');
        QTest::newRow("smallest, point") << kNoPoints << 11 << '.' << smallest;
        QTest::newRow("smallest, comma")
            << kNoPoints << 11 << ',' << report(u"9,9"_s, u"0-2%"_s, u" до 4 дней."_s);
        QTest::newRow("band 10 stay has one blank after the colon")
            << itemsFor(75) << 26 << ',' << report(u"93,75"_s, u"до 80%"_s, u"до 9 дней."_s);
    }
    void reports() {
        QFETCH(Items, items);
        QFETCH(int, row);
        QFETCH(char, separator);
        QFETCH(QString, text);
        const auto result = resultOf(apache3::evaluate(items, Category::NonOperative, row, separator));
        QVERIFY(result);
        QCOMPARE(qs(result->text), text);
        QVERIFY(!text.contains(u'\n'));
    }

    void generalFormat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("199.8") << 180 * 1.11 << u"199.8"_s << u"199,8"_s;
        QTest::newRow("whole") << 100 * 1.20 << u"120"_s << u"120"_s;
        QTest::newRow("89.91 from 81 x 1.11") << 81 * 1.11 << u"89.91"_s << u"89,91"_s;
        QTest::newRow("110 from 100 x 1.10") << 100 * 1.10 << u"110"_s << u"110"_s;
        QTest::newRow("fifteen digits, not seventeen") << 0.1 + 0.2 << u"0.3"_s << u"0,3"_s;
        QTest::newRow("largest") << 375 * 1.78 << u"667.5"_s << u"667,5"_s;
    }
    void generalFormat() {
        QFETCH(double, value);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        QCOMPARE(qs(apache3::formatScore(value, '.')), point);
        QCOMPARE(qs(apache3::formatScore(value, ',')), comma);
    }
};

QTEST_APPLESS_MAIN(Apache3CoreTest)
#include "test_apache3_core.moc"
