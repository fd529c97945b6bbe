// The newborn tab driven as a user drives it: both calculators, the mode switch and the alarm frame.
#include "app/main_window.h"
#include "widgets/form_looks.h"
#include "scores/apgar/apgar_core.h"
#include "pages/crib_apgar_page.h"
#include "scores/crib/crib_core.h"
#include "widgets/jpeg_picture.h"
#include "support/user_actions.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <vector>

namespace {

const QString kCribHeading = QStringLiteral(
    "Расчет индекса оценки тяжести новорожденных по шкале CRIB ( Clinical Risk Index for Baby )");
const QString kApgarHeading = QStringLiteral("оценка по шкале АПГАР");
const QString kCribPrefix = QStringLiteral("индекс оценки по шкале CRIB равен ");
const QString kApgarPrefix = QStringLiteral("оценка по шкале АПГАР в баллах равна ");

enum class Frame { Normal, Alarm };

std::vector<QComboBox *> cribLists(CribApgarPage *page) {
    return {page->ComboBox24, page->ComboBox25, page->ComboBox26,
            page->ComboBox27, page->ComboBox28, page->ComboBox29};
}
std::vector<QComboBox *> apgarLists(CribApgarPage *page) {
    return {page->ComboBox30, page->ComboBox31, page->ComboBox32, page->ComboBox33, page->ComboBox34};
}

bool chooseAll(const std::vector<QComboBox *> &lists, const QList<int> &items) {
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (!ui::choose(lists[i], items[static_cast<qsizetype>(i)])) return false;
    return true;
}

QList<int> indicesOf(const std::vector<QComboBox *> &lists) {
    QList<int> indices;
    for (QComboBox *list : lists)
        indices << list->currentIndex();
    return indices;
}

QString frameName(Frame frame) {
    return frame == Frame::Alarm ? QStringLiteral("alarm") : QStringLiteral("normal");
}

// The frame as both its colours and the pixels on screen show it.
QString frameOf(CribApgarPage *page) {
    const QColor outer = page->Panel5->color();
    const QColor inner = page->Panel6->color();
    const QImage shot = page->Panel5->grab().toImage();
    // Inside the margins and clear of the bevel lines: Panel5's left margin, Panel6's top margin.
    const QColor outerShown = shot.pixelColor(12, 130);
    const QColor innerShown = shot.pixelColor(24 + 100, 11 + 3);
    if (outer == QColor(0, 0, 0) && inner == QColor(255, 0, 0) && outerShown == outer && innerShown == inner)
        return frameName(Frame::Alarm);
    if (outer == looks::buttonFace() && inner == looks::buttonFace() && outerShown == outer &&
        innerShown == inner)
        return frameName(Frame::Normal);
    return QStringLiteral("outer %1 (shown %2), inner %3 (shown %4)")
        .arg(outer.name(), outerShown.name(), inner.name(), innerShown.name());
}

struct NewbornTab {
    std::unique_ptr<TForm1> form;
    CribApgarPage *page = nullptr;
};

// The main window with the newborn tab chosen on its tab bar.
NewbornTab openTab() {
    NewbornTab tab{ui::shownMainWindow(), nullptr};
    if (!tab.form) return tab;
    QTabBar *bar = tab.form->PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    if (tab.form->PageControl1->currentWidget() == tab.form->TabSheet2) tab.page = tab.form->TabSheet2;
    return tab;
}

bool inCribMode(CribApgarPage *p) {
    return p->RadioButton3->isChecked() && !p->RadioButton4->isChecked() && !p->Panel11->isVisible() &&
           !p->Panel11->isEnabled() && p->BitBtn3->isVisible() && p->BitBtn3->isEnabled() &&
           p->BitBtn4->isVisible() && p->BitBtn4->isEnabled() && !p->BitBtn5->isVisible() &&
           !p->BitBtn6->isVisible();
}
bool inApgarMode(CribApgarPage *p) {
    return !p->RadioButton3->isChecked() && p->RadioButton4->isChecked() && p->Panel11->isVisible() &&
           p->Panel11->isEnabled() && !p->BitBtn3->isVisible() && !p->BitBtn3->isEnabled() &&
           !p->BitBtn4->isVisible() && !p->BitBtn4->isEnabled() && p->BitBtn5->isVisible() &&
           p->BitBtn5->isEnabled() && p->BitBtn6->isVisible() && p->BitBtn6->isEnabled();
}

} // namespace

class CribApgarPageTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandAtTheFormsPlaces() {
        auto tab = openTab();
        QVERIFY(tab.page);
        CribApgarPage *p = tab.page;
        QCOMPARE(p->objectName(), QStringLiteral("TabSheet2"));
        const struct {
            const char *name;
            QWidget *parent;
            QRect rect;
        } controls[] = {
            {"Panel3", p, {0, 0, 677, 272}},
            {"GroupBox6", p->Panel3, {8, 31, 201, 73}},
            {"ComboBox24", p->GroupBox6, {19, 24, 161, 21}},
            {"GroupBox7", p->Panel3, {8, 111, 201, 72}},
            {"ComboBox25", p->GroupBox7, {16, 24, 167, 21}},
            {"GroupBox8", p->Panel3, {8, 191, 201, 71}},
            {"ComboBox26", p->GroupBox8, {16, 24, 168, 21}},
            {"GroupBox9", p->Panel3, {216, 31, 201, 72}},
            {"ComboBox27", p->GroupBox9, {16, 24, 161, 21}},
            {"GroupBox10", p->Panel3, {216, 111, 201, 71}},
            {"ComboBox28", p->GroupBox10, {16, 24, 158, 21}},
            {"GroupBox11", p->Panel3, {216, 191, 201, 71}},
            {"ComboBox29", p->GroupBox11, {16, 24, 158, 21}},
            {"Panel5", p->Panel3, {432, 1, 244, 270}},
            {"Panel6", p->Panel5, {24, 11, 201, 240}},
            {"Image1", p->Panel6, {5, 5, 190, 229}},
            {"RadioButton3", p->Panel3, {24, 8, 65, 17}},
            {"RadioButton4", p->Panel3, {96, 8, 113, 17}},
            {"Panel11", p->Panel3, {8, 32, 409, 230}},
            {"ComboBox30", p->Panel11, {16, 16, 192, 28}},
            {"ComboBox31", p->Panel11, {210, 16, 197, 28}},
            {"ComboBox32", p->Panel11, {16, 96, 192, 28}},
            {"ComboBox33", p->Panel11, {70, 176, 332, 28}},
            {"ComboBox34", p->Panel11, {210, 96, 197, 28}},
            {"Panel4", p, {0, 274, 677, 132}},
            {"Panel9", p->Panel4, {8, 8, 562, 115}},
            {"Label2", p->Panel9, {8, 8, 545, 73}},
            {"Panel10", p->Panel4, {573, 8, 99, 115}},
            {"BitBtn3", p->Panel10, {14, 16, 75, 34}},
            {"BitBtn4", p->Panel10, {14, 56, 75, 34}},
            {"BitBtn6", p->Panel10, {13, 56, 75, 34}},
            {"BitBtn5", p->Panel10, {13, 16, 75, 34}},
        };
        for (const auto &control : controls) {
            auto *widget = p->findChild<QWidget *>(QString::fromLatin1(control.name));
            QVERIFY2(widget, control.name);
            QVERIFY2(widget->parentWidget() == control.parent, control.name);
            QCOMPARE(widget->geometry(), control.rect);
        }
        // The APGAR panel lies over the CRIB group boxes: created after them.
        const QObjectList onPanel3 = p->Panel3->children();
        QVERIFY(onPanel3.indexOf(p->Panel11) > onPanel3.indexOf(p->GroupBox11));

        using B = BevelPanel::Bevel;
        const struct {
            BevelPanel *panel;
            B outer, inner;
        } bevels[] = {{p->Panel3, B::Raised, B::None},     {p->Panel5, B::Lowered, B::Lowered},
                      {p->Panel6, B::Lowered, B::Lowered}, {p->Panel11, B::Raised, B::Lowered},
                      {p->Panel4, B::Raised, B::Lowered},  {p->Panel9, B::Lowered, B::Lowered},
                      {p->Panel10, B::Raised, B::Raised}};
        for (const auto &b : bevels) {
            QCOMPARE(b.panel->outerBevel(), b.outer);
            QCOMPARE(b.panel->innerBevel(), b.inner);
        }
    }

    void startsInCribModeWithListsFromTheTables() {
        auto tab = openTab();
        QVERIFY(tab.page);
        CribApgarPage *p = tab.page;
        QVERIFY(inCribMode(p));
        QCOMPARE(p->Label2->text(), kCribHeading);
        QCOMPARE(frameOf(p), frameName(Frame::Normal));
        QCOMPARE(p->RadioButton3->text(), QStringLiteral("CRIB"));
        QCOMPARE(p->RadioButton4->text(), QStringLiteral("АПГАР"));
        const QStringList titles = {"вес при рождении (г)",  "продолжительность беременности",
                                    "врожденные пороки",     "мах избыток оснований первые 12ч",
                                    "миним FiO2 первые 12ч", "мах FiO2 в первые 12ч"};
        const QList<QGroupBox *> boxes = {p->GroupBox6, p->GroupBox7,  p->GroupBox8,
                                          p->GroupBox9, p->GroupBox10, p->GroupBox11};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(boxes[i]->title(), titles[i]);

        const auto check = [](QComboBox *list, const PickList &table) {
            QCOMPARE(list->count(), static_cast<int>(table.size()));
            for (int i = 0; i < list->count(); ++i)
                QCOMPARE(list->itemText(i), looks::text(table.items[static_cast<std::size_t>(i)]));
            QCOMPARE(list->currentIndex(), 0);
            QVERIFY(!list->isEditable());
        };
        const auto crib = cribLists(p);
        for (std::size_t i = 0; i < crib.size(); ++i) {
            check(crib[i], crib::kLists[i]);
            QCOMPARE(crib[i]->font().pixelSize(), 11);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(p->ComboBox29->itemText(0), QStringLiteral("<=0.40"));
        const auto apgar = apgarLists(p);
        for (std::size_t i = 0; i < apgar.size(); ++i) {
            check(apgar[i], apgar::kLists[i]);
            QCOMPARE(apgar[i]->font().pixelSize(), 16);
            QVERIFY(apgar[i]->font().bold());
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(p->ComboBox30->itemText(0), QStringLiteral("ЧСС"));
        QCOMPARE(p->ComboBox33->itemText(0), QStringLiteral("Рефлексы /р-я на носовой катетер/"));
        for (GlyphButton *button : {p->BitBtn3, p->BitBtn5})
            QCOMPARE(button->kind(), GlyphButton::Kind::Calculate);
        for (GlyphButton *button : {p->BitBtn4, p->BitBtn6})
            QCOMPARE(button->kind(), GlyphButton::Kind::Reset);
        QVERIFY(p->BitBtn5->isEnabled() && p->BitBtn6->isEnabled());
    }

    // The photograph at natural size from the top-left corner: its lowest 38 rows are out of sight.
    void photographDrawnFromTheTopLeft() {
        auto tab = openTab();
        QVERIFY(tab.page);
        const QImage &photo = infantPhotograph();
        QCOMPARE(photo.size(), QSize(190, 267));
        const QImage shown = tab.page->Image1->grab().toImage();
        QCOMPARE(shown.size(), QSize(190, 229));
        for (const QPoint &at : {QPoint(0, 0), QPoint(189, 0), QPoint(95, 120), QPoint(0, 228),
                                 QPoint(189, 228), QPoint(95, 228), QPoint(40, 200)})
            QCOMPARE(shown.pixelColor(at).name(), photo.pixelColor(at).name());
    }

    // Every item shows whole on its list's face: the face at its own width matches, pixel for
    // pixel, a face wide enough for anything, up to the end of the text.
    void everyItemFitsItsListsFace() {
        auto tab = openTab();
        QVERIFY(tab.page);
        tab.page->RadioButton4->setChecked(true);
        for (QComboBox *list : tab.page->findChildren<QComboBox *>()) {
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
                bool whole = inkEnd + 1 < place.width() - 16; // clear of the arrow
                for (int x = 0; whole && x <= inkEnd + 1; ++x)
                    for (int y = 3; whole && y < place.height() - 3; ++y)
                        whole = face.pixel(x, y) == wide.pixel(x, y);
                QVERIFY2(whole, qPrintable(list->objectName() + QStringLiteral(": ") + list->itemText(item)));
            }
            list->setGeometry(place);
        }
    }

    void cribScoresChosenItems_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("frame");
        QTest::newRow("untouched") << QList<int>{0, 0, 0, 0, 0, 0} << kCribPrefix + "0 летальность до 8%"
                                   << int(Frame::Normal);
        QTest::newRow("5") << QList<int>{0, 0, 0, 0, 0, 3} << kCribPrefix + "5 летальность до 8%"
                           << int(Frame::Normal);
        QTest::newRow("6") << QList<int>{2, 0, 0, 0, 1, 0} << kCribPrefix + "6 летальность до 40%"
                           << int(Frame::Normal);
        QTest::newRow("10") << QList<int>{3, 0, 2, 0, 0, 0} << kCribPrefix + "10 летальность до 40%"
                            << int(Frame::Normal);
        QTest::newRow("11") << QList<int>{3, 1, 2, 0, 0, 0} << kCribPrefix + "11 летальность до 70%"
                            << int(Frame::Normal);
        QTest::newRow("15") << QList<int>{3, 1, 2, 1, 2, 0} << kCribPrefix + "15 летальность до 70%"
                            << int(Frame::Normal);
        QTest::newRow("16") << QList<int>{3, 1, 2, 1, 2, 1} << kCribPrefix + "16 летальность до 90%"
                            << int(Frame::Alarm);
        QTest::newRow("23") << QList<int>{3, 1, 2, 3, 3, 3} << kCribPrefix + "23 летальность до 90%"
                            << int(Frame::Alarm);
    }
    void cribScoresChosenItems() {
        QFETCH(QList<int>, items);
        QFETCH(QString, caption);
        QFETCH(int, frame);
        auto tab = openTab();
        QVERIFY(tab.page);
        QVERIFY(chooseAll(cribLists(tab.page), items));
        QCOMPARE(ui::click(tab.page->BitBtn3), QStringList{});
        QCOMPARE(tab.page->Label2->text(), caption);
        QCOMPARE(frameOf(tab.page), frameName(Frame(frame)));
        QCOMPARE(indicesOf(cribLists(tab.page)), items);
        // Pressing again shows the same text once.
        ui::click(tab.page->BitBtn3);
        QCOMPARE(tab.page->Label2->text(), caption);
    }

    void apgarAsksInItsOrder() {
        auto tab = openTab();
        QVERIFY(tab.page);
        CribApgarPage *p = tab.page;
        ui::click(p->RadioButton4);
        QVERIFY(inApgarMode(p));
        const struct {
            QComboBox *list;
            QString question;
        } steps[] = {{p->ComboBox30, "Оцените ЧСС!"},
                     {p->ComboBox32, "Оцените показатели мышечного тонуса!"},
                     {p->ComboBox31, "Оцените дыхание!"},
                     {p->ComboBox33, "оцените рефлексы!"},
                     {p->ComboBox34, "оцените цвет кожи!"}};
        for (const auto &step : steps) {
            QCOMPARE(ui::click(p->BitBtn5), QStringList{step.question});
            QCOMPARE(p->Label2->text(), kApgarHeading);
            QVERIFY(ui::choose(step.list, 2));
        }
        QCOMPARE(ui::click(p->BitBtn5), QStringList{});
        QCOMPARE(p->Label2->text(), kApgarPrefix + "5 средняя степень гипоксии");
    }

    void apgarScoresChosenItems_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("frame");
        QTest::newRow("0") << QList<int>{1, 1, 1, 1, 1} << kApgarPrefix + "0 тяжелая гипоксия"
                           << int(Frame::Alarm);
        QTest::newRow("3") << QList<int>{2, 2, 2, 1, 1} << kApgarPrefix + "3 тяжелая гипоксия"
                           << int(Frame::Normal);
        QTest::newRow("4") << QList<int>{3, 1, 1, 3, 1} << kApgarPrefix + "4 средняя степень гипоксии"
                           << int(Frame::Normal);
        QTest::newRow("6") << QList<int>{3, 3, 1, 1, 3} << kApgarPrefix + "6 средняя степень гипоксии"
                           << int(Frame::Normal);
        QTest::newRow("7") << QList<int>{3, 3, 3, 2, 1} << kApgarPrefix + "7 нормальный показатель"
                           << int(Frame::Normal);
        QTest::newRow("10") << QList<int>{3, 3, 3, 3, 3} << kApgarPrefix + "10 нормальный показатель"
                            << int(Frame::Normal);
    }
    void apgarScoresChosenItems() {
        QFETCH(QList<int>, items);
        QFETCH(QString, caption);
        QFETCH(int, frame);
        auto tab = openTab();
        QVERIFY(tab.page);
        ui::click(tab.page->RadioButton4);
        QVERIFY(chooseAll(apgarLists(tab.page), items));
        QCOMPARE(ui::click(tab.page->BitBtn5), QStringList{});
        QCOMPARE(tab.page->Label2->text(), caption);
        QCOMPARE(frameOf(tab.page), frameName(Frame(frame)));
    }

    // The frame follows the result on the label, across both calculators and their resets.
    void alarmFrameFollowsTheResult() {
        auto tab = openTab();
        QVERIFY(tab.page);
        CribApgarPage *p = tab.page;
        const auto crib = cribLists(p);
        const auto apgar = apgarLists(p);

        QVERIFY(chooseAll(crib, {3, 1, 2, 3, 2, 2})); // 20
        ui::click(p->BitBtn3);
        QCOMPARE(p->Label2->text(), kCribPrefix + "20 летальность до 90%");
        QCOMPARE(frameOf(p), frameName(Frame::Alarm));
        QVERIFY(chooseAll(crib, {0, 1, 0, 0, 0, 0}) && ui::choose(p->ComboBox27, 2)); // 3
        ui::click(p->BitBtn3);
        QCOMPARE(p->Label2->text(), kCribPrefix + "3 летальность до 8%");
        QCOMPARE(frameOf(p), frameName(Frame::Normal));

        // CRIB's alarm survives both mode switches and an APGAR question, and yields to an APGAR result.
        QVERIFY(chooseAll(crib, {3, 1, 2, 3, 3, 3})); // 23
        ui::click(p->BitBtn3);
        QCOMPARE(frameOf(p), frameName(Frame::Alarm));
        ui::click(p->RadioButton4);
        QCOMPARE(p->Label2->text(), kApgarHeading);
        QCOMPARE(frameOf(p), frameName(Frame::Alarm));
        QCOMPARE(ui::click(p->BitBtn5), QStringList{"Оцените ЧСС!"});
        QCOMPARE(frameOf(p), frameName(Frame::Alarm));
        QVERIFY(chooseAll(apgar, {3, 3, 3, 3, 2})); // 9
        ui::click(p->BitBtn5);
        QCOMPARE(p->Label2->text(), kApgarPrefix + "9 нормальный показатель");
        QCOMPARE(frameOf(p), frameName(Frame::Normal));

        // APGAR 0 sets it; its "Сброс" clears it; a CRIB result after a switch decides anew.
        QVERIFY(chooseAll(apgar, {1, 1, 1, 1, 1}));
        ui::click(p->BitBtn5);
        QCOMPARE(frameOf(p), frameName(Frame::Alarm));
        ui::click(p->BitBtn6);
        QCOMPARE(frameOf(p), frameName(Frame::Normal));
        QCOMPARE(indicesOf(apgar), (QList<int>{0, 0, 0, 0, 0}));
        QCOMPARE(p->Label2->text(), kApgarHeading);
        QVERIFY(chooseAll(apgar, {1, 1, 1, 1, 1}));
        ui::click(p->BitBtn5);
        ui::click(p->RadioButton3);
        QCOMPARE(p->Label2->text(), kCribHeading);
        QCOMPARE(frameOf(p), frameName(Frame::Alarm));
        ui::click(p->BitBtn3); // the CRIB lists still make 23
        QCOMPARE(p->Label2->text(), kCribPrefix + "23 летальность до 90%");
        QCOMPARE(frameOf(p), frameName(Frame::Alarm));

        // CRIB's "Сброс" clears the frame, whichever calculator set it.
        ui::click(p->RadioButton4);
        ui::click(p->BitBtn5);
        QCOMPARE(p->Label2->text(), kApgarPrefix + "0 тяжелая гипоксия");
        ui::click(p->RadioButton3);
        ui::click(p->BitBtn4);
        QCOMPARE(frameOf(p), frameName(Frame::Normal));
        QCOMPARE(indicesOf(crib), (QList<int>{0, 0, 0, 0, 0, 0}));
        QCOMPARE(p->Label2->text(), kCribHeading);
        QCOMPARE(indicesOf(apgar), (QList<int>{1, 1, 1, 1, 1})); // the other calculator is left alone
    }

    void modeSwitchKeepsChoicesAndReplacesTheCaption() {
        auto tab = openTab();
        QVERIFY(tab.page);
        CribApgarPage *p = tab.page;
        const QList<int> cribChoice = {2, 1, 1, 3, 2, 1};
        QVERIFY(chooseAll(cribLists(p), cribChoice));
        ui::click(p->BitBtn3);
        const QString cribResult = p->Label2->text();
        QVERIFY(cribResult.startsWith(kCribPrefix));
        ui::click(p->RadioButton3); // already checked: nothing happens
        QCOMPARE(p->Label2->text(), cribResult);
        QVERIFY(inCribMode(p));

        ui::click(p->RadioButton4);
        QVERIFY(inApgarMode(p));
        QCOMPARE(p->Label2->text(), kApgarHeading);
        // The CRIB lists stay shown and enabled under the APGAR panel.
        QVERIFY(p->GroupBox6->isVisible() && p->ComboBox24->isEnabled());
        const QList<int> apgarChoice = {2, 3, 1, 0, 2};
        QVERIFY(chooseAll(apgarLists(p), apgarChoice));
        QCOMPARE(ui::click(p->BitBtn5), QStringList{"оцените рефлексы!"});
        QVERIFY(ui::choose(p->ComboBox33, 3));
        ui::click(p->BitBtn5);
        const QString apgarResult = kApgarPrefix + "6 средняя степень гипоксии";
        QCOMPARE(p->Label2->text(), apgarResult);
        ui::click(p->RadioButton4);
        QCOMPARE(p->Label2->text(), apgarResult);

        ui::click(p->RadioButton3);
        QVERIFY(inCribMode(p));
        QCOMPARE(p->Label2->text(), kCribHeading);
        QCOMPARE(indicesOf(cribLists(p)), cribChoice);
        ui::click(p->RadioButton4);
        QCOMPARE(indicesOf(apgarLists(p)), (QList<int>{2, 3, 1, 3, 2}));
        ui::click(p->RadioButton3);
        ui::click(p->BitBtn3);
        QCOMPARE(p->Label2->text(), cribResult);
    }

    void switchingTabsChangesNothing() {
        auto tab = openTab();
        QVERIFY(tab.page);
        CribApgarPage *p = tab.page;
        ui::click(p->RadioButton4);
        QVERIFY(chooseAll(apgarLists(p), {1, 1, 1, 1, 1}));
        ui::click(p->BitBtn5);
        tab.form->PageControl1->setCurrentIndex(2);
        tab.form->PageControl1->setCurrentIndex(1);
        QVERIFY(inApgarMode(p));
        QCOMPARE(p->Label2->text(), kApgarPrefix + "0 тяжелая гипоксия");
        QCOMPARE(frameOf(p), frameName(Frame::Alarm));
    }

    void everyControlHasASpokenName() {
        auto tab = openTab();
        QVERIFY(tab.page);
        CribApgarPage *p = tab.page;
        const struct {
            QWidget *control;
            QString name;
        } names[] = {
            {p->ComboBox24, "вес при рождении (г)"},
            {p->ComboBox25, "продолжительность беременности"},
            {p->ComboBox26, "врожденные пороки"},
            {p->ComboBox27, "мах избыток оснований первые 12ч"},
            {p->ComboBox28, "миним FiO2 первые 12ч"},
            {p->ComboBox29, "мах FiO2 в первые 12ч"},
            {p->RadioButton3, "CRIB"},
            {p->RadioButton4, "АПГАР"},
            {p->ComboBox30, "ЧСС"},
            {p->ComboBox31, "Дыхание"},
            {p->ComboBox32, "Мышечный тонус"},
            {p->ComboBox33, "Рефлексы /р-я на носовой катетер/"},
            {p->ComboBox34, "Цвет кожи"},
            {p->BitBtn3, "Расчет"},
            {p->BitBtn4, "Сброс"},
            {p->BitBtn5, "Расчет"},
            {p->BitBtn6, "Сброс"},
            {p->Image1, "фотография новорожденного"},
        };
        for (const auto &entry : names) {
            QCOMPARE(entry.control->accessibleName(), entry.name);
            // On Unix Qt reports a drop-down list's current item as its name; the name set on the
            // list is what the other platforms speak.
            if (!qobject_cast<QComboBox *>(entry.control)) {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(entry.control);
                QVERIFY(face);
                QCOMPARE(face->text(QAccessible::Name), entry.name);
            }
        }
        // The result label speaks its caption.
        QCOMPARE(QAccessible::queryAccessibleInterface(p->Label2)->text(QAccessible::Name), kCribHeading);
    }

    // Tab follows the form's order; lists open and buttons press from the keyboard alone.
    void keyboardAloneReachesBothResults() {
        auto tab = openTab();
        QVERIFY(tab.page);
        CribApgarPage *p = tab.page;
        const QList<QWidget *> chain = {p->ComboBox24, p->ComboBox25, p->ComboBox26,  p->ComboBox27,
                                        p->ComboBox28, p->ComboBox29, p->RadioButton3};
        p->ComboBox24->setFocus();
        for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), chain[i]);
            // Alt+Down opens the list; Down and Return pick the last item.
            QTest::keyClick(chain[i], Qt::Key_Down, Qt::AltModifier);
            QAbstractItemView *view = qobject_cast<QComboBox *>(chain[i])->view();
            QVERIFY(view->isVisible());
            QTest::keyClick(view, Qt::Key_End);
            QTest::keyClick(view, Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), p->RadioButton3);
        // Past the radio buttons; the hidden APGAR lists are skipped.
        QTest::keyClick(p->RadioButton3, Qt::Key_Tab);
        if (QApplication::focusWidget() == p->RadioButton4) QTest::keyClick(p->RadioButton4, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->BitBtn3);
        QTest::keyClick(p->BitBtn3, Qt::Key_Space);
        QCOMPARE(p->Label2->text(), kCribPrefix + "23 летальность до 90%");

        // Back to the radio buttons, over to APGAR with the arrow key, on into its lists.
        QTest::keyClick(p->BitBtn3, Qt::Key_Backtab);
        QWidget *radio = QApplication::focusWidget();
        QVERIFY(radio == p->RadioButton3 || radio == p->RadioButton4);
        if (radio == p->RadioButton3) {
            QTest::keyClick(p->RadioButton3, Qt::Key_Right);
            radio = p->RadioButton4;
        }
        if (!p->RadioButton4->isChecked()) QTest::keyClick(p->RadioButton4, Qt::Key_Space);
        QVERIFY(inApgarMode(p));
        QCOMPARE(p->Label2->text(), kApgarHeading);
        QTest::keyClick(radio, Qt::Key_Tab);
        const QList<QComboBox *> apgar = {p->ComboBox30, p->ComboBox31, p->ComboBox32, p->ComboBox33,
                                          p->ComboBox34};
        for (QComboBox *list : apgar) {
            QCOMPARE(QApplication::focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(list->view()->isVisible());
            QTest::keyClick(list->view(), Qt::Key_End);
            QTest::keyClick(list->view(), Qt::Key_Return);
            QTest::keyClick(list, Qt::Key_Tab);
        }
        // The CRIB pair is hidden: focus goes on to the APGAR pair, "Сброс" before "Расчет".
        QCOMPARE(QApplication::focusWidget(), p->BitBtn6);
        QTest::keyClick(p->BitBtn6, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->BitBtn5);
        QTest::keyClick(p->BitBtn5, Qt::Key_Space);
        QCOMPARE(p->Label2->text(), kApgarPrefix + "10 нормальный показатель");
    }
};

QTEST_MAIN(CribApgarPageTest)
#include "test_crib_apgar_page.moc"
