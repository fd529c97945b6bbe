#include "app/desktop_contrast.h"

#include "widgets/form_looks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <memory>
#include <vector>

namespace desktop_contrast {

Contrast ofGtkTheme(const QString &theme, bool preferDark) {
    const QString name = theme.section(u':', 0, 0).trimmed();
    const bool dark = preferDark || theme.section(u':', 1, 1).trimmed() == u"dark";
    if (name == u"HighContrastInverse") return Contrast::HighInverse;
    if (name == u"HighContrast") return dark ? Contrast::HighInverse : Contrast::High;
    return Contrast::Normal;
}

Contrast ofSettingsFile(const QString &path) {
    if (!QFile::exists(path)) return Contrast::Normal;
    const QSettings ini(path, QSettings::IniFormat);
    const QString dark = ini.value(QStringLiteral("Settings/gtk-application-prefer-dark-theme")).toString();
    return ofGtkTheme(ini.value(QStringLiteral("Settings/gtk-theme-name")).toString(),
                      dark == u"true" || dark == u"1");
}

namespace {
#ifndef Q_OS_WIN
// Keys of GNOME's settings, through its own tool (no shell), each read by a process of its own at
// the same time, so that start-up waits for one; empty where there is no tool or no answer.
QStringList gnomeSettings(const QList<QStringList> &keys) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (tool.isEmpty()) return QStringList(keys.size());
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList &key : keys) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(tool, QStringList{QStringLiteral("get")} + key, QIODevice::ReadOnly);
    }
    QStringList values;
    for (const auto &process : processes) {
        if (!process->waitForFinished(2000) || process->exitStatus() != QProcess::NormalExit ||
            process->exitCode() != 0) {
            process->kill();
            process->waitForFinished(500);
            values << QString();
            continue;
        }
        QString value = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
            value = value.mid(1, value.size() - 2);
        values << value;
    }
    return values;
}

Contrast ofGnome() {
    const QStringList values = gnomeSettings(
        {{QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast")},
         {QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme")},
         {QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")}});
    const bool dark = values[2] == u"prefer-dark";
    if (values[0] == u"true") return dark ? Contrast::HighInverse : Contrast::High;
    return ofGtkTheme(values[1], dark);
}
#endif
} // namespace

Contrast ofDesktop() {
#ifdef Q_OS_WIN
    return Contrast::Normal;
#else
    // GTK_THEME overrides every setting, in GTK too, also when it names a plain theme.
    if (qEnvironmentVariableIsSet("GTK_THEME")) return ofGtkTheme(qEnvironmentVariable("GTK_THEME"));
    if (const Contrast gnome = ofGnome(); gnome != Contrast::Normal) return gnome;
    QStringList folders{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
    const QString systemFolders = qEnvironmentVariable("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders += systemFolders.split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : std::as_const(folders))
        if (const Contrast found =
                ofSettingsFile(QDir(folder).filePath(QStringLiteral("gtk-3.0/settings.ini")));
            found != Contrast::Normal)
            return found;
    return Contrast::Normal;
#endif
}

} // namespace desktop_contrast

bool followHighContrastDesktop() {
    using desktop_contrast::Contrast;
    const Contrast contrast = desktop_contrast::ofDesktop();
    if (contrast == Contrast::Normal) return false;
    QApplication::setPalette(looks::highContrastPalette(contrast == Contrast::HighInverse));
    return true;
}
