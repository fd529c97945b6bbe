#pragma once

#include <QString>

// Whether the desktop asks for high contrast, where Qt does not hand it on itself: GTK's
// HighContrast and HighContrastInverse themes. (Qt 6.4's GTK platform theme keeps its plain light
// palette under both; Windows' high contrast reaches Qt's palette as the system colours.)
namespace desktop_contrast {

enum class Contrast { Normal, High, HighInverse };

// A GTK theme's name, as GTK_THEME ("name" or "name:variant") or the settings give it, with the
// desktop's wish for a theme's dark variant.
Contrast ofGtkTheme(const QString &theme, bool preferDark = false);
// A GTK settings.ini: its gtk-theme-name and gtk-application-prefer-dark-theme.
Contrast ofSettingsFile(const QString &path);
// The desktop's, in GTK's order: GTK_THEME, then GNOME's settings (its accessibility switch, its
// theme), then the user's settings.ini and the system's. Normal on Windows.
Contrast ofDesktop();

} // namespace desktop_contrast

// Gives the application a high-contrast palette where the desktop asks for one; true when it did.
bool followHighContrastDesktop();
