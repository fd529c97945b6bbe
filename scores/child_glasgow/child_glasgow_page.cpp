#include "scores/child_glasgow/child_glasgow_page.h"

ChildGlasgowPage::ChildGlasgowPage(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("TabSheet4")); }
