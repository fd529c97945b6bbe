#include "pages/page_kit.h"

#include "widgets/accessible_roles.h"
#include "widgets/announcer.h"
#include "widgets/spoken_form.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <utility>

namespace {

// The buddy labels serve a screen reader alone, so they are made when one is listening: at once
// when the program starts under one, otherwise when accessibility comes on.
class BuddyLabels : public QAccessible::ActivationObserver {
public:
    static BuddyLabels &instance() {
        // Never destroyed: Qt keeps a pointer to it to the end.
        static auto *labels = new BuddyLabels;
        return *labels;
    }

    void label(QComboBox *list, const QString &caption) {
        if (QAccessible::isActive()) {
            make(list, caption);
            return;
        }
        if (!observing_) {
            QAccessible::installActivationObserver(this);
            observing_ = true;
        }
        pending_.removeIf([](const Pending &entry) { return entry.first.isNull(); });
        pending_.append({list, caption});
    }

    void accessibilityActiveChanged(bool active) override {
        if (!active) return;
        for (const auto &[list, caption] : std::exchange(pending_, {}))
            if (list) make(list, caption);
    }

private:
    using Pending = std::pair<QPointer<QComboBox>, QString>;

    // The list's name as it is now: a list read in another unit names it.
    static void make(QComboBox *list, const QString &) {
        auto *label = new QLabel(list->accessibleName(), list->parentWidget());
        label->setObjectName(list->objectName() + QStringLiteral("Label"));
        label->hide();
        label->setBuddy(list);
        label->setAccessibleName(list->accessibleName());
    }

    QList<Pending> pending_;
    bool observing_ = false;
};

} // namespace

namespace pages {

QStringList itemTexts(const PickList &list, Contexts contexts) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(list.size()));
    for (std::string_view item : list.items)
        texts << pages::coreText(item, contexts);
    return texts;
}

namespace {
const char *const kQuestionProperty = "question";
}

QComboBox *pickList(QWidget *parent, const char *name, looks::Rect rect, const PickList &list,
                    Contexts contexts) {
    QComboBox *combo = looks::pickList(parent, name, rect, itemTexts(list, contexts));
    if (list.titled) {
        asks(combo, {pages::coreText(list.notChosen().text, contexts)});
        markTitled(combo);
    }
    const QString caption = pages::coreText(list.caption, contexts);
    const QString spoken = spokenForm(caption);
    combo->setAccessibleName(spoken);
    combo->setAccessibleDescription(spoken);
    combo->setToolTip(caption);
    const auto *group = qobject_cast<QGroupBox *>(parent);
    if (!group || group->title().trimmed() != caption) BuddyLabels::instance().label(combo, caption);
    return combo;
}

void asks(QWidget *input, const QStringList &questions) {
    input->setProperty(kQuestionProperty, questions);
}

void focusAsked(QWidget *page, const QString &question) {
    // The window's focus chain is a ring: once round it, in the order Tab takes.
    QWidget *first = page->window();
    for (QWidget *widget = first->nextInFocusChain(); widget != first; widget = widget->nextInFocusChain()) {
        if (!page->isAncestorOf(widget) || !widget->isVisible() || !widget->isEnabled() ||
            !widget->property(kQuestionProperty).toStringList().contains(question))
            continue;
        // A list already answered is not what a question of its group asks for.
        if (const auto *list = qobject_cast<QComboBox *>(widget); list && list->currentIndex() != 0) continue;
        widget->setFocus(Qt::OtherFocusReason);
        return;
    }
}

QString questionText(const Question &question, Contexts contexts) {
    const QString text = coreText(question.text, contexts);
    if (question.named.empty()) return text;
    QString named = coreText(question.named, contexts).trimmed();
    if (named.endsWith(u':')) named.chop(1);
    return text.arg(named.trimmed());
}

QString chosenListCaption(const QComboBox *list) {
    return list->count() > 0 ? list->itemText(0).trimmed() : QString();
}

void resetResults(ProtocolActions *protocol,
                  std::initializer_list<std::pair<ResultLabel *, QString>> captions) {
    protocol->clear();
    for (const auto &[label, caption] : captions)
        label->setText(caption);
    if (captions.size() > 0)
        announceChange(
            captions.begin()->first,
            QCoreApplication::translate("page_kit", "Сброшено: значения и результат в начальном виде"));
}

void speakTogether(const QList<ResultLabel *> &labels) {
    if (labels.size() < 2) return;
    QStringList texts;
    for (const ResultLabel *label : labels)
        texts << label->text().replace(u'\r', u' ').simplified();
    labels.front()->setSpokenText(texts.join(u"; "));
}

void announce(QWidget *resultLabel) {
    if (!resultLabel->hasFocus()) resultLabel->setFocus(Qt::OtherFocusReason);
}

} // namespace pages
