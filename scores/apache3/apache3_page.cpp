#include "scores/apache3/apache3_page.h"

Apache3Page::Apache3Page(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("TabSheet1")); }
