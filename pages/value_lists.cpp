#include "pages/value_lists.h"

#include "pages/counted.h"
#include "pages/language.h"
#include "widgets/accessible_roles.h"
#include "widgets/form_looks.h"
#include "widgets/spoken_form.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace pages {

namespace {

// Set on a list whose items' points are not the score's: its tip names the item alone.
constexpr const char *kNoPoints = "sarvintNoPointsInTip";

QString number(double value, int decimals) {
    const QLocale locale = pages::numberLocale();
    QString text = locale.toString(value, 'f', decimals);
    if (decimals > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(locale.decimalPoint())) text.chop(locale.decimalPoint().size());
    }
    return text;
}

// A computed number with the digits that keep it in the item it chose: "16,996", "<1,5".
QString computed(const Scale &scale, double value, std::size_t item) {
    const Shown how = shown(scale, value, item);
    if (!how.bound) return number(value, how.decimals);
    return (how.below ? u"<"_s : u">"_s) + number(how.edge, 3);
}

QString withUnit(const QString &typed, const QString &unit) {
    const QString after = unitAfter(unit, typed);
    return after.isEmpty() ? typed : typed + u' ' + after;
}

// One value as the tip shows it: as typed, in the unit read, and what it is in the list's own.
QString valueText(const Scale &scale, const TypedValue &value, std::size_t unit, Contexts texts) {
    const QString typed = looks::text(value.text);
    const QString listUnit = pages::coreText(scale.units[0].name, texts);
    const std::size_t item = *value.item;
    switch (scale.reads) {
    case Reads::ratio: {
        const QString ratio = computed(scale, value.value, item) + u' ' + listUnit;
        if (unit != 0) // typed in kPa: the ratio in the list's mm Hg
            return u"PaO2/FiO2 %1 %2 = %3"_s.arg(typed, pages::coreText(scale.units[unit].name, texts),
                                                 ratio);
        return typed.contains(u'/') ? u"PaO2/FiO2 %1 = %2"_s.arg(typed, ratio) : u"PaO2/FiO2 %1"_s.arg(ratio);
    }
    case Reads::fraction:
        return value.percent ? u"FiO2 %1 % = %2"_s.arg(typed, computed(scale, value.value, item))
                             : u"FiO2 %1"_s.arg(typed);
    case Reads::weeks: {
        const QString shownTyped = withUnit(typed, listUnit);
        return value.converted ? shownTyped + u" = "_s + completedWeeksText(int(value.value)) : shownTyped;
    }
    case Reads::value:
        break;
    }
    const QString shownTyped = withUnit(typed, pages::coreText(scale.units[unit].name, texts));
    return unit == 0 ? shownTyped
                     : shownTyped + u" = "_s + withUnit(computed(scale, value.value, item), listUnit);
}

QString verdict(const Scale &scale, const PickList &list, const QComboBox *combo, std::size_t item) {
    const QString label = combo->itemText(int(item));
    if (!combo->property(kNoPoints).isNull()) return label;
    // pH and pCO2 score as a pair in the acid-base table, not on their own.
    if (!scale.ownPoints)
        return label + QCoreApplication::translate("value_lists", " (баллы — по паре pH и pCO2)");
    return label + QStringLiteral(": ") + pointsText(list.pointsAt(item));
}

// A chosen reading as the tip and the protocol name it: what was read, and where it falls.
struct Described {
    QString typedValue; // what the list records beside its item
    QString tip;
};
Described describe(const Scale &scale, const PickList &list, const QComboBox *combo, const Reading &reading,
                   std::size_t unit, Contexts texts) {
    const TypedValue &deciding = reading.values[reading.deciding];
    Described result;
    if (reading.count == 1) {
        result.typedValue = valueText(scale, deciding, unit, texts);
        result.tip = result.typedValue + u" → "_s + verdict(scale, list, combo, reading.item);
    } else {
        const TypedValue &other = reading.values[1 - reading.deciding];
        const QString first = looks::text(reading.values[0].text),
                      second = looks::text(reading.values[1].text);
        const QString unitName = pages::coreText(scale.units[unit].name, texts);
        if (scale.reads == Reads::value && unit == 0)
            result.typedValue =
                first + QCoreApplication::translate("value_lists", " и ") + withUnit(second, unitName);
        else
            result.typedValue = valueText(scale, reading.values[0], unit, texts) +
                                QCoreApplication::translate("value_lists", " и ") +
                                valueText(scale, reading.values[1], unit, texts);
        result.tip = result.typedValue + u" → "_s + verdict(scale, list, combo, reading.item) +
                     QCoreApplication::translate("value_lists", " (худшее из двух; %1 → %2)")
                         .arg(looks::text(other.text), verdict(scale, list, combo, *other.item));
    }
    if (scale.note.applies(deciding.value))
        result.tip += u" ("_s + pages::coreText(scale.note.text, texts) + u')';
    return result;
}

ValueEntry::Meaning meaning(const Scale &scale, const PickList &list, const QComboBox *combo,
                            const QString &typed, int unitIndex, Contexts texts) {
    const std::size_t unit = std::size_t(unitIndex);
    // The readings view this text: it lives as long as they do.
    const QByteArray utf8 = typed.toUtf8();
    const auto readAs = [&](std::size_t in) {
        return read(scale, list, std::string_view(utf8.constData(), std::size_t(utf8.size())), in);
    };
    const Reading reading = readAs(unit);
    const auto unitOf = [&](std::size_t in) {
        return scale.reads == Reads::value || scale.reads == Reads::weeks ||
                       (scale.reads == Reads::ratio && in != 0)
                   ? pages::coreText(scale.units[in].name, texts)
                   : QString();
    };
    const QString asTyped = (scale.reads == Reads::fraction ? QStringLiteral("FiO2 ") : QString()) +
                            withUnit(typed.trimmed(), unitOf(unit));
    using Status = Reading::Status;
    switch (reading.status) {
    case Status::empty:
        return {};
    case Status::incomplete:
        return {asTyped + QStringLiteral(" …"), -1, {}};
    case Status::malformed:
        return {asTyped + (scale.reads == Reads::ratio
                               ? QCoreApplication::translate(
                                     "value_lists", ": не число — введите число, два числа или PaO2/FiO2")
                               : QCoreApplication::translate(
                                     "value_lists",
                                     ": не число — введите число или два числа через пробел или тире")),
                -1,
                {}};
    case Status::oneOnly:
        return {asTyped + QCoreApplication::translate("value_lists", ": введите одно значение"), -1, {}};
    case Status::impossible:
    case Status::chosen:
        break;
    }
    ValueEntry::Meaning result;
    if (reading.otherUnit) {
        // The common laboratory mix-up: both readings, and the keys that choose between them.
        const std::size_t other = *reading.otherUnit;
        const Described there = describe(scale, list, combo, readAs(other), other, texts);
        result.otherUnit = int(other);
        result.tip = asTyped +
                     (reading.status == Status::chosen
                          ? QCoreApplication::translate("value_lists", " — необычно; ")
                          : QCoreApplication::translate("value_lists", " — недопустимо; ")) +
                     QCoreApplication::translate("value_lists", "в %1: %2 (F2)")
                         .arg(pages::coreText(scale.units[other].name, texts), there.tip);
        if (reading.status == Status::chosen) {
            result.item = int(reading.item);
            result.confirm = true;
            result.typedValue = describe(scale, list, combo, reading, unit, texts).typedValue;
            result.tip += QCoreApplication::translate("value_lists", "; как %1: %2 (Enter ещё раз)")
                              .arg(pages::coreText(scale.units[unit].name, texts),
                                   verdict(scale, list, combo, reading.item));
        }
        return result;
    }
    if (reading.status == Status::impossible)
        return {asTyped + QCoreApplication::translate("value_lists", ": недопустимое значение"), -1, {}};
    const Described here = describe(scale, list, combo, reading, unit, texts);
    result.item = int(reading.item);
    result.typedValue = here.typedValue;
    result.tip = here.tip;
    if (reading.unusual) {
        result.confirm = true;
        result.tip +=
            QCoreApplication::translate("value_lists", " — необычное значение: Enter ещё раз — принять");
    }
    return result;
}

} // namespace

// A fraction takes the genitive singular.
QString unitAfter(const QString &unit, const QString &typed) {
    static constexpr const char *kScale[] = {"scale"}, *kSofa[] = {"sofa"};
    const bool years = unit == pages::coreText(QT_TRANSLATE_NOOP("scale", "лет"), kScale);
    if (!years && unit != pages::coreText(QT_TRANSLATE_NOOP("sofa", "баллов"), kSofa)) return unit;
    bool whole = false;
    const int count = typed.toInt(&whole);
    if (whole) return years ? yearsWord(count) : pointsWord(count);
    return years ? QCoreApplication::translate("value_lists", "года", "years after a fraction")
                 : QCoreApplication::translate("value_lists", "балла", "points after a fraction");
}

void onUserChoice(QComboBox *list, QObject *receiver, const std::function<void(int)> &handler) {
    QObject::connect(list, &QComboBox::activated, receiver, handler);
    if (ValueEntry *entry = ValueEntry::of(list))
        QObject::connect(entry, &ValueEntry::chosen, receiver, [handler](int item) { handler(item); });
}

Laboratory laboratoryOf(const QLocale &locale) {
    switch (locale.territory()) {
    case QLocale::UnitedStates:
        return {true, false};
    case QLocale::UnitedKingdom:
    case QLocale::Ireland:
    case QLocale::Australia:
    case QLocale::NewZealand:
    case QLocale::Denmark:
    case QLocale::Finland:
    case QLocale::Iceland:
    case QLocale::Norway:
    case QLocale::Sweden:
        return {false, true};
    default:
        return {};
    }
}

// The list's caption as shown, and its spoken form for a reader (its name, its buddy label and a
// description that names it), follow the unit read.
void showCaption(QComboBox *combo, const QString &old, const QString &caption, bool ownUnit) {
    if (old == caption) return;
    // A tip of its own (a longer name, "Ра О2 мм.рт.ст.") may name the list's own unit: in
    // another unit the caption stands in for it.
    static constexpr char kOwnTip[] = "sarvintOwnTip";
    if (combo->toolTip() != old && !combo->property(kOwnTip).isValid())
        combo->setProperty(kOwnTip, combo->toolTip());
    const QVariant ownTip = combo->property(kOwnTip);
    combo->setToolTip(ownTip.isValid() && ownUnit ? ownTip.toString() : caption);
    const QString spokenOld = spokenForm(old), spoken = spokenForm(caption);
    combo->setAccessibleDescription(QString(combo->accessibleDescription()).replace(spokenOld, spoken));
    combo->setAccessibleName(spoken);
    // After the name: the title shown as the item tells a reader that the list's value changed,
    // and a newer Qt sends the list's name with it; a newer Orca passes over a renaming that
    // follows at once.
    if (combo->count() > 0 && combo->itemText(0) == old) combo->setItemText(0, caption);
    QWidget *parent = combo->parentWidget();
    if (auto *group = qobject_cast<QGroupBox *>(parent); group && group->title().trimmed() == old)
        group->setTitle(QString(group->title()).replace(old, caption));
    if (auto *buddy =
            parent->findChild<QLabel *>(combo->objectName() + u"Label"_s, Qt::FindDirectChildrenOnly)) {
        buddy->setText(spoken);
        buddy->setAccessibleName(spoken);
    }
    renamedForReaders(combo);
}

ValueEntry *takeValues(QComboBox *combo, const Scale &scale, const PickList &list, Contexts texts, bool points) {
    if (!points) combo->setProperty(kNoPoints, true);
    QStringList units;
    for (const Unit &unit : scale.units)
        units << pages::coreText(unit.name, texts);
    auto *entry = new ValueEntry(combo, units, [&scale, &list, combo, texts](const QString &typed, int unit) {
        return meaning(scale, list, combo, typed, unit, texts);
    });
    // The caption names the unit typed values are read in, for the eye and for a screen reader.
    if (!scale.captions.empty())
        QObject::connect(entry, &ValueEntry::unitChanged, combo,
                         [combo, &scale, texts, shown = pages::coreText(scale.captions[0], texts)](int unit) mutable {
                             const QString caption = pages::coreText(scale.captions[std::size_t(unit)], texts);
                             showCaption(combo, shown, caption, unit == 0);
                             shown = caption;
                         });
    entry->setUnit(int(laboratoryUnit(scale, laboratoryOf(QLocale()))));
    return entry;
}

} // namespace pages
