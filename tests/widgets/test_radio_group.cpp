// The radio group of the children's Glasgow tab: its own item index, who is told of a choice,
// and what replacing the items does.
#include "widgets/radio_group.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {
QList<bool> checkedMarks(const RadioGroup &group) {
    QList<bool> marks;
    for (const QRadioButton *button : group.buttons())
        marks << button->isChecked();
    return marks;
}

QList<bool> marksAt(int count, int index) {
    QList<bool> marks(count, false);
    if (index >= 0) marks[index] = true;
    return marks;
}

void clickOn(QWidget *widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
// A plain radio button answers a click on its circle or text only.
void clickOnCircle(QWidget *button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, {6, button->height() / 2});
}
} // namespace

class RadioGroupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> window_;
    RadioGroup *group_ = nullptr;
    // Auto-exclusive neighbours under the same parent, the first one checked.
    QRadioButton *sibling_ = nullptr;
    QRadioButton *sibling2_ = nullptr;
    std::unique_ptr<QSignalSpy> chosen_;

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 200);
        sibling_ = new QRadioButton(QStringLiteral("neighbour"), window_.get());
        sibling_->setGeometry(0, 0, 120, 20);
        sibling_->setChecked(true);
        sibling2_ = new QRadioButton(QStringLiteral("other"), window_.get());
        sibling2_->setGeometry(150, 0, 120, 20);
        group_ = new RadioGroup(window_.get(), QStringLiteral("Frame"));
        group_->setGeometry(10, 30, 250, 105);
        group_->setItems(
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        chosen_ = std::make_unique<QSignalSpy>(group_, &RadioGroup::itemClicked);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        chosen_.reset();
        window_.reset();
    }

    void startsWithoutChoiceInOneColumn() {
        QCOMPARE(group_->itemIndex(), -1);
        QCOMPARE(group_->property("itemIndex").toInt(), -1);
        QCOMPARE(checkedMarks(*group_), marksAt(4, -1));
        QCOMPARE(group_->accessibleName(), QStringLiteral("Frame"));
        int previousBottom = 0;
        for (QRadioButton *button : group_->buttons()) {
            QCOMPARE(button->x(), group_->buttons().front()->x());
            QVERIFY(button->y() >= previousBottom);
            QVERIFY(group_->contentsRect().contains(button->geometry()));
            previousBottom = button->geometry().bottom();
        }
    }

    void userChoiceSignalsOnlyWhenItChanges() {
        clickOn(group_->buttons().at(2));
        QCOMPARE(group_->itemIndex(), 2);
        clickOn(group_->buttons().at(2));
        clickOn(group_->buttons().at(0));
        QCOMPARE(group_->itemIndex(), 0);
        QCOMPARE(checkedMarks(*group_), marksAt(4, 0));
        QCOMPARE(chosen_->size(), 2);
        QCOMPARE(chosen_->at(0).at(0).toInt(), 2);
        QCOMPARE(chosen_->at(1).at(0).toInt(), 0);
        QVERIFY(sibling_->isChecked()); // the neighbours are not among the group's buttons
        clickOnCircle(sibling_);
        QVERIFY(sibling_->isChecked()); // nor is the group's choice among the neighbours'
        clickOnCircle(sibling2_);
        QVERIFY(!sibling_->isChecked());
        QCOMPARE(group_->itemIndex(), 0);
        QCOMPARE(checkedMarks(*group_), marksAt(4, 0));
    }

    void indexFromCodeSignalsNothing_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("an item") << 3 << 3;
        QTest::newRow("no choice") << -1 << -1;
        QTest::newRow("past the items") << 4 << -1;
        QTest::newRow("below -1") << -2 << -1;
    }
    void indexFromCodeSignalsNothing() {
        QFETCH(int, index);
        QFETCH(int, expected);
        clickOn(group_->buttons().at(1));
        chosen_->clear();
        group_->setItemIndex(index);
        QCOMPARE(group_->itemIndex(), expected);
        QCOMPARE(checkedMarks(*group_), marksAt(4, expected));
        QCOMPARE(chosen_->size(), 0);
        // The user's next choice of the item that was chosen before counts as a change again.
        clickOn(group_->buttons().at(1));
        QCOMPARE(chosen_->size(), expected == 1 ? 0 : 1);
        QCOMPARE(checkedMarks(*group_), marksAt(4, 1));
    }

    void newItemsClearTheChoiceAndShareEnabledState_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("count");
        QTest::newRow("enabled, fewer") << true << 3;
        QTest::newRow("disabled, fewer") << false << 3;
        QTest::newRow("enabled, more") << true << 6;
        QTest::newRow("disabled, more") << false << 6;
    }
    void newItemsClearTheChoiceAndShareEnabledState() {
        QFETCH(bool, enabled);
        QFETCH(int, count);
        clickOn(group_->buttons().at(3));
        group_->setEnabled(enabled);
        chosen_->clear();
        QStringList items;
        for (int i = 0; i < count; ++i)
            items << QStringLiteral("item %1").arg(i);
        group_->setItems(items);
        QCOMPARE(group_->items(), items);
        QCOMPARE(group_->itemIndex(), -1);
        QCOMPARE(group_->isEnabled(), enabled);
        QCOMPARE(chosen_->size(), 0);
        const QList<QRadioButton *> shown = group_->findChildren<QRadioButton *>();
        QStringList texts;
        for (QRadioButton *button : shown) {
            if (!button->isVisible()) continue;
            texts << button->text();
            QCOMPARE(button->isEnabled(), enabled);
            QVERIFY(!button->isChecked());
            QVERIFY(group_->contentsRect().contains(button->geometry()));
        }
        QCOMPARE(texts, items);
        if (enabled) {
            clickOn(group_->buttons().at(count - 1));
            QCOMPARE(group_->itemIndex(), count - 1);
            QCOMPARE(chosen_->size(), 1);
        }
    }

    // Space chooses the focused item; the arrow keys move the choice within the visible items.
    void keyboardChooses() {
        group_->setItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
        QRadioButton *first = group_->buttons().at(0);
        first->setFocus();
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Space);
        QCOMPARE(group_->itemIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(group_->itemIndex(), 2);
        // Below the last item lies only the spare button left from the longer list: the choice stays.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(group_->itemIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), group_->buttons().at(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(group_->itemIndex(), 1);
        QCOMPARE(chosen_->size(), 4);
        QCOMPARE(checkedMarks(*group_), marksAt(3, 1));
        QVERIFY(sibling_->isChecked());
    }
};

QTEST_MAIN(RadioGroupTest)
#include "test_child_glasgow_radio_group.moc"
