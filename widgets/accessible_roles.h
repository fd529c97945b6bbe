#pragma once

#include <QLabel>

class QAbstractItemView;
class QComboBox;
class QAbstractButton;
class QGroupBox;

// What a screen reader is told beyond what Qt tells it by itself. Once installed:
// - the panels and plain frames are panes (a panel on AT-SPI), and only real windows stay frames.
//   Qt exposes a QFrame as a border, which its Linux bridge turns into a frame: readers take a
//   frame for a window, and Orca drops every focus event from a window that is not active, so
//   the controls inside the form's bevelled panels went unheard;
// - on Linux a pick list is named by its caption and offers its current item as its value and its
//   text: a reader speaks a labelled list by its label, its name and its value or text, and Qt's
//   combo box, named by its item and without a text, was heard without its item by one Orca and
//   with it twice by a newer one;
// - a notice label is a notification.
// Install once the QApplication exists: factories installed later are asked first.
void installAccessibleRoles();

// A list whose item 0 is its title, which means that nothing is chosen yet: a reader hears
// «не выбрано» for it after the list's name, not the title a second time.
void markTitled(QComboBox *list);

// A plain container that a screen reader names as a panel when the focus enters it (a tab's page,
// named by its tab); Qt exposes a plain widget as a filler, which readers pass over.
void exposeAsPanel(QWidget *container);

// A titled group of radio buttons whose title a screen reader says once as the focus enters it, as
// the name of the buttons' group (on Linux: not also as a panel's name).
void exposeAsChoiceGroup(QGroupBox *group);

// Radio buttons that stand on a panel with no title of their own, named as one group for a screen
// reader by an unseen label of each: without it, a newer Orca names them after the nearest named
// panel, the tab's page, which it has just said.
void nameRadioGroup(const QList<QAbstractButton *> &buttons, const QString &name);

// A label that a screen reader speaks whenever it is announced, wherever the focus is (a
// notification on AT-SPI): the typed value's tip. Qt says nothing when a tool-tip window shows.
class NoticeLabel : public QLabel {
    Q_OBJECT
public:
    NoticeLabel(QWidget *parent, Qt::WindowFlags flags);
    // Has a reader speak the text now: after it is shown, and after each change while it shows.
    void announce();
};

// The typed value's tip as the list's description while it shows (an empty tip: the list's own
// description again), for a reader that asks where the focus is; the tip is announced already.
void describeByTip(QComboBox *list, const QString &tip);

// A list renamed (another unit read): a newer Orca keeps the label it has read for a list for as
// long as it runs, and said the old caption whenever the list took the focus again. The list is a
// new object to a reader from then on, read afresh.
void renamedForReaders(QComboBox *list);

// A reader hears the item that a key, the wheel or a typed value chooses in a closed list while
// the list has the focus. Qt's bridge on Linux tells only that the selection changed, and a
// reader asks the list which item is selected, which this Qt cannot answer: the list's items
// tell their focus as an open drop-down does.
void speakChosenItems(QComboBox *list);

// A reader hears the row where the focus is as a list takes the focus (by Tab, or as a question
// closes), after the list's name, as an arrow key's row is heard. Qt's bridge on Linux tells only
// the list, and the older Orca finds no row in it to say.
void speakCurrentRowOnFocus(QAbstractItemView *view);
