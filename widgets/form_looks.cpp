#include "widgets/form_looks.h"

#include <QFontDatabase>

namespace looks {

namespace {
// The form's families, the first one this system has put in front. Qt matches a font by its
// first family alone; when that one is missing it searches the fallbacks anew for every size
// and weight, and does not keep what it found. The same face, found once.
QStringList formFamilies() {
    static const QStringList families = [] {
        QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            if (QFontDatabase::hasFamily(wanted[i])) {
                wanted.move(i, 0);
                break;
            }
        }
        return wanted;
    }();
    return families;
}
} // namespace

QFont formFont() {
    QFont font;
    font.setFamilies(formFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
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

QGroupBox *groupBox(QWidget *parent, const char *name, Rect rect, const QString &caption) {
    return place(new QGroupBox(caption, parent), name, rect);
}

QComboBox *pickList(QWidget *parent, const char *name, Rect rect, const QStringList &items) {
    auto *list = place(new QComboBox(parent), name, rect);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(0);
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
