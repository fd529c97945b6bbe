#include "pages/protocol_actions.h"

#include "pages/language.h"
#include "pages/value_lists.h"
#include "widgets/announcer.h"
#include "widgets/radio_group.h"
#include "widgets/value_entry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeySequence>
#include <QListWidget>
#include <QLocale>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// The number format of the result texts: the program's language's decimal separator, no group separators.
QString number(double value, int decimals) {
    const QLocale locale = pages::numberLocale();
    return decimals < 0 ? locale.toString(value, 'g', 15) : locale.toString(value, 'f', decimals);
}

QString valueOf(const ProtocolRow &row, const QString &typed, pages::Contexts contexts) {
    QString value = pages::coreText(row.item, contexts) + pages::coreText(row.itemSuffix, contexts);
    if (!row.itemRemark.empty()) value += u" ("_s + pages::coreText(row.itemRemark, contexts) + u')';
    if (row.number) {
        if (!value.isEmpty()) value += u' ';
        // A unit after a blank is translated without it.
        const std::string_view unit = row.unit;
        const bool blank = unit.starts_with(' ');
        const QString written = number(*row.number, row.decimals);
        value += written + (blank ? u" "_s : QString()) +
                 pages::unitAfter(pages::coreText(blank ? unit.substr(1) : unit, contexts), written);
    }
    if (!typed.isEmpty())
        value += QCoreApplication::translate("protocol_actions", " (введено ") + typed + u')';
    return value;
}

// The points of a row; of each version where the score counts in versions, a dash for none.
QString pointsOf(const ProtocolRow &row) {
    if (row.versionPoints.empty()) return row.points ? QString::number(*row.points) : QString();
    QStringList each;
    for (const ProtocolRow::VersionPoints &version : row.versionPoints)
        each << QString::fromUtf8(version.version.data(), qsizetype(version.version.size())) + u' ' +
                    (version.points ? QString::number(*version.points) : u"—"_s);
    return each.join(u" | "_s);
}

// What was typed for the list's current item, as the user typed it; empty where it was chosen
// any other way.
QString typedInto(const QComboBox *list) {
    const ValueEntry *entry = list ? ValueEntry::of(list) : nullptr;
    return entry ? entry->typedValue() : QString();
}

QString programName() {
    const QString name = QCoreApplication::applicationName();
    return (name.isEmpty() ? u"Sarvint"_s : name) + u' ' + QCoreApplication::applicationVersion();
}

} // namespace

ProtocolActions::ProtocolActions(QWidget *page, const QList<ResultLabel *> &labels)
    : QObject(page), page_(page) {
    for (ResultLabel *label : labels)
        connect(label, &ResultLabel::contextMenuOpening, this, &ProtocolActions::addToMenu);
}

QList<QAction *> ProtocolActions::actions() {
    if (actions_.isEmpty()) {
        const auto make = [this](const QString &text, const char *name, const QKeySequence &keys,
                                 auto handler) {
            auto *action = new QAction(text, page_);
            action->setObjectName(QString::fromLatin1(name));
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // Named in the label's menu on every desktop, also where context menus hide keys.
            action->setShortcutVisibleInContextMenu(true);
            connect(action, &QAction::triggered, this, [this, handler] {
                if (const auto &shown = sheet()) handler(*shown);
            });
            page_->addAction(action);
            actions_ << action;
        };
        make(QCoreApplication::translate("protocol_actions", "Копировать протокол"), "ActionCopyProtocol",
             QKeySequence(u"Ctrl+Shift+C"_s), [this](const ProtocolSheet &sheet) {
                 protocol::copyToClipboard(sheet);
                 // Nothing on the screen changes: a screen reader is told.
                 QWidget *focus = page_->focusWidget();
                 announceChange(focus ? focus : page_,
                                QCoreApplication::translate("protocol_actions", "Протокол скопирован"));
             });
        make(QCoreApplication::translate("protocol_actions", "Печать протокола…"), "ActionPrintProtocol",
             QKeySequence(u"Ctrl+P"_s),
             [this](const ProtocolSheet &sheet) { protocol::print(page_, sheet); });
        make(QCoreApplication::translate("protocol_actions", "Сохранить протокол в PDF…"),
             "ActionSaveProtocolPdf", QKeySequence(u"Ctrl+S"_s),
             [this](const ProtocolSheet &sheet) { protocol::savePdf(page_, sheet); });
        updateActions();
    }
    return actions_;
}

void ProtocolActions::record(const QString &score, std::function<ProtocolRows()> rows,
                             const QList<QComboBox *> &lists, const QList<ResultLabel *> &results,
                             pages::Contexts contexts) {
    Calculation calculation{score,   QDateTime::currentMSecsSinceEpoch(), std::move(rows), {}, {}, {},
                            contexts};
    for (const QComboBox *list : lists)
        calculation.typed << typedInto(list);
    for (ResultLabel *label : results) {
        calculation.results << label->text();
        calculation.labels << label;
    }
    calculation_ = std::move(calculation);
    sheet_.reset();
    watchInputs();
    actions();
    updateActions();
}

const std::optional<ProtocolSheet> &ProtocolActions::sheet() const {
    if (!sheet_ && calculation_) {
        ProtocolSheet sheet;
        sheet.score = calculation_->score;
        sheet.when = QDateTime::fromMSecsSinceEpoch(calculation_->when);
        const QStringList &typed = calculation_->typed;
        for (const ProtocolRow &row : calculation_->rows()) {
            const bool hasTyped = row.input && *row.input < static_cast<std::size_t>(typed.size());
            sheet.lines.push_back(
                {pages::coreText(row.captionPrefix, calculation_->contexts) +
                     pages::coreText(row.caption, calculation_->contexts),
                 valueOf(row, hasTyped ? typed.at(static_cast<qsizetype>(*row.input)) : QString(),
                         calculation_->contexts),
                 pointsOf(row), row.subtotal});
        }
        sheet.results = calculation_->results;
        sheet.program = programName().trimmed();
        sheet_ = std::move(sheet);
    }
    return sheet_;
}

void ProtocolActions::clear() {
    calculation_.reset();
    sheet_.reset();
    updateActions();
}

// The labels keep their text but look outdated until the next calculation or reset.
void ProtocolActions::onInputChanged() {
    if (calculation_)
        for (ResultLabel *label : std::as_const(calculation_->labels))
            if (label) label->setOutdated(true);
    clear();
}

void ProtocolActions::updateActions() {
    for (QAction *action : std::as_const(actions_))
        action->setEnabled(calculation_.has_value());
}

void ProtocolActions::addToMenu(QMenu *menu) {
    menu->addActions(actions());
}

// Watched from the first result on, so that start-up pays nothing for it: any change of an
// input leaves the labels' result behind the inputs shown.
void ProtocolActions::watchInputs() {
    if (watching_) return;
    watching_ = true;
    for (QComboBox *list : page_->findChildren<QComboBox *>())
        connect(list, &QComboBox::currentIndexChanged, this, &ProtocolActions::onInputChanged);
    for (QAbstractButton *button : page_->findChildren<QAbstractButton *>())
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &ProtocolActions::onInputChanged);
    // A radio group may add buttons later, when its items change.
    for (RadioGroup *group : page_->findChildren<RadioGroup *>())
        connect(group, &RadioGroup::itemClicked, this, &ProtocolActions::onInputChanged);
    for (QListWidget *list : page_->findChildren<QListWidget *>())
        connect(list, &QListWidget::itemSelectionChanged, this, &ProtocolActions::onInputChanged);
}
