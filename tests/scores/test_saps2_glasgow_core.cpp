// SAPS II and adult Glasgow scoring: tables, bounds and the order of questions.
#include "scores/glasgow/glasgow_core.h"
#include "scores/saps2/saps2_core.h"

#include <QTest>

#include <vector>

namespace {
using Physiology = std::array<int, 11>;
std::string str(std::string_view view) {
    return std::string(view);
}

std::vector<std::string> texts(const PickList &list) {
    return {list.items.begin(), list.items.end()};
}
std::vector<int> points(const PickList &list, std::size_t from) {
    return {list.points.begin() + static_cast<std::ptrdiff_t>(from), list.points.end()};
}

saps2::Inputs chosen(Physiology physiology, int admission, int chronic, int age, int eye, int motor,
                     int verbal) {
    return {physiology, admission, chronic, age, eye, motor, verbal};
}

// Indices of Glasgow lists that give a wanted total (eye, motor, verbal).
struct GlasgowChoice {
    int eye, motor, verbal;
};
GlasgowChoice glasgowOf(int total) {
    // eye points 4..1 at 1..4, motor 6..1 at 1..6, verbal 5..1 at 1..5
    for (int e = 1; e <= 4; ++e)
        for (int m = 1; m <= 6; ++m)
            for (int v = 1; v <= 5; ++v)
                if ((5 - e) + (7 - m) + (6 - v) == total) return {e, m, v};
    return {0, 0, 0};
}

constexpr Physiology kAtStart{};                               // 72 points
constexpr Physiology kLowest{2, 2, 0, 2, 1, 0, 1, 1, 2, 0, 2}; // 6 points
constexpr Physiology kHighest{0, 0, 1, 0, 0, 2, 0, 0, 0, 2, 0};
} // namespace

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Physiology)

class Saps2GlasgowCoreTest : public QObject {
    Q_OBJECT
private slots:
    void physiologyLists_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<std::vector<std::string>>("items");
        QTest::addColumn<std::vector<int>>("points");
        using S = std::vector<std::string>;
        using P = std::vector<int>;
        QTest::newRow("ComboBox35") << 0 << "ЧСС/мин" << S{"<40", "40-69", "70-119", "120-159", ">=160"}
                                    << P{11, 2, 0, 4, 7};
        QTest::newRow("ComboBox36") << 1 << "среднее АД" << S{"<70", "70-99", "100-199", ">=200"}
                                    << P{13, 5, 0, 2};
        QTest::newRow("ComboBox37") << 2 << "температура тела" << S{"<39", ">=39"} << P{0, 3};
        QTest::newRow("ComboBox38") << 3 << "РаО2/FiO2" << S{"<100", "100-199", ">=200"} << P{11, 9, 6};
        QTest::newRow("ComboBox39") << 4 << "количество лейкоцитов" << S{"<1", "1-19.9", ">19.9"}
                                    << P{12, 0, 3};
        QTest::newRow("ComboBox40") << 5 << "мочевина сыворотки ммоль/л" << S{"<10", "10-29.9", ">29.9"}
                                    << P{0, 6, 10};
        QTest::newRow("ComboBox41") << 6 << "К сыворотки ммоль/л" << S{"<3", "3-4.9", ">=5"} << P{3, 0, 3};
        QTest::newRow("ComboBox42") << 7 << "Na сыворотки ммоль/л" << S{"<125", "125-144", ">=145"}
                                    << P{5, 0, 1};
        QTest::newRow("ComboBox43") << 8 << "HCO3 ммоль/л" << S{"<15", "15-19.9", ">=20"} << P{6, 3, 0};
        QTest::newRow("ComboBox44") << 9 << "Билирубин сыв. ммоль/л" << S{"<68.4", "68.4-102.5", ">=102.6"}
                                    << P{0, 4, 9};
        QTest::newRow("ComboBox45") << 10 << "Суточный диурез мл/сут" << S{"<500", "500-999", ">=1000"}
                                    << P{11, 4, 0};
    }
    void physiologyLists() {
        QFETCH(int, list);
        QFETCH(QString, caption);
        QFETCH(std::vector<std::string>, items);
        QFETCH(std::vector<int>, points);
        const auto &entry = saps2::kPhysiology[static_cast<std::size_t>(list)];
        QCOMPARE(QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size())), caption);
        QVERIFY(!entry.list.titled());
        QVERIFY(texts(entry.list) == items);
        QVERIFY(::points(entry.list, 0) == points);

        // Each item counts by itself: only this list moves away from its lowest-scoring item.
        for (std::size_t item = 0; item < items.size(); ++item) {
            Physiology physiology = kLowest;
            physiology[static_cast<std::size_t>(list)] = int(item);
            const int lowestHere =
                saps2::kPhysiology[std::size_t(list)].list.pointsAt(std::size_t(kLowest[std::size_t(list)]));
            const auto outcome = saps2::evaluate(chosen(physiology, 1, 1, 1, 1, 1, 1));
            QCOMPARE(std::get<saps2::Result>(outcome).total, 6 - lowestHere + points[item]);
        }
    }

    void titledLists_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<std::vector<std::string>>("items");
        QTest::addColumn<std::vector<int>>("points");
        QTest::addColumn<QString>("question");
        using S = std::vector<std::string>;
        using P = std::vector<int>;
        QTest::newRow("ComboBox46 admission") << 0
                                              << S{"Тип поступления", "В плановом порядке",
                                                   "Экстренное терапевтическое", "Экстренное хирургическое "}
                                              << P{0, 6, 8} << "тип поступления?";
        QTest::newRow("ComboBox47 chronic") << 1
                                            << S{"Хроническая патология", "Нет", "Рак с Mts",
                                                 "Злокачественное заболевание крови", "ВИЧ-позитивный СПИД"}
                                            << P{0, 9, 10, 17} << "хроническая патология?";
        QTest::newRow("ComboBox48 age")
            << 2 << S{"Возраст", "<40", "40-59", "60-69", "70-74", "75-79", ">=80"} << P{0, 7, 12, 15, 16, 18}
            << "выбирете возраст";
        QTest::newRow("ComboBox49 eye") << 3
                                        << S{"Открывание глаз", "Самостоятельное", "На обращенную речь",
                                             "На болевой стимул", "Отсутствует"}
                                        << P{4, 3, 2, 1} << "открывание глаз?";
        QTest::newRow("ComboBox50 motor") << 4
                                          << S{"Двигательная реакция",
                                               "Выполняет команды",
                                               "Целенаправленная на боль",
                                               "Нецеленаправленная на боль",
                                               "Тоническое сгибание на боль",
                                               "Тоническое разгибание на боль",
                                               "Отсутствует"}
                                          << P{6, 5, 4, 3, 2, 1} << "Двигательная реакция?";
        QTest::newRow("ComboBox51 verbal")
            << 5 << S{"Речь",       "Осознанная", "Спутанная", "Непонятные слова", "Нечленораздельные звуки",
                      "Отсутствует"}
            << P{5, 4, 3, 2, 1} << "Речь?";
    }
    void titledLists() {
        QFETCH(int, which);
        QFETCH(std::vector<std::string>, items);
        QFETCH(std::vector<int>, points);
        QFETCH(QString, question);
        const PickList *lists[] = {&saps2::kAdmission, &saps2::kChronic, &saps2::kAge,
                                   &glasgow::kEye,     &glasgow::kMotor, &glasgow::kVerbal};
        const PickList &list = *lists[which];
        QVERIFY(texts(list) == items);
        QVERIFY(::points(list, 1) == points);
        QCOMPARE(QString::fromUtf8(list.question.data(), qsizetype(list.question.size())), question);
    }

    void questionsComeInOrder() {
        // Fill the titled lists one by one; each step asks for the next one, whatever follows.
        const char *expected[] = {"тип поступления?", "хроническая патология?", "выбирете возраст",
                                  "открывание глаз?", "Двигательная реакция?",  "Речь?"};
        for (int step = 0; step < 6; ++step) {
            // Lists after the missing one are chosen too, to prove they are not asked about first.
            int indices[6];
            for (int i = 0; i < 6; ++i)
                indices[i] = i == step ? 0 : 1;
            const auto outcome = saps2::evaluate(
                chosen(kAtStart, indices[0], indices[1], indices[2], indices[3], indices[4], indices[5]));
            QCOMPARE(str(std::get<Question>(outcome).text), std::string(expected[step]));
        }
        QCOMPARE(str(std::get<Question>(saps2::evaluate(saps2::Inputs{})).text),
                 std::string("тип поступления?"));
    }

    void totals_data() {
        QTest::addColumn<Physiology>("physiology");
        QTest::addColumn<int>("admission");
        QTest::addColumn<int>("chronic");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("glasgowTotal");
        QTest::addColumn<QString>("sapsText");
        QTest::addColumn<QString>("glasgowText");
        QTest::newRow("start lists, 72") << kAtStart << 1 << 1 << 1 << 15
                                         << "Оценка в баллах по шкале SAPS-II равна 72 прогноз неблагоприятен"
                                         << "Оценка по шкале Глазго 15";
        QTest::newRow("lowest, 6") << kLowest << 1 << 1 << 1 << 15
                                   << "Оценка в баллах по шкале SAPS-II равна 6"
                                   << "Оценка по шкале Глазго 15";
        QTest::newRow("49, no prognosis")
            << kLowest << 2 << 4 << 4 << 12 << "Оценка в баллах по шкале SAPS-II равна 49"
            << "Оценка по шкале Глазго 12";
        QTest::newRow("50, unfavourable")
            << kLowest << 3 << 4 << 3 << 10
            << "Оценка в баллах по шкале SAPS-II равна 50 прогноз неблагоприятен"
            << "Оценка по шкале Глазго 10";
        QTest::newRow("89, unfavourable")
            << kAtStart << 1 << 3 << 2 << 15
            << "Оценка в баллах по шкале SAPS-II равна 89 прогноз неблагоприятен"
            << "Оценка по шкале Глазго 15";
        QTest::newRow("90, maximal") << kAtStart << 2 << 1 << 3 << 15
                                     << "Оценка в баллах по шкале SAPS-II равна 90 максимальная летальность"
                                     << "Оценка по шкале Глазго 15";
        QTest::newRow("highest, 163") << kHighest << 3 << 4 << 6 << 3
                                      << "Оценка в баллах по шкале SAPS-II равна 163 максимальная летальность"
                                      << "Оценка по шкале Глазго 3";
    }
    void totals() {
        QFETCH(Physiology, physiology);
        QFETCH(int, admission);
        QFETCH(int, chronic);
        QFETCH(int, age);
        QFETCH(int, glasgowTotal);
        QFETCH(QString, sapsText);
        QFETCH(QString, glasgowText);
        const GlasgowChoice g = glasgowOf(glasgowTotal);
        const auto outcome =
            saps2::evaluate(chosen(physiology, admission, chronic, age, g.eye, g.motor, g.verbal));
        const auto &result = std::get<saps2::Result>(outcome);
        QCOMPARE(QString::fromStdString(result.sapsText), sapsText);
        QCOMPARE(QString::fromStdString(result.glasgowText), glasgowText);
        QCOMPARE(result.glasgowTotal, glasgowTotal);
    }

    void glasgowComponentBounds() {
        const int expected[16] = {-1, -1, -1, 26, 26, 26, 13, 13, 13, 7, 7, 5, 5, 5, 0, 0};
        for (int total = 3; total <= 15; ++total)
            QCOMPARE(saps2::glasgowComponent(total), expected[total]);
    }

    void prognosisBounds() {
        QCOMPARE(str(saps2::prognosisText(49)), std::string());
        QCOMPARE(str(saps2::prognosisText(50)), std::string(" прогноз неблагоприятен"));
        QCOMPARE(str(saps2::prognosisText(89)), std::string(" прогноз неблагоприятен"));
        QCOMPARE(str(saps2::prognosisText(90)), std::string(" максимальная летальность"));
    }

    void glasgowOnlyStates_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("caption");
        QTest::newRow("15") << 15 << "Оценка по шкале Глазго: 15, сознание ясное";
        QTest::newRow("14") << 14 << "Оценка по шкале Глазго: 14, оглушение";
        QTest::newRow("13") << 13 << "Оценка по шкале Глазго: 13, оглушение";
        QTest::newRow("12") << 12 << "Оценка по шкале Глазго: 12, сопор, летальность 2%";
        QTest::newRow("9") << 9 << "Оценка по шкале Глазго: 9, сопор, летальность 2%";
        QTest::newRow("8") << 8 << "Оценка по шкале Глазго: 8, кома, летальность 60%";
        QTest::newRow("4") << 4 << "Оценка по шкале Глазго: 4, кома, летальность 60%";
        QTest::newRow("3") << 3 << "Оценка по шкале Глазго: 3, смерть мозга";
    }
    void glasgowOnlyStates() {
        QFETCH(int, total);
        QFETCH(QString, caption);
        const GlasgowChoice g = glasgowOf(total);
        const auto outcome = glasgow::evaluate(g.eye, g.motor, g.verbal);
        QCOMPARE(std::get<glasgow::Result>(outcome).total, total);
        QCOMPARE(QString::fromStdString(std::get<glasgow::Result>(outcome).text), caption);
    }

    void glasgowQuestionsInOrder() {
        QCOMPARE(str(std::get<Question>(glasgow::evaluate(0, 0, 0)).text), std::string("открывание глаз?"));
        QCOMPARE(str(std::get<Question>(glasgow::evaluate(0, 1, 1)).text), std::string("открывание глаз?"));
        QCOMPARE(str(std::get<Question>(glasgow::evaluate(1, 0, 1)).text),
                 std::string("Двигательная реакция?"));
        QCOMPARE(str(std::get<Question>(glasgow::evaluate(1, 0, 0)).text),
                 std::string("Двигательная реакция?"));
        QCOMPARE(str(std::get<Question>(glasgow::evaluate(1, 1, 0)).text), std::string("Речь?"));
        // The named extremes.
        QCOMPARE(std::get<glasgow::Result>(glasgow::evaluate(1, 1, 1)).total, 15);
        QCOMPARE(std::get<glasgow::Result>(glasgow::evaluate(4, 6, 5)).total, 3);
    }
};

QTEST_APPLESS_MAIN(Saps2GlasgowCoreTest)
#include "test_saps2_glasgow_core.moc"
