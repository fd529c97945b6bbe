// The children's Glasgow score without its tab: the response lists, the points of each position,
// the total and the question of the first group without a choice.
#include "scores/child_glasgow/child_glasgow_core.h"

#include "core_texts.h"
#include "expected/child_glasgow_tables.h"

#include <QTest>

#include <climits>

using namespace child_glasgow;
namespace expected = child_glasgow_expected;

namespace {
using namespace core_texts;

// The total, or -1 where a question was asked.
int totalOf(const Outcome<int> &outcome) {
    const int *total = std::get_if<int>(&outcome);
    return total ? *total : -1;
}
} // namespace

class ChildGlasgowCoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every list is all answers, item 0 included, in the order and with the points the user reads.
    void listsAsTheUserReadsThem_data() {
        QTest::addColumn<const PickList *>("list");
        QTest::addColumn<expected::Responses>("responses");
        QTest::newRow("eye") << &kEyeList << expected::kEye;
        QTest::newRow("older motor") << &kOlderMotorList << expected::kOlderMotor;
        QTest::newRow("infant motor") << &kInfantMotorList << expected::kInfantMotor;
        QTest::newRow("over-5 verbal") << &kOverFiveVerbalList << expected::kOverFiveVerbal;
        QTest::newRow("2-5 verbal") << &kTwoToFiveVerbalList << expected::kTwoToFiveVerbal;
        QTest::newRow("0-2 verbal") << &kUnderTwoVerbalList << expected::kUnderTwoVerbal;
    }
    void listsAsTheUserReadsThem() {
        QFETCH(const PickList *, list);
        QFETCH(expected::Responses, responses);
        QCOMPARE(text(list->caption), responses.caption);
        QCOMPARE(textsOf(*list), responses.items);
        QCOMPARE(answerPoints(*list), responses.points);
        QCOMPARE(text(list->notChosen().text), responses.question);
        QVERIFY(!list->titled);
        QCOMPARE(list->choice(0), std::optional<std::size_t>(0));
        QCOMPARE(list->choice(-1), std::optional<std::size_t>());
        QCOMPARE(list->choice(static_cast<int>(responses.items.size())), std::optional<std::size_t>());
    }

    void motorListFollowsTheYear() {
        QCOMPARE(textsOf(motorList(true)), expected::kInfantMotor.items);
        QCOMPARE(textsOf(motorList(false)), expected::kOlderMotor.items);
    }

    // The total of every combination of choices, with the points of whichever verbal list is
    // shown: the core is given only the position in it.
    void everyCombinationAddsUp_data() {
        QTest::addColumn<bool>("infant");
        QTest::addColumn<expected::Responses>("verbal");
        QTest::newRow("older, over 5") << false << expected::kOverFiveVerbal;
        QTest::newRow("older, 2-5") << false << expected::kTwoToFiveVerbal;
        QTest::newRow("older, 0-2 left from the infant year") << false << expected::kUnderTwoVerbal;
        QTest::newRow("infant, 0-2") << true << expected::kUnderTwoVerbal;
        QTest::newRow("infant, 2-5") << true << expected::kTwoToFiveVerbal;
        QTest::newRow("infant, over 5") << true << expected::kOverFiveVerbal;
    }
    void everyCombinationAddsUp() {
        QFETCH(bool, infant);
        QFETCH(expected::Responses, verbal);
        const expected::Responses &motor = infant ? expected::kInfantMotor : expected::kOlderMotor;
        for (int e = 0; e < expected::kEye.points.size(); ++e)
            for (int m = 0; m < motor.points.size(); ++m)
                for (int v = 0; v < verbal.points.size(); ++v) {
                    const int total = expected::kEye.points[e] + motor.points[m] + verbal.points[v];
                    if (totalOf(evaluate(e, m, v, infant)) != total)
                        QFAIL(qPrintable(QStringLiteral("eye %1, motor %2, verbal %3: %4, expected %5")
                                             .arg(e)
                                             .arg(m)
                                             .arg(v)
                                             .arg(totalOf(evaluate(e, m, v, infant)))
                                             .arg(total)));
                }
    }

    // A few totals worked out by hand.
    void totals_data() {
        QTest::addColumn<int>("eye");
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("verbal");
        QTest::addColumn<bool>("infant");
        QTest::addColumn<int>("total");
        QTest::newRow("best, older") << 0 << 0 << 0 << false << 14;
        QTest::newRow("worst, older") << 3 << 4 << 4 << false << 3;
        QTest::newRow("mixed, older") << 1 << 2 << 3 << false << 8;
        QTest::newRow("best, infant") << 0 << 0 << 0 << true << 13;
        QTest::newRow("worst, infant") << 3 << 3 << 4 << true << 3;
        QTest::newRow("infant: pain, localises, cries") << 2 << 0 << 1 << true << 10;
    }
    void totals() {
        QFETCH(int, eye);
        QFETCH(int, motor);
        QFETCH(int, verbal);
        QFETCH(bool, infant);
        QFETCH(int, total);
        const auto outcome = evaluate(eye, motor, verbal, infant);
        QCOMPARE(questionOf(outcome), QString());
        QCOMPARE(totalOf(outcome), total);
    }

    // The infant list starts one response lower: each text it shares with the older list scores
    // the same in both.
    void sharedMotorTextsScoreAlike() {
        for (std::size_t infant = 0; infant < kInfantMotorList.size(); ++infant) {
            const QString response = text(kInfantMotorList.items[infant]);
            const auto older = textsOf(kOlderMotorList).indexOf(response);
            QVERIFY2(older >= 0, qPrintable(response));
            QCOMPARE(totalOf(evaluate(0, static_cast<int>(infant), 0, true)),
                     totalOf(evaluate(0, static_cast<int>(older), 0, false)));
        }
    }

    // Eye first, then motor, then verbal: the first group without a choice is asked for. An index
    // outside its list is no choice either.
    void questionsInScreenOrder_data() {
        QTest::addColumn<int>("eye");
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("verbal");
        QTest::addColumn<bool>("infant");
        QTest::addColumn<QString>("question");
        const QString eye = expected::kEye.question;
        const QString motor = expected::kOlderMotor.question;
        const QString verbal = expected::kOverFiveVerbal.question;
        QTest::newRow("nothing chosen") << -1 << -1 << -1 << false << eye;
        QTest::newRow("no eye, others chosen") << -1 << 0 << 0 << false << eye;
        QTest::newRow("no eye, infant") << -1 << 0 << 0 << true << eye;
        QTest::newRow("eye alone") << 0 << -1 << -1 << false << motor;
        QTest::newRow("no motor, verbal chosen") << 3 << -1 << 2 << true << motor;
        QTest::newRow("no verbal") << 0 << 4 << -1 << false << verbal;
        QTest::newRow("no verbal, infant") << 0 << 3 << -1 << true << verbal;
        QTest::newRow("eye past its list") << 4 << 0 << 0 << false << eye;
        QTest::newRow("eye below -1") << -2 << 0 << 0 << false << eye;
        QTest::newRow("eye far below") << INT_MIN << 0 << 0 << false << eye;
        QTest::newRow("older motor past its list") << 0 << 5 << 0 << false << motor;
        // The infant list has four items: the fifth of the older list is not among them.
        QTest::newRow("infant motor past its list") << 0 << 4 << 0 << true << motor;
        QTest::newRow("motor far past") << 0 << INT_MAX << 0 << false << motor;
        QTest::newRow("verbal past its list") << 0 << 0 << 5 << false << verbal;
        QTest::newRow("verbal past its list, infant") << 0 << 0 << 5 << true << verbal;
        QTest::newRow("verbal below -1") << 0 << 0 << -7 << false << verbal;
        // A later group out of range does not jump the queue.
        QTest::newRow("no eye, verbal past its list") << -1 << 0 << 9 << false << eye;
    }
    void questionsInScreenOrder() {
        QFETCH(int, eye);
        QFETCH(int, motor);
        QFETCH(int, verbal);
        QFETCH(bool, infant);
        QFETCH(QString, question);
        QCOMPARE(questionOf(evaluate(eye, motor, verbal, infant)), question);
    }
};

QTEST_APPLESS_MAIN(ChildGlasgowCoreTest)
#include "test_child_glasgow_core.moc"
