// SAPS II: its lists, the totals with their prognoses, the Glasgow component and the order of
// the questions.
#include "core_texts.h"
#include "expected/saps2_glasgow_tables.h"
#include "scores/saps2/saps2_core.h"

#include <QTest>

#include <climits>
#include <cmath>

namespace {

using Physiology = std::array<int, 11>;

using namespace core_texts;

QString asked(const Outcome<saps2::Result> &outcome) {
    return questionOf(outcome, u"<a result, no question>"_s);
}

saps2::Inputs chosen(const Physiology &physiology, int admission, int chronic, int age, int eye, int motor,
                     int verbal) {
    return {physiology, admission, chronic, age, eye, motor, verbal};
}

// The physiology of the tab at start (72 points), the cheapest (0, not ventilated), the cheapest
// under ventilation (6) and the dearest (94).
constexpr Physiology kAtStart{};
constexpr Physiology kLowest{2, 2, 0, 3, 1, 0, 1, 1, 2, 0, 2};
constexpr Physiology kLowestVentilated{2, 2, 0, 2, 1, 0, 1, 1, 2, 0, 2};
constexpr Physiology kHighest{0, 0, 1, 0, 0, 2, 0, 0, 0, 2, 0};
constexpr int kLowestPoints = 0;

// Glasgow items (eye, motor, verbal) that give a wanted total.
struct GlasgowChoice {
    int eye = 0, motor = 0, verbal = 0;
};
GlasgowChoice glasgowOf(int total) {
    using expected::kEye, expected::kMotor, expected::kVerbal;
    for (int eye = 1; eye < kEye.items.size(); ++eye)
        for (int motor = 1; motor < kMotor.items.size(); ++motor)
            for (int verbal = 1; verbal < kVerbal.items.size(); ++verbal)
                if (kEye.pointsAt(eye) + kMotor.pointsAt(motor) + kVerbal.pointsAt(verbal) == total)
                    return {eye, motor, verbal};
    return {};
}

} // namespace

Q_DECLARE_METATYPE(expected::PickListTexts)
Q_DECLARE_METATYPE(Physiology)

class Saps2CoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void physiologyLists_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<expected::PickListTexts>("expected");
        for (int list = 0; list < expected::kPhysiology.size(); ++list)
            QTest::newRow(expected::kPhysiology[list].name) << list << expected::kPhysiology[list];
    }
    void physiologyLists() {
        QFETCH(int, list);
        QFETCH(expected::PickListTexts, expected);
        QCOMPARE(qsizetype(saps2::kPhysiology.size()), expected::kPhysiology.size());
        const PickList &table = saps2::kPhysiology[std::size_t(list)];
        QCOMPARE(text(table.caption), expected.caption);
        QVERIFY(!table.titled);
        QCOMPARE(textsOf(table), expected.items);
        QCOMPARE(answerPoints(table), expected.points);

        // Each item counts by itself: only this list moves away from its cheapest item.
        const int cheapest = expected.pointsAt(kLowest[std::size_t(list)]);
        for (int item = 0; item < expected.items.size(); ++item) {
            Physiology physiology = kLowest;
            physiology[std::size_t(list)] = item;
            const auto outcome = saps2::evaluate(chosen(physiology, 1, 1, 1, 1, 1, 1));
            QVERIFY2(std::holds_alternative<saps2::Result>(outcome), qPrintable(asked(outcome)));
            QCOMPARE(std::get<saps2::Result>(outcome).total,
                     kLowestPoints - cheapest + expected.pointsAt(item));
        }
    }

    // A physiology list holds a range on the tab at all times; an index outside it asks for its
    // caption, before any list after it is looked at.
    void physiologyOutsideAsksItsCaption_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        for (int list = 0; list < expected::kPhysiology.size(); ++list) {
            const expected::PickListTexts &entry = expected::kPhysiology[list];
            QTest::addRow("%s at -1", entry.name) << list << -1;
            QTest::addRow("%s past its end", entry.name) << list << int(entry.items.size());
        }
        QTest::newRow("ComboBox35 at INT_MIN") << 0 << INT_MIN;
        QTest::newRow("ComboBox45 at INT_MAX") << 10 << INT_MAX;
    }
    void physiologyOutsideAsksItsCaption() {
        QFETCH(int, list);
        QFETCH(int, index);
        Physiology physiology = kLowest;
        physiology[std::size_t(list)] = index;
        // The lists after it are outside too, or at their titles.
        for (std::size_t later = std::size_t(list) + 1; later < physiology.size(); ++later)
            physiology[later] = -1;
        const QString caption = expected::kPhysiology[list].caption;
        QCOMPARE(asked(saps2::evaluate(chosen(physiology, 1, 1, 1, 1, 1, 1))), caption);
        QCOMPARE(asked(saps2::evaluate(chosen(physiology, 0, 0, 0, 0, 0, 0))), caption);
    }

    void titledLists_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<expected::PickListTexts>("expected");
        QTest::newRow("ComboBox46 admission") << 0 << expected::kAdmission;
        QTest::newRow("ComboBox47 chronic") << 1 << expected::kChronic;
        QTest::newRow("ComboBox48 age") << 2 << expected::kAge;
    }
    void titledLists() {
        QFETCH(int, which);
        QFETCH(expected::PickListTexts, expected);
        const PickList *lists[] = {&saps2::kAdmission, &saps2::kChronic, &saps2::kAge};
        const PickList &table = *lists[which];
        QVERIFY(table.titled);
        QCOMPARE(text(table.caption), expected.caption);
        QCOMPARE(textsOf(table), expected.items);
        QCOMPARE(answerPoints(table), expected.points);
        QCOMPARE(text(table.notChosen().text), expected.question);
    }

    // Admission, chronic disease, age, eye, motor, verbal: each step asks for the one list left
    // not chosen, whatever follows it; at its title or at an index outside it.
    void questionsComeInOrder_data() {
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("index");
        const QList<expected::PickListTexts> titled = expected::kAllLists.mid(expected::kPhysiology.size());
        for (int list = 0; list < titled.size(); ++list) {
            QTest::addRow("%s at its title", titled[list].name) << list << 0;
            QTest::addRow("%s at -1", titled[list].name) << list << -1;
            QTest::addRow("%s past its end", titled[list].name) << list << int(titled[list].items.size());
        }
    }
    void questionsComeInOrder() {
        QFETCH(int, missing);
        QFETCH(int, index);
        const QList<expected::PickListTexts> titled = expected::kAllLists.mid(expected::kPhysiology.size());
        int indices[6];
        for (int list = 0; list < 6; ++list)
            indices[list] = list == missing ? index : 1;
        const auto inputs = [&indices](const Physiology &physiology) {
            return chosen(physiology, indices[0], indices[1], indices[2], indices[3], indices[4], indices[5]);
        };
        QCOMPARE(asked(saps2::evaluate(inputs(kAtStart))), titled[missing].question);
        // The lists after the missing one at their titles are not asked for first.
        for (int later = missing + 1; later < 6; ++later)
            indices[later] = 0;
        QCOMPARE(asked(saps2::evaluate(inputs(kHighest))), titled[missing].question);
    }

    void nothingChosen() { QCOMPARE(asked(saps2::evaluate(saps2::Inputs{})), expected::kAdmission.question); }

    void totals_data() {
        QTest::addColumn<Physiology>("physiology");
        QTest::addColumn<int>("admission");
        QTest::addColumn<int>("chronic");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("glasgowTotal");
        QTest::addColumn<int>("total");
        QTest::newRow("start lists, 72") << kAtStart << 1 << 1 << 1 << 15 << 72;
        // Not ventilated, the ratio adds nothing: every patient scored at least 6 before.
        QTest::newRow("lowest, not ventilated, 0") << kLowest << 1 << 1 << 1 << 15 << 0;
        QTest::newRow("lowest under ventilation, 6") << kLowestVentilated << 1 << 1 << 1 << 15 << 6;
        // A planned medical admission is "Терапевтическое", 6 points, like an unplanned one.
        QTest::newRow("planned medical admission, 6") << kLowest << 2 << 1 << 1 << 15 << 6;
        QTest::newRow("planned surgical admission, 0") << kLowest << 1 << 1 << 1 << 15 << 0;
        QTest::newRow("49, no prognosis") << kLowestVentilated << 2 << 4 << 4 << 12 << 49;
        QTest::newRow("50, unfavourable") << kLowestVentilated << 3 << 4 << 3 << 10 << 50;
        QTest::newRow("89, unfavourable") << kAtStart << 1 << 3 << 2 << 15 << 89;
        QTest::newRow("90, maximal") << kAtStart << 2 << 1 << 3 << 15 << 90;
        QTest::newRow("highest, 163") << kHighest << 3 << 4 << 6 << 3 << 163;
    }
    void totals() {
        QFETCH(Physiology, physiology);
        QFETCH(int, admission);
        QFETCH(int, chronic);
        QFETCH(int, age);
        QFETCH(int, glasgowTotal);
        QFETCH(int, total);
        const GlasgowChoice g = glasgowOf(glasgowTotal);
        const auto outcome =
            saps2::evaluate(chosen(physiology, admission, chronic, age, g.eye, g.motor, g.verbal));
        QVERIFY2(std::holds_alternative<saps2::Result>(outcome), qPrintable(asked(outcome)));
        const qsizetype prognosis = expected::runOf(expected::kPrognoses, total);
        QVERIFY(prognosis >= 0);
        QCOMPARE(std::get<saps2::Result>(outcome),
                 (saps2::Result{total, glasgowTotal, std::size_t(prognosis)}));
    }

    // Every Glasgow choice adds its component to the rest, and the result carries its total.
    void glasgowComponentOfEveryChoice() {
        using expected::kEye, expected::kMotor, expected::kVerbal;
        for (int eye = 1; eye < kEye.items.size(); ++eye)
            for (int motor = 1; motor < kMotor.items.size(); ++motor)
                for (int verbal = 1; verbal < kVerbal.items.size(); ++verbal) {
                    const int coma = kEye.pointsAt(eye) + kMotor.pointsAt(motor) + kVerbal.pointsAt(verbal);
                    const qsizetype component = expected::runOf(expected::kGlasgowComponent, coma);
                    QVERIFY(component >= 0);
                    const auto outcome = saps2::evaluate(chosen(kLowest, 1, 1, 1, eye, motor, verbal));
                    QVERIFY2(std::holds_alternative<saps2::Result>(outcome), qPrintable(asked(outcome)));
                    const auto &result = std::get<saps2::Result>(outcome);
                    QCOMPARE(result.glasgowTotal, coma);
                    QCOMPARE(result.total, kLowestPoints + expected::kGlasgowComponent[component].what);
                }
    }

    // The prognoses by position, and the bounds between them.
    void prognoses() {
        QCOMPARE(qsizetype(std::size(saps2::kPrognoses)), expected::kPrognoses.size());
        for (std::size_t i = 0; i < std::size(saps2::kPrognoses); ++i) {
            QCOMPARE(text(saps2::kPrognoses[i].what.text), expected::kPrognoses[qsizetype(i)].what);
            QVERIFY(!saps2::kPrognoses[i].what.alarm);
        }
        for (int total : {6, 48, 49, 50, 51, 88, 89, 90, 91, 163})
            QCOMPARE(qsizetype(bandOf(saps2::kPrognoses, total)),
                     expected::runOf(expected::kPrognoses, total));
    }

    // The published equation against the points its authors give (Le Gall 1993), each within one
    // percentage point, and at the ends of the score, where a wrong sign or base shows.
    void predictedMortality_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("29, 10 %") << 29 << 10.0 << 1.0;
        QTest::newRow("40, 25 %") << 40 << 25.0 << 1.0;
        QTest::newRow("52, 50 %") << 52 << 50.0 << 1.0;
        QTest::newRow("64, 75 %") << 64 << 75.0 << 1.0;
        QTest::newRow("77, 90 %") << 77 << 90.0 << 1.0;
        // e^-7.7631 / (1 + e^-7.7631) at 0; 163, the highest total, is all but certain.
        QTest::newRow("0") << 0 << 0.0425 << 0.0005;
        QTest::newRow("163") << 163 << 99.991 << 0.001;
    }
    void predictedMortality() {
        QFETCH(int, total);
        QFETCH(double, percent);
        QFETCH(double, tolerance);
        const double got = 100.0 * saps2::predictedMortality(total);
        QVERIFY2(std::abs(got - percent) <= tolerance, qPrintable(QString::number(got)));
    }
};

QTEST_APPLESS_MAIN(Saps2CoreTest)
#include "test_saps2_core.moc"
