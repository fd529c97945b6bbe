// The newborn scores without any screen: CRIB points and bands, APGAR order of questions and bands.
#include "scores/apgar/apgar_core.h"
#include "scores/crib/crib_core.h"

#include <QTest>

#include <variant>

Q_DECLARE_METATYPE(crib::Choices)
Q_DECLARE_METATYPE(apgar::Choices)

namespace {
QString q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
} // namespace

class CribApgarCoreTest : public QObject {
    Q_OBJECT
private slots:
    void cribListsReadAsShown_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("points");
        QTest::newRow("birth weight")
            << 0 << QStringList{">1350", "1350-851", "850-701", "<=700"} << QList<int>{0, 1, 4, 7};
        QTest::newRow("gestation") << 1 << QStringList{">24", "<=24"} << QList<int>{0, 1};
        QTest::newRow("malformations")
            << 2 << QStringList{"нет", "не остро опасные", "остро опасные "} << QList<int>{0, 1, 3};
        QTest::newRow("base excess") << 3
                                     << QStringList{">-7.0 ммоль/л", "-7,0 - -9,9 ммоль/л",
                                                    "-10,0- -14,9 ммоль/л", "<=-15.0 ммоль/л"}
                                     << QList<int>{0, 1, 2, 3};
        QTest::newRow("minimum FiO2")
            << 4 << QStringList{"<=0.4", "0.41-0.60", "0.61-0.90", "0.91-1.00"} << QList<int>{0, 2, 3, 4};
        QTest::newRow("maximum FiO2")
            << 5 << QStringList{"<=0.40", "0.41-0.80", "0.81-0.90", "0.91-1.00"} << QList<int>{0, 1, 3, 5};
    }
    // Every item of every list, and the points it adds with all other lists at item 0.
    void cribListsReadAsShown() {
        QFETCH(int, list);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, points);
        const PickList &table = crib::kLists[static_cast<std::size_t>(list)];
        QVERIFY(!table.titled());
        QCOMPARE(table.size(), static_cast<std::size_t>(items.size()));
        for (qsizetype item = 0; item < items.size(); ++item) {
            QCOMPARE(q(table.items[static_cast<std::size_t>(item)]), items[item]);
            crib::Choices choices{};
            choices[static_cast<std::size_t>(list)] = static_cast<std::size_t>(item);
            QCOMPARE(crib::evaluate(choices).index, points[item]);
        }
    }

    void cribBands_data() {
        QTest::addColumn<crib::Choices>("choices");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("alarm");
        const QString prefix = QStringLiteral("индекс оценки по шкале CRIB равен ");
        QTest::newRow("nothing") << crib::Choices{} << 0 << prefix + "0 летальность до 8%" << false;
        QTest::newRow("5: FiO2 max alone")
            << crib::Choices{0, 0, 0, 0, 0, 3} << 5 << prefix + "5 летальность до 8%" << false;
        QTest::newRow("6") << crib::Choices{0, 1, 0, 0, 0, 3} << 6 << prefix + "6 летальность до 40%"
                           << false;
        QTest::newRow("10") << crib::Choices{3, 0, 2, 0, 0, 0} << 10 << prefix + "10 летальность до 40%"
                            << false;
        QTest::newRow("11") << crib::Choices{3, 1, 2, 0, 0, 0} << 11 << prefix + "11 летальность до 70%"
                            << false;
        QTest::newRow("12") << crib::Choices{3, 1, 2, 1, 0, 0} << 12 << prefix + "12 летальность до 70%"
                            << false;
        QTest::newRow("15") << crib::Choices{3, 1, 2, 1, 2, 0} << 15 << prefix + "15 летальность до 70%"
                            << false;
        QTest::newRow("16") << crib::Choices{3, 1, 2, 1, 2, 1} << 16 << prefix + "16 летальность до 90%"
                            << true;
        QTest::newRow("23: all last")
            << crib::Choices{3, 1, 2, 3, 3, 3} << 23 << prefix + "23 летальность до 90%" << true;
    }
    void cribBands() {
        QFETCH(crib::Choices, choices);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, alarm);
        const crib::Result result = crib::evaluate(choices);
        QCOMPARE(result.index, index);
        QCOMPARE(q(result.text), text);
        QCOMPARE(result.alarm, alarm);
    }

    // Every combination: the alarm goes with the top band and nothing else, and the index stays in range.
    void cribAlarmOnlyInTopBand() {
        int highest = 0;
        crib::Choices c{};
        for (c[0] = 0; c[0] < 4; ++c[0])
            for (c[1] = 0; c[1] < 2; ++c[1])
                for (c[2] = 0; c[2] < 3; ++c[2])
                    for (c[3] = 0; c[3] < 4; ++c[3])
                        for (c[4] = 0; c[4] < 4; ++c[4])
                            for (c[5] = 0; c[5] < 4; ++c[5]) {
                                const crib::Result r = crib::evaluate(c);
                                QVERIFY(r.index >= 0 && r.index <= 23);
                                QCOMPARE(r.alarm, r.index >= 16);
                                highest = std::max(highest, r.index);
                            }
        QCOMPARE(highest, crib::kHighestIndex);
    }

    void cribHeading() {
        QCOMPARE(
            q(crib::kHeading),
            QStringLiteral("Расчет индекса оценки тяжести новорожденных по шкале CRIB ( Clinical Risk Index "
                           "for Baby )"));
    }

    void apgarListsReadAsShown_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("question");
        QTest::newRow("heart rate") << 0
                                    << QStringList{"ЧСС", "Отсутствует", "Менее 100/мин", "Более 100.мин"}
                                    << "Оцените ЧСС!";
        QTest::newRow("breathing") << 1
                                   << QStringList{"Дыхание", "Отсутствует", "Медленное, нерегул.",
                                                  "Хорошее, крик"}
                                   << "Оцените дыхание!";
        QTest::newRow("muscle tone") << 2
                                     << QStringList{"Мышечный тонус", "Слабый", "Сгибает конечности",
                                                    "Активно двигается"}
                                     << "Оцените показатели мышечного тонуса!";
        QTest::newRow("reflexes") << 3
                                  << QStringList{"Рефлексы /р-я на носовой катетер/", "Нет реакции",
                                                 "Гримасы", "Чихает, кашляет, отталкивает"}
                                  << "оцените рефлексы!";
        QTest::newRow("skin colour") << 4
                                     << QStringList{"Цвет кожи", "Бледный, синюшный", "Акроцианоз", "Розовый"}
                                     << "оцените цвет кожи!";
    }
    // Items, question, and each item's points with the other lists at their 0-point item.
    void apgarListsReadAsShown() {
        QFETCH(int, list);
        QFETCH(QStringList, items);
        QFETCH(QString, question);
        const auto at = static_cast<std::size_t>(list);
        const PickList &table = apgar::kLists[at];
        QCOMPARE(table.size(), static_cast<std::size_t>(items.size()));
        for (std::size_t item = 0; item < table.size(); ++item)
            QCOMPARE(q(table.items[item]), items[static_cast<qsizetype>(item)]);
        QCOMPARE(q(table.question), question);
        for (std::size_t item = 1; item <= 3; ++item) {
            apgar::Choices choices{1, 1, 1, 1, 1};
            choices[at] = item;
            const auto outcome = apgar::evaluate(choices);
            QVERIFY(std::holds_alternative<apgar::Result>(outcome));
            QCOMPARE(std::get<apgar::Result>(outcome).score, static_cast<int>(item) - 1);
        }
    }

    void apgarAsksTheFirstMissingInOrder_data() {
        QTest::addColumn<apgar::Choices>("choices");
        QTest::addColumn<QString>("question");
        QTest::newRow("all titles") << apgar::Choices{0, 0, 0, 0, 0} << "Оцените ЧСС!";
        QTest::newRow("only heart rate missing") << apgar::Choices{0, 3, 3, 3, 3} << "Оцените ЧСС!";
        QTest::newRow("muscle tone before breathing")
            << apgar::Choices{2, 0, 0, 0, 0} << "Оцените показатели мышечного тонуса!";
        QTest::newRow("breathing after muscle tone") << apgar::Choices{2, 0, 1, 0, 0} << "Оцените дыхание!";
        QTest::newRow("reflexes") << apgar::Choices{2, 3, 1, 0, 0} << "оцените рефлексы!";
        QTest::newRow("skin colour") << apgar::Choices{2, 3, 1, 1, 0} << "оцените цвет кожи!";
        QTest::newRow("only breathing missing") << apgar::Choices{1, 0, 1, 1, 1} << "Оцените дыхание!";
    }
    void apgarAsksTheFirstMissingInOrder() {
        QFETCH(apgar::Choices, choices);
        QFETCH(QString, question);
        const auto outcome = apgar::evaluate(choices);
        QVERIFY(std::holds_alternative<Question>(outcome));
        QCOMPARE(q(std::get<Question>(outcome).text), question);
    }

    void apgarBands_data() {
        QTest::addColumn<apgar::Choices>("choices");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("alarm");
        const QString prefix = QStringLiteral("оценка по шкале АПГАР в баллах равна ");
        QTest::newRow("0") << apgar::Choices{1, 1, 1, 1, 1} << 0 << prefix + "0 тяжелая гипоксия" << true;
        QTest::newRow("1") << apgar::Choices{1, 1, 1, 1, 2} << 1 << prefix + "1 тяжелая гипоксия" << false;
        QTest::newRow("3") << apgar::Choices{2, 2, 2, 1, 1} << 3 << prefix + "3 тяжелая гипоксия" << false;
        QTest::newRow("4") << apgar::Choices{3, 1, 3, 1, 1} << 4 << prefix + "4 средняя степень гипоксии"
                           << false;
        QTest::newRow("6") << apgar::Choices{3, 3, 3, 1, 1} << 6 << prefix + "6 средняя степень гипоксии"
                           << false;
        QTest::newRow("7") << apgar::Choices{3, 3, 3, 2, 1} << 7 << prefix + "7 нормальный показатель"
                           << false;
        QTest::newRow("10") << apgar::Choices{3, 3, 3, 3, 3} << 10 << prefix + "10 нормальный показатель"
                            << false;
    }
    void apgarBands() {
        QFETCH(apgar::Choices, choices);
        QFETCH(int, score);
        QFETCH(QString, text);
        QFETCH(bool, alarm);
        const auto outcome = apgar::evaluate(choices);
        QVERIFY(std::holds_alternative<apgar::Result>(outcome));
        const auto &result = std::get<apgar::Result>(outcome);
        QCOMPARE(result.score, score);
        QCOMPARE(q(result.text), text);
        QCOMPARE(result.alarm, alarm);
    }

    void apgarHeading() { QCOMPARE(q(apgar::kHeading), QStringLiteral("оценка по шкале АПГАР")); }
};

QTEST_APPLESS_MAIN(CribApgarCoreTest)
#include "test_crib_apgar_core.moc"
