#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QList>
#include <QPalette>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string_view>
#include <type_traits>

#include "widgets/glyph_button.h"

// Looks shared by every control of one kind, and the few lines that place a control
// at its fixed rectangle under its form name.
namespace looks {

// The form is laid out for an 11-pixel sans-serif; the family list finds one everywhere.
QFont formFont();
// Every character the program's texts are made of (the tabs, tips, menus, messages and
// protocols): printable ASCII, the Russian alphabet, a few marks of Russian typography and of
// units, the arrow, the ellipsis, and ×, ≤, ≥ and Δ. A face with all of them draws the program without
// fallback faces; a test holds every text the program can show to this set.
const QString &formCharacters();
QFont boldFont();
// Menus and tool tips are windows of their own, which take the application's font for their
// class rather than the form's: they are given the form's face too.
void useFormFaceInPopups();
// The large bold font of the newborn score's pick lists.
QFont largeListFont();
// The control's font, a little narrower: for the few texts that would not fit their control's
// rectangle in common faces.
void narrowFont(QWidget *control, int stretch = 90);

// Navy: the colour of every result label's text.
inline const QColor kResultText{0, 0, 128};

// The contrast of two colours as readers of a screen need it (WCAG 2): from 1 (the same) to 21
// (black on white). Ordinary text wants 4.5.
double contrastRatio(const QColor &a, const QColor &b);
// A colour the form fixes, as drawn on a background: itself where it reads there at the ratio
// (the light palettes it was chosen for), otherwise the same hue lighter on a dark background
// or darker on a bright one, just as far as it takes.
QColor readableOn(const QColor &wanted, const QColor &background, double ratio = 4.5);

// A high-contrast desktop's colours: black on white, or white on black (inverse), with a strong
// selection and link, after the manner of Windows' high-contrast themes.
QPalette highContrastPalette(bool inverse);

inline QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A control's place on its parent, in pixels at 96 dots per inch, as the form gives it.
struct Rect {
    int left, top, width, height;
};

template <class W> W *place(W *widget, const char *name, Rect rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
    return widget;
}

// A framed group with its caption, which is also the name a screen reader speaks.
QGroupBox *groupBox(QWidget *parent, const char *name, Rect rect, const QString &caption);

// A non-editable drop-down list of fixed items, at item 0.
QComboBox *pickList(QWidget *parent, const char *name, Rect rect, const QStringList &items);

QRadioButton *radioButton(QWidget *parent, const char *name, Rect rect, const QString &caption);

// "Расчет" or "Сброс".
GlyphButton *glyphButton(QWidget *parent, const char *name, Rect rect, GlyphButton::Kind kind);

// A radio button's handler runs whenever it becomes checked, by the user, by an assistive
// tool or by another handler, at once and also while the button is disabled; unchecking runs
// nothing.
// The handler is a member function of the receiver or a callable without arguments.
template <class Receiver, class Handler>
void onChecked(QAbstractButton *button, Receiver *receiver, Handler handler) {
    QObject::connect(button, &QAbstractButton::toggled, receiver, [receiver, handler](bool checked) {
        if (!checked) return;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (receiver->*handler)();
        else
            handler();
    });
}

// Qt ignores unchecking the checked button of an auto-exclusive set; where a switch must be
// able to stand with none checked, exclusiveness is lifted around the call.
void uncheck(QRadioButton *button);

// Keyboard focus follows the form's tab-order numbers, not creation order.
void chainTabOrder(const QList<QWidget *> &widgets);

} // namespace looks
