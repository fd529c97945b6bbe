#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <string_view>

#include "scores/common/pick_list.h"

// Looks shared by every control of one kind, and the few lines that place a control
// at its fixed rectangle under its form name.
namespace looks {

// The form is laid out for an 11-pixel sans-serif; the family list finds one everywhere.
QFont formFont();
QFont boldFont();
// The large bold font of the newborn score's pick lists.
QFont largeListFont();
// The system's button-face colour: the colour of panels in their normal state.
QColor buttonFace();

inline QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

template <class W> W *place(W *widget, const char *name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A framed group with its caption, which is also the name a screen reader speaks.
QGroupBox *groupBox(QWidget *parent, const char *name, int left, int top, int width, int height,
                    std::string_view caption);

// A non-editable drop-down list filled from its table, at item 0.
QComboBox *pickList(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const PickList &table);

// Keyboard focus follows the form's tab-order numbers, not creation order.
void chainTabOrder(std::initializer_list<QWidget *> widgets);

} // namespace looks
