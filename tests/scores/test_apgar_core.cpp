// APGAR without its tab: the titled lists and the points of each answer, the order of the
// questions, and the score and its band.
#include "scores/apgar/apgar_core.h"

#include "core_texts.h"
#include "expected/crib_apgar_tables.h"

#include <QTest>

#include <climits>

namespace expected = crib_apgar_expected;

namespace {
using namespace core_texts;

// The score and band, or -1 and -1 where a question was asked.
struct Scored {
    int score;
    int band;
    friend bool operator==(const Scored &, const Scored &) = default;
};
QString describe(const Scored &scored) {
    return QStringLiteral("score %1, band %2").arg(scored.score).arg(scored.band);
}
char *toString(const Scored &scored) {
    return QTest::toString(describe(scored));
}

Scored scoredOf(const Outcome<BandedScore> &outcome) {
    const auto *result = std::get_if<BandedScore>(&outcome);
    return result ? Scored{result->score, static_cast<int>(result->band)} : Scored{-1, -1};
}

// The score the written-out points give to these choices, all of them answers.
int expectedScore(const apgar::Choices &choices) {
    int score = 0;
    for (qsizetype list = 0; list < expected::kApgarLists.size(); ++list)
        score += expected::kApgarLists[list].pointsAt(choices[static_cast<std::size_t>(list)]);
    return score;
}

apgar::Choices choicesOf(const QList<int> &items) {
    apgar::Choices choices{};
    for (std::size_t list = 0; list < choices.size(); ++list)
        choices[list] = items.value(static_cast<qsizetype>(list));
    return choices;
}

QString choicesText(const apgar::Choices &choices) {
    QStringList items;
    for (int item : choices)
        items << QString::number(item);
    return items.join(u' ');
}
} // namespace

class ApgarCoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every list starts with its title, which is also its caption, and asks its own question.
    void listsAsTheUserReadsThem_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<expected::PickListTexts>("texts");
        QCOMPARE(apgar::kLists.size(), static_cast<std::size_t>(expected::kApgarLists.size()));
        for (int list = 0; list < expected::kApgarLists.size(); ++list)
            QTest::newRow(expected::kApgarLists[list].name) << list << expected::kApgarLists[list];
    }
    void listsAsTheUserReadsThem() {
        QFETCH(int, list);
        QFETCH(expected::PickListTexts, texts);
        const PickList &table = apgar::kLists[static_cast<std::size_t>(list)];
        QCOMPARE(text(table.caption), texts.caption);
        QCOMPARE(textsOf(table), texts.items);
        QCOMPARE(table.titled, texts.titled);
        QCOMPARE(text(table.notChosen().text), texts.question);
    }

    // Each answer adds its own points, whatever the others are at: every answer of one list
    // against the others at their first and at their last answer.
    // A heart rate of exactly 100 a minute has its item, the one of 2 points.
    void heartRateOf100_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("points");
        QTest::newRow("99/min") << 2 << u"Менее 100/мин"_s << 1;
        QTest::newRow("100/min") << 3 << u"100/мин и более"_s << 2;
    }
    void heartRateOf100() {
        QFETCH(int, item);
        QFETCH(QString, label);
        QFETCH(int, points);
        QCOMPARE(QString::fromUtf8(apgar::kHeartRateItems[std::size_t(item)].data()), label);
        apgar::Choices choices = choicesOf(QList<int>(5, 1)); // every other sign at 0 points
        choices[0] = item;
        QCOMPARE(scoredOf(apgar::evaluate(choices)).score, points);
    }

    void eachAnswerAddsItsPoints_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QList<int>>("others");
        for (int list = 0; list < expected::kApgarLists.size(); ++list) {
            const QByteArray name = expected::kApgarLists[list].name;
            QTest::newRow((name + " with the others first").constData()) << list << QList<int>(5, 1);
            QTest::newRow((name + " with the others last").constData()) << list << QList<int>(5, 3);
        }
    }
    void eachAnswerAddsItsPoints() {
        QFETCH(int, list);
        QFETCH(QList<int>, others);
        const auto &texts = expected::kApgarLists[list];
        for (int item = texts.firstAnswer(); item < texts.items.size(); ++item) {
            apgar::Choices choices = choicesOf(others);
            choices[static_cast<std::size_t>(list)] = item;
            QCOMPARE(questionOf(apgar::evaluate(choices)), QString());
            QCOMPARE(scoredOf(apgar::evaluate(choices)).score, expectedScore(choices));
        }
    }

    // A few cases worked out by hand: the first list at its title, in the order of checking.
    void asksTheFirstMissing_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QString>("question");
        const auto question = [](int list) { return expected::kApgarLists[list].question; };
        QTest::newRow("all titles") << QList<int>{0, 0, 0, 0, 0} << question(0);
        QTest::newRow("only heart rate missing") << QList<int>{0, 3, 3, 3, 3} << question(0);
        QTest::newRow("muscle tone before breathing") << QList<int>{2, 0, 0, 0, 0} << question(2);
        QTest::newRow("breathing after muscle tone") << QList<int>{2, 0, 1, 0, 0} << question(1);
        QTest::newRow("reflexes") << QList<int>{2, 3, 1, 0, 0} << question(3);
        QTest::newRow("skin colour") << QList<int>{2, 3, 1, 1, 0} << question(4);
        QTest::newRow("only breathing missing") << QList<int>{1, 0, 1, 1, 1} << question(1);
        QTest::newRow("heart rate -1") << QList<int>{-1, 1, 1, 1, 1} << question(0);
        QTest::newRow("muscle tone past its list") << QList<int>{1, 1, 4, 1, 1} << question(2);
        QTest::newRow("skin colour far past") << QList<int>{3, 3, 3, 3, INT_MAX} << question(4);
        QTest::newRow("reflexes far below") << QList<int>{3, 3, 3, INT_MIN, 3} << question(3);
    }
    void asksTheFirstMissing() {
        QFETCH(QList<int>, items);
        QFETCH(QString, question);
        QCOMPARE(questionOf(apgar::evaluate(choicesOf(items))), question);
    }

    // Every set of lists without a choice, each at its title, before its first item or past its
    // last: the question is that of the first of them in the order of checking.
    void everyMissingSetAsksItsFirst_data() {
        QTest::addColumn<int>("missing");
        QTest::newRow("at the title") << 0;
        QTest::newRow("before the title") << -1;
        QTest::newRow("past the last item") << 4;
    }
    void everyMissingSetAsksItsFirst() {
        QFETCH(int, missing);
        const int lists = static_cast<int>(expected::kApgarLists.size());
        for (int set = 1; set < (1 << lists); ++set) {
            apgar::Choices choices{};
            for (int list = 0; list < lists; ++list)
                choices[static_cast<std::size_t>(list)] = (set & (1 << list)) ? missing : 2;
            QString question;
            for (int list : expected::kApgarCheckingOrder)
                if (set & (1 << list)) {
                    question = expected::kApgarLists[list].question;
                    break;
                }
            const QString asked = questionOf(apgar::evaluate(choices));
            if (asked != question)
                QFAIL(qPrintable(QStringLiteral("items %1: asked \"%2\", expected \"%3\"")
                                     .arg(choicesText(choices), asked, question)));
        }
    }

    // Each band at both its edges, worked out by hand.
    void bandEdges_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("band");
        QTest::newRow("0") << QList<int>{1, 1, 1, 1, 1} << 0 << 0;
        QTest::newRow("1") << QList<int>{1, 1, 1, 1, 2} << 1 << 1;
        QTest::newRow("3") << QList<int>{2, 2, 2, 1, 1} << 3 << 1;
        QTest::newRow("4") << QList<int>{3, 1, 3, 1, 1} << 4 << 2;
        QTest::newRow("6") << QList<int>{3, 3, 3, 1, 1} << 6 << 2;
        QTest::newRow("7") << QList<int>{3, 3, 3, 2, 1} << 7 << 3;
        QTest::newRow("10") << QList<int>{3, 3, 3, 3, 3} << 10 << 3;
    }
    void bandEdges() {
        QFETCH(QList<int>, items);
        QFETCH(int, score);
        QFETCH(int, band);
        QCOMPARE(scoredOf(apgar::evaluate(choicesOf(items))), (Scored{score, band}));
    }

    // The core's bands say what the written-out bands say, edge for edge.
    void bandsAsWrittenOut() {
        QCOMPARE(std::size(apgar::kBands), static_cast<std::size_t>(expected::kApgarBands.size()));
        for (qsizetype band = 0; band < expected::kApgarBands.size(); ++band) {
            const auto &want = expected::kApgarBands[band];
            const Verdict &verdict = apgar::kBands[band].what;
            QCOMPARE(text(verdict.text), want.text);
            QCOMPARE(verdict.alarm, want.alarm);
            QCOMPARE(bandOf(apgar::kBands, want.from), static_cast<std::size_t>(band));
            QCOMPARE(bandOf(apgar::kBands, want.to), static_cast<std::size_t>(band));
        }
        QCOMPARE(apgar::kHighestScore, expected::kApgarBands.back().to);
    }

    // Every combination of answers: the written-out points and band; the alarm band, score 0,
    // only by the lowest answer everywhere, the top only by the highest everywhere.
    void everyCombinationAddsUp() {
        int alarms = 0;
        int highest = -1;
        apgar::Choices c{};
        for (c[0] = 1; c[0] <= 3; ++c[0])
            for (c[1] = 1; c[1] <= 3; ++c[1])
                for (c[2] = 1; c[2] <= 3; ++c[2])
                    for (c[3] = 1; c[3] <= 3; ++c[3])
                        for (c[4] = 1; c[4] <= 3; ++c[4]) {
                            const int score = expectedScore(c);
                            const int band = expected::bandOf(expected::kApgarBands, score);
                            const Scored seen = scoredOf(apgar::evaluate(c));
                            if (seen != Scored{score, band})
                                QFAIL(qPrintable(QStringLiteral("items %1: %2, expected score %3, band %4")
                                                     .arg(choicesText(c), describe(seen))
                                                     .arg(score)
                                                     .arg(band)));
                            if (expected::kApgarBands[band].alarm) {
                                ++alarms;
                                QCOMPARE(choicesText(c), QStringLiteral("1 1 1 1 1"));
                            }
                            highest = std::max(highest, score);
                        }
        QCOMPARE(alarms, 1);
        QCOMPARE(highest, expected::kApgarBands.back().to);
    }
};

QTEST_APPLESS_MAIN(ApgarCoreTest)
#include "test_apgar_core.moc"
