#include "widgets/value_entry.h"

#include "widgets/accessible_roles.h"
#include "widgets/announcer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

ValueEntry::ValueEntry(QComboBox *list, QStringList units, Reader reader)
    : QObject(list), list_(list), units_(std::move(units)), reader_(std::move(reader)) {
    // The popup's view is made on first use: its keys are taken from the first key or click on
    // the list, which come before any popup.
    list_->installEventFilter(this);
    if (units_.size() > 1) list_->setContextMenuPolicy(Qt::DefaultContextMenu);
    // A typed value belongs to the item it chose: any other change of the item forgets it.
    connect(list_, &QComboBox::currentIndexChanged, this, [this] {
        if (!choosing_) {
            typedValue_.clear();
            chosenText_.clear();
        }
    });
}

ValueEntry *ValueEntry::of(const QComboBox *list) {
    return list->findChild<ValueEntry *>(QString(), Qt::FindDirectChildrenOnly);
}

void ValueEntry::forgetTypedValue(QComboBox *list) {
    if (ValueEntry *entry = of(list)) {
        entry->typedValue_.clear();
        entry->chosenText_.clear();
    }
}

void ValueEntry::setPause(int milliseconds) {
    if (!pause_) {
        pause_ = new QTimer(this);
        pause_->setSingleShot(true);
        connect(pause_, &QTimer::timeout, this, &ValueEntry::drop);
    }
    pause_->setInterval(milliseconds);
}

void ValueEntry::setUnit(int unit) {
    if (unit < 0 || unit >= units_.size() || unit == unit_) return;
    unit_ = unit;
    if (unitGroup_) unitGroup_->actions().at(unit)->setChecked(true);
    Q_EMIT unitChanged(unit);
    // A number being typed is read again in the unit now shown.
    if (!typed_.isEmpty()) update();
}

void ValueEntry::watchPopup() {
    if (watchingPopup_) return;
    watchingPopup_ = true;
    list_->view()->installEventFilter(this);
}

bool ValueEntry::eventFilter(QObject *watched, QEvent *event) {
    if (watched == menu_) {
        if (event->type() == QEvent::KeyPress) takeUnitFirst(static_cast<QKeyEvent *>(event));
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == list_) watchPopup();
        break;
    case QEvent::ShortcutOverride:
        // The open popup takes Enter before it becomes a key press: while a number is being
        // typed, the keys that end it come here instead.
        if (!typed_.isEmpty()) {
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backspace:
            case Qt::Key_F2:
                event->accept();
                return true;
            default:
                break;
            }
        }
        break;
    case QEvent::KeyPress:
        watchPopup();
        return onKey(static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu:
        if (watched != list_ || units_.size() < 2) break;
        if (const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            menuEvent->reason() == QContextMenuEvent::Mouse)
            showMenu(menuEvent->globalPos());
        else // the menu key: under the list
            showMenu(list_->mapToGlobal(QPoint(0, list_->height())), true);
        return true;
    case QEvent::FocusOut:
        if (watched == list_ && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) drop();
        break;
    case QEvent::Hide:
        if (watched == list_) drop();
        break;
    default:
        break;
    }
    return false;
}

namespace {
bool typesNothingYet(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
    }
}
} // namespace

bool ValueEntry::onKey(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString text = event->text();
    const QChar c = text.size() == 1 ? text.front() : QChar();
    const bool typing = !typed_.isEmpty();

    // A digit or a minus starts a number; then every key of a number's alphabet joins the
    // text as typed, and the page's reading refuses what is no number, rather than a key
    // being swallowed and the digits after it joining the number before.
    if (modifiers == Qt::NoModifier && !c.isNull() &&
        (isDigit(c) || c == u'-' || (typing && QStringLiteral(",./+ ").contains(c)))) {
        typed_ += c;
        armed_ = false;
        update();
        return true;
    }
    // The menu key, and Shift+F10 where a keyboard has none, offer the units; a number being
    // typed stays, to be read in the unit chosen.
    if (units_.size() > 1 && ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                              (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))) {
        showMenu(list_->mapToGlobal(QPoint(0, list_->height())), true);
        return true;
    }
    if (!typing) return false;

    switch (event->key()) {
    case Qt::Key_Backspace:
        typed_.chop(1);
        armed_ = false;
        if (typed_.isEmpty())
            drop();
        else
            update();
        return true;
    case Qt::Key_Escape:
        drop();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const Meaning meaning = reader_(typed_, unit_);
        if (meaning.item >= 0 && (!meaning.confirm || armed_))
            choose(meaning.item, meaning.typedValue, typed_, unit_);
        else if (meaning.item >= 0)
            armed_ = true; // the tip has asked; a second Enter takes the value as shown
        return true;       // an impossible value keeps its tip, so that the user sees why
    }
    case Qt::Key_F2: {
        const Meaning meaning = reader_(typed_, unit_);
        if (meaning.otherUnit < 0) return true;
        setUnit(meaning.otherUnit);
        const Meaning there = reader_(typed_, unit_);
        if (there.item >= 0 && !there.confirm) choose(there.item, there.typedValue, typed_, unit_);
        return true;
    }
    case Qt::Key_Tab: {
        const Meaning meaning = reader_(typed_, unit_);
        // Text that chooses nothing by itself keeps the focus and its tip, as on Enter: no
        // item is left standing that the user did not choose.
        if (meaning.item < 0 || meaning.confirm) return true;
        const bool open = popupOpen();
        choose(meaning.item, meaning.typedValue, typed_, unit_);
        drop();
        if (!open) return false; // the focus moves on as after any Tab
        list_->hidePopup();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, event->modifiers());
        QCoreApplication::sendEvent(list_, &tab);
        return true;
    }
    default:
        // A key that types nothing by itself (Shift before "+", AltGr, a dead key) leaves the
        // number as it is; any other key works on the list as it always has, the number dropped.
        if (typesNothingYet(event->key())) return false;
        drop();
        return false;
    }
}

bool ValueEntry::enter(const QString &text, const QString &note) {
    drop();
    const Meaning meaning = reader_(text, 0);
    if (meaning.item < 0 || meaning.confirm) return false;
    choose(meaning.item, note.isEmpty() ? meaning.typedValue : meaning.typedValue + QStringLiteral("; ") + note,
           text, 0);
    return true;
}

bool ValueEntry::popupOpen() const {
    return watchingPopup_ && list_->view()->isVisible();
}

void ValueEntry::update() {
    if (!pause_) setPause(kPause);
    pause_->start();
    const Meaning meaning = reader_(typed_, unit_);
    if (meaning.tip.isEmpty())
        hideTip();
    else
        showTip(meaning.tip);
}

void ValueEntry::choose(int item, const QString &typedValue, const QString &text, int unit) {
    choosing_ = true;
    list_->setCurrentIndex(item);
    // After the change, whose handlers forget any earlier typed value.
    typedValue_ = typedValue;
    chosenText_ = text;
    chosenUnit_ = unit;
    choosing_ = false;
    Q_EMIT chosen(item, typedValue);
    if (popupOpen()) list_->hidePopup();
    drop();
}

void ValueEntry::drop() {
    typed_.clear();
    armed_ = false;
    if (pause_) pause_->stop();
    hideTip();
}

namespace {
// Longer than any value a list takes, as typed, and than any word of a tip's own.
constexpr qsizetype kLongestEcho = 24;
} // namespace

void ValueEntry::showTip(const QString &text) {
    if (!tip_) {
        tip_ = new NoticeLabel(list_, Qt::ToolTip | Qt::FramelessWindowHint);
        tip_->setObjectName(QStringLiteral("ValueTip"));
        tip_->setPalette(QToolTip::palette());
        tip_->setFont(list_->font());
        tip_->setFrameStyle(QFrame::Box | QFrame::Plain);
        tip_->setMargin(2);
        tip_->setAutoFillBackground(true);
    }
    // However long the typed text, the tip keeps to the screen and ends with what it says of it:
    // its echo of a long text, and any word too long to wrap, show their ends only.
    const auto shortened = [](const QString &long_) { return long_.left(10) + u'…' + long_.right(10); };
    QString shown = text;
    const QString typed = typed_.trimmed();
    if (typed.size() > kLongestEcho) shown.replace(typed, shortened(typed));
    QStringList words = shown.split(u' ');
    for (QString &word : words)
        if (word.size() > kLongestEcho) word = shortened(word);
    shown = words.join(u' ');
    tip_->setText(shown);
    tip_->adjustSize();
    // Beside the list, where its own popup does not cover it: on its right, or on its left where
    // the screen ends first, and always inside the screen's free area.
    QPoint at = list_->mapToGlobal(QPoint(list_->width() + 2, 0));
    if (const QScreen *screen = list_->screen()) {
        const QRect free = screen->availableGeometry();
        if (at.x() + tip_->width() > free.x() + free.width())
            at.setX(list_->mapToGlobal(QPoint(0, 0)).x() - 2 - tip_->width());
        at.setX(
            std::clamp(at.x(), free.left(), std::max(free.left(), free.x() + free.width() - tip_->width())));
        at.setY(
            std::clamp(at.y(), free.top(), std::max(free.top(), free.y() + free.height() - tip_->height())));
    }
    tip_->move(at);
    tip_->show();
    if (!speak_) {
        speak_ = new QTimer(this);
        speak_->setSingleShot(true);
        speak_->setInterval(kSpeakAfter);
        connect(speak_, &QTimer::timeout, this, &ValueEntry::speakTip);
    }
    speak_->start();
}

void ValueEntry::speakTip() {
    if (!tip_ || !tip_->isVisible()) return;
    const QString shown = tip_->text();
    tip_->announce();
    describeByTip(list_, shown);
    describing_ = true;
}

void ValueEntry::hideTip() {
    if (speak_) speak_->stop();
    if (tip_) tip_->hide();
    if (!describing_) return;
    describing_ = false;
    describeByTip(list_, QString());
}

// The menu closes, and gives the list the focus back, before it triggers the unit chosen: a reader
// said the list under its old caption, then the new one. The unit is taken as the key that
// chooses it arrives, so that the list has its new caption by the time the focus comes back.
void ValueEntry::takeUnitFirst(const QKeyEvent *event) {
    const int key = event->key();
    const bool space =
        key == Qt::Key_Space && menu_->style()->styleHint(QStyle::SH_Menu_SpaceActivatesItem, nullptr, menu_);
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Select && !space) return;
    QAction *action = menu_->activeAction();
    const int unit = action && action->isEnabled() ? int(unitGroup_->actions().indexOf(action)) : -1;
    // The action, checked now, stays checked as the menu triggers it, and the unit is the same.
    if (unit >= 0) setUnit(unit);
}

void ValueEntry::showMenu(const QPoint &globalPos, bool fromKeyboard) {
    // Some platforms send both the menu key and a context menu event for it.
    if (menu_ && menu_->isVisible()) return;
    if (!menu_) {
        menu_ = new QMenu(list_);
        menu_->setObjectName(QStringLiteral("UnitMenu"));
        menu_->installEventFilter(this);
        unitGroup_ = new QActionGroup(menu_);
        unitGroup_->setExclusive(true);
        for (int i = 0; i < units_.size(); ++i) {
            QAction *action =
                menu_->addAction(QCoreApplication::translate("value_entry", "Единицы: %1").arg(units_[i]));
            action->setCheckable(true);
            action->setChecked(i == unit_);
            unitGroup_->addAction(action);
            connect(action, &QAction::triggered, this, [this, i] { setUnit(i); });
        }
    }
    if (fromKeyboard)
        announceMenu(list_, menu_, QCoreApplication::translate("value_entry", "Меню единиц: %1").arg(list_->accessibleName()));
    menu_->popup(globalPos);
    // From the keyboard the current unit is highlighted, so that Down goes to the other one.
    if (fromKeyboard) menu_->setActiveAction(unitGroup_->checkedAction());
}
