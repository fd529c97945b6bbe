#include "app/platform/desktop_shell.h"

#include <QDesktopServices>

namespace {
class SystemShell final : public DesktopShell {
public:
    bool openDocument(const QString &absolutePath) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
    }
    bool openWebAddress(const QUrl &address) override { return QDesktopServices::openUrl(address); }
};

SystemShell systemShell;
DesktopShell *current = &systemShell;
} // namespace

DesktopShell &desktopShell() {
    return *current;
}

DesktopShell *replaceDesktopShell(DesktopShell *shell) {
    DesktopShell *previous = current;
    current = shell ? shell : &systemShell;
    return previous;
}
