#pragma once

// The cores' texts and outcomes as the core tests compare them with the written-out tables.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <string_view>
#include <variant>

#include "scores/common/pick_list.h"

namespace core_texts {

inline QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Every item of a list, its title too.
inline QStringList textsOf(const PickList &list) {
    QStringList texts;
    for (std::string_view item : list.items)
        texts << text(item);
    return texts;
}

// The points of the items after the title, or of every item of an untitled list.
inline QList<int> answerPoints(const PickList &list) {
    return {list.points.begin() + static_cast<std::ptrdiff_t>(list.firstAnswer()), list.points.end()};
}

// The question asked, with what it names (a heading, without its colon) in place of its "%1", or
// `none` where the calculation went through.
template <class Result> QString questionOf(const Outcome<Result> &outcome, const QString &none = {}) {
    const auto *question = std::get_if<Question>(&outcome);
    if (!question) return none;
    if (question->named.empty()) return text(question->text);
    QString named = text(question->named);
    if (named.endsWith(u':')) named.chop(1);
    return text(question->text).arg(named);
}

} // namespace core_texts
