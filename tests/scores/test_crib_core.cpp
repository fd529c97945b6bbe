// CRIB without its tab: the lists and the points of each item, the index and its band, and the
// question for an index outside a list.
#include "scores/crib/crib_core.h"

#include "core_texts.h"
#include "expected/crib_apgar_tables.h"

#include <QTest>

#include <climits>

namespace expected = crib_apgar_expected;

namespace {
using namespace core_texts;

// The index and band, or -1 and -1 where a question was asked.
struct Scored {
    int index;
    int band;
    friend bool operator==(const Scored &, const Scored &) = default;
};
QString describe(const Scored &scored) {
    return QStringLiteral("index %1, band %2").arg(scored.index).arg(scored.band);
}
char *toString(const Scored &scored) {
    return QTest::toString(describe(scored));
}

Scored scoredOf(const Outcome<BandedScore> &outcome) {
    const auto *result = std::get_if<BandedScore>(&outcome);
    return result ? Scored{result->score, static_cast<int>(result->band)} : Scored{-1, -1};
}

// The index the written-out points give to these choices.
int expectedIndex(const crib::Choices &choices) {
    int index = 0;
    for (qsizetype list = 0; list < expected::kCribLists.size(); ++list)
        index += expected::kCribLists[list].pointsAt(choices[static_cast<std::size_t>(list)]);
    return index;
}

crib::Choices choicesOf(const QList<int> &items) {
    crib::Choices choices{};
    for (std::size_t list = 0; list < choices.size(); ++list)
        choices[list] = items.value(static_cast<qsizetype>(list));
    return choices;
}
} // namespace

class CribCoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every list is all answers, item 0 included, in the order the tab shows them.
    void listsAsTheUserReadsThem_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<expected::PickListTexts>("texts");
        QCOMPARE(crib::kLists.size(), static_cast<std::size_t>(expected::kCribLists.size()));
        for (int list = 0; list < expected::kCribLists.size(); ++list)
            QTest::newRow(expected::kCribLists[list].name) << list << expected::kCribLists[list];
    }
    void listsAsTheUserReadsThem() {
        QFETCH(int, list);
        QFETCH(expected::PickListTexts, texts);
        const PickList &table = crib::kLists[static_cast<std::size_t>(list)];
        QCOMPARE(text(table.caption), texts.caption);
        QCOMPARE(textsOf(table), texts.items);
        QCOMPARE(table.titled, texts.titled);
        QCOMPARE(text(table.notChosen().text), texts.question);
    }

    // Each item adds its own points, whatever the others are at: every item of one list against
    // the others at their first and at their last item.
    void eachItemAddsItsPoints_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QList<int>>("others");
        for (int list = 0; list < expected::kCribLists.size(); ++list) {
            QList<int> first(expected::kCribLists.size(), 0);
            QList<int> last;
            for (const auto &texts : expected::kCribLists)
                last << static_cast<int>(texts.items.size()) - 1;
            const QByteArray name = expected::kCribLists[list].name;
            QTest::newRow((name + " with the others first").constData()) << list << first;
            QTest::newRow((name + " with the others last").constData()) << list << last;
        }
    }
    void eachItemAddsItsPoints() {
        QFETCH(int, list);
        QFETCH(QList<int>, others);
        const auto &texts = expected::kCribLists[list];
        for (int item = 0; item < texts.items.size(); ++item) {
            crib::Choices choices = choicesOf(others);
            choices[static_cast<std::size_t>(list)] = item;
            QCOMPARE(questionOf(crib::evaluate(choices)), QString());
            QCOMPARE(scoredOf(crib::evaluate(choices)).index, expectedIndex(choices));
        }
    }

    // Each band at both its edges, worked out by hand.
    void bandEdges_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("band");
        QTest::newRow("0, all first") << QList<int>{0, 0, 0, 0, 0, 0} << 0 << 0;
        QTest::newRow("5, max FiO2 alone") << QList<int>{0, 0, 0, 0, 0, 3} << 5 << 0;
        QTest::newRow("6") << QList<int>{0, 1, 0, 0, 0, 3} << 6 << 1;
        QTest::newRow("10") << QList<int>{3, 0, 2, 0, 0, 0} << 10 << 1;
        QTest::newRow("11") << QList<int>{3, 1, 2, 0, 0, 0} << 11 << 2;
        QTest::newRow("15") << QList<int>{3, 1, 2, 1, 2, 0} << 15 << 2;
        QTest::newRow("16") << QList<int>{3, 1, 2, 1, 2, 1} << 16 << 3;
        QTest::newRow("23, all last") << QList<int>{3, 1, 2, 3, 3, 3} << 23 << 3;
    }
    void bandEdges() {
        QFETCH(QList<int>, items);
        QFETCH(int, index);
        QFETCH(int, band);
        QCOMPARE(scoredOf(crib::evaluate(choicesOf(items))), (Scored{index, band}));
    }

    // The core's bands say what the written-out bands say, edge for edge.
    void bandsAsWrittenOut() {
        QCOMPARE(std::size(crib::kBands), static_cast<std::size_t>(expected::kCribBands.size()));
        for (qsizetype band = 0; band < expected::kCribBands.size(); ++band) {
            const auto &want = expected::kCribBands[band];
            const Verdict &verdict = crib::kBands[band].what;
            QCOMPARE(text(verdict.text), want.text);
            QCOMPARE(verdict.alarm, want.alarm);
            QCOMPARE(bandOf(crib::kBands, want.from), static_cast<std::size_t>(band));
            QCOMPARE(bandOf(crib::kBands, want.to), static_cast<std::size_t>(band));
        }
        QCOMPARE(crib::kHighestIndex, expected::kCribBands.back().to);
    }

    // Every combination of items: the written-out points and band, and the top of the range
    // reached exactly once, by all last items.
    void everyCombinationAddsUp() {
        const auto &lists = expected::kCribLists;
        int highest = -1;
        int atHighest = 0;
        crib::Choices c{};
        for (c[0] = 0; c[0] < lists[0].items.size(); ++c[0])
            for (c[1] = 0; c[1] < lists[1].items.size(); ++c[1])
                for (c[2] = 0; c[2] < lists[2].items.size(); ++c[2])
                    for (c[3] = 0; c[3] < lists[3].items.size(); ++c[3])
                        for (c[4] = 0; c[4] < lists[4].items.size(); ++c[4])
                            for (c[5] = 0; c[5] < lists[5].items.size(); ++c[5]) {
                                const int index = expectedIndex(c);
                                const Scored want{index, expected::bandOf(expected::kCribBands, index)};
                                const Scored seen = scoredOf(crib::evaluate(c));
                                if (seen != want)
                                    QFAIL(
                                        qPrintable(QStringLiteral("items %1 %2 %3 %4 %5 %6: %7, expected %8")
                                                       .arg(c[0])
                                                       .arg(c[1])
                                                       .arg(c[2])
                                                       .arg(c[3])
                                                       .arg(c[4])
                                                       .arg(c[5])
                                                       .arg(describe(seen))
                                                       .arg(describe(want))));
                                if (index > highest) {
                                    highest = index;
                                    atHighest = 0;
                                }
                                if (index == highest) ++atHighest;
                            }
        QCOMPARE(highest, expected::kCribBands.back().to);
        QCOMPARE(atHighest, 1);
    }

    // The tab cannot leave a CRIB list unchosen, but an index outside a list is no choice: it is
    // answered with that list's caption, the first such list in screen order.
    void indexOutsideAListAsksForIt_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QString>("question");
        const auto caption = [](int list) { return expected::kCribLists[list].caption; };
        QTest::newRow("weight -1") << QList<int>{-1, 0, 0, 0, 0, 0} << caption(0);
        QTest::newRow("weight past its 4 items") << QList<int>{4, 0, 0, 0, 0, 0} << caption(0);
        QTest::newRow("weight far below") << QList<int>{INT_MIN, 0, 0, 0, 0, 0} << caption(0);
        QTest::newRow("gestation past its 2 items") << QList<int>{3, 2, 2, 3, 3, 3} << caption(1);
        QTest::newRow("malformations past its 3 items") << QList<int>{0, 0, 3, 0, 0, 0} << caption(2);
        QTest::newRow("base excess -1") << QList<int>{0, 0, 0, -1, 0, 0} << caption(3);
        QTest::newRow("min FiO2 far past") << QList<int>{0, 0, 0, 0, INT_MAX, 0} << caption(4);
        QTest::newRow("max FiO2 past its 4 items") << QList<int>{3, 1, 2, 3, 3, 4} << caption(5);
        QTest::newRow("max FiO2 -2") << QList<int>{0, 0, 0, 0, 0, -2} << caption(5);
        QTest::newRow("two outside: the first asked") << QList<int>{0, 0, 5, 0, -1, 0} << caption(2);
        QTest::newRow("all outside") << QList<int>{-1, -1, -1, -1, -1, -1} << caption(0);
    }
    void indexOutsideAListAsksForIt() {
        QFETCH(QList<int>, items);
        QFETCH(QString, question);
        const auto outcome = crib::evaluate(choicesOf(items));
        QCOMPARE(questionOf(outcome), question);
    }
};

QTEST_APPLESS_MAIN(CribCoreTest)
#include "test_crib_core.moc"
