// The APACHE-III scoring core: its lists and points, the acid-base table, the diagnosis weights,
// the order of its questions, its input contract and its bands.
#include "core_texts.h"
#include "expected/apache3_tables.h"
#include "scores/apache3/apache3_core.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

using namespace Qt::StringLiterals;
using apache3::Category;
namespace ex = expected::apache3;
using Items = ex::Items;
static_assert(std::is_same_v<Items, std::array<int, apache3::kListCount>>);

Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Category)

namespace {

using core_texts::text;

std::optional<apache3::Result> resultOf(const Outcome<apache3::Result> &outcome) {
    if (const auto *result = std::get_if<apache3::Result>(&outcome)) return *result;
    return std::nullopt;
}

// The question asked, or "<result>" when the calculation went through.
QString questionOf(const Outcome<apache3::Result> &outcome) {
    return core_texts::questionOf(outcome, u"<result>"_s);
}

const QList<ex::Row> &rowsOf(Category category) {
    return category == Category::NonOperative ? ex::kNonOperative : ex::kOperative;
}

// A diagnosis row of each list, for calculations that need one.
constexpr int kAorticAneurysm = 1; // ListBox1, 1.11
constexpr int kFractures = 38;     // ListBox2, 1.19

} // namespace

class Apache3CoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Title, question, tool tip and every item, as the tab shows them; the points by position.
    void lists_data() {
        QTest::addColumn<int>("list");
        for (int i = 0; i < int(ex::kLists.size()); ++i)
            QTest::addRow("ComboBox%d", i + 1) << i;
    }
    void lists() {
        QFETCH(int, list);
        QCOMPARE(apache3::kLists.size(), std::size_t(ex::kLists.size()));
        const ex::List &want = ex::kLists[list];
        const apache3::ListDescription &d = apache3::kLists[std::size_t(list)];
        QVERIFY(d.list.titled);
        QCOMPARE(text(d.list.items[0]), want.title);
        QCOMPARE(text(d.list.caption), want.title);
        QCOMPARE(text(d.list.question), want.question);
        QCOMPARE(text(d.list.notChosen().text), want.question);
        QCOMPARE(text(d.hint), want.hint);
        QStringList items;
        for (std::size_t i = 1; i < d.list.size(); ++i)
            items << text(d.list.items[i]);
        QCOMPARE(items, want.items);
        if (!want.points.isEmpty()) {
            QList<int> points;
            for (std::size_t i = 1; i < d.list.size(); ++i)
                points << d.list.pointsAt(i);
            QCOMPARE(points, want.points);
        }
    }

    // Each item of a list with points of its own, through a whole calculation: the other lists
    // stay where they add the fewest points, so the total moves by exactly that item's points.
    void pointsByPosition_data() {
        QTest::addColumn<int>("list");
        for (int i = 0; i < int(ex::kLists.size()); ++i)
            if (i != ex::kPco2 && i != ex::kPh) QTest::addRow("ComboBox%d", i + 1) << i;
    }
    void pointsByPosition() {
        QFETCH(int, list);
        QList<int> totals, expected;
        for (int item = 1; item <= int(ex::kLists[list].items.size()); ++item) {
            Items items = ex::kFewestPoints;
            ex::pick(items, list, item);
            const auto result = resultOf(apache3::evaluate(items, Category::NonOperative, kAorticAneurysm));
            QVERIFY(result);
            totals << result->total;
            expected << ex::totalOf(items);
        }
        QCOMPARE(totals, expected);
    }

    // Letters that look alike: the Cyrillic hints and question against the Latin titles.
    void lookAlikeLetters() {
        const auto latinLetters = [](std::string_view utf8) {
            QString latin;
            for (QChar c : text(utf8))
                if (c.isLetter() && c.unicode() < 0x80) latin += c;
            return latin;
        };
        const auto &lists = apache3::kLists;
        QCOMPARE(latinLetters(lists[ex::kPco2].hint), QString());          // рСО2
        QCOMPARE(latinLetters(lists[ex::kPh].hint), QString());            // рН
        QCOMPARE(latinLetters(lists[ex::kPco2].list.question), u"pCO"_s); // pCO2?, as its title
        QCOMPARE(latinLetters(lists[4].hint), QString());                  // Ра О2 мм.рт.ст.
        QCOMPARE(latinLetters(lists[4].list.items[0]), QString());
        QCOMPARE(latinLetters(lists[5].hint), u"DOFiO"_s); // АаDO2: при ИВЛ и FiO2>=0,5
        QCOMPARE(latinLetters(lists[5].list.items[0]), u"FiO"_s);
        QCOMPARE(latinLetters(lists[ex::kPco2].list.items[0]), u"pCO"_s);
        QCOMPARE(latinLetters(lists[ex::kPh].list.items[0]), u"pH"_s);
        QCOMPARE(latinLetters(lists[ex::kPh].list.question), u"pH"_s);
        QCOMPARE(latinLetters(lists[11].list.question), u"Na"_s);
    }

    // Every cell: the pH item is the row, the pCO2 item the column (the table is not square, and
    // not symmetric where it is, so a transposed reading fails).
    void acidBase_data() {
        QTest::addColumn<int>("ph");
        QTest::addColumn<int>("pco2");
        for (int ph = 1; ph <= 12; ++ph)
            for (int pco2 = 1; pco2 <= 9; ++pco2)
                QTest::addRow("pH %s with pCO2 %s", qPrintable(ex::kLists[ex::kPh].items[ph - 1]),
                              qPrintable(ex::kLists[ex::kPco2].items[pco2 - 1]))
                    << ph << pco2;
    }
    void acidBase() {
        QFETCH(int, ph);
        QFETCH(int, pco2);
        const int points = ex::kAcidBase[ph - 1][pco2 - 1];
        QCOMPARE(apache3::acidBasePoints(std::size_t(ph), std::size_t(pco2)), points);
        // The same cell through a whole calculation: the other lists add nothing.
        Items items = ex::kFewestPoints;
        items[ex::kPh] = ph;
        items[ex::kPco2] = pco2;
        const auto result = resultOf(apache3::evaluate(items, Category::NonOperative, kAorticAneurysm));
        QVERIFY(result);
        QCOMPARE(result->total, points);
    }

    void totals_data() {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("total");
        QTest::newRow("smallest: every list at no points") << ex::kFewestPoints << 0;
        QTest::newRow("every list at item 1") << ex::kAllFirst << 163;
        QTest::newRow("largest") << ex::kLargest << 296;
        Items polyuria = ex::kFewestPoints;
        polyuria[7] = 7;
        QTest::newRow("urine >=4000") << polyuria << 1;
        // An alert patient: one neurological answer, not four summed (9 points before).
        Items rigidity = ex::kFewestPoints;
        ex::pick(rigidity, ex::kRigidity, 5);
        QTest::newRow("rigidity, no eye opening alone") << rigidity << 48;
    }
    void totals() {
        QFETCH(Items, items);
        QFETCH(int, total);
        const auto result = resultOf(apache3::evaluate(items, Category::Operative, kFractures));
        QVERIFY(result);
        QCOMPARE(result->total, total);
        QCOMPARE(result->weight, 1.19);
        QCOMPARE(result->weighted, total * 1.19);
    }

    // Each corrected list: a measured value, the item that holds it and the points it scores
    // (the row names what the same value scored before the correction, where that differs).
    void correctedLists_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("points");
        QTest::newRow("mean pressure 125") << 1 << 7 << u"120-129"_s << 7;
        QTest::newRow("mean pressure 135 (was 7)") << 1 << 8 << u"130-139"_s << 9;
        QTest::newRow("mean pressure 145 (was 9)") << 1 << 9 << u">=140"_s << 10;
        QTest::newRow("ventilated, rate 10 (was 8)") << 3 << 1 << u"ИВЛ, ЧДД 6-12"_s << 0;
        QTest::newRow("bilirubin 20 umol/l (was 5)") << 13 << 1 << u"<34.2"_s << 0;
        QTest::newRow("bilirubin 40 umol/l (was 6)") << 13 << 2 << u"34.2-51.2"_s << 5;
        QTest::newRow("bilirubin 60 umol/l (was 8)") << 13 << 3 << u"51.3-85.4"_s << 6;
        QTest::newRow("bilirubin 100 umol/l (was 16)") << 13 << 4 << u"85.5-136.7"_s << 8;
        QTest::newRow("bilirubin 150 umol/l") << 13 << 5 << u">=136.8"_s << 16;
        QTest::newRow("urea nitrogen 30 mg%") << 10 << 3 << u"20-39"_s << 7;
        QTest::newRow("albumin 30 g/l") << 12 << 3 << u"25-44"_s << 0;
        // pCO2 scores through the acid-base table, here with pH 7.40-7.44.
        QTest::newRow("pCO2 59 at pH 7.42") << ex::kPco2 << 8 << u"55-59"_s << ex::kAcidBase[6][7];
        QTest::newRow("pCO2 60 at pH 7.42") << ex::kPco2 << 9 << u">=60"_s << ex::kAcidBase[6][8];
        // One oxygenation answer, one neurological answer (an alert patient scored 9 before).
        QTest::newRow("A-aDO2 >=500 alone") << ex::kAado2 << 5 << u">=500"_s << 14;
        QTest::newRow("obeys commands, converses (was 9)")
            << ex::kCommands << 1 << u"При сознат. беседе"_s << 0;
    }
    void correctedLists() {
        QFETCH(int, list);
        QFETCH(int, item);
        QFETCH(QString, label);
        QFETCH(int, points);
        QCOMPARE(text(apache3::kLists[std::size_t(list)].list.items[std::size_t(item)]), label);
        Items items = ex::kFewestPoints;
        ex::pick(items, list, item);
        const auto result = resultOf(apache3::evaluate(items, Category::NonOperative, kAorticAneurysm));
        QVERIFY(result);
        QCOMPARE(result->total, points);
    }

    // Oxygenation and neurology take exactly one answer: none or two ask the group's question.
    void oneOfGroups_data() {
        QTest::addColumn<QList<int>>("oxygenation"); // the lists of each group set to item 1
        QTest::addColumn<QList<int>>("neurology");
        QTest::addColumn<QString>("asked"); // "<result>" when it goes through
        const QString oxygen = u"Ра кислорода или АаРО2?"_s, neurology = u"оцените неврологический статус!"_s;
        const QList<int> commands{ex::kCommands}, pao2{ex::kPao2};
        QTest::newRow("no oxygenation") << QList<int>{} << commands << oxygen;
        QTest::newRow("PaO2 and A-aDO2") << QList<int>{ex::kPao2, ex::kAado2} << commands << oxygen;
        QTest::newRow("PaO2 alone") << pao2 << commands << u"<result>"_s;
        QTest::newRow("A-aDO2 alone") << QList<int>{ex::kAado2} << commands << u"<result>"_s;
        QTest::newRow("no neurology") << pao2 << QList<int>{} << neurology;
        QTest::newRow("commands and rigidity")
            << pao2 << QList<int>{ex::kCommands, ex::kRigidity} << neurology;
        QTest::newRow("all four neurological") << pao2 << ex::kOneOf[1] << neurology;
        QTest::newRow("flexion alone") << pao2 << QList<int>{ex::kFlexion} << u"<result>"_s;
    }
    void oneOfGroups() {
        QFETCH(QList<int>, oxygenation);
        QFETCH(QList<int>, neurology);
        QFETCH(QString, asked);
        Items items = ex::kAllFirst;
        for (const QList<int> &group : ex::kOneOf)
            for (int list : group)
                items[std::size_t(list)] = 0;
        for (int list : oxygenation + neurology)
            items[std::size_t(list)] = 1;
        const auto outcome = apache3::evaluate(items, Category::NonOperative, kAorticAneurysm);
        QCOMPARE(questionOf(outcome), asked);
        if (asked == u"<result>"_s) QCOMPARE(resultOf(outcome)->total, ex::totalOf(items));
    }

    // Totals over the whole range, each through its own mix of items (the fixture's greedy mix
    // meets every total up to 290, then 293 and the largest, 296).
    void everyTotal() {
        QList<int> wanted, totals;
        for (int total = 0; total <= 290; ++total)
            wanted << total;
        wanted << 293 << 296;
        for (int total : wanted) {
            const auto result = resultOf(apache3::evaluate(ex::itemsFor(total), Category::NonOperative, 11));
            totals << (result ? result->total : -1);
        }
        QCOMPARE(totals, wanted);
    }

    // Lists are asked in the order of their numbers, then the shown diagnosis list.
    void orderOfQuestions_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<QString>("diagnosisQuestion");
        QTest::newRow("non-operative") << Category::NonOperative << ex::kNonOperativeQuestion;
        QTest::newRow("operative") << Category::Operative << ex::kOperativeQuestion;
    }
    void orderOfQuestions() {
        QFETCH(Category, category);
        QFETCH(QString, diagnosisQuestion);
        QStringList questions;
        for (const ex::List &list : ex::kLists)
            questions << list.question;
        questions << diagnosisQuestion;

        // A one-of group is asked once, where its first list stands; its other lists are
        // answered by the first.
        const auto asksItself = [](int list) {
            const QList<int> group = ex::groupOf(list);
            return group.isEmpty() || group.front() == list;
        };
        QStringList wanted;
        for (int i = 0; i < int(ex::kLists.size()); ++i)
            if (asksItself(i)) wanted << questions[i];

        Items items{};
        QStringList asked;
        for (int i = 0; i < int(items.size()); ++i) {
            if (!asksItself(i)) continue;
            asked << questionOf(apache3::evaluate(items, category, -1));
            items[std::size_t(i)] = 1;
        }
        asked << questionOf(apache3::evaluate(items, category, -1));
        QCOMPARE(asked, wanted << diagnosisQuestion);

        // Any list left at its title is asked for, wherever the others stand.
        const int row = category == Category::NonOperative ? kAorticAneurysm : kFractures;
        QStringList alone;
        wanted.removeLast();
        for (int i = 0; i < int(items.size()); ++i) {
            if (!asksItself(i)) continue;
            Items one = ex::kAllFirst;
            one[std::size_t(i)] = 0;
            alone << questionOf(apache3::evaluate(one, category, row));
        }
        QCOMPARE(alone, wanted);

        // ComboBox8 is checked before ComboBox9, though it stands below it.
        Items urineAndWhiteCells = ex::kAllFirst;
        urineAndWhiteCells[7] = urineAndWhiteCells[8] = 0;
        QCOMPARE(questionOf(apache3::evaluate(urineAndWhiteCells, category, row)), u"Диурез?"_s);
    }

    // The one input contract: the title and any index outside a list are "not chosen", and ask
    // that list's question; the last item is a real answer.
    void itemOutsideTheList_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("chosen");
        for (int i = 0; i < int(ex::kLists.size()); ++i) {
            const int size = 1 + int(ex::kLists[i].items.size());
            QTest::addRow("ComboBox%d at -1", i + 1) << i << -1 << false;
            QTest::addRow("ComboBox%d at its title", i + 1) << i << 0 << false;
            QTest::addRow("ComboBox%d at its last item", i + 1) << i << size - 1 << true;
            QTest::addRow("ComboBox%d at its size", i + 1) << i << size << false;
        }
        QTest::newRow("ComboBox1 at INT_MIN") << 0 << INT_MIN << false;
        QTest::newRow("ComboBox23 at INT_MAX") << 22 << INT_MAX << false;
    }
    void itemOutsideTheList() {
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(bool, chosen);
        // The rest of a one-of group at its titles, so that this list alone answers it.
        Items items = ex::kAllFirst;
        for (int other : ex::groupOf(list))
            items[std::size_t(other)] = 0;
        items[std::size_t(list)] = index;
        const auto outcome = apache3::evaluate(items, Category::NonOperative, kAorticAneurysm);
        QCOMPARE(questionOf(outcome), chosen ? u"<result>"_s : ex::kLists[list].question);
        if (chosen) QCOMPARE(resultOf(outcome)->total, ex::totalOf(items));
    }

    // A row outside the shown list is no selection.
    void rowOutsideTheList_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("question");
        const QString none1 = ex::kNonOperativeQuestion, none2 = ex::kOperativeQuestion;
        QTest::newRow("ListBox1, none") << Category::NonOperative << -1 << none1;
        QTest::newRow("ListBox2, none") << Category::Operative << -1 << none2;
        QTest::newRow("ListBox1, past the last row") << Category::NonOperative << 55 << none1;
        QTest::newRow("ListBox2, past the last row") << Category::Operative << 39 << none2;
        // A row of the longer list is outside the shorter one.
        QTest::newRow("ListBox2, row 53") << Category::Operative << 53 << none2;
        QTest::newRow("ListBox1, INT_MIN") << Category::NonOperative << INT_MIN << none1;
        QTest::newRow("ListBox2, INT_MAX") << Category::Operative << INT_MAX << none2;
    }
    void rowOutsideTheList() {
        QFETCH(Category, category);
        QFETCH(int, row);
        QFETCH(QString, question);
        QCOMPARE(text(apache3::diagnosisList(category).noRowQuestion), question);
        QCOMPARE(questionOf(apache3::evaluate(ex::kAllFirst, category, row)), question);
    }

    // Every row of both lists: its text and its weight, or the question a header asks.
    void diagnosisRows_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("row");
        for (const Category category : {Category::NonOperative, Category::Operative})
            for (int row = 0; row < int(rowsOf(category).size()); ++row)
                QTest::addRow("%s row %d", category == Category::NonOperative ? "ListBox1" : "ListBox2", row)
                    << category << row;
    }
    void diagnosisRows() {
        QFETCH(Category, category);
        QFETCH(int, row);
        const ex::Row &want = rowsOf(category)[row];
        const apache3::DiagnosisList &list = apache3::diagnosisList(category);
        QCOMPARE(list.rows.size(), std::size_t(rowsOf(category).size()));
        QCOMPARE(text(list.rows[std::size_t(row)].text), want.text);
        QCOMPARE(list.rows[std::size_t(row)].isHeader(), !want.question.isEmpty());

        const auto outcome = apache3::evaluate(ex::kAllFirst, category, row);
        if (!want.question.isEmpty()) {
            QCOMPARE(questionOf(outcome), want.question);
            return;
        }
        const auto result = resultOf(outcome);
        QVERIFY(result);
        QCOMPARE(result->weight, want.weight); // exact: the nearest double to the two-decimal weight
        QCOMPARE(result->weighted, ex::totalOf(ex::kAllFirst) * want.weight);
    }

    // Each band's texts and bound; the bound itself belongs to its own band, the least double
    // above it to the next.
    void bandBounds_data() {
        QTest::addColumn<int>("band");
        for (int band = 0; band < int(ex::kBands.size()); ++band)
            QTest::addRow("band %d, up to %g", band, ex::kBands[band].upTo) << band;
    }
    void bandBounds() {
        QFETCH(int, band);
        const ex::Band &want = ex::kBands[band];
        const auto &bands = apache3::kBands;
        QCOMPARE(bands.size(), std::size_t(ex::kBands.size()));
        const auto &got = bands[std::size_t(band)];
        QCOMPARE(got.upTo, want.upTo);
        QCOMPARE(text(got.what.mortality), want.mortality);
        QCOMPARE(text(got.what.stay), want.stay);

        const double below = band == 0 ? 0.0 : ex::kBands[band - 1].upTo;
        constexpr double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(bandOf(bands, std::nextafter(below, inf)), std::size_t(band));
        if (band + 1 < int(bands.size())) {
            QCOMPARE(bandOf(bands, want.upTo), std::size_t(band));
            QCOMPARE(bandOf(bands, std::nextafter(want.upTo, inf)), std::size_t(band + 1));
        } else {
            QCOMPARE(bandOf(bands, ex::totalOf(ex::kLargest) * 1.78), std::size_t(band));
            QCOMPARE(bandOf(bands, std::numeric_limits<double>::max()), std::size_t(band));
        }
    }

    // Whole calculations into every band: the bands compare the double product itself.
    void bands_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("row"); // of the non-operative list
        QTest::addColumn<int>("band");
        // Weights: row 1 1.11, row 5 1.20, row 11 1.10, row 26 1.25.
        QTest::newRow("9 x 1.10") << 9 << 11 << 0;
        QTest::newRow("9 x 1.11") << 9 << 1 << 0;
        QTest::newRow("16 x 1.25 = 20") << 16 << 26 << 1;
        QTest::newRow("17 x 1.20") << 17 << 5 << 2;
        QTest::newRow("30 x 1.10") << 30 << 11 << 3;
        QTest::newRow("40 x 1.20") << 40 << 5 << 4;
        QTest::newRow("48 x 1.25 = 60") << 48 << 26 << 5;
        QTest::newRow("60 x 1.11") << 60 << 1 << 6;
        QTest::newRow("64 x 1.25 = 80") << 64 << 26 << 7;
        QTest::newRow("81 x 1.11") << 81 << 1 << 8;
        QTest::newRow("75 x 1.25") << 75 << 26 << 9;
        QTest::newRow("88 x 1.25 = 110") << 88 << 26 << 10;
        QTest::newRow("100 x 1.10 is 110, as 88 x 1.25") << 100 << 11 << 10;
        QTest::newRow("96 x 1.25 = 120") << 96 << 26 << 11;
        QTest::newRow("100 x 1.20 = 120") << 100 << 5 << 11;
        QTest::newRow("97 x 1.25") << 97 << 26 << 12;
        QTest::newRow("200 x 1.25") << 200 << 26 << 12;
    }
    void bands() {
        QFETCH(int, total);
        QFETCH(int, row);
        QFETCH(int, band);
        const Items items = ex::itemsFor(total);
        QCOMPARE(ex::totalOf(items), total);
        const auto result = resultOf(apache3::evaluate(items, Category::NonOperative, row));
        QVERIFY(result);
        QCOMPARE(result->total, total);
        QCOMPARE(result->weighted, double(total) * ex::kNonOperative[row].weight);
        QCOMPARE(result->band, std::size_t(band));
    }

    // 100 x 1.10 is a hair above 110 in doubles and shows as 110: the band is that of the exact
    // product. Over every weight and total, one shown number carries one band.
    void oneShownNumberOneBand() {
        const auto result = resultOf(apache3::evaluate(ex::itemsFor(100), Category::NonOperative, 11));
        QVERIFY(result);
        QCOMPARE(result->weighted, 110.00000000000001);
        QCOMPARE(result->band, std::size_t(10));
        std::map<std::string, std::size_t> bands;
        for (const apache3::DiagnosisList *list : {&apache3::kNonOperative, &apache3::kOperative})
            for (const apache3::DiagnosisRow &row : list->rows) {
                if (row.isHeader()) continue;
                for (int total = 9; total <= 375; ++total) {
                    char shown[32];
                    std::snprintf(shown, sizeof shown, "%.15g", double(total) * row.weight);
                    const std::size_t band = apache3::bandOfWeighted(total, row.weight);
                    const auto [where, fresh] = bands.emplace(shown, band);
                    QVERIFY2(fresh || where->second == band, shown);
                    // The shown number against the bands' bounds, read as a person reads it.
                    QCOMPARE(band, ::bandOf(apache3::kBands, std::strtod(shown, nullptr)));
                }
            }
    }
};

QTEST_APPLESS_MAIN(Apache3CoreTest)
#include "test_apache3_core.moc"
