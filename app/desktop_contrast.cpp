#include "app/desktop_contrast.h"

#include "widgets/form_looks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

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
// One key of GNOME's settings, through its own tool (no shell), or empty where there is none.
QString gnomeSetting(const QString &schema, const QString &key) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (tool.isEmpty()) return {};
    QProcess process;
    process.start(tool, {QStringLiteral("get"), schema, key}, QIODevice::ReadOnly);
    if (!process.waitForFinished(2000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(500);
        return {};
    }
    QString value = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
        value = value.mid(1, value.size() - 2);
    return value;
}

Contrast ofGnome() {
    const bool dark = gnomeSetting(QStringLiteral("org.gnome.desktop.interface"),
                                   QStringLiteral("color-scheme")) == u"prefer-dark";
    if (gnomeSetting(QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast")) ==
        u"true")
        return dark ? Contrast::HighInverse : Contrast::High;
    return ofGtkTheme(
        gnomeSetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme")), dark);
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
