#include "widgets/accessible_roles.h"

#include "widgets/announcer.h"
#include "widgets/spoken_form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace {
const char *const kPanelProperty = "sarvintPanel";
const char *const kTipProperty = "sarvintTip";
const char *const kTitledProperty = "sarvintTitled";
const char *const kChoiceGroupProperty = "sarvintChoiceGroup";

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        // A tool-tip window has no title: its name is what it says.
        if (kind == QAccessible::Name) return spokenForm(static_cast<const QLabel *>(object())->text());
        return QAccessibleWidget::text(kind);
    }
};

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// A text that a reader reads and cannot change.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString readOnlyText() const = 0;

    QString text(int start, int end) const override { return readOnlyText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(readOnlyText().size()); }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A pick list named by its caption, its current item its value and its text (a reader that says the
// label, the name and the value says each once), its items the one child, the drop-down opened by
// the press or the menu action, and the typed value's tip its description while it shows.
class PickListAccessible : public QAccessibleWidget,
                           public ReadOnlyText
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                           public QAccessibleAttributesInterface
#endif
{
public:
    explicit PickListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface) return static_cast<QAccessibleAttributesInterface *>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The value as an attribute too: a newer Orca takes a list's value from it, before the selected
    // item, which an unchosen list's caption is.
    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom) return {};
        return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), item()}});
    }
#endif

    // The drop-down's items are the one child.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Value)
            text = item();
        else if (kind == QAccessible::Name)
            text = name();
        else if (kind == QAccessible::Description) {
            text = list()->property(kTipProperty).toString();
            // A group's title that names the list already (a list alone in its group).
            if (text.isEmpty() && spokenForm(list()->accessibleDescription()) == name()) return {};
        }
        else if (kind == QAccessible::Accelerator)
            text = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString &action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }
    void doAction(const QString &action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The text: the current item as it is said.
    QString readOnlyText() const override { return item(); }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
    // The caption: the list's name, or its description (a group's title), or else its item.
    QString name() const {
        if (!list()->accessibleName().isEmpty()) return list()->accessibleName();
        if (!list()->accessibleDescription().isEmpty()) return list()->accessibleDescription();
        return spokenForm(list()->currentText());
    }
    // The current item as it is said; at a titled list's title, that nothing is chosen; none
    // while the list shows its own caption otherwise, which its name says already.
    QString item() const {
        if (list()->currentIndex() == 0 && list()->property(kTitledProperty).toBool())
            return QCoreApplication::translate("accessible_roles", "не выбрано");
        const QString said = spokenForm(list()->currentText());
        return said == name() ? QString() : said;
    }
};

// A message box with its text as its text: a newer Orca reads a box's text from its description
// or its text, and from its labels only when they have three words or more, so that "АД?" went
// unheard; an older one reads the labels, and the description besides.
class QuestionAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit QuestionAccessible(QMessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    QString readOnlyText() const override { return static_cast<QMessageBox *>(widget())->text(); }
};

// The pick list an event tells of: the list itself, or its drop-down's items.
QComboBox *listOf(QObject *object) {
    if (auto *list = qobject_cast<QComboBox *>(object)) return list;
    if (!qobject_cast<QAbstractItemView *>(object)) return nullptr;
    // The items live in the drop-down's frame, a child of the list.
    for (QObject *above = object->parent(); above; above = above->parent())
        if (auto *list = qobject_cast<QComboBox *>(above)) return list;
    return nullptr;
}

// What a list out of sight tells of its item: Qt tells each current item set while a list is built
// or hidden (a value change, and on Qt 6.8 the items' selection as well), which no one can hear
// there. A newer Orca takes a quarter of a second for each, so that a tab built on entering it
// queued dozens and the reader fell behind the user's keys.
bool unseenItemChange(QAccessibleEvent *event) {
    switch (event->type()) {
    case QAccessible::ValueChanged:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
        break;
    default:
        return false;
    }
    QComboBox *list = listOf(event->object());
    return list && !list->isEditable() && !list->isVisible();
}

QAccessible::UpdateHandler earlierHandler = nullptr;

void tellReader(QAccessibleEvent *event) {
    if (unseenItemChange(event)) return;
    if (earlierHandler) {
        earlierHandler(event);
        return;
    }
    // Qt has applied a table's model change to the table before it asks the handler, and its
    // bridge here sends nothing for it: handed on, the change would be applied twice.
    if (event->type() == QAccessible::TableModelChanged) return;
    // Without a handler Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellReader);
}

// A titled group of radio buttons as a filler named by its title, which labels its buttons. Orca
// says a radio button's label as the name of its group; a panel it says besides as the focus
// enters it, the title twice. A filler it passes over as a context, and says the title once.
class ChoiceGroupAccessible : public QAccessibleWidget {
public:
    explicit ChoiceGroupAccessible(QGroupBox *group) : QAccessibleWidget(group, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        return QString(static_cast<const QGroupBox *>(widget())->title()).remove(u'&');
    }
    // The title labels what the group holds, as a group box's does.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled) || text(QAccessible::Name).isEmpty()) return found;
        for (QWidget *child : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (QAccessibleInterface *inside = QAccessible::queryAccessibleInterface(child))
                found.append({inside, QAccessible::Labelled});
        return found;
    }
};

// The tab control's stack of pages as a filler. Qt makes it a layered pane, which Orca says as a
// place of its own, with the icons it counts there ("layered pane 0 items"), each time the focus
// enters a page from outside; a filler it passes over. Its children stay the pages, in tab order.
class PageStackAccessible : public QAccessibleWidget {
public:
    explicit PageStackAccessible(QStackedWidget *stack) : QAccessibleWidget(stack, QAccessible::Client) {}

    int childCount() const override { return stack()->count(); }
    QAccessibleInterface *child(int index) const override {
        QWidget *page = stack()->widget(index);
        return page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        auto *page = child ? qobject_cast<QWidget *>(child->object()) : nullptr;
        return page ? stack()->indexOf(page) : -1;
    }

private:
    QStackedWidget *stack() const { return static_cast<QStackedWidget *>(widget()); }
};
#endif

// Asked with each class name of an object's chain, most derived first: "QFrame" is reached only
// when no factory knew a more specific class (a label, a list, a stack of pages), that is for
// the plain frames and the form's own panels.
QAccessibleInterface *roleOf(const QString &className, QObject *object) {
    if (className == QLatin1String(NoticeLabel::staticMetaObject.className()))
        return new NoticeAccessible(static_cast<NoticeLabel *>(object));
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (className == QLatin1String("QMessageBox"))
        return new QuestionAccessible(static_cast<QMessageBox *>(object));
    if (className == QLatin1String("QStackedWidget") && qobject_cast<QTabWidget *>(object->parent()))
        return new PageStackAccessible(static_cast<QStackedWidget *>(object));
    if (className == QLatin1String("QGroupBox") && object->property(kChoiceGroupProperty).toBool())
        return new ChoiceGroupAccessible(static_cast<QGroupBox *>(object));
    if (className == QLatin1String("QComboBox")) {
        auto *list = static_cast<QComboBox *>(object);
        return list->isEditable() ? nullptr : new PickListAccessible(list);
    }
#endif
    if (className == QLatin1String("QWidget")) {
        auto *widget = qobject_cast<QWidget *>(object);
        return widget && widget->property(kPanelProperty).toBool()
                   ? new QAccessibleWidget(widget, QAccessible::Pane)
                   : nullptr;
    }
    if (className != QLatin1String("QFrame")) return nullptr;
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || widget->isWindow()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Pane);
}
} // namespace

void installAccessibleRoles() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(roleOf);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    earlierHandler = QAccessible::installUpdateHandler(tellReader);
#endif
    listenForReaders();
}

void markTitled(QComboBox *list) {
    list->setProperty(kTitledProperty, true);
}

void exposeAsChoiceGroup(QGroupBox *group) {
    group->setProperty(kChoiceGroupProperty, true);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A title given while a reader listens has made the group its interface already, as a panel:
    // the next one asked for is the filler.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(group);
    if (made && made->role() != QAccessible::Client)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
#endif
}

void nameRadioGroup(const QList<QAbstractButton *> &buttons, const QString &name) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A label labels the button it is the buddy of, also when it is not shown.
    for (QAbstractButton *button : buttons) {
        auto *label = new QLabel(name, button->parentWidget());
        label->setBuddy(button);
        label->hide();
    }
#else
    Q_UNUSED(buttons);
    Q_UNUSED(name);
#endif
}

void exposeAsPanel(QWidget *container) {
    container->setProperty(kPanelProperty, true);
}

NoticeLabel::NoticeLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) {
    installAccessibleRoles();
}

void NoticeLabel::announce() {
    if (!QAccessible::isActive() || !isVisible()) return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void describeByTip(QComboBox *list, const QString &tip) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Read from the list's accessible, with no change event: newer bridges tell a description
    // changed, and Orca speaks it after the notice it has already said.
    list->setProperty(kTipProperty, tip);
#else
    const QVariant saved = list->property(kTipProperty);
    if (!tip.isEmpty() && !saved.isValid()) list->setProperty(kTipProperty, list->accessibleDescription());
    if (tip.isEmpty() && saved.isValid()) {
        list->setAccessibleDescription(saved.toString());
        list->setProperty(kTipProperty, QVariant());
    } else if (!tip.isEmpty()) {
        list->setAccessibleDescription(tip);
    }
#endif
}

void renamedForReaders(QComboBox *list) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(list))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
    QAccessibleEvent made(list, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
#else
    Q_UNUSED(list);
#endif
}

void speakChosenItems(QComboBox *list) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int index) {
        if (index < 0 || !QAccessible::isActive() || !list->hasFocus()) return;
        QAbstractItemView *items = list->view();
        if (items->isVisible()) return; // an open drop-down tells its items itself
        QAccessibleEvent focus(items, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    });
#else
    // Elsewhere the platform's bridge tells the new item itself.
    Q_UNUSED(list);
#endif
}

void speakCurrentRowOnFocus(QAbstractItemView *view) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // After the focus event of the view itself, which Qt sends first, and after the view has made
    // a row current if none was.
    class RowOnFocus : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override {
            if (event->type() == QEvent::FocusIn && QAccessible::isActive())
                QTimer::singleShot(0, this, [view = QPointer(static_cast<QAbstractItemView *>(watched))] {
                    if (view) tellCurrentRow(view);
                });
            return false;
        }

    private:
        static void tellCurrentRow(QAbstractItemView *view) {
            const QModelIndex current = view->currentIndex();
            if (!view->hasFocus() || !current.isValid()) return;
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
            QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
            QAccessibleInterface *row = table ? table->cellAt(current.row(), current.column()) : nullptr;
            const int child = row ? list->indexOfChild(row) : -1;
            if (child < 0) return;
            QAccessibleEvent focus(view, QAccessible::Focus);
            focus.setChild(child);
            QAccessible::updateAccessibility(&focus);
        }
    };
    view->installEventFilter(new RowOnFocus(view));
#else
    // The gap is the AT-SPI bridge's: elsewhere the view is left to its platform's bridge.
    Q_UNUSED(view);
#endif
}
