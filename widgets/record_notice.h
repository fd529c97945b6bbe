#pragma once

#include <QString>

class QWidget;

// The messages of saving and printing the record, in one place: each is a modal box under the
// program's window title, its plain text kept inside the screen however long a name in it is.
namespace notice {

// A failure the user must read before going on.
void warn(QWidget *parent, const QString &text);
// A record written, which shows nothing on the screen: a screen reader is told at once.
void told(QWidget *parent, const QString &text);
// A question answered yes or no; no is the default, so that Enter destroys nothing.
bool ask(QWidget *parent, const QString &text);
// A choice between doing what a button names and cancelling; true for the button.
bool offer(QWidget *parent, const QString &text, const QString &button);

// The text as the box shows it: a word too wide for the screen is broken into lines that fit.
QString fitted(const QString &text, QWidget *parent);

} // namespace notice
