// The adult Glasgow scale: its lists, every total with its state, and the order of its questions.
#include "core_texts.h"
#include "expected/saps2_glasgow_tables.h"
#include "scores/glasgow/glasgow_core.h"

#include <QTest>

#include <climits>

namespace {

using namespace core_texts;

template <class Result> QString asked(const Outcome<Result> &outcome) {
    return questionOf(outcome, u"<a result, no question>"_s);
}

} // namespace

Q_DECLARE_METATYPE(expected::PickListTexts)

class GlasgowCoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lists_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<expected::PickListTexts>("list");
        QTest::newRow("eye") << 0 << expected::kEye;
        QTest::newRow("motor") << 1 << expected::kMotor;
        QTest::newRow("verbal") << 2 << expected::kVerbal;
    }
    void lists() {
        QFETCH(int, which);
        QFETCH(expected::PickListTexts, list);
        const PickList *lists[] = {&glasgow::kEye, &glasgow::kMotor, &glasgow::kVerbal};
        const PickList &table = *lists[which];
        QCOMPARE(text(table.caption), list.caption);
        QCOMPARE(textsOf(table), list.items);
        QCOMPARE(table.titled, list.titled);
        QCOMPARE(answerPoints(table), list.points);
        QCOMPARE(text(table.notChosen().text), list.question);
    }

    // All 120 choices: the total is the sum of the three answers' points, the state its band.
    void everyTotalAndState() {
        using expected::kEye, expected::kMotor, expected::kVerbal;
        for (int eye = 1; eye < kEye.items.size(); ++eye)
            for (int motor = 1; motor < kMotor.items.size(); ++motor)
                for (int verbal = 1; verbal < kVerbal.items.size(); ++verbal) {
                    const QByteArray where = QStringLiteral("eye %1, motor %2, verbal %3")
                                                 .arg(eye)
                                                 .arg(motor)
                                                 .arg(verbal)
                                                 .toLatin1();
                    const int sum = kEye.pointsAt(eye) + kMotor.pointsAt(motor) + kVerbal.pointsAt(verbal);
                    const Outcome<int> total = glasgow::total(eye, motor, verbal);
                    QVERIFY2(std::holds_alternative<int>(total), where.constData());
                    QCOMPARE(std::get<int>(total), sum);

                    const Outcome<BandedScore> outcome = glasgow::evaluate(eye, motor, verbal);
                    QVERIFY2(std::holds_alternative<BandedScore>(outcome), where.constData());
                    const qsizetype state = expected::runOf(expected::kStates, sum);
                    QVERIFY2(state >= 0, where.constData());
                    QCOMPARE(std::get<BandedScore>(outcome), (BandedScore{sum, std::size_t(state)}));
                }
    }

    // The states by position, each with its own leading comma; none raises an alarm.
    void stateTexts() {
        QCOMPARE(qsizetype(std::size(glasgow::kStates)), expected::kStates.size());
        for (std::size_t i = 0; i < std::size(glasgow::kStates); ++i) {
            QCOMPARE(text(glasgow::kStates[i].what.text), expected::kStates[qsizetype(i)].what);
            QVERIFY(!glasgow::kStates[i].what.alarm);
        }
    }

    // The first list not chosen is asked for, in the order eye, motor, verbal; an index outside
    // a list is "not chosen" as its title is.
    void questions_data() {
        QTest::addColumn<int>("eye");
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("verbal");
        QTest::addColumn<QString>("question");
        const int pastEye = int(expected::kEye.items.size());
        const int pastMotor = int(expected::kMotor.items.size());
        const int pastVerbal = int(expected::kVerbal.items.size());
        const QString eye = expected::kEye.question;
        const QString motor = expected::kMotor.question;
        const QString verbal = expected::kVerbal.question;
        QTest::newRow("none chosen") << 0 << 0 << 0 << eye;
        QTest::newRow("eye at title, the others chosen") << 0 << 1 << 1 << eye;
        QTest::newRow("motor at title") << 1 << 0 << 1 << motor;
        QTest::newRow("motor and verbal at title") << 1 << 0 << 0 << motor;
        QTest::newRow("verbal at title") << 4 << 6 << 0 << verbal;
        QTest::newRow("eye -1") << -1 << 1 << 1 << eye;
        QTest::newRow("eye past its end") << pastEye << 1 << 1 << eye;
        QTest::newRow("eye INT_MIN") << INT_MIN << 1 << 1 << eye;
        QTest::newRow("motor past its end") << 1 << pastMotor << 1 << motor;
        QTest::newRow("motor INT_MAX") << 1 << INT_MAX << pastVerbal << motor;
        QTest::newRow("verbal -1") << 1 << 1 << -1 << verbal;
        QTest::newRow("verbal past its end") << 1 << 1 << pastVerbal << verbal;
    }
    void questions() {
        QFETCH(int, eye);
        QFETCH(int, motor);
        QFETCH(int, verbal);
        QFETCH(QString, question);
        QCOMPARE(asked(glasgow::total(eye, motor, verbal)), question);
        QCOMPARE(asked(glasgow::evaluate(eye, motor, verbal)), question);
    }

    // The last items of each list are still inside it.
    void extremes() {
        QCOMPARE(glasgow::evaluate(1, 1, 1), (Outcome<BandedScore>{BandedScore{15, 4}}));
        const int lastEye = int(expected::kEye.items.size()) - 1;
        const int lastMotor = int(expected::kMotor.items.size()) - 1;
        const int lastVerbal = int(expected::kVerbal.items.size()) - 1;
        QCOMPARE(glasgow::evaluate(lastEye, lastMotor, lastVerbal),
                 (Outcome<BandedScore>{BandedScore{3, 0}}));
    }
};

QTEST_APPLESS_MAIN(GlasgowCoreTest)
#include "test_glasgow_core.moc"
