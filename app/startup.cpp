#include "app/startup.h"

#include "app/build_config.h"
#include "app/widgets/pictures.h"

#include <QApplication>

std::unique_ptr<TForm1> startUp() {
    QCoreApplication::setApplicationName(QStringLiteral("Sarvint"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build_config::kVersion));
    QGuiApplication::setWindowIcon(picture(Picture::Skull));
    qApp->setProperty(kHelpFileProperty, QStringLiteral("F:\\progi\\апачь\\SARVINT.HLP"));
    return std::make_unique<TForm1>();
}
