#include "widgets/contrast_style.h"

#include "widgets/form_looks.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <initializer_list>

namespace {
// The least contrast of a colour against each of the faces.
double leastContrast(const QColor &colour, std::initializer_list<QColor> faces) {
    double least = 21.0;
    for (const QColor &face : faces)
        if (face.isValid()) least = std::min(least, looks::contrastRatio(colour, face));
    return least;
}
} // namespace

ContrastStyle::ContrastStyle(QStyle *base) : QProxyStyle(base) {
    fusion_ = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QColor ContrastStyle::focusColour(const QPalette &palette, const QColor &background) {
    const std::initializer_list<QColor> faces = {palette.color(QPalette::Window),
                                                 palette.color(QPalette::Base),
                                                 palette.color(QPalette::Button), background};
    for (const QColor &candidate : {palette.color(QPalette::WindowText), palette.color(QPalette::Text)})
        if (leastContrast(candidate, faces) >= 3.0) return candidate;
    const QColor black(Qt::black), white(Qt::white);
    return leastContrast(black, faces) >= leastContrast(white, faces) ? black : white;
}

QColor ContrastStyle::outlineColour(const QPalette &palette) {
    const QColor face = palette.color(QPalette::Window);
    return looks::readableOn(face.darker(150), face, 4.5);
}

// As the base style has it: Fusion and the Windows styles show the focus once the keyboard has moved
// it (the Windows styles also while shortcuts are underlined).
bool ContrastStyle::showsFocus(const QStyleOption *option) const {
    if (!(option->state & State_HasFocus)) return false;
    return (option->state & State_KeyboardFocusChange) ||
           (!fusion_ && baseStyle()->styleHint(SH_UnderlineShortcut, option));
}

// Two lines, the outer one on the rectangle's edge, drawn whole pixels wide at any scale. Fusion
// paints its faces in the palette's colours, so both lines take the focus colour; the Windows
// styles paint the theme's faces, which the palette does not tell: there the inner line is the
// focus colour's opposite, so that one of the two stands out from any face.
void ContrastStyle::drawFocusRing(const QStyleOption *option, QPainter *painter,
                                  const QColor &background) const {
    const QRect rect = option->rect;
    if (rect.width() < 2 || rect.height() < 2) return;
    const QColor outer = focusColour(option->palette, background);
    const QColor inner = fusion_ ? outer
                         : looks::contrastRatio(outer, Qt::black) > looks::contrastRatio(outer, Qt::white)
                             ? QColor(Qt::black)
                             : QColor(Qt::white);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outer, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    if (rect.width() > 4 && rect.height() > 4) {
        painter->setPen(QPen(inner, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const {
    switch (element) {
    case PE_FrameFocusRect: {
        if (!(option->state & State_KeyboardFocusChange) &&
            (fusion_ || !baseStyle()->styleHint(SH_UnderlineShortcut, option)))
            return;
        const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
        drawFocusRing(option, painter, focus ? focus->backgroundColor : QColor());
        return;
    }
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox: {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The base style's outline, in a colour that stands out from the face: Fusion's own circle
        // and square; the theme's pictures of the Windows styles fill the indicator's rectangle.
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, true);
        const QRect rect = option->rect;
        if (element == PE_IndicatorRadioButton) {
            // A little wider than a pixel: a circle one pixel wide covers few pixels whole.
            const qreal width = 1.5;
            painter->setPen(QPen(outlineColour(option->palette), width));
            const QPointF centre = fusion_ ? QPointF(rect.center() + QPoint(1, 1)) : QRectF(rect).center();
            const qreal radius = fusion_ ? (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1
                                         : std::min(rect.width(), rect.height()) / 2.0 - width / 2;
            QPainterPath circle;
            circle.addEllipse(centre, radius, radius);
            painter->drawPath(circle);
        } else {
            painter->setPen(QPen(outlineColour(option->palette)));
            painter->translate(0.5, 0.5);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
        return;
    }
    case PE_PanelButtonCommand:
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion shows a field's focus however it came, as the caret does.
        if (fusion_ && (option->state & State_HasFocus) &&
            (element == PE_FrameLineEdit || (option->state & State_KeyboardFocusChange)))
            drawFocusRing(option, painter, QColor());
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
}

void ContrastStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const {
    // Styles draw a tab's focus frame past the proxy (the common style with its own primitive, the
    // Windows styles with the theme's): the tab is drawn without the focus, and the ring where the
    // common style's frame would be.
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (element != CE_TabBarTab || !tab || !(tab->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionTab unfocused(*tab);
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    if (!showsFocus(tab)) return;
    const int offset = 1 + pixelMetric(PM_DefaultFrameWidth, tab, widget);
    QStyleOptionFocusRect ring;
    ring.QStyleOption::operator=(*tab);
    ring.rect.setRect(tab->rect.left() + 1 + offset, tab->rect.top() + offset,
                      tab->rect.width() - 1 - 2 * offset, tab->rect.height() - 2 * offset);
    drawFocusRing(&ring, painter, QColor());
}

void ContrastStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (fusion_ && (control == CC_ComboBox || control == CC_SpinBox) && showsFocus(option))
        drawFocusRing(option, painter, QColor());
}

void useContrastStyle() {
    if (qobject_cast<ContrastStyle *>(QApplication::style())) return;
    // A base of its own: the application deletes the style it replaces.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base) return;
    QApplication::setStyle(new ContrastStyle(base));
}
