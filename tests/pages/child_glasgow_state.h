#pragma once
// Everything a user can see of the children's Glasgow tab, read in one go so that two states
// compare as a whole and a difference prints readably.

#include "pages/child_glasgow_page.h"

#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <array>

namespace child_glasgow_test {

struct ButtonState {
    QString text;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    friend bool operator==(const ButtonState &, const ButtonState &) = default;
};

struct GroupState {
    QString title;
    QStringList items;
    int index = -1;
    bool enabled = true;
    QList<ButtonState> buttons; // one an item, as shown
    friend bool operator==(const GroupState &, const GroupState &) = default;
};

struct TabState {
    std::array<ButtonState, 5> switches; // RadioButton7 to RadioButton11
    std::array<GroupState, 3> groups;    // eye, motor, verbal
    QString label;
    bool calculateEnabled = true;
    bool resetEnabled = true;
    friend bool operator==(const TabState &, const TabState &) = default;
};

inline ButtonState readButton(const QAbstractButton *button, const QWidget *page) {
    return {button->text(), button->isChecked(), button->isEnabled(), button->isVisibleTo(page)};
}

inline TabState readTab(const ChildGlasgowPage *page) {
    TabState state;
    const QRadioButton *switches[] = {page->RadioButton7, page->RadioButton8, page->RadioButton9,
                                      page->RadioButton10, page->RadioButton11};
    for (std::size_t i = 0; i < state.switches.size(); ++i)
        state.switches[i] = readButton(switches[i], page);
    const RadioGroup *groups[] = {page->RadioGroup1, page->RadioGroup2, page->RadioGroup3};
    for (std::size_t i = 0; i < state.groups.size(); ++i) {
        const RadioGroup *group = groups[i];
        GroupState &read = state.groups[i];
        read.title = group->title();
        read.items = group->items();
        read.index = group->itemIndex();
        read.enabled = group->isEnabled();
        // Every radio button shown inside the frame, read from the frame itself rather than the items.
        for (const QRadioButton *button : group->findChildren<QRadioButton *>())
            if (button->isVisibleTo(page)) read.buttons << readButton(button, page);
    }
    state.label = page->Label4->text();
    state.calculateEnabled = page->BitBtn11->isEnabled();
    state.resetEnabled = page->BitBtn12->isEnabled();
    return state;
}

inline QString describe(const ButtonState &b) {
    return QStringLiteral("\"%1\"%2%3%4")
        .arg(b.text, b.checked ? QStringLiteral(" checked") : QString(),
             b.enabled ? QString() : QStringLiteral(" disabled"),
             b.visible ? QString() : QStringLiteral(" hidden"));
}

inline QString describe(const TabState &s) {
    QString text;
    const char *names[] = {"RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11"};
    for (std::size_t i = 0; i < s.switches.size(); ++i)
        text += QStringLiteral("  %1: %2\n").arg(QLatin1String(names[i]), describe(s.switches[i]));
    for (std::size_t i = 0; i < s.groups.size(); ++i) {
        const GroupState &g = s.groups[i];
        text += QStringLiteral("  RadioGroup%1 \"%2\": index %3%4, items [%5]\n")
                    .arg(i + 1)
                    .arg(g.title)
                    .arg(g.index)
                    .arg(g.enabled ? QString() : QStringLiteral(", disabled"),
                         g.items.join(QStringLiteral(" | ")));
        for (const ButtonState &b : g.buttons)
            text += QStringLiteral("      %1\n").arg(describe(b));
    }
    text += QStringLiteral("  Label4: \"%1\"\n")
                .arg(QString(s.label).replace(QChar(u'\r'), QStringLiteral("\\r")));
    text += QStringLiteral("  BitBtn11%1, BitBtn12%2\n")
                .arg(s.calculateEnabled ? QString() : QStringLiteral(" disabled"),
                     s.resetEnabled ? QString() : QStringLiteral(" disabled"));
    return text;
}

// The lines of two descriptions that differ, for a failure message that stays short.
inline QString difference(const TabState &actual, const TabState &expected) {
    const QStringList a = describe(actual).split(QLatin1Char('\n'));
    const QStringList e = describe(expected).split(QLatin1Char('\n'));
    QString text;
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QString left = a.value(i), right = e.value(i);
        if (left != right) text += QStringLiteral("\n  actual:  %1\n  expected:%2").arg(left, right);
    }
    return text;
}

} // namespace child_glasgow_test
