#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

// The platform's own style, with the marks a user must see drawn to stand out at 3:1 or more
// against the colours next to them (WCAG 2.2, non-text contrast) under any palette: the keyboard's
// focus, as a ring two pixels wide, and the outline of an unchecked radio button's circle
// and check box's square. Everything else is the base style's.
class ContrastStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ContrastStyle(QStyle *base);

    // The focus ring's colour: the palette's text colour where it stands out from the faces that
    // controls are drawn on (and from the background under the mark, where one is given), otherwise
    // black or white, whichever stands out more.
    static QColor focusColour(const QPalette &palette, const QColor &background = {});
    // A radio button's or check box's outline: the base style's grey, darkened or lightened as far
    // as its face takes, with room for the smoothing of a circle's edge.
    static QColor outlineColour(const QPalette &palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    bool showsFocus(const QStyleOption *option) const;
    void drawFocusRing(const QStyleOption *option, QPainter *painter, const QColor &background) const;

    // Fusion marks the focus by colouring a control's own frame in a tint of the highlight, and only
    // once the keyboard has moved it; other styles draw the focus frame primitive.
    bool fusion_ = false;
};

// Puts the style over the application's current one, once.
void useContrastStyle();
