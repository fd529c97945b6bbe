// Every range list of every score against its own labels: the intervals cover the possible
// values without a gap or an overlap, each label's numbers fall in its own item and its
// neighbours' numbers do not, edges land on the side the score reads, units convert at the
// edges, and typed text reads as the user means it.
#include "scores/registry.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;

namespace {

struct RangeList {
    QString name;
    const Scale *scale;
    const PickList *list;
};

// Every list of the registry's scores that reads typed values, named by its score and caption.
QList<RangeList> rangeLists() {
    QList<RangeList> lists;
    for (const registry::Score &score : registry::kScores)
        for (const registry::ScoreList &entry : score.lists)
            if (entry.scale)
                lists.append(
                    {QString::fromUtf8(score.name.data(), qsizetype(score.name.size())) + u": "_s +
                         QString::fromUtf8(entry.list->caption.data(), qsizetype(entry.list->caption.size())),
                     entry.scale, entry.list});
    return lists;
}

QString label(const PickList &list, std::size_t item) {
    return QString::fromUtf8(list.items[item].data(), qsizetype(list.items[item].size()));
}

// A value in the list's unit, or nothing outside its possible range.
std::optional<std::size_t> at(const Scale &scale, double value) {
    return itemOf(scale, value);
}

bool possible(const Scale &scale, double value) {
    return value >= scale.lowest && value <= scale.highest;
}

// What a label says, read apart from the program: "<=39", ">19.9", "40-49", "1350-851",
// "-7,0 - -9,9 ммоль/л". Each sample is a value and whether the label takes it.
struct Sample {
    double value;
    bool inside;
};
std::optional<QList<Sample>> samplesOf(const QString &text) {
    static const QRegularExpression form(
        u"^(<=|<|>=|>)?\\s*(-?\\d+(?:[.,]\\d+)?)(?:\\s*-\\s*(-?\\d+(?:[.,]\\d+)?))?(?:\\s+\\D.*)?$"_s);
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const auto decimals = [](const QString &number) {
        const qsizetype point = number.indexOf(QRegularExpression(u"[.,]"_s));
        return point < 0 ? 0 : int(number.size() - point - 1);
    };
    const auto value = [](QString number) { return number.replace(u',', u'.').toDouble(); };
    const QString sign = match.captured(1), first = match.captured(2), second = match.captured(3);
    const double step = std::pow(10.0, -std::max(decimals(first), second.isEmpty() ? 0 : decimals(second)));
    const double a = value(first);
    if (!second.isEmpty()) {
        if (!sign.isEmpty()) return std::nullopt;
        const double lo = std::min(a, value(second)), hi = std::max(a, value(second));
        return QList<Sample>{{lo, true}, {hi, true}, {lo - step, false}, {hi + step, false}};
    }
    if (sign == u"<"_s) return QList<Sample>{{a - step, true}, {a, false}};
    if (sign == u"<="_s) return QList<Sample>{{a, true}, {a + step, false}};
    if (sign == u">"_s) return QList<Sample>{{a, false}, {a + step, true}};
    if (sign == u">="_s) return QList<Sample>{{a, true}, {a - step, false}};
    // A single value.
    return QList<Sample>{{a, true}, {a - step, false}, {a + step, false}};
}

// The edges equal to edge k (two where an item holds that value alone): the interval below
// the first, the one the edge's own value falls into, and the last edge.
struct EdgeRun {
    std::size_t first, atEdge, last;
};
EdgeRun runAt(const Scale &scale, std::size_t k) {
    EdgeRun run{k, k, k};
    while (run.first > 0 && scale.edges[run.first - 1] == scale.edges[k])
        --run.first;
    while (run.last + 1 < scale.edges.size() && scale.edges[run.last + 1] == scale.edges[k])
        ++run.last;
    run.atEdge = run.first;
    for (std::size_t j = run.first; j <= run.last; ++j)
        run.atEdge += scale.sideOf(j) == EdgeBelongs::above;
    return run;
}

std::string typed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

} // namespace

class ScalesTest : public QObject {
    Q_OBJECT

    static void addLists() {
        QTest::addColumn<int>("position");
        const QList<RangeList> lists = rangeLists();
        for (int i = 0; i < lists.size(); ++i)
            QTest::newRow(qPrintable(lists[i].name + u' ' + label(*lists[i].list, 0))) << i;
    }

private Q_SLOTS:
    // The possible range is covered from end to end: its ends have items, just beyond them
    // nothing, and every interval is a distinct item, in the order the list shows them.
    void intervalsTileThePossibleRange_data() { addLists(); }
    void intervalsTileThePossibleRange() {
        QFETCH(int, position);
        const RangeList range = rangeLists()[position];
        const Scale &scale = *range.scale;
        // Rising edges inside the possible range, every interval an item of the list. (A
        // null scale pointer cannot be compared at compile time under the sanitizers, so the
        // cores with category lists are checked here.)
        QVERIFY(fits(scale, *range.list));
        const double margin = 1e-6 * std::max(1.0, std::abs(scale.highest));
        QVERIFY(at(scale, scale.lowest));
        QVERIFY(at(scale, scale.highest));
        QVERIFY(!at(scale, scale.lowest - margin));
        QVERIFY(!at(scale, scale.highest + margin));
        QCOMPARE(*at(scale, scale.lowest), scale.itemOf(0));
        QCOMPARE(*at(scale, scale.highest), scale.itemOf(scale.intervals() - 1));
        // A fine walk across the range meets the items one after the other, each once, none skipped.
        // The edges themselves are walked too: an item of one value lies between two equal edges.
        QList<double> values;
        const int steps = 200000;
        for (int k = 0; k <= steps; ++k)
            values.append(scale.lowest + (scale.highest - scale.lowest) * k / steps);
        values.append(QList<double>(scale.edges.begin(), scale.edges.end()));
        std::sort(values.begin(), values.end());
        QList<std::size_t> met;
        for (const double value : values) {
            const auto item = at(scale, value);
            QVERIFY2(item, qPrintable(u"no item at %1"_s.arg(value)));
            if (met.isEmpty() || met.back() != *item) met.append(*item);
        }
        QCOMPARE(met.size(), qsizetype(scale.intervals()));
        for (std::size_t interval = 0; interval < scale.intervals(); ++interval)
            QCOMPARE(met[qsizetype(interval)], scale.itemOf(interval));
    }

    // Each edge: the value at it belongs to the side the score reads, a hair below to the other.
    void edgesLandOnTheirSide_data() { addLists(); }
    void edgesLandOnTheirSide() {
        QFETCH(int, position);
        const Scale &scale = *rangeLists()[position].scale;
        for (std::size_t k = 0; k < scale.edges.size(); ++k) {
            const double edge = scale.edges[k];
            const double hair = 1e-6 * std::max(1.0, std::abs(edge));
            const EdgeRun run = runAt(scale, k);
            QCOMPARE(*at(scale, edge - hair), scale.itemOf(run.first));
            QCOMPARE(*at(scale, edge + hair), scale.itemOf(run.last + 1));
            QCOMPARE(*at(scale, edge), scale.itemOf(run.atEdge));
        }
    }

    // Each item's label, read as a person reads it, agrees with its interval: the label's own
    // numbers fall in the item, the next numbers at the label's precision do not.
    void labelsAgreeWithIntervals_data() { addLists(); }
    void labelsAgreeWithIntervals() {
        QFETCH(int, position);
        const RangeList range = rangeLists()[position];
        const Scale &scale = *range.scale;
        for (std::size_t interval = 0; interval < scale.intervals(); ++interval) {
            const std::size_t item = scale.itemOf(interval);
            const QString text = label(*range.list, item);
            const auto samples = samplesOf(text);
            QVERIFY2(samples, qPrintable(u"unreadable label "_s + text));
            for (const Sample &sample : *samples) {
                if (!possible(scale, sample.value)) continue;
                const auto found = at(scale, sample.value);
                QVERIFY(found);
                QVERIFY2((*found == item) == sample.inside,
                         qPrintable(u"%1: %2 lands on item %3"_s.arg(text).arg(sample.value).arg(*found)));
            }
        }
    }

    // Typed in the other unit, a value at an edge lands where the edge's own value does, and a
    // value just below it lands below; the possible range converts with it.
    void conversionsAtTheEdges_data() { addLists(); }
    void conversionsAtTheEdges() {
        QFETCH(int, position);
        const RangeList range = rangeLists()[position];
        const Scale &scale = *range.scale;
        for (std::size_t unit = 0; unit < scale.units.size(); ++unit) {
            const Unit &in = scale.units[unit];
            for (std::size_t k = 0; k < scale.edges.size(); ++k) {
                const double there = in.fromList(scale.edges[k]);
                if (scale.whole) {
                    // A count has its edges between whole numbers: the two beside one fall apart.
                    QVERIFY(there != std::floor(there));
                    QCOMPARE(read(scale, *range.list, typed(std::ceil(there)), unit).item, scale.itemOf(k + 1));
                    QCOMPARE(read(scale, *range.list, typed(std::floor(there)), unit).item, scale.itemOf(k));
                    QCOMPARE(read(scale, *range.list, typed(there), unit).status, Reading::Status::impossible);
                    continue;
                }
                const double hair = 1e-4 * std::max(1.0, std::abs(there));
                const Reading atEdge = read(scale, *range.list, typed(there), unit);
                const Reading below = read(scale, *range.list, typed(there - hair), unit);
                QVERIFY2(atEdge.status == Reading::Status::chosen && below.status == Reading::Status::chosen,
                         qPrintable(QString::fromStdString(typed(there))));
                const EdgeRun run = runAt(scale, k);
                QCOMPARE(atEdge.item, scale.itemOf(run.atEdge));
                QCOMPARE(below.item, scale.itemOf(run.first));
            }
            if (scale.reads != Reads::value) continue;
            const double high = in.fromList(scale.highest);
            QCOMPARE(read(scale, *range.list, typed(high), unit).status, Reading::Status::chosen);
            QCOMPARE(read(scale, *range.list, typed(high * 1.001 + 0.01), unit).status,
                     Reading::Status::impossible);
        }
    }

    // The laboratory's numbers, in its units.
    void laboratoryUnits_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("item");
        QTest::newRow("creatinine 106 µmol/l is 1.2 mg%")
            << u"APACHE-III: Креатинин мг%"_s << u"106"_s << 1 << 2;
        QTest::newRow("creatinine 132.6 µmol/l is 1.5 mg%")
            << u"APACHE-III: Креатинин мг%"_s << u"132,6"_s << 1 << 3;
        QTest::newRow("creatinine 132.5 µmol/l") << u"APACHE-III: Креатинин мг%"_s << u"132.5"_s << 1 << 2;
        QTest::newRow("creatinine 1.2 mg%") << u"APACHE-III: Креатинин мг%"_s << u"1,2"_s << 0 << 2;
        QTest::newRow("urea 7.1 mmol/l is BUN 19.9 mg%")
            << u"APACHE-III: Азот мочевины мг%"_s << u"7,1"_s << 1 << 2;
        QTest::newRow("urea 7.2 mmol/l is BUN 20.2 mg%")
            << u"APACHE-III: Азот мочевины мг%"_s << u"7,2"_s << 1 << 3;
        QTest::newRow("glucose 2.2 mmol/l is 39.6 mg%") << u"APACHE-III: Глюкоза мг%"_s << u"2,2"_s << 1 << 1;
        QTest::newRow("glucose 11.1 mmol/l is 199.8 mg%")
            << u"APACHE-III: Глюкоза мг%"_s << u"11,1"_s << 1 << 3;
        QTest::newRow("glucose 11.2 mmol/l is 201.6 mg%")
            << u"APACHE-III: Глюкоза мг%"_s << u"11,2"_s << 1 << 4;
        QTest::newRow("bilirubin 2.0 mg/dl is 34.2 µmol/l")
            << u"APACHE-III: Билирубин мкмоль/л"_s << u"2"_s << 1 << 2;
        QTest::newRow("bilirubin 20 µmol/l") << u"APACHE-III: Билирубин мкмоль/л"_s << u"20"_s << 0 << 1;
        QTest::newRow("albumin 2.4 g/dl is 24 g/l") << u"APACHE-III: Альбумин г/л"_s << u"2,4"_s << 1 << 2;
        QTest::newRow("albumin 2.5 g/dl is 25 g/l") << u"APACHE-III: Альбумин г/л"_s << u"2,5"_s << 1 << 3;
        QTest::newRow("SAPS II BUN 28 mg/dl is urea 10 mmol/l")
            << u"SAPS II: мочевина сыворотки ммоль/л"_s << u"28"_s << 1 << 1;
        QTest::newRow("SAPS II BUN 27.9 mg/dl")
            << u"SAPS II: мочевина сыворотки ммоль/л"_s << u"27,9"_s << 1 << 0;
        QTest::newRow("SAPS II BUN 84 mg/dl is urea 30 mmol/l")
            << u"SAPS II: мочевина сыворотки ммоль/л"_s << u"84"_s << 1 << 2;
        QTest::newRow("SAPS II bilirubin 4 mg/dl is 68.4 µmol/l")
            << u"SAPS II: Билирубин сыв. мкмоль/л"_s << u"4"_s << 1 << 1;
        QTest::newRow("SAPS II bilirubin 6 mg/dl is 102.6 µmol/l")
            << u"SAPS II: Билирубин сыв. мкмоль/л"_s << u"6"_s << 1 << 2;
        QTest::newRow("SAPS II bilirubin 5.9 mg/dl")
            << u"SAPS II: Билирубин сыв. мкмоль/л"_s << u"5,9"_s << 1 << 1;
    }
    void laboratoryUnits() {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(int, item);
        for (const RangeList &range : rangeLists()) {
            if (range.name != list) continue;
            const Reading reading = read(*range.scale, *range.list, text.toStdString(), std::size_t(unit));
            QCOMPARE(reading.status, Reading::Status::chosen);
            QCOMPARE(int(reading.item), item);
            return;
        }
        QFAIL("no such list");
    }

    // What the user types, as it reads: the worst of two, ratios, FiO2 both ways, impossible
    // values and numbers still being typed.
    void typedText_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("deciding");
        const int chosen = int(Reading::Status::chosen), impossible = int(Reading::Status::impossible);
        const int incomplete = int(Reading::Status::incomplete), oneOnly = int(Reading::Status::oneOnly);
        const int empty = int(Reading::Status::empty), malformed = int(Reading::Status::malformed);
        QTest::newRow("pulse 123") << u"APACHE-III: Пульс"_s << u"123"_s << chosen << 6 << 0;
        QTest::newRow("pulse 45 and 130: 130 scores more")
            << u"APACHE-III: Пульс"_s << u"45 130"_s << chosen << 6 << 1;
        QTest::newRow("pulse 130 and 45") << u"APACHE-III: Пульс"_s << u"130  45"_s << chosen << 6 << 0;
        QTest::newRow("pulse 35 and 160: 160 scores more")
            << u"APACHE-III: Пульс"_s << u"35 160"_s << chosen << 8 << 1;
        QTest::newRow("tie keeps the first: potassium 2 and 6")
            << u"SAPS II: К сыворотки ммоль/л"_s << u"2 6"_s << chosen << 0 << 0;
        QTest::newRow("tie keeps the first: potassium 6 and 2")
            << u"SAPS II: К сыворотки ммоль/л"_s << u"6 2"_s << chosen << 2 << 0;
        QTest::newRow("three values") << u"APACHE-III: Пульс"_s << u"45 130 90"_s << malformed << 0 << 0;
        QTest::newRow("negative pulse") << u"APACHE-III: Пульс"_s << u"-5"_s << impossible << 0 << 0;
        QTest::newRow("one impossible of two")
            << u"APACHE-III: Пульс"_s << u"80 -5"_s << impossible << 0 << 0;
        QTest::newRow("pH 9") << u"APACHE-III: pH"_s << u"9"_s << impossible << 0 << 0;
        QTest::newRow("pH 7.3") << u"APACHE-III: pH"_s << u"7,3"_s << chosen << 5 << 0;
        QTest::newRow("two pH values score nothing of their own")
            << u"APACHE-III: pH"_s << u"7.3 7.5"_s << oneOnly << 0 << 0;
        QTest::newRow("two numbers in one") << u"APACHE-III: Пульс"_s << u"1,2,3"_s << malformed << 0 << 0;
        QTest::newRow("a minus alone")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-"_s << incomplete << 0 << 0;
        QTest::newRow("a decimal comma last")
            << u"APACHE-III: Температура в цельс."_s << u"36,"_s << incomplete << 0 << 0;
        QTest::newRow("nothing") << u"APACHE-III: Пульс"_s << u""_s << empty << 0 << 0;
        QTest::newRow("blanks") << u"APACHE-III: Пульс"_s << u"  "_s << empty << 0 << 0;
        QTest::newRow("ratio 80/0,5 is 160") << u"SAPS II: РаО2/FiO2"_s << u"80/0,5"_s << chosen << 1 << 0;
        QTest::newRow("ratio 80/50 is 160") << u"SAPS II: РаО2/FiO2"_s << u"80/50"_s << chosen << 1 << 0;
        QTest::newRow("ratio 100/1 is 100") << u"SAPS II: РаО2/FiO2"_s << u"100/1"_s << chosen << 1 << 0;
        QTest::newRow("ratio 99/100 is 99") << u"SAPS II: РаО2/FiO2"_s << u"99/100"_s << chosen << 0 << 0;
        QTest::newRow("ratio 200 typed as such") << u"SAPS II: РаО2/FiO2"_s << u"200"_s << chosen << 2 << 0;
        QTest::newRow("ratio unfinished") << u"SAPS II: РаО2/FiO2"_s << u"80/"_s << incomplete << 0 << 0;
        QTest::newRow("ratio FiO2 between 1 and 21")
            << u"SAPS II: РаО2/FiO2"_s << u"80/5"_s << impossible << 0 << 0;
        QTest::newRow("ratio FiO2 above 100 %")
            << u"SAPS II: РаО2/FiO2"_s << u"80/101"_s << impossible << 0 << 0;
        QTest::newRow("ratio FiO2 below room air")
            << u"SAPS II: РаО2/FiO2"_s << u"80/0,2"_s << impossible << 0 << 0;
        QTest::newRow("ratio of no PaO2") << u"SAPS II: РаО2/FiO2"_s << u"0/0,5"_s << impossible << 0 << 0;
        QTest::newRow("Glasgow total 3") << u"SOFA: Сумма по шкале Глазго"_s << u"3"_s << chosen << 1 << 0;
        QTest::newRow("Glasgow total 3,5: points are whole")
            << u"SOFA: Сумма по шкале Глазго"_s << u"3,5"_s << impossible << 0 << 0;
        QTest::newRow("Glasgow total 15.0") << u"SOFA: Сумма по шкале Глазго"_s << u"15.0"_s << chosen << 6 << 0;
        QTest::newRow("ratio on a pulse list")
            << u"APACHE-III: Пульс"_s << u"80/0,5"_s << malformed << 0 << 0;
        QTest::newRow("ratios worst of two")
            << u"SAPS II: РаО2/FiO2"_s << u"120/0,4 80/0,9"_s << chosen << 0 << 1;
        QTest::newRow("FiO2 45 %") << u"CRIB: миним FiO2 первые 12ч"_s << u"45"_s << chosen << 1 << 0;
        QTest::newRow("FiO2 0,45") << u"CRIB: миним FiO2 первые 12ч"_s << u"0,45"_s << chosen << 1 << 0;
        QTest::newRow("FiO2 40 %") << u"CRIB: миним FiO2 первые 12ч"_s << u"40"_s << chosen << 0 << 0;
        QTest::newRow("FiO2 0.4") << u"CRIB: миним FiO2 первые 12ч"_s << u"0.4"_s << chosen << 0 << 0;
        QTest::newRow("FiO2 0.21") << u"CRIB: миним FiO2 первые 12ч"_s << u"0.21"_s << chosen << 0 << 0;
        QTest::newRow("FiO2 1") << u"CRIB: мах FiO2 в первые 12ч"_s << u"1"_s << chosen << 3 << 0;
        QTest::newRow("FiO2 100 %") << u"CRIB: мах FiO2 в первые 12ч"_s << u"100"_s << chosen << 3 << 0;
        QTest::newRow("FiO2 81 %") << u"CRIB: мах FiO2 в первые 12ч"_s << u"81"_s << chosen << 2 << 0;
        QTest::newRow("FiO2 1,5") << u"CRIB: мах FiO2 в первые 12ч"_s << u"1,5"_s << impossible << 0 << 0;
        QTest::newRow("FiO2 20 %") << u"CRIB: мах FiO2 в первые 12ч"_s << u"20"_s << impossible << 0 << 0;
        QTest::newRow("FiO2 101 %") << u"CRIB: мах FiO2 в первые 12ч"_s << u"101"_s << impossible << 0 << 0;
        QTest::newRow("FiO2 0,2") << u"CRIB: мах FiO2 в первые 12ч"_s << u"0,2"_s << impossible << 0 << 0;
        QTest::newRow("base excess -7")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-7"_s << chosen << 1 << 0;
        QTest::newRow("base excess -6,9")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-6,9"_s << chosen << 0 << 0;
        QTest::newRow("base excess -15")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-15"_s << chosen << 3 << 0;
        QTest::newRow("base excess -3 and -12")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-3 -12"_s << chosen << 2 << 1;
        QTest::newRow("birth weight 700") << u"CRIB: вес при рождении (г)"_s << u"700"_s << chosen << 3 << 0;
        QTest::newRow("birth weight 701") << u"CRIB: вес при рождении (г)"_s << u"701"_s << chosen << 2 << 0;
        QTest::newRow("birth weight 1350")
            << u"CRIB: вес при рождении (г)"_s << u"1350"_s << chosen << 1 << 0;
        QTest::newRow("birth weight 1351")
            << u"CRIB: вес при рождении (г)"_s << u"1351"_s << chosen << 0 << 0;
        QTest::newRow("gestation 24 weeks")
            << u"CRIB: продолжительность беременности"_s << u"24"_s << chosen << 1 << 0;
        QTest::newRow("gestation 25 weeks")
            << u"CRIB: продолжительность беременности"_s << u"25"_s << chosen << 0 << 0;
        QTest::newRow("respiration 8 is never the ventilator item")
            << u"APACHE-III: ЧДД в мин"_s << u"8"_s << chosen << 3 << 0;
        QTest::newRow("SAPS II age 39") << u"SAPS II: Возраст"_s << u"39"_s << chosen << 1 << 0;
        QTest::newRow("SAPS II age 80") << u"SAPS II: Возраст"_s << u"80"_s << chosen << 6 << 0;
        QTest::newRow("SAPS II white cells 19,95")
            << u"SAPS II: количество лейкоцитов"_s << u"19,95"_s << chosen << 1 << 0;
        QTest::newRow("SAPS II white cells 20")
            << u"SAPS II: количество лейкоцитов"_s << u"20"_s << chosen << 2 << 0;
        // A day's range with a dash is two values, the worse deciding, as with a blank.
        QTest::newRow("pulse 45-130") << u"APACHE-III: Пульс"_s << u"45-130"_s << chosen << 6 << 1;
        QTest::newRow("pulse 45 - 130") << u"APACHE-III: Пульс"_s << u"45 - 130"_s << chosen << 6 << 1;
        QTest::newRow("glucose 28-7 is two values")
            << u"APACHE-III: Глюкоза мг%"_s << u"28-7"_s << chosen << 1 << 0;
        QTest::newRow("SAPS II potassium 1-2")
            << u"SAPS II: К сыворотки ммоль/л"_s << u"1-2"_s << chosen << 0 << 0;
        QTest::newRow("base excess -3--12")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-3--12"_s << chosen << 2 << 1;
        QTest::newRow("base excess -3 - -12")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-3 - -12"_s << chosen << 2 << 1;
        // "-3-12" could be "-3 to -12" or "-3 to 12": neither is guessed.
        QTest::newRow("base excess -3-12")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-3-12"_s << malformed << 0 << 0;
        QTest::newRow("a dash not yet followed")
            << u"APACHE-III: Пульс"_s << u"45-"_s << incomplete << 0 << 0;
        // Nothing that is no number is joined into one.
        QTest::newRow("pulse 1/2/3") << u"APACHE-III: Пульс"_s << u"1/2/3"_s << malformed << 0 << 0;
        QTest::newRow("glucose 12--") << u"APACHE-III: Глюкоза мг%"_s << u"12--"_s << incomplete << 0 << 0;
        QTest::newRow("glucose 12--5") << u"APACHE-III: Глюкоза мг%"_s << u"12--5"_s << impossible << 0 << 0;
        QTest::newRow("pulse 12,,5") << u"APACHE-III: Пульс"_s << u"12,,5"_s << malformed << 0 << 0;
        QTest::newRow("pulse 8-0-1") << u"APACHE-III: Пульс"_s << u"8-0-1"_s << malformed << 0 << 0;
        QTest::newRow("a plus off the gestation list")
            << u"APACHE-III: Пульс"_s << u"24+4"_s << malformed << 0 << 0;
        QTest::newRow("ratio 80/0/") << u"SAPS II: РаО2/FiO2"_s << u"80/0/"_s << malformed << 0 << 0;
        QTest::newRow("ratio two slashes") << u"SAPS II: РаО2/FiO2"_s << u"80//0,5"_s << malformed << 0 << 0;
        // Gestation in completed weeks (published: 24 weeks 4 days is "<=24", 1 point).
        QTest::newRow("gestation 24+4")
            << u"CRIB: продолжительность беременности"_s << u"24+4"_s << chosen << 1 << 0;
        QTest::newRow("gestation 24,5")
            << u"CRIB: продолжительность беременности"_s << u"24,5"_s << chosen << 1 << 0;
        QTest::newRow("gestation 24+6")
            << u"CRIB: продолжительность беременности"_s << u"24+6"_s << chosen << 1 << 0;
        QTest::newRow("gestation 25+0")
            << u"CRIB: продолжительность беременности"_s << u"25+0"_s << chosen << 0 << 0;
        QTest::newRow("gestation 24,99")
            << u"CRIB: продолжительность беременности"_s << u"24,99"_s << chosen << 1 << 0;
        QTest::newRow("gestation 24+7")
            << u"CRIB: продолжительность беременности"_s << u"24+7"_s << impossible << 0 << 0;
        QTest::newRow("gestation 24,5+1")
            << u"CRIB: продолжительность беременности"_s << u"24,5+1"_s << impossible << 0 << 0;
        QTest::newRow("gestation 24+")
            << u"CRIB: продолжительность беременности"_s << u"24+"_s << incomplete << 0 << 0;
        // Measured extremes of living patients are taken; what no patient has is refused.
        QTest::newRow("pH 6,45") << u"APACHE-III: pH"_s << u"6,45"_s << chosen << 1 << 0;
        QTest::newRow("pH 6,2") << u"APACHE-III: pH"_s << u"6,2"_s << impossible << 0 << 0;
        QTest::newRow("temperature 45,5")
            << u"APACHE-III: Температура в цельс."_s << u"45,5"_s << chosen << 7 << 0;
        QTest::newRow("SAPS II temperature 45,5")
            << u"SAPS II: температура тела"_s << u"45,5"_s << chosen << 1 << 0;
        QTest::newRow("temperature 50")
            << u"APACHE-III: Температура в цельс."_s << u"50"_s << impossible << 0 << 0;
        QTest::newRow("sodium 205") << u"APACHE-III: Na ммоль/л"_s << u"205"_s << chosen << 4 << 0;
        QTest::newRow("SAPS II sodium 205")
            << u"SAPS II: Na сыворотки ммоль/л"_s << u"205"_s << chosen << 2 << 0;
        QTest::newRow("SAPS II potassium 12,5")
            << u"SAPS II: К сыворотки ммоль/л"_s << u"12,5"_s << chosen << 2 << 0;
        QTest::newRow("SAPS II potassium 20")
            << u"SAPS II: К сыворотки ммоль/л"_s << u"20"_s << impossible << 0 << 0;
        QTest::newRow("base excess -42")
            << u"CRIB: мах избыток оснований первые 12ч"_s << u"-42"_s << chosen << 3 << 0;
        QTest::newRow("urine 22000") << u"APACHE-III: Диурез мл/сут"_s << u"22000"_s << chosen << 7 << 0;
        QTest::newRow("SAPS II urine 22000")
            << u"SAPS II: Суточный диурез мл/сут"_s << u"22000"_s << chosen << 2 << 0;
    }
    void typedText() {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(int, item);
        QFETCH(int, deciding);
        for (const RangeList &range : rangeLists()) {
            if (range.name != list) continue;
            const std::string utf8 = text.toStdString();
            const Reading reading = read(*range.scale, *range.list, utf8, 0);
            QCOMPARE(int(reading.status), status);
            if (reading.status == Reading::Status::chosen) {
                QCOMPARE(int(reading.item), item);
                QCOMPARE(int(reading.deciding), deciding);
            }
            return;
        }
        QFAIL("no such list");
    }

    // A value outside the plausible range of the unit shown is chosen only once confirmed, and
    // is offered in the list's other unit where it is plausible there: the laboratory's unit.
    // Beside each, the published points of the value in the unit it was measured in.
    void implausibleInItsUnit_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("otherUnit"); // -1: none
        QTest::addColumn<int>("itemThere"); // the item in the other unit (published points)
        QTest::addColumn<bool>("unusual");  // chosen as shown only once confirmed
        const int chosen = int(Reading::Status::chosen), impossible = int(Reading::Status::impossible);
        // 5.5 mmol/l = 99 mg%: "60-199", 0 points.
        QTest::newRow("glucose 5,5 as mg%")
            << u"APACHE-III: Глюкоза мг%"_s << u"5,5"_s << 0 << chosen << 1 << 3 << true;
        // 35 µmol/l = 0.40 mg%: "<0.5", 3 points.
        QTest::newRow("creatinine 35 as mg%")
            << u"APACHE-III: Креатинин мг%"_s << u"35"_s << 0 << chosen << 1 << 1 << true;
        // 133 µmol/l = 1.50 mg%: "1.5-1.94", 4 points; no creatinine is 133 mg%.
        QTest::newRow("creatinine 133 as mg%")
            << u"APACHE-III: Креатинин мг%"_s << u"133"_s << 0 << impossible << 1 << 3 << true;
        // 12 kPa = 90 mm Hg: ">=80", 0 points.
        QTest::newRow("PaO2 12 as mm Hg")
            << u"APACHE-III: Ра кислор. мм.рт.ст."_s << u"12"_s << 0 << chosen << 1 << 4 << true;
        // 90 mm Hg typed as kPa would be 675 mm Hg: plausible, so no question.
        QTest::newRow("PaO2 5 as kPa is plausible")
            << u"APACHE-III: Ра кислор. мм.рт.ст."_s << u"5"_s << 1 << chosen << -1 << 1 << false;
        // 5.3 kPa = 39.8 mm Hg: "35-39".
        QTest::newRow("pCO2 5,3 as mm Hg")
            << u"APACHE-III: pCO2"_s << u"5,3"_s << 0 << chosen << 1 << 4 << true;
        // 3.0 g/dl = 30 g/l: "25-44", 0 points.
        QTest::newRow("albumin 3 as g/l")
            << u"APACHE-III: Альбумин г/л"_s << u"3"_s << 0 << impossible << 1 << 3 << true;
        // 150 µmol/l as mg/dl would be 2565 µmol/l.
        QTest::newRow("bilirubin 150 as mg/dl")
            << u"APACHE-III: Билирубин мкмоль/л"_s << u"150"_s << 1 << impossible << 0 << 5 << true;
        QTest::newRow("SAPS II bilirubin 150 as mg/dl")
            << u"SAPS II: Билирубин сыв. мкмоль/л"_s << u"150"_s << 1 << impossible << 0 << 2 << true;
        // BUN 300 mg/dl typed as urea would be 300 mmol/l.
        QTest::newRow("SAPS II urea 300 as mmol/l")
            << u"SAPS II: мочевина сыворотки ммоль/л"_s << u"300"_s << 0 << impossible << 1 << 2 << true;
        // Beyond what any patient has had, in either unit: confirmed, never offered elsewhere.
        QTest::newRow("glucose 2800 mg%")
            << u"APACHE-III: Глюкоза мг%"_s << u"2800"_s << 0 << chosen << -1 << 5 << true;
    }
    void implausibleInItsUnit() {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(int, status);
        QFETCH(int, otherUnit);
        QFETCH(int, itemThere);
        QFETCH(bool, unusual);
        for (const RangeList &range : rangeLists()) {
            if (range.name != list) continue;
            const std::string utf8 = text.toStdString();
            const Reading reading = read(*range.scale, *range.list, utf8, std::size_t(unit));
            const Reading there =
                read(*range.scale, *range.list, utf8, std::size_t(otherUnit < 0 ? unit : otherUnit));
            QCOMPARE(int(reading.status), status);
            if (reading.status == Reading::Status::chosen) QCOMPARE(reading.unusual, unusual);
            QCOMPARE(reading.otherUnit ? int(*reading.otherUnit) : -1, otherUnit);
            QCOMPARE(there.status, Reading::Status::chosen);
            QCOMPARE(int(there.item), itemThere);
            QCOMPARE(there.unusual, otherUnit < 0 && text == u"2800"_s);
            return;
        }
        QFAIL("no such list");
    }

    // A plausible value outside the usual range of intensive-care patients in the unit shown
    // is asked only where it is usual in the list's other unit, the laboratory mix-up it most
    // likely is; at the edges of the usual ranges, in both directions.
    void unusualInItsUnitAsks_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("otherUnit"); // the unit offered, -1: chosen with no question
        const QString albumin = u"APACHE-III: Альбумин г/л"_s,
                      gradient = u"APACHE-III: АаРО2 при FiO2>=0,5рт.ст"_s, ratio = u"SAPS II: РаО2/FiO2"_s,
                      sofaRatio = u"SOFA: PaO2/FiO2"_s, sofaBilirubin = u"SOFA: Билирубин, мкмоль/л"_s,
                      sofaCreatinine = u"SOFA: Креатинин, мкмоль/л"_s, lactate = u"SOFA: Лактат, ммоль/л"_s;
        // Albumin usual 10-60 g/l: 5,5 g/l is 55 g/l typed in g/dl; 6,1 g/dl would be 61 g/l.
        QTest::newRow("albumin 5,5 g/l, 55 g/l as g/dl") << albumin << u"5,5"_s << 0 << 1;
        QTest::newRow("albumin 6 g/l, 60 g/l as g/dl") << albumin << u"6"_s << 0 << 1;
        QTest::newRow("albumin 6,1 g/l, 61 g/l as g/dl") << albumin << u"6,1"_s << 0 << -1;
        QTest::newRow("albumin 9,9 g/l, impossible as g/dl") << albumin << u"9,9"_s << 0 << -1;
        QTest::newRow("albumin 10 g/l") << albumin << u"10"_s << 0 << -1;
        QTest::newRow("albumin 0,9 g/dl, impossible as g/l") << albumin << u"0,9"_s << 1 << -1;
        // A-aDO2 usual 5-650 mm Hg.
        QTest::newRow("A-aDO2 4 mm Hg, 30 mm Hg as kPa") << gradient << u"4"_s << 0 << 1;
        QTest::newRow("A-aDO2 5 mm Hg") << gradient << u"5"_s << 0 << -1;
        QTest::newRow("A-aDO2 90 kPa, 675 mm Hg") << gradient << u"90"_s << 1 << 0;
        QTest::newRow("A-aDO2 86 kPa, 645 mm Hg") << gradient << u"86"_s << 1 << -1;
        // SAPS II PaO2/FiO2 usual 50-500 mm Hg, its PaO2 30-600 mm Hg.
        QTest::newRow("SAPS II ratio 45 mm Hg, 337,5 as kPa") << ratio << u"45"_s << 0 << 1;
        QTest::newRow("SAPS II ratio 50 mm Hg") << ratio << u"50"_s << 0 << -1;
        QTest::newRow("SAPS II ratio 70 kPa, 525 mm Hg") << ratio << u"70"_s << 1 << 0;
        QTest::newRow("SAPS II ratio 66 kPa, 495 mm Hg") << ratio << u"66"_s << 1 << -1;
        QTest::newRow("SAPS II PaO2 25 mm Hg over 0,5") << ratio << u"25/0,5"_s << 0 << 1;
        QTest::newRow("SAPS II PaO2 30 mm Hg over 0,5") << ratio << u"30/0,5"_s << 0 << -1;
        QTest::newRow("SAPS II PaO2 81 kPa over 1, 607,5 mm Hg") << ratio << u"81/1"_s << 1 << 0;
        // SOFA PaO2/FiO2 usual 50-600 mm Hg (80 kPa is 600,05 mm Hg).
        QTest::newRow("SOFA ratio 45 mm Hg") << sofaRatio << u"45"_s << 0 << 1;
        QTest::newRow("SOFA ratio 80 kPa") << sofaRatio << u"80"_s << 1 << 0;
        QTest::newRow("SOFA ratio 79 kPa") << sofaRatio << u"79"_s << 1 << -1;
        // SOFA bilirubin usual 5-700 µmol/l, creatinine 17,68-1326 µmol/l (0,2-15 mg/dl), lactate
        // 0,4-15 mmol/l (1 mmol/l = 9,008 mg/dl).
        QTest::newRow("SOFA bilirubin 3,3 µmol/l") << sofaBilirubin << u"3,3"_s << 0 << 1;
        QTest::newRow("SOFA bilirubin 5 µmol/l") << sofaBilirubin << u"5"_s << 0 << -1;
        QTest::newRow("SOFA creatinine 15 µmol/l, 1326 as mg/dl") << sofaCreatinine << u"15"_s << 0 << 1;
        QTest::newRow("SOFA creatinine 17,7 µmol/l") << sofaCreatinine << u"17,7"_s << 0 << -1;
        QTest::newRow("SOFA creatinine 20 mg/dl, 1768 µmol/l") << sofaCreatinine << u"20"_s << 1 << 0;
        QTest::newRow("SOFA creatinine 16 mg/dl, unusual in both") << sofaCreatinine << u"16"_s << 1 << -1;
        QTest::newRow("lactate 18 mmol/l, 2 as mg/dl") << lactate << u"18"_s << 0 << 1;
        QTest::newRow("lactate 15 mmol/l") << lactate << u"15"_s << 0 << -1;
        QTest::newRow("lactate 3,6 mg/dl, 0,3996 mmol/l") << lactate << u"3,6"_s << 1 << 0;
        QTest::newRow("lactate 3,7 mg/dl, 0,411 mmol/l") << lactate << u"3,7"_s << 1 << -1;
        // The earlier ranges, and urea: BUN 30 mg/dl and urea 30 mmol/l are both usual, not asked.
        QTest::newRow("glucose 11,1 mg%") << u"APACHE-III: Глюкоза мг%"_s << u"11,1"_s << 0 << 1;
        QTest::newRow("BUN 30 mg%") << u"APACHE-III: Азот мочевины мг%"_s << u"30"_s << 0 << -1;
        QTest::newRow("SAPS II urea 30 mmol/l")
            << u"SAPS II: мочевина сыворотки ммоль/л"_s << u"30"_s << 0 << -1;
    }
    void unusualInItsUnitAsks() {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(int, otherUnit);
        for (const RangeList &range : rangeLists()) {
            if (range.name != list) continue;
            const std::string utf8 = text.toStdString();
            const Reading reading = read(*range.scale, *range.list, utf8, std::size_t(unit));
            QCOMPARE(reading.status, Reading::Status::chosen);
            QCOMPARE(reading.unusual, otherUnit >= 0);
            QCOMPARE(reading.otherUnit ? int(*reading.otherUnit) : -1, otherUnit);
            if (otherUnit < 0) return;
            // In the unit offered the same text is taken with no question.
            const Reading there = read(*range.scale, *range.list, utf8, std::size_t(otherUnit));
            QCOMPARE(there.status, Reading::Status::chosen);
            QVERIFY(!there.unusual);
            return;
        }
        QFAIL("no such list");
    }

    // Every number an item's label shows is plausible in the list's own unit: the plausible
    // range is wider than any item.
    void labelsArePlausible_data() { addLists(); }
    void labelsArePlausible() {
        QFETCH(int, position);
        const RangeList range = rangeLists()[position];
        const Scale &scale = *range.scale;
        QVERIFY(scale.plausibleLow >= scale.lowest || std::isinf(scale.plausibleLow));
        QVERIFY(scale.plausibleHigh <= scale.highest || std::isinf(scale.plausibleHigh));
        for (std::size_t interval = 0; interval < scale.intervals(); ++interval) {
            const QString text = label(*range.list, scale.itemOf(interval));
            const auto samples = samplesOf(text);
            QVERIFY(samples);
            for (const Sample &sample : *samples)
                if (sample.inside) QVERIFY2(scale.isPlausible(sample.value), qPrintable(text));
        }
    }

    // A computed number is shown with the digits that keep it in the item it chose: never a
    // rounded number on the other side of an edge.
    void shownDigits_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<double>("value"); // in the list's own unit
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("bound"); // "<1.5", ">0.4", or empty
        QTest::newRow("urea 6.07 mmol/l is BUN 16.996")
            << u"APACHE-III: Азот мочевины мг%"_s << 6.07 * 2.8 << 3 << QString();
        QTest::newRow("urea 6.0 mmol/l is BUN 16.8")
            << u"APACHE-III: Азот мочевины мг%"_s << 6.0 * 2.8 << 2 << QString();
        QTest::newRow("creatinine 132.56 µmol/l")
            << u"APACHE-III: Креатинин мг%"_s << 132.56 / 88.4 << 3 << u"<1.5"_s;
        QTest::newRow("creatinine 106 µmol/l is 1.199")
            << u"APACHE-III: Креатинин мг%"_s << 106 / 88.4 << 3 << QString();
        QTest::newRow("ratio 99.99/0.5 is 199.98")
            << u"SAPS II: РаО2/FiO2"_s << 99.99 / 0.5 << 2 << QString();
        QTest::newRow("ratio 80/0.5 is 160") << u"SAPS II: РаО2/FiO2"_s << 160.0 << 1 << QString();
        QTest::newRow("glucose 11.1 mmol/l is 199.8")
            << u"APACHE-III: Глюкоза мг%"_s << 11.1 * 18 << 1 << QString();
        QTest::newRow("glucose 11.11 mmol/l is 199.98")
            << u"APACHE-III: Глюкоза мг%"_s << 11.11 * 18 << 2 << QString();
        QTest::newRow("bilirubin 1.9999 mg/dl")
            << u"APACHE-III: Билирубин мкмоль/л"_s << 1.9999 * 17.1 << 3 << QString();
        QTest::newRow("bilirubin 1.99999 mg/dl")
            << u"APACHE-III: Билирубин мкмоль/л"_s << 1.99999 * 17.1 << 3 << u"<34.2"_s;
        QTest::newRow("FiO2 40.01 % is above 0.40")
            << u"CRIB: мах FiO2 в первые 12ч"_s << 0.4001 << 3 << u">0.4"_s;
    }
    void shownDigits() {
        QFETCH(QString, list);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, bound);
        for (const RangeList &range : rangeLists()) {
            if (range.name != list) continue;
            const auto item = itemOf(*range.scale, value);
            QVERIFY(item);
            const Shown how = shown(*range.scale, value, *item);
            QCOMPARE(how.bound, !bound.isEmpty());
            if (how.bound) {
                QCOMPARE((how.below ? u"<"_s : u">"_s) + QString::number(how.edge), bound);
                return;
            }
            QCOMPARE(how.decimals, decimals);
            const double scale = std::pow(10.0, decimals);
            QCOMPARE(itemOf(*range.scale, std::round(value * scale) / scale), item);
            return;
        }
        QFAIL("no such list");
    }
};

QTEST_MAIN(ScalesTest)
#include "test_scales.moc"
