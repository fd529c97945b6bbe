#include "app/startup.h"

#include "app/build_config.h"
#include "app/command_line.h"
#include "app/desktop_contrast.h"
#include "widgets/accessible_roles.h"
#include "widgets/contrast_style.h"
#include "widgets/form_looks.h"
#include "widgets/pictures.h"

#include "pages/language.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSettings>

#include <cstdio>

std::unique_ptr<TForm1> startUp(const QString &languageOption) {
    QCoreApplication::setApplicationName(QStringLiteral("Sarvint"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build_config::kVersion));
    // Docks match the window to its desktop entry by this name (the Wayland app id) and, on X11,
    // by the window class, which is the application name; the entry's StartupWMClass says it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Sarvint"));
#ifndef Q_OS_WIN
    // Nothing is stored, also by Qt: its file dialogs (the print dialog's too) write the folders
    // they visited into the user's settings, which are given a place where no file can be made.
    // (On Windows they would go to the registry; there the program's one file dialog is never
    // destroyed, which is when Qt writes them, and the print dialog is the system's.)
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
    // Nothing is stored: the desktop's language, or the one the command line names.
    pages::useLanguage(pages::languageNamed(languageOption).value_or(pages::desktopLanguage()));
    // Without a font that has the interface's letters every text is drawn as boxes: the window
    // cannot say so, the terminal can.
    const QChar letter = pages::language() == pages::Language::english ? u'B' : u'Б';
    if (!QFontMetrics(looks::formFont()).inFont(letter))
        command_line::say(stderr, QCoreApplication::translate(
                                      "startup", "sarvint: не установлен шрифт с буквами окна, и вместо "
                                                 "текстов будут квадраты; установите шрифт (в Debian: "
                                                 "fonts-dejavu-core)\n"));
    looks::useFormFaceInPopups();
    useContrastStyle();
    followHighContrastDesktop();
    installAccessibleRoles();
    QGuiApplication::setWindowIcon(picture(Picture::Skull));
    qApp->setProperty(kHelpFileProperty, QStringLiteral("F:\\progi\\апачь\\SARVINT.HLP"));
    return std::make_unique<TForm1>();
}
