#pragma once

#include <QComboBox>
#include <QString>

#include "scores/common/pick_list.h"
#include "scores/common/scale.h"
#include "widgets/value_entry.h"

// The glue between a score's scales and the shared typing of values into a list.
namespace pages {

// "1 балл", "3 балла", "7 баллов", "12 баллов".
QString pointsText(int points);

// Lets a range list take typed values read on its scale.
ValueEntry *takeValues(QComboBox *combo, const Scale &scale, const PickList &list);

// Puts lists back to their first item as "Сброс" does: a typed value goes with the old choice
// even where the item stays the same.
template <class Lists> void resetLists(const Lists &lists) {
    for (QComboBox *list : lists) {
        list->setCurrentIndex(0);
        ValueEntry::forgetTypedValue(list);
    }
}

} // namespace pages
