// The children's Glasgow score without its tab: response lists, points and the outcome.
#include "scores/child_glasgow/child_glasgow_core.h"

#include <QTest>

#include <string>
#include <vector>

using namespace child_glasgow;

namespace {
std::vector<int> pointsOf(const ResponseList &list) {
    return {list.points.begin(), list.points.end()};
}

int totalOf(const std::variant<Question, Result> &outcome) {
    const auto *result = std::get_if<Result>(&outcome);
    return result ? result->total : -1;
}

std::string expectedText(const char *total) {
    return std::string(kResultPrefix) + total + '\r' + std::string(kNormsSentence);
}
} // namespace

class ChildGlasgowCoreTest : public QObject {
    Q_OBJECT
private slots:
    void pointsFollowThePosition_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<std::vector<int>>("points");
        QTest::newRow("eye") << 0 << std::vector<int>{4, 3, 2, 1};
        QTest::newRow("older motor") << 1 << std::vector<int>{5, 4, 3, 2, 1};
        QTest::newRow("infant motor") << 2 << std::vector<int>{4, 3, 2, 1};
        QTest::newRow("over-5 verbal") << 3 << std::vector<int>{5, 4, 3, 2, 1};
        QTest::newRow("2-5 verbal") << 4 << std::vector<int>{5, 4, 3, 2, 1};
        QTest::newRow("0-2 verbal") << 5 << std::vector<int>{5, 4, 3, 2, 1};
    }
    void pointsFollowThePosition() {
        QFETCH(int, list);
        QFETCH(std::vector<int>, points);
        const ResponseList *lists[] = {&kEyeList,
                                       &kOlderMotorList,
                                       &kInfantMotorList,
                                       &kOverFiveVerbalList,
                                       &kTwoToFiveVerbalList,
                                       &kUnderTwoVerbalList};
        QCOMPARE(pointsOf(*lists[list]), points);
        QCOMPARE(lists[list]->items.size(), points.size());
    }

    void itemTexts() {
        QCOMPARE(kEyeItems[1], std::string_view("По команде (окрике)"));
        QCOMPARE(kOlderMotorItems[0], std::string_view("Выполняет команды врача"));
        QCOMPARE(kOverFiveVerbalItems[1], std::string_view("Дезориентирован, но контакт возможен"));
        QCOMPARE(kUnderTwoVerbalItems[3], std::string_view("Ворчание"));
        QCOMPARE(kUnderTwoVerbalItems[4], std::string_view("Отсутствие голоса"));
        // Straight double quotes around the word: ten characters in all.
        const std::string_view grunt = kTwoToFiveVerbalItems[3];
        QCOMPARE(grunt, std::string_view(
                            "\x22\xD0\x92\xD0\xBE\xD1\x80\xD1\x87\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5\x22"));
        QCOMPARE(QString::fromUtf8(grunt.data(), static_cast<qsizetype>(grunt.size())).size(), 10);
    }

    // The infant list starts one response lower, so every shared text keeps its points.
    void infantMotorShiftKeepsPointsOfEachText() {
        QCOMPARE(kInfantMotorShift, 1);
        for (std::size_t infant = 0; infant < kInfantMotorItems.size(); ++infant) {
            const std::size_t older = infant + 1;
            QCOMPARE(kInfantMotorItems[infant], kOlderMotorItems[older]);
            QCOMPARE(kInfantMotorList.points[infant], kOlderMotorList.points[older]);
            QCOMPARE(totalOf(evaluate(0, static_cast<int>(infant), 0, true)),
                     totalOf(evaluate(0, static_cast<int>(older), 0, false)));
        }
        QCOMPARE(&motorList(true), &kInfantMotorList);
        QCOMPARE(&motorList(false), &kOlderMotorList);
    }

    void totals_data() {
        QTest::addColumn<int>("eye");
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("verbal");
        QTest::addColumn<bool>("infant");
        QTest::addColumn<int>("total");
        QTest::newRow("best, older") << 0 << 0 << 0 << false << 14;
        QTest::newRow("worst, older") << 3 << 4 << 4 << false << 3;
        QTest::newRow("infant: pain, localises, cries") << 2 << 0 << 1 << true << 10;
        QTest::newRow("best, infant") << 0 << 0 << 0 << true << 13;
        QTest::newRow("worst, infant") << 3 << 3 << 4 << true << 3;
        QTest::newRow("mixed, older") << 1 << 2 << 3 << false << 8;
    }
    void totals() {
        QFETCH(int, eye);
        QFETCH(int, motor);
        QFETCH(int, verbal);
        QFETCH(bool, infant);
        QFETCH(int, total);
        const auto outcome = evaluate(eye, motor, verbal, infant);
        QVERIFY(std::holds_alternative<Result>(outcome));
        QCOMPARE(std::get<Result>(outcome).total, total);
        QCOMPARE(std::get<Result>(outcome).text, expectedText(std::to_string(total).c_str()));
    }

    void resultTextIsExact() {
        const auto outcome = evaluate(0, 0, 0, false);
        QCOMPARE(std::get<Result>(outcome).text,
                 std::string(
                     "Оценка ребенка по шкале Глазго в баллах составляет 14\rНорма при возрасте менее 6 мес "
                     "-12 баллов, 6-12 мес -12 баллов, 1-2года -13 баллов, старше 2 лет -14 баллов "));
        QCOMPARE(kStartCaption, std::string_view("Оценка по шкале Глазго у детей"));
    }

    // Eye first, then motor, then verbal; the first group without a choice is asked for.
    void questionsInScreenOrder_data() {
        QTest::addColumn<int>("eye");
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("verbal");
        QTest::addColumn<bool>("infant");
        QTest::addColumn<QString>("question");
        const QString eye = QStringLiteral("вначале оцените открытие глаз!");
        const QString motor = QStringLiteral("оцените двигательную активность!");
        const QString verbal = QStringLiteral("оцените словесный контакт!");
        QTest::newRow("nothing chosen") << -1 << -1 << -1 << false << eye;
        QTest::newRow("no eye, others chosen") << -1 << 0 << 0 << false << eye;
        QTest::newRow("eye alone") << 0 << -1 << -1 << false << motor;
        QTest::newRow("no motor, verbal chosen") << 3 << -1 << 2 << true << motor;
        QTest::newRow("no verbal") << 0 << 4 << -1 << false << verbal;
        QTest::newRow("no verbal, infant") << 0 << 3 << -1 << true << verbal;
        // Past the end of its list is no choice either: the infant list has four items.
        QTest::newRow("infant motor past its list") << 0 << 4 << 0 << true << motor;
        QTest::newRow("eye past its list") << 4 << 0 << 0 << false << eye;
        QTest::newRow("verbal past its list") << 0 << 0 << 5 << false << verbal;
    }
    void questionsInScreenOrder() {
        QFETCH(int, eye);
        QFETCH(int, motor);
        QFETCH(int, verbal);
        QFETCH(bool, infant);
        QFETCH(QString, question);
        const auto outcome = evaluate(eye, motor, verbal, infant);
        QVERIFY(std::holds_alternative<Question>(outcome));
        const std::string_view text = std::get<Question>(outcome).text;
        QCOMPARE(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), question);
    }
};

QTEST_APPLESS_MAIN(ChildGlasgowCoreTest)
#include "test_child_glasgow_core.moc"
