#include "widgets/question.h"

#include <QCoreApplication>
#include <QMessageBox>

void showQuestion(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
