#include "pages/value_lists.h"

#include "widgets/form_looks.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace pages {

namespace {

QString number(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 4);
}

// The unit after a number, in the number's case where the unit has one: "1 год", "67 лет".
QString unitAfter(const QString &unit, const QString &typed) {
    if (unit != u"лет") return unit;
    bool whole = false;
    const int years = typed.toInt(&whole);
    if (!whole) return QStringLiteral("года");
    const int lastTwo = std::abs(years) % 100, last = lastTwo % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return unit;
    if (last == 1) return QStringLiteral("год");
    if (last >= 2 && last <= 4) return QStringLiteral("года");
    return unit;
}

QString withUnit(const QString &typed, const QString &unit) {
    const QString after = unitAfter(unit, typed);
    return after.isEmpty() ? typed : typed + u' ' + after;
}

// One value as the tip shows it: as typed, in the unit read, and what it is in the list's own.
QString valueText(const Scale &scale, const TypedValue &value, std::size_t unit) {
    const QString typed = looks::text(value.text);
    const QString listUnit = looks::text(scale.units[0].name);
    if (scale.reads == Reads::ratio) {
        const QString ratio = number(value.value) + u' ' + listUnit;
        return typed.contains(u'/') ? QStringLiteral("PaO2/FiO2 %1 = %2").arg(typed, ratio)
                                    : QStringLiteral("PaO2/FiO2 %1").arg(ratio);
    }
    if (scale.reads == Reads::fraction)
        return value.percent ? QStringLiteral("FiO2 %1 % = %2").arg(typed, number(value.value))
                             : QStringLiteral("FiO2 %1").arg(typed);
    const QString shown = withUnit(typed, looks::text(scale.units[unit].name));
    return unit == 0 ? shown : shown + QStringLiteral(" = ") + withUnit(number(value.value), listUnit);
}

QString verdict(const Scale &scale, const PickList &list, const QComboBox *combo, std::size_t item) {
    const QString label = combo->itemText(int(item));
    // pH and pCO2 score as a pair in the acid-base table, not on their own.
    if (!scale.ownPoints) return label + QStringLiteral(" (баллы — по паре pH и pCO2)");
    return label + QStringLiteral(": ") + pointsText(list.pointsAt(item));
}

ValueEntry::Meaning meaning(const Scale &scale, const PickList &list, const QComboBox *combo,
                            const QString &typed, int unitIndex) {
    const std::size_t unit = std::size_t(unitIndex);
    const QByteArray utf8 = typed.toUtf8();
    const Reading reading =
        read(scale, list, std::string_view(utf8.constData(), std::size_t(utf8.size())), unit);
    const QString unitName = scale.reads == Reads::value ? looks::text(scale.units[unit].name) : QString();
    const QString asTyped = (scale.reads == Reads::fraction ? QStringLiteral("FiO2 ") : QString()) +
                            withUnit(typed.trimmed(), unitName);
    using Status = Reading::Status;
    switch (reading.status) {
    case Status::empty:
        return {};
    case Status::incomplete:
        return {asTyped + QStringLiteral(" …"), -1, {}};
    case Status::impossible:
        return {asTyped + QStringLiteral(": недопустимое значение"), -1, {}};
    case Status::oneOnly:
        return {asTyped + QStringLiteral(": введите одно значение"), -1, {}};
    case Status::chosen:
        break;
    }
    const TypedValue &deciding = reading.values[reading.deciding];
    ValueEntry::Meaning result;
    result.item = int(reading.item);
    if (reading.count == 1) {
        result.typedValue = valueText(scale, deciding, unit);
        result.tip = result.typedValue + QStringLiteral(" → ") + verdict(scale, list, combo, reading.item);
        return result;
    }
    const TypedValue &other = reading.values[1 - reading.deciding];
    const QString first = looks::text(reading.values[0].text), second = looks::text(reading.values[1].text);
    if (scale.reads == Reads::value && unit == 0)
        result.typedValue = first + QStringLiteral(" и ") + withUnit(second, unitName);
    else
        result.typedValue = valueText(scale, reading.values[0], unit) + QStringLiteral(" и ") +
                            valueText(scale, reading.values[1], unit);
    result.tip = result.typedValue + QStringLiteral(" → ") + verdict(scale, list, combo, reading.item) +
                 QStringLiteral(" (худшее из двух; %1 → %2)")
                     .arg(looks::text(other.text), verdict(scale, list, combo, *other.item));
    return result;
}

} // namespace

QString pointsText(int points) {
    const int lastTwo = std::abs(points) % 100, last = lastTwo % 10;
    const QString word = lastTwo >= 11 && lastTwo <= 14 ? QStringLiteral("баллов")
                         : last == 1                    ? QStringLiteral("балл")
                         : last >= 2 && last <= 4       ? QStringLiteral("балла")
                                                        : QStringLiteral("баллов");
    return QString::number(points) + u' ' + word;
}

ValueEntry *takeValues(QComboBox *combo, const Scale &scale, const PickList &list) {
    QStringList units;
    for (const Unit &unit : scale.units)
        units << looks::text(unit.name);
    return new ValueEntry(combo, units, scale.reads == Reads::ratio,
                          [&scale, &list, combo](const QString &typed, int unit) {
                              return meaning(scale, list, combo, typed, unit);
                          });
}

} // namespace pages
