// The newborn tab driven as a user drives it: both calculators, the mode switch and the alarm frame.
#include "expected/crib_apgar_tables.h"
#include "pages/crib_apgar_page.h"
#include "pages/language.h"
#include "support/user_actions.h"
#include "widgets/bevel_panel.h"
#include "widgets/glyph_button.h"
#include "widgets/result_label.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace expected = crib_apgar_expected;

namespace {

QColor colorOf(expected::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QLocale russian() {
    return QLocale(QLocale::Russian, QLocale::Russia);
}
QLocale english() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// The newborn tab in its host, with the controls the tests drive found by their form names.
struct Tab {
    ui::HostedPage<CribApgarPage> host;
    QStringList missing;
    QList<QComboBox *> crib;
    QList<QComboBox *> apgar;
    QRadioButton *cribMode = find<QRadioButton>("RadioButton3");
    QRadioButton *apgarMode = find<QRadioButton>("RadioButton4");
    BevelPanel *outerFrame = find<BevelPanel>("Panel5");
    BevelPanel *innerFrame = find<BevelPanel>("Panel6");
    BevelPanel *apgarPanel = find<BevelPanel>("Panel11");
    QLabel *photograph = find<QLabel>("Image1");
    ResultLabel *label = find<ResultLabel>("Label2");
    GlyphButton *cribCalculate = find<GlyphButton>("BitBtn3");
    GlyphButton *cribReset = find<GlyphButton>("BitBtn4");
    GlyphButton *apgarCalculate = find<GlyphButton>("BitBtn5");
    GlyphButton *apgarReset = find<GlyphButton>("BitBtn6");

    Tab() {
        for (const auto &list : expected::kCribLists)
            crib << find<QComboBox>(list.name);
        for (const auto &list : expected::kApgarLists)
            apgar << find<QComboBox>(list.name);
    }
    template <class W> W *find(const char *name) {
        W *widget = host.control<W>(name);
        if (!widget) missing << QString::fromLatin1(name);
        return widget;
    }
    // Empty when the tab is on view and every control was found.
    QString problem() const {
        if (!host.exposed()) return QStringLiteral("the window was not shown");
        return missing.isEmpty() ? QString() : QStringLiteral("missing: ") + missing.join(u", ");
    }
    QWidget *focused() const { return host.window()->focusWidget(); }
};

bool chooseAll(const QList<QComboBox *> &lists, const QList<int> &items) {
    for (qsizetype i = 0; i < lists.size(); ++i)
        if (!ui::choose(lists[i], items.value(i))) return false;
    return true;
}

QList<int> indicesOf(const QList<QComboBox *> &lists) {
    QList<int> indices;
    for (QComboBox *list : lists)
        indices << list->currentIndex();
    return indices;
}

// The CRIB index and the APGAR score the written-out points give to these items.
int cribIndexOf(const QList<int> &items) {
    int index = 0;
    for (qsizetype list = 0; list < items.size(); ++list)
        index += expected::kCribLists[list].pointsAt(items[list]);
    return index;
}
int apgarScoreOf(const QList<int> &items) {
    int score = 0;
    for (qsizetype list = 0; list < items.size(); ++list)
        score += expected::kApgarLists[list].pointsAt(items[list]);
    return score;
}

const QString kAlarm = QStringLiteral("alarm");
const QString kNormal = QStringLiteral("normal");
QString frameName(bool alarm) {
    return alarm ? kAlarm : kNormal;
}

// The frame as both its colours and the pixels on screen show it: "alarm", "normal" (the
// palette's button face), or what it is instead.
QString frameOf(const Tab &tab) {
    const QColor outer = tab.outerFrame->color();
    const QColor inner = tab.innerFrame->color();
    const QImage shot = tab.outerFrame->grab().toImage();
    // Inside the margins and clear of the bevel lines: Panel5's left margin, Panel6's top margin.
    const QColor outerShown = shot.pixelColor(12, 130);
    const QColor innerShown = shot.pixelColor(24 + 100, 11 + 3);
    const bool shownAsIs = outerShown == outer && innerShown == inner;
    if (outer == colorOf(expected::kAlarmOuter) && inner == colorOf(expected::kAlarmInner) && shownAsIs)
        return kAlarm;
    if (outer == tab.outerFrame->palette().color(QPalette::Button) &&
        inner == tab.innerFrame->palette().color(QPalette::Button) && shownAsIs)
        return kNormal;
    return QStringLiteral("outer %1 (shown %2), inner %3 (shown %4)")
        .arg(outer.name(), outerShown.name(), inner.name(), innerShown.name());
}

const QString kCribMode = QStringLiteral("CRIB");
const QString kApgarMode = QStringLiteral("APGAR");

// Which calculator is on view, or "mixed" when the controls disagree.
QString modeOf(const Tab &tab) {
    const bool crib = tab.cribMode->isChecked() && !tab.apgarMode->isChecked() &&
                      !tab.apgarPanel->isVisible() && !tab.apgarPanel->isEnabled() &&
                      tab.cribCalculate->isVisible() && tab.cribCalculate->isEnabled() &&
                      tab.cribReset->isVisible() && tab.cribReset->isEnabled() &&
                      !tab.apgarCalculate->isVisible() && !tab.apgarReset->isVisible();
    const bool apgar =
        !tab.cribMode->isChecked() && tab.apgarMode->isChecked() && tab.apgarPanel->isVisible() &&
        tab.apgarPanel->isEnabled() && !tab.cribCalculate->isVisible() && !tab.cribCalculate->isEnabled() &&
        !tab.cribReset->isVisible() && !tab.cribReset->isEnabled() && tab.apgarCalculate->isVisible() &&
        tab.apgarCalculate->isEnabled() && tab.apgarReset->isVisible() && tab.apgarReset->isEnabled();
    return crib ? kCribMode : apgar ? kApgarMode : QStringLiteral("mixed");
}

// A change of the desktop's colours as the program receives it: the new palette reaches the
// widgets through the event loop.
void changePalette(const QPalette &palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// One row a locale: the result must read the same under either.
void addLocaleRows(const char *what, const QList<int> &items, int score, bool alarm) {
    for (const auto &[name, locale] : {std::pair{"ru", russian()}, std::pair{"en", english()}})
        QTest::addRow("%s, %s", what, name) << locale << items << score << alarm;
}

} // namespace

class CribApgarPageTest : public QObject {
    Q_OBJECT
    QLocale startLocale_;

private Q_SLOTS:
    void initTestCase() {
        startLocale_ = QLocale();
        // Russian under CTest; the fit tests run once more with the desktop in English.
        pages::useLanguage(pages::desktopLanguage());
    }
    void cleanup() { QLocale::setDefault(startLocale_); }

    void controlsStandAtTheFormsPlaces() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        CribApgarPage *p = tab.host.page();
        QCOMPARE(p->objectName(), QStringLiteral("TabSheet2"));
        QCOMPARE(ui::misplaced(p, {{"Panel3", {0, 0, 677, 272}},       {"GroupBox6", {8, 31, 201, 73}},
                                   {"ComboBox24", {19, 24, 161, 21}},  {"GroupBox7", {8, 111, 201, 72}},
                                   {"ComboBox25", {16, 24, 167, 21}},  {"GroupBox8", {8, 191, 201, 71}},
                                   {"ComboBox26", {16, 24, 168, 21}},  {"GroupBox9", {216, 31, 201, 72}},
                                   {"ComboBox27", {16, 24, 161, 21}},  {"GroupBox10", {216, 111, 201, 71}},
                                   {"ComboBox28", {16, 24, 158, 21}},  {"GroupBox11", {216, 191, 201, 71}},
                                   {"ComboBox29", {16, 24, 158, 21}},  {"Panel5", {432, 1, 244, 270}},
                                   {"Panel6", {24, 11, 201, 240}},     {"Image1", {5, 5, 190, 229}},
                                   {"RadioButton3", {24, 8, 65, 17}},  {"RadioButton4", {96, 8, 113, 17}},
                                   {"Panel11", {8, 32, 409, 230}},     {"ComboBox30", {16, 16, 192, 28}},
                                   {"ComboBox31", {210, 16, 197, 28}}, {"ComboBox32", {16, 96, 192, 28}},
                                   {"ComboBox33", {70, 176, 332, 28}}, {"ComboBox34", {210, 96, 197, 28}},
                                   {"Panel4", {0, 274, 677, 132}},     {"Panel9", {8, 8, 562, 115}},
                                   {"Label2", {8, 8, 545, 73}},        {"Panel10", {573, 8, 99, 115}},
                                   {"BitBtn3", {14, 16, 75, 34}},      {"BitBtn4", {14, 56, 75, 34}},
                                   {"BitBtn6", {13, 56, 75, 34}},      {"BitBtn5", {13, 16, 75, 34}}}),
                 QStringList{});

        // Each control on its parent, as "child in parent".
        const QStringList parents = {
            u"Panel3 in TabSheet2"_s,      u"GroupBox6 in Panel3"_s,      u"ComboBox24 in GroupBox6"_s,
            u"GroupBox7 in Panel3"_s,      u"ComboBox25 in GroupBox7"_s,  u"GroupBox8 in Panel3"_s,
            u"ComboBox26 in GroupBox8"_s,  u"GroupBox9 in Panel3"_s,      u"ComboBox27 in GroupBox9"_s,
            u"GroupBox10 in Panel3"_s,     u"ComboBox28 in GroupBox10"_s, u"GroupBox11 in Panel3"_s,
            u"ComboBox29 in GroupBox11"_s, u"Panel5 in Panel3"_s,         u"Panel6 in Panel5"_s,
            u"Image1 in Panel6"_s,         u"RadioButton3 in Panel3"_s,   u"RadioButton4 in Panel3"_s,
            u"Panel11 in Panel3"_s,        u"ComboBox30 in Panel11"_s,    u"ComboBox31 in Panel11"_s,
            u"ComboBox32 in Panel11"_s,    u"ComboBox33 in Panel11"_s,    u"ComboBox34 in Panel11"_s,
            u"Panel4 in TabSheet2"_s,      u"Panel9 in Panel4"_s,         u"Label2 in Panel9"_s,
            u"Panel10 in Panel4"_s,        u"BitBtn3 in Panel10"_s,       u"BitBtn4 in Panel10"_s,
            u"BitBtn6 in Panel10"_s,       u"BitBtn5 in Panel10"_s};
        QStringList seen;
        for (const QString &entry : parents) {
            const QString name = entry.section(u' ', 0, 0);
            const auto *widget = p->findChild<QWidget *>(name);
            seen << name + u" in "_s + (widget ? widget->parentWidget()->objectName() : u"nothing"_s);
        }
        QCOMPARE(seen, parents);

        // The APGAR panel lies over the CRIB group boxes: created after them.
        auto *panel3 = tab.host.control<QWidget>("Panel3");
        auto *groupBox11 = tab.host.control<QWidget>("GroupBox11");
        QVERIFY(panel3 && groupBox11);
        QVERIFY(panel3->children().indexOf(tab.apgarPanel) > panel3->children().indexOf(groupBox11));

        using B = BevelPanel::Bevel;
        const struct {
            const char *name;
            B outer, inner;
        } bevels[] = {{"Panel3", B::Raised, B::None},     {"Panel5", B::Lowered, B::Lowered},
                      {"Panel6", B::Lowered, B::Lowered}, {"Panel11", B::Raised, B::Lowered},
                      {"Panel4", B::Raised, B::Lowered},  {"Panel9", B::Lowered, B::Lowered},
                      {"Panel10", B::Raised, B::Raised}};
        for (const auto &b : bevels) {
            auto *panel = tab.host.control<BevelPanel>(b.name);
            QVERIFY2(panel, b.name);
            QCOMPARE(panel->outerBevel(), b.outer);
            QCOMPARE(panel->innerBevel(), b.inner);
        }
    }

    void startsInCribModeWithTheWrittenOutLists() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        QCOMPARE(modeOf(tab), kCribMode);
        QCOMPARE(tab.label->text(), expected::kCribHeading);
        QCOMPARE(frameOf(tab), kNormal);
        QCOMPARE(tab.cribMode->text(), u"CRIB"_s);
        QCOMPARE(tab.apgarMode->text(), u"АПГАР"_s);

        const auto itemsOf = [](QComboBox *list) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            return items;
        };
        for (qsizetype i = 0; i < tab.crib.size(); ++i) {
            QComboBox *list = tab.crib[i];
            auto *group = qobject_cast<QGroupBox *>(list->parentWidget());
            QVERIFY2(group, expected::kCribLists[i].name);
            QCOMPARE(group->title(), expected::kCribLists[i].caption);
            QCOMPARE(itemsOf(list), expected::kCribLists[i].items);
            QCOMPARE(list->currentIndex(), 0);
            QVERIFY(!list->isEditable());
            QCOMPARE(list->font().pixelSize(), 11);
        }
        for (qsizetype i = 0; i < tab.apgar.size(); ++i) {
            QComboBox *list = tab.apgar[i];
            QCOMPARE(itemsOf(list), expected::kApgarLists[i].items);
            QCOMPARE(list->currentIndex(), 0);
            QVERIFY(!list->isEditable());
            QCOMPARE(list->font().pixelSize(), 16);
            QVERIFY(list->font().bold());
            // The drop-down shows its items in the list's font.
            QCOMPARE(list->view()->font(), list->font());
        }
        for (GlyphButton *button : {tab.cribCalculate, tab.apgarCalculate})
            QCOMPARE(button->kind(), GlyphButton::Kind::Calculate);
        for (GlyphButton *button : {tab.cribReset, tab.apgarReset})
            QCOMPARE(button->kind(), GlyphButton::Kind::Reset);
        // The APGAR pair waits hidden, but enabled.
        QVERIFY(tab.apgarCalculate->isEnabled() && tab.apgarReset->isEnabled());
    }

    // The photograph is decoded when its tab is first shown: the hidden tab of start-up holds no
    // picture yet; on view, the whole portrait is there.
    void photographWaitsForItsTab() {
        {
            CribApgarPage hidden(nullptr);
            auto *photograph = hidden.findChild<QLabel *>(QStringLiteral("Image1"));
            QVERIFY(photograph);
            QVERIFY(photograph->pixmap().isNull());
        }
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        const QPixmap shown = tab.photograph->pixmap();
        QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(190, 267));
    }

    // The photograph at natural size from the top-left corner: its lowest 38 rows are out of
    // sight. Qt's own reader of the same file is the witness.
    void photographDrawnFromTheTopLeft() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        QImage photo;
        QVERIFY(photo.load(QStringLiteral(":/photo/infant.jpg"), "JPEG"));
        QCOMPARE(photo.size(), QSize(190, 267));
        const QImage shown = tab.photograph->grab().toImage();
        QCOMPARE(shown.size(), QSize(190, 229));
        int largest = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = photo.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(largest <= 8, qPrintable(QStringLiteral("differs by up to %1 a channel").arg(largest)));
    }

    // Every item shows whole on its list's face: the face at its own width matches, pixel for
    // pixel, a face wide enough for anything, up to the end of the text.
    void everyItemFitsItsListsFace() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        const QList<QComboBox *> lists = tab.crib + tab.apgar;
        QCOMPARE(tab.host.page()->findChildren<QComboBox *>().size(), lists.size());
        for (QComboBox *list : lists) {
            const QRect place = list->geometry();
            for (int item = 0; item < list->count(); ++item) {
                list->setCurrentIndex(item);
                list->resize(place.size());
                const QImage face = list->grab().toImage();
                list->resize(600, place.height());
                const QImage wide = list->grab().toImage();
                int inkEnd = 0;
                for (int x = 0; x < 560; ++x)
                    for (int y = 3; y < place.height() - 3; ++y)
                        if (qGray(wide.pixel(x, y)) < 100) inkEnd = x;
                bool whole = inkEnd > 0 && inkEnd + 1 < place.width() - 16; // clear of the arrow
                for (int x = 0; whole && x <= inkEnd + 1; ++x)
                    for (int y = 3; whole && y < place.height() - 3; ++y)
                        whole = face.pixel(x, y) == wide.pixel(x, y);
                QVERIFY2(whole, qPrintable(list->objectName() + QStringLiteral(": ") + list->itemText(item)));
            }
            list->setGeometry(place);
        }
    }

    // Each band at both its edges, the text exactly as written, in plain digits whatever the
    // locale, and the frame as the band says.
    void cribScoresChosenItems_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("alarm");
        addLocaleRows("untouched", {0, 0, 0, 0, 0, 0}, 0, false);
        addLocaleRows("5", {0, 0, 0, 0, 0, 3}, 5, false);
        addLocaleRows("6", {2, 0, 0, 0, 1, 0}, 6, false);
        addLocaleRows("10", {3, 0, 2, 0, 0, 0}, 10, false);
        addLocaleRows("11", {3, 1, 2, 0, 0, 0}, 11, false);
        addLocaleRows("15", {3, 1, 2, 1, 2, 0}, 15, false);
        addLocaleRows("16", {3, 1, 2, 1, 2, 1}, 16, true);
        addLocaleRows("23", {3, 1, 2, 3, 3, 3}, 23, true);
    }
    void cribScoresChosenItems() {
        QFETCH(QLocale, locale);
        QFETCH(QList<int>, items);
        QFETCH(int, index);
        QFETCH(bool, alarm);
        QCOMPARE(cribIndexOf(items), index);
        QLocale::setDefault(locale);
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        QVERIFY(chooseAll(tab.crib, items));
        QCOMPARE(ui::click(tab.cribCalculate), QStringList{});
        QCOMPARE(tab.label->text(), expected::cribResult(index));
        QCOMPARE(ui::spokenName(tab.label), expected::cribResult(index));
        QCOMPARE(frameOf(tab), frameName(alarm));
        QCOMPARE(indicesOf(tab.crib), items);
        // Pressing again shows the same text once.
        QCOMPARE(ui::click(tab.cribCalculate), QStringList{});
        QCOMPARE(tab.label->text(), expected::cribResult(index));
        QCOMPARE(frameOf(tab), frameName(alarm));
    }

    void apgarScoresChosenItems_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("alarm");
        addLocaleRows("0", {1, 1, 1, 1, 1}, 0, true);
        addLocaleRows("1", {1, 1, 1, 1, 2}, 1, false);
        addLocaleRows("3", {2, 2, 2, 1, 1}, 3, false);
        addLocaleRows("4", {3, 1, 1, 3, 1}, 4, false);
        addLocaleRows("6", {3, 3, 1, 1, 3}, 6, false);
        addLocaleRows("7", {3, 3, 3, 2, 1}, 7, false);
        addLocaleRows("10", {3, 3, 3, 3, 3}, 10, false);
    }
    void apgarScoresChosenItems() {
        QFETCH(QLocale, locale);
        QFETCH(QList<int>, items);
        QFETCH(int, score);
        QFETCH(bool, alarm);
        QCOMPARE(apgarScoreOf(items), score);
        QLocale::setDefault(locale);
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QVERIFY(chooseAll(tab.apgar, items));
        QCOMPARE(ui::click(tab.apgarCalculate), QStringList{});
        QCOMPARE(tab.label->text(), expected::apgarResult(score));
        QCOMPARE(frameOf(tab), frameName(alarm));
    }

    // Each "Расчет" asks for the first list at its title, in the order of checking, and leaves
    // the label as it was.
    void apgarAsksInItsOrder() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QCOMPARE(modeOf(tab), kApgarMode);
        for (int list : expected::kApgarCheckingOrder) {
            QCOMPARE(ui::click(tab.apgarCalculate), QStringList{expected::kApgarLists[list].question});
            QCOMPARE(tab.label->text(), expected::kApgarHeading);
            QVERIFY(ui::choose(tab.apgar[list], 2));
        }
        QCOMPARE(ui::click(tab.apgarCalculate), QStringList{});
        QCOMPARE(tab.label->text(), expected::apgarResult(5));

        // A list back at its title is asked for again; the result stays on the label.
        QVERIFY(ui::choose(tab.apgar[4], 0));
        QCOMPARE(ui::click(tab.apgarCalculate), QStringList{expected::kApgarLists[4].question});
        QCOMPARE(tab.label->text(), expected::apgarResult(5));
        QCOMPARE(frameOf(tab), kNormal);
    }

    // The frame follows the result on the label, across both calculators and their resets.
    void alarmFrameFollowsTheResult() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        const auto calculate = [&tab] {
            return ui::click(tab.cribMode->isChecked() ? tab.cribCalculate : tab.apgarCalculate);
        };

        QVERIFY(chooseAll(tab.crib, {3, 1, 2, 3, 2, 2}));
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(tab.label->text(), expected::cribResult(20));
        QCOMPARE(frameOf(tab), kAlarm);
        // A later result below the alarm band clears it.
        QVERIFY(chooseAll(tab.crib, {0, 1, 0, 2, 0, 0}));
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(tab.label->text(), expected::cribResult(3));
        QCOMPARE(frameOf(tab), kNormal);

        // CRIB's alarm survives both mode switches and an APGAR question, and yields to an APGAR result.
        QVERIFY(chooseAll(tab.crib, {3, 1, 2, 3, 3, 3}));
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(frameOf(tab), kAlarm);
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QCOMPARE(tab.label->text(), expected::kApgarHeading);
        QCOMPARE(frameOf(tab), kAlarm);
        QCOMPARE(calculate(), QStringList{expected::kApgarLists[0].question});
        QCOMPARE(frameOf(tab), kAlarm);
        QVERIFY(chooseAll(tab.apgar, {3, 3, 3, 3, 2}));
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(tab.label->text(), expected::apgarResult(9));
        QCOMPARE(frameOf(tab), kNormal);

        // APGAR 0 sets it; its "Сброс" clears it; a CRIB result after a switch decides anew.
        QVERIFY(chooseAll(tab.apgar, {1, 1, 1, 1, 1}));
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(frameOf(tab), kAlarm);
        QCOMPARE(ui::click(tab.apgarReset), QStringList{});
        QCOMPARE(frameOf(tab), kNormal);
        QCOMPARE(indicesOf(tab.apgar), (QList<int>{0, 0, 0, 0, 0}));
        QCOMPARE(tab.label->text(), expected::kApgarHeading);
        QVERIFY(chooseAll(tab.apgar, {1, 1, 1, 1, 1}));
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(ui::click(tab.cribMode), QStringList{});
        QCOMPARE(tab.label->text(), expected::kCribHeading);
        QCOMPARE(frameOf(tab), kAlarm);
        QCOMPARE(calculate(), QStringList{}); // the CRIB lists still make 23
        QCOMPARE(tab.label->text(), expected::cribResult(23));
        QCOMPARE(frameOf(tab), kAlarm);
        QVERIFY(ui::choose(tab.crib[0], 0)); // 16, still the top band
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(tab.label->text(), expected::cribResult(16));
        QCOMPARE(frameOf(tab), kAlarm);
        QVERIFY(ui::choose(tab.crib[5], 2)); // 14
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(tab.label->text(), expected::cribResult(14));
        QCOMPARE(frameOf(tab), kNormal);

        // CRIB's "Сброс" clears the frame, whichever calculator set it.
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(tab.label->text(), expected::apgarResult(0));
        QCOMPARE(frameOf(tab), kAlarm);
        QCOMPARE(ui::click(tab.cribMode), QStringList{});
        QCOMPARE(ui::click(tab.cribReset), QStringList{});
        QCOMPARE(frameOf(tab), kNormal);
        QCOMPARE(indicesOf(tab.crib), (QList<int>{0, 0, 0, 0, 0, 0}));
        QCOMPARE(tab.label->text(), expected::kCribHeading);
        QCOMPARE(indicesOf(tab.apgar), (QList<int>{1, 1, 1, 1, 1})); // the other calculator is left alone

        // APGAR's "Сброс" clears a CRIB alarm too.
        QVERIFY(chooseAll(tab.crib, {3, 1, 2, 3, 3, 3}));
        QCOMPARE(calculate(), QStringList{});
        QCOMPARE(frameOf(tab), kAlarm);
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QCOMPARE(ui::click(tab.apgarReset), QStringList{});
        QCOMPARE(frameOf(tab), kNormal);
        QCOMPARE(indicesOf(tab.crib), (QList<int>{3, 1, 2, 3, 3, 3}));
    }

    // Out of the alarm the frame shows the palette's button face and follows a change of the
    // palette; the alarm colours stay as they are.
    void frameFollowsThePaletteOutOfTheAlarmOnly() {
        const QPalette original = QApplication::palette();
        const auto restore = qScopeGuard([&original] { changePalette(original); });
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        for (BevelPanel *panel : {tab.outerFrame, tab.innerFrame})
            QCOMPARE(panel->color(), panel->palette().color(QPalette::Button));

        const QColor green(30, 140, 90);
        QPalette changed = original;
        changed.setColor(QPalette::Button, green);
        changePalette(changed);
        QCOMPARE(tab.outerFrame->color(), green);
        QCOMPARE(tab.innerFrame->color(), green);
        QCOMPARE(frameOf(tab), kNormal);

        QVERIFY(chooseAll(tab.crib, {3, 1, 2, 3, 3, 3}));
        QCOMPARE(ui::click(tab.cribCalculate), QStringList{});
        QCOMPARE(frameOf(tab), kAlarm);
        const QColor purple(200, 60, 160);
        changed.setColor(QPalette::Button, purple);
        changePalette(changed);
        QCOMPARE(frameOf(tab), kAlarm);

        QCOMPARE(ui::click(tab.cribReset), QStringList{});
        QCOMPARE(tab.outerFrame->color(), purple);
        QCOMPARE(tab.innerFrame->color(), purple);
        QCOMPARE(frameOf(tab), kNormal);
        // Cleared, the frame takes no colour of its own: it follows the next change too.
        changePalette(original);
        QCOMPARE(tab.outerFrame->color(), original.color(QPalette::Button));
        QCOMPARE(tab.innerFrame->color(), original.color(QPalette::Button));
        QCOMPARE(frameOf(tab), kNormal);
    }

    void modeSwitchKeepsChoicesAndReplacesTheCaption() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        const QList<int> cribChoice = {2, 1, 1, 3, 2, 1};
        QVERIFY(chooseAll(tab.crib, cribChoice));
        QCOMPARE(ui::click(tab.cribCalculate), QStringList{});
        const QString cribResult = expected::cribResult(cribIndexOf(cribChoice));
        QCOMPARE(tab.label->text(), cribResult);
        QCOMPARE(ui::click(tab.cribMode), QStringList{}); // already checked: nothing happens
        QCOMPARE(tab.label->text(), cribResult);
        QCOMPARE(modeOf(tab), kCribMode);

        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QCOMPARE(modeOf(tab), kApgarMode);
        QCOMPARE(tab.label->text(), expected::kApgarHeading);
        // Under the APGAR panel the CRIB lists are hidden, so that no key reaches them unseen.
        for (QComboBox *list : tab.crib)
            QVERIFY2(!list->isVisible() && list->isEnabled(), qPrintable(list->objectName()));
        QVERIFY(chooseAll(tab.apgar, {2, 3, 1, 0, 2}));
        QCOMPARE(ui::click(tab.apgarCalculate), QStringList{expected::kApgarLists[3].question});
        QVERIFY(ui::choose(tab.apgar[3], 3));
        QCOMPARE(ui::click(tab.apgarCalculate), QStringList{});
        const QString apgarResult = expected::apgarResult(apgarScoreOf({2, 3, 1, 3, 2}));
        QCOMPARE(tab.label->text(), apgarResult);
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QCOMPARE(tab.label->text(), apgarResult);

        QCOMPARE(ui::click(tab.cribMode), QStringList{});
        QCOMPARE(modeOf(tab), kCribMode);
        QCOMPARE(tab.label->text(), expected::kCribHeading);
        QCOMPARE(indicesOf(tab.crib), cribChoice);
        // Hidden again, the APGAR pair stays enabled, as it starts.
        QVERIFY(tab.apgarCalculate->isEnabled() && tab.apgarReset->isEnabled());
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QCOMPARE(indicesOf(tab.apgar), (QList<int>{2, 3, 1, 3, 2}));
        QCOMPARE(ui::click(tab.cribMode), QStringList{});
        QCOMPARE(ui::click(tab.cribCalculate), QStringList{});
        QCOMPARE(tab.label->text(), cribResult);
    }

    void switchingTabsChangesNothing() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        auto *tabs = tab.host.window()->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(tabs);
        tabs->addTab(new QWidget, QStringLiteral("other"));
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        QVERIFY(chooseAll(tab.apgar, {1, 1, 1, 1, 1}));
        QCOMPARE(ui::click(tab.apgarCalculate), QStringList{});
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        QCOMPARE(tabs->currentWidget(), tab.host.page());
        QCOMPARE(modeOf(tab), kApgarMode);
        QCOMPARE(tab.label->text(), expected::apgarResult(0));
        QCOMPARE(indicesOf(tab.apgar), (QList<int>{1, 1, 1, 1, 1}));
        QCOMPARE(frameOf(tab), kAlarm);
    }

    void everyControlHasASpokenName() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        const QList<std::pair<QWidget *, QString>> names = {{tab.cribMode, u"CRIB"_s},
                                                            {tab.apgarMode, u"АПГАР"_s},
                                                            {tab.cribCalculate, u"Расчет"_s},
                                                            {tab.cribReset, u"Сброс"_s},
                                                            {tab.apgarCalculate, u"Расчет"_s},
                                                            {tab.apgarReset, u"Сброс"_s},
                                                            {tab.photograph, u"фотография новорожденного"_s},
                                                            {tab.label, expected::kApgarHeading}};
        QStringList seen;
        QStringList wanted;
        for (const auto &[control, name] : names) {
            seen << control->objectName() + u": "_s + ui::spokenName(control);
            wanted << control->objectName() + u": "_s + name;
        }
        QCOMPARE(seen, wanted);
    }

    // On Unix Qt speaks a drop-down list by its current item and names it by what labels it, a
    // CRIB list by its group box; elsewhere it speaks the list's own name, its caption. An APGAR
    // list at its title speaks its caption either way.
    void listsSpeakTheirCaptions() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        QAccessible::setActive(true); // a screen reader listens: the lists' labels are made
        QCOMPARE(ui::click(tab.apgarMode), QStringList{});
        const auto spoken = [](QComboBox *list) {
            return list->objectName() + u": "_s + ui::spokenName(list) + u", labelled by "_s +
                   ui::labelledBy(list).join(u", ");
        };
        QStringList seen;
        QStringList wanted;
        for (qsizetype i = 0; i < tab.apgar.size(); ++i) {
            const expected::PickListTexts &list = expected::kApgarLists[i];
            seen << spoken(tab.apgar[i]);
            wanted << QString::fromLatin1(list.name) + u": "_s + list.caption + u", labelled by "_s +
                          list.caption;
        }
        QCOMPARE(ui::click(tab.cribMode), QStringList{});
        for (qsizetype i = 0; i < tab.crib.size(); ++i) {
            const expected::PickListTexts &list = expected::kCribLists[i];
            // At the last item, which no caption reads.
            QVERIFY(ui::choose(tab.crib[i], static_cast<int>(list.items.size()) - 1));
#ifdef Q_OS_UNIX
            const QString name = list.items.back();
#else
            const QString name = list.caption;
#endif
            seen << spoken(tab.crib[i]);
            wanted << QString::fromLatin1(list.name) + u": "_s + name + u", labelled by "_s + list.caption;
        }
        QCOMPARE(seen, wanted);
    }

    // Tab follows the screen's order: the mode, then the lists; lists open and buttons press from
    // the keyboard alone.
    void keyboardAloneReachesBothResults() {
        Tab tab;
        QCOMPARE(tab.problem(), QString());
        tab.cribMode->setFocus();
        QTest::keyClick(tab.cribMode, Qt::Key_Tab);
        if (tab.focused() == tab.apgarMode) QTest::keyClick(tab.apgarMode, Qt::Key_Tab);
        for (QComboBox *list : tab.crib) {
            QCOMPARE(tab.focused(), list);
            // Alt+Down opens the list; End and Return pick the last item.
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            QAbstractItemView *view = list->view();
            QVERIFY(view->isVisible());
            QTest::keyClick(view, Qt::Key_End);
            QTest::keyClick(view, Qt::Key_Return);
            QTest::keyClick(tab.focused(), Qt::Key_Tab);
        }
        // The hidden APGAR lists are skipped.
        QCOMPARE(tab.focused(), tab.cribCalculate);
        QTest::keyClick(tab.cribCalculate, Qt::Key_Space);
        QCOMPARE(tab.label->text(), expected::cribResult(23));
        QCOMPARE(tab.focused(), tab.label);

        // Back over the lists to the radio buttons, over to APGAR with the arrow key, on into its lists.
        QTest::keyClick(tab.label, Qt::Key_Backtab);
        QCOMPARE(tab.focused(), tab.cribCalculate);
        for (qsizetype i = tab.crib.size() - 1; i >= 0; --i) {
            QTest::keyClick(tab.focused(), Qt::Key_Backtab);
            QCOMPARE(tab.focused(), tab.crib[i]);
        }
        QTest::keyClick(tab.focused(), Qt::Key_Backtab);
        QWidget *radio = tab.focused();
        QVERIFY(radio == tab.cribMode || radio == tab.apgarMode);
        if (radio == tab.cribMode) {
            QTest::keyClick(tab.cribMode, Qt::Key_Right);
            radio = tab.apgarMode;
        }
        if (!tab.apgarMode->isChecked()) QTest::keyClick(tab.apgarMode, Qt::Key_Space);
        QCOMPARE(modeOf(tab), kApgarMode);
        QCOMPARE(tab.label->text(), expected::kApgarHeading);
        // The minute of life, 1 at first: the arrow takes 5.
        QTest::keyClick(radio, Qt::Key_Tab);
        auto *minute = qobject_cast<QRadioButton *>(tab.focused());
        QVERIFY(minute && minute->isChecked());
        QCOMPARE(minute->text(), u"1 мин"_s);
        QTest::keyClick(minute, Qt::Key_Right);
        minute = qobject_cast<QRadioButton *>(tab.focused());
        QVERIFY(minute && minute->isChecked());
        QCOMPARE(minute->text(), u"5 мин"_s);
        QTest::keyClick(minute, Qt::Key_Tab);
        // Row by row: heart rate, breathing; muscle tone, skin colour; the reflexes below them.
        for (const std::size_t at : {0, 1, 2, 4, 3}) {
            QComboBox *list = tab.apgar[at];
            QCOMPARE(tab.focused(), list);
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(list->view()->isVisible());
            QTest::keyClick(list->view(), Qt::Key_End);
            QTest::keyClick(list->view(), Qt::Key_Return);
            QTest::keyClick(list, Qt::Key_Tab);
        }
        // The CRIB pair is hidden: focus goes on to the APGAR pair, "Расчет" first.
        QCOMPARE(tab.focused(), tab.apgarCalculate);
        QTest::keyClick(tab.apgarCalculate, Qt::Key_Space);
        QCOMPARE(tab.label->text(), expected::apgarResult(10, 5));
        QCOMPARE(tab.focused(), tab.label);
        QTest::keyClick(tab.label, Qt::Key_Tab);
        QCOMPARE(tab.focused(), tab.apgarReset);
        // "Сброс" puts the minute back to 1.
        QTest::keyClick(tab.apgarReset, Qt::Key_Space);
        QVERIFY(tab.host.control<QRadioButton>("RadioButtonMinute1")->isChecked());
    }
};

QTEST_MAIN(CribApgarPageTest)
#include "test_crib_apgar_page.moc"
