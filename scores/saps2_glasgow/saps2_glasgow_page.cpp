#include "scores/saps2_glasgow/saps2_glasgow_page.h"

Saps2GlasgowPage::Saps2GlasgowPage(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("TabSheet3")); }
