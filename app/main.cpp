#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    auto form = startUp();
    form->show();
    return app.exec();
}
