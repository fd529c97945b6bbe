#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class NoticeLabel;
class QActionGroup;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QTimer;

// Typing a measured value into a pick list: while the list has the focus (closed or open),
// a digit or a leading minus starts a number, and digits, decimal commas and points, minus
// signs, blanks, slashes and pluses gather into the text; a tip beside the list says what it
// reads and which item it falls into. Enter or Tab chooses that item as a user's choice, Esc
// or a pause drops the text. Text that chooses nothing keeps the focus and the tip on Enter
// and Tab alike. A value that asks to be confirmed is chosen by a second Enter, or by F2 in
// the other unit that the tip names. Every other key works on the list as before. Where the
// list can be read in more than one unit, its context menu switches the unit.
//
// The list's page says what a text means; this object knows nothing of any score.
class ValueEntry : public QObject {
    Q_OBJECT
public:
    // What the typed text means in the chosen unit.
    struct Meaning {
        QString tip;          // the tip's text; empty while nothing is typed
        int item = -1;        // the item Enter chooses, or -1 when it chooses nothing
        QString typedValue;   // what the list records beside its item once chosen
        bool confirm = false; // the item is chosen only by a second Enter
        int otherUnit = -1;   // F2 reads the text in this unit, switches to it and chooses
    };
    using Reader = std::function<Meaning(const QString &typed, int unit)>;

    // A pause this long, in milliseconds, drops the number.
    static constexpr int kPause = 4000;
    // The tip shows at each key; a screen reader hears it once the typing pauses this long, so
    // that a number half typed ("8" of "80/0,5") is never said.
    static constexpr int kSpeakAfter = 600;

    // Takes the keys of list and of its popup; units are the names the context menu offers,
    // units[0] first; a single unit offers no menu.
    ValueEntry(QComboBox *list, QStringList units, Reader reader);

    // The entry a list was given, or nullptr.
    static ValueEntry *of(const QComboBox *list);
    // Clears a list's typed value where its item is set back without a change (a reset).
    static void forgetTypedValue(QComboBox *list);

    // What was typed for the list's current item, as the user reads it; empty when the item
    // was chosen any other way.
    QString typedValue() const { return typedValue_; }
    // The text, as typed, that chose the list's current item, and the unit it was read in; empty
    // when the item was chosen any other way. A page that scores the number reads it again.
    QString chosenText() const { return chosenText_; }
    int chosenUnit() const { return chosenUnit_; }
    QString typed() const { return typed_; }
    // A value another control worked out, chosen as a typed one in the list's own unit: the
    // note follows what the list records (how the value was found). False, choosing nothing,
    // where the text chooses no item without a confirmation.
    bool enter(const QString &text, const QString &note = {});
    int unit() const { return unit_; }
    const QStringList &units() const { return units_; }
    void setUnit(int unit);
    void setPause(int milliseconds);

Q_SIGNALS:
    // A typed value chose item (also when it was the item already shown): what a pick with the
    // mouse or the keyboard says by the list's activated().
    void chosen(int item, const QString &typedValue);
    // The unit typed values are read in is now units[unit]: from the menu, F2 or setUnit.
    void unitChanged(int unit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchPopup();
    bool popupOpen() const;
    bool onKey(QKeyEvent *event);
    void showMenu(const QPoint &globalPos, bool fromKeyboard = false);
    void takeUnitFirst(const QKeyEvent *event);
    void update();
    void choose(int item, const QString &typedValue, const QString &text, int unit);
    void drop();
    void showTip(const QString &text);
    void speakTip(); // the tip shown, to a screen reader
    void hideTip();

    QComboBox *list_;
    QStringList units_;
    Reader reader_;
    QString typed_;
    QString typedValue_;
    QString chosenText_;
    int chosenUnit_ = 0;
    bool armed_ = false; // a first Enter on a value that asks to be confirmed
    int unit_ = 0;
    bool choosing_ = false;
    bool watchingPopup_ = false;
    QTimer *pause_ = nullptr;   // created with the first key
    QTimer *speak_ = nullptr;   // created with the first tip
    QPointer<NoticeLabel> tip_; // created with the first tip
    QPointer<QMenu> menu_;      // created with the first context menu
    QActionGroup *unitGroup_ = nullptr;
    bool describing_ = false;
};
