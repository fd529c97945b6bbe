#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>

#include "pages/language.h"
#include "pages/protocol_actions.h"
#include "scores/common/pick_list.h"
#include "widgets/form_looks.h"
#include "widgets/question.h"
#include "widgets/result_label.h"

// What every page does with a score's tables and outcomes.
namespace pages {

// The texts in the contexts of the score that shows them (see coreText).
QStringList itemTexts(const PickList &list, Contexts contexts = {});

// A pick list filled from its table, at item 0, named by its caption, which is also its tool
// tip and its description. On Linux a screen reader speaks a list by its current item and
// reads its name from the label relation: a list whose group box does not carry its caption
// gets a hidden buddy label with it, made once accessibility is on (QAccessible::isActive()
// or its activation observers).
QComboBox *pickList(QWidget *parent, const char *name, looks::Rect rect, const PickList &list,
                    Contexts contexts = {});

// The short caption a chosen list shows before its item: its title item, which names what the
// list reads and in which unit. The one place of that caption, so that whatever changes a list's
// title (another unit) changes the caption too.
QString chosenListCaption(const QComboBox *list);

// What a screen reader hears after "Расчет": the result label takes the focus and is read out;
// when it has the focus already, its change of text is.
void announce(QWidget *resultLabel);

// Whole-number scores are written in plain decimal digits, whatever the locale.
inline QString wholeNumber(int value) {
    return QString::number(value);
}

// After OK the keyboard is at the input that the question asked for: the first input of the page,
// in the Tab order, shown and enabled, that asks it (a list only while at its title). Where no
// input asks it (a radio group) the focus stays where it was. A titled pick list asks its own
// question; other inputs say what they ask with asks().
void asks(QWidget *input, const QStringList &questions);
void focusAsked(QWidget *page, const QString &question);

// A question's text as it is shown: translated, with what it names (a heading, without the colon
// that ends it in its list) in place of its "%1".
QString questionText(const Question &question, Contexts contexts = {});

// The result of an outcome, or nothing after its question was asked. A copy, so that a caller
// may pass the outcome of a call straight in.
template <class Result>
std::optional<Result> resultOrAsk(QWidget *page, const Outcome<Result> &outcome, Contexts contexts = {}) {
    if (const auto *question = std::get_if<Question>(&outcome)) {
        const QString asked = questionText(*question, contexts);
        showQuestion(page, asked);
        focusAsked(page, asked);
        return std::nullopt;
    }
    return std::get<Result>(outcome);
}

// Where a result takes several labels (SAPS II and its Glasgow total), the first, which is read
// out, speaks them all.
void speakTogether(const QList<ResultLabel *> &labels);

// What "Расчет" leaves on every tab: the result written on the labels by show, recorded for the
// protocol with the core's rows of the result (asked for when the protocol is first used), and
// read out from the first label; after a question the protocol's commands are off. True when
// there was a result.
template <class Result, class Show, class Rows>
bool showOutcome(QWidget *page, ProtocolActions *protocol, const Outcome<Result> &outcome,
                 const QString &score, Show show, Rows rows, const QList<QComboBox *> &lists,
                 const QList<ResultLabel *> &labels, Contexts contexts = {}) {
    const auto result = resultOrAsk(page, outcome, contexts);
    if (!result) {
        protocol->clear();
        return false;
    }
    show(*result);
    protocol->record(
        score, [rows, result = *result] { return rows(result); }, lists, labels, contexts);
    speakTogether(labels);
    announce(labels.front());
    return true;
}

// What "Сброс" does on every tab: the protocol's commands off, each label back to its caption,
// and a screen reader told that the tab was reset (the focus stays on the button, which says
// nothing new). The page puts its own inputs back.
void resetResults(ProtocolActions *protocol,
                  std::initializer_list<std::pair<ResultLabel *, QString>> captions);

} // namespace pages
