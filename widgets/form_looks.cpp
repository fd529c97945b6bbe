#include "widgets/form_looks.h"

#include "widgets/spoken_form.h"

#include "widgets/accessible_roles.h"
#include "widgets/group_frame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {
class FormGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override { paintGroupFrame(this); }
};
} // namespace

namespace looks {

const QString &formCharacters() {
    static const QString characters = [] {
        QString all;
        for (char16_t c = 0x20; c < 0x7f; ++c)
            all += QChar(c);
        for (char16_t c = 0x410; c <= 0x44f; ++c) // А to я
            all += QChar(c);
        all += QStringView(u"Ёё№«»–—°±³µ×→…≤≥Δ");
        return all;
    }();
    return characters;
}

namespace {
struct FormFace {
    QStringList families;
    QFont::StyleStrategy strategy = QFont::PreferDefault;
};

QFont fontOf(const QStringList &families, QFont::StyleStrategy strategy) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif, strategy);
    // Advances as the face gives them, the way the form was measured: full hinting rounds every
    // glyph's advance and widens a list's text past its field (Windows' default).
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(11);
    return font;
}

// The form's families, the first one this system has put in front. Qt matches a font by its
// first family alone; when that one is missing it searches the fallbacks anew for every size
// and weight, and does not keep what it found. The same face, found once.
// A face that has every character of the program's texts (formCharacters) draws them all
// itself, the tips, menus and protocols too: Qt then builds one font for every script instead
// of one a script, each with its list of fallback faces, which nothing would use. A face that
// lacks one keeps the fallbacks.
const FormFace &formFace() {
    static const FormFace face = [] {
        FormFace found{{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}};
#ifdef Q_OS_WIN
        // Windows keeps "MS Sans Serif" as a bitmap face of a few sizes, Cyrillic only on a Russian
        // system; its TrueType successor, on every Windows, draws the form at any screen density.
        found.families.swapItemsAt(0, 1);
#endif
        const QStringList installed = QFontDatabase::families();
        for (qsizetype i = 0; i < found.families.size(); ++i) {
            if (installed.contains(found.families[i], Qt::CaseInsensitive)) {
                found.families.move(i, 0);
                const QFontMetrics alone(fontOf(found.families, QFont::NoFontMerging));
                const QList<uint> characters = formCharacters().toUcs4();
                if (std::all_of(characters.begin(), characters.end(),
                                [&alone](uint c) { return alone.inFontUcs4(c); }))
                    found.strategy = QFont::NoFontMerging;
                break;
            }
        }
        return found;
    }();
    return face;
}
} // namespace

namespace {
double luminance(const QColor &colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor &wanted, const QColor &background, double ratio) {
    if (contrastRatio(wanted, background) >= ratio) return wanted;
    // Towards white or black, whichever the background leaves more room to.
    const bool lighten = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background);
    const QColor hsl = wanted.toHsl();
    const int hue = std::max(hsl.hslHue(), 0);
    for (int lightness = hsl.lightness(); lighten ? lightness <= 255 : lightness >= 0;
         lightness += lighten ? 1 : -1) {
        const QColor candidate = QColor::fromHsl(hue, hsl.hslSaturation(), lightness).toRgb();
        if (contrastRatio(candidate, background) >= ratio) return candidate;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

QPalette highContrastPalette(bool inverse) {
    const QColor face = inverse ? QColor(Qt::black) : QColor(Qt::white);
    const QColor ink = inverse ? QColor(Qt::white) : QColor(Qt::black);
    // Selection, its text, grey text and link, each at 7:1 or more against what it is drawn on.
    const QColor selection = inverse ? QColor(0x1a, 0xeb, 0xff) : QColor(0x25, 0x00, 0x6e);
    const QColor selected = inverse ? QColor(Qt::black) : QColor(Qt::white);
    const QColor disabled = inverse ? QColor(0x3f, 0xf2, 0x3f) : QColor(0x60, 0x00, 0x00);
    const QColor link = inverse ? QColor(0xff, 0xff, 0x00) : QColor(0x00, 0x00, 0x9f);
    // Every role set, as the palette's own: a theme change resolves the application's palette
    // against the theme's again, and keeps only the roles set.
    QPalette palette;
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase,
          QPalette::Light, QPalette::Midlight})
        palette.setColor(role, face);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::BrightText, QPalette::ToolTipText})
        palette.setColor(role, ink);
    // Bevels and shadows in the ink, so that every edge shows.
    for (const QPalette::ColorRole role : {QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        palette.setColor(role, ink);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, selected);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    palette.setColor(QPalette::PlaceholderText, disabled);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, disabled);
    return palette;
}

QFont formFont() {
    const FormFace &face = formFace();
    return fontOf(face.families, face.strategy);
}

void useFormFaceInPopups() {
    QApplication::setFont(formFont(), "QMenu");
    QToolTip::setFont(formFont());
}

QFont boldFont() {
    QFont font = formFont();
    font.setBold(true);
    return font;
}

QFont largeListFont() {
    QFont font = formFont();
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

void narrowFont(QWidget *control, int stretch) {
    QFont narrow = control->font();
    narrow.setStretch(stretch);
    // A list builds its drop-down at once to hand the font on: the price of its own font.
    control->setFont(narrow);
}

QGroupBox *groupBox(QWidget *parent, const char *name, Rect rect, const QString &caption) {
    auto *group = place(new FormGroupBox(caption, parent), name, rect);
    if (const QString spoken = spokenForm(caption); spoken != caption) group->setAccessibleName(spoken);
    return group;
}

QComboBox *pickList(QWidget *parent, const char *name, Rect rect, const QStringList &items) {
    auto *list = place(new QComboBox(parent), name, rect);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(0);
    speakChosenItems(list);
    speakItemsAsSaid(list);
    return list;
}

QRadioButton *radioButton(QWidget *parent, const char *name, Rect rect, const QString &caption) {
    return place(new QRadioButton(caption, parent), name, rect);
}

GlyphButton *glyphButton(QWidget *parent, const char *name, Rect rect, GlyphButton::Kind kind) {
    return place(new GlyphButton(parent, kind), name, rect);
}

void uncheck(QRadioButton *button) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

void chainTabOrder(const QList<QWidget *> &widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace looks
