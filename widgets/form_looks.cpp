#include "widgets/form_looks.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontDatabase>

namespace looks {

namespace {
struct FormFace {
    QStringList families;
    bool drawsEveryText = false;
};

// The form's families, the first one this system has put in front. Qt matches a font by its
// first family alone; when that one is missing it searches the fallbacks anew for every size
// and weight, and does not keep what it found. The same face, found once.
const FormFace &formFace() {
    static const FormFace face = [] {
        FormFace found{{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}};
        const QStringList installed = QFontDatabase::families();
        for (qsizetype i = 0; i < found.families.size(); ++i) {
            if (installed.contains(found.families[i], Qt::CaseInsensitive)) {
                const QList<QFontDatabase::WritingSystem> systems =
                    QFontDatabase::writingSystems(found.families[i]);
                found.drawsEveryText =
                    systems.contains(QFontDatabase::Latin) && systems.contains(QFontDatabase::Cyrillic);
                found.families.move(i, 0);
                break;
            }
        }
        return found;
    }();
    return face;
}
} // namespace

QFont formFont() {
    const FormFace &face = formFace();
    QFont font;
    font.setFamilies(face.families);
    // Every text of the form is Latin or Cyrillic. A face that has both draws them all itself:
    // Qt then builds one font for every script instead of one a script, each with its list of
    // fallback faces, which nothing on the form would use.
    font.setStyleHint(QFont::SansSerif, face.drawsEveryText ? QFont::NoFontMerging : QFont::PreferDefault);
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

namespace {
class FontChangeHold : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::FontChange; }
};
} // namespace

void setListFont(QComboBox *list, const QFont &font) {
    // Once the drop-down exists, it must hear of the change.
    const bool dropDownBuilt = list->findChild<QAbstractItemView *>() != nullptr;
    FontChangeHold hold;
    if (!dropDownBuilt) list->installEventFilter(&hold);
    list->setFont(font);
    list->removeEventFilter(&hold);
    list->updateGeometry();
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
