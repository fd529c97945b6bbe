#include "scores/crib_apgar/crib_apgar_page.h"

CribApgarPage::CribApgarPage(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("TabSheet2")); }
