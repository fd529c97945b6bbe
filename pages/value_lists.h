#pragma once

#include <QComboBox>
#include <QLocale>
#include <QString>

#include <functional>

#include "pages/counted.h"
#include "pages/language.h"
#include "scores/common/pick_list.h"
#include "scores/common/scale.h"
#include "widgets/value_entry.h"

// The glue between a score's scales and the shared typing of values into a list.
namespace pages {

// The laboratories of the locale's country: mass units in the United States, SI elsewhere; blood
// gases in kPa where laboratories report kPa.
Laboratory laboratoryOf(const QLocale &locale);

// Lets a range list take typed values read on its scale, in the unit the laboratories of the
// default locale's country report; the list's caption, tip, accessible name and buddy label name
// the unit read, also after the user switches it. The tip names the item's points unless they are
// not the score's (a list scored by more than one version).
ValueEntry *takeValues(QComboBox *combo, const Scale &scale, const PickList &list, Contexts texts = {},
                       bool points = true);

// The unit after a number as written, in the number's case where the unit counts years or
// points: "1 год", "67 лет", "3 балла", "1,5 года"; any other unit as it is.
QString unitAfter(const QString &unit, const QString &number);

// Calls handler with the item whenever the user chooses one in the list: with the mouse or
// the keyboard, or by a typed value (after takeValues). Setting the item from code is no
// choice.
void onUserChoice(QComboBox *list, QObject *receiver, const std::function<void(int)> &handler);

// Puts a list back to item as "Сброс" does: a typed value goes with the old choice even where
// the item stays the same.
inline void resetList(QComboBox *list, int item = 0) {
    list->setCurrentIndex(item);
    ValueEntry::forgetTypedValue(list);
}
template <class Lists> void resetLists(const Lists &lists) {
    for (QComboBox *list : lists)
        resetList(list);
}

} // namespace pages
