#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

// The words and pages of a PDF that Qt wrote, read back without poppler-utils (which Windows
// has not): each page's content streams inflated, every glyph shown with Tj turned back into
// its characters through its font's ToUnicode map, a blank between the text items.
struct PdfText {
    int pages = 0;
    QList<QSizeF> pageSizes; // in points
    QString text;
};
PdfText readPdf(const QByteArray &pdf);
