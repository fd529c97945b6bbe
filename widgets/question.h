#pragma once

#include <QString>

class QWidget;

// The one way the program asks for a missing input or reports a failure: a modal message
// box with a single OK button. Lines of a message are separated by '\n'.
void showQuestion(QWidget *parent, const QString &text);
