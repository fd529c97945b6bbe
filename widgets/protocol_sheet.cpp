#include "widgets/protocol_sheet.h"

#include "widgets/print_service.h"
#include "widgets/record_notice.h"
#include "widgets/safe_file.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

#include <optional>

using namespace Qt::StringLiterals;

namespace protocol {

namespace {

QString heading() {
    return QCoreApplication::translate("protocol_sheet", "Протокол расчета: ");
}
QString whenLabel() {
    return QCoreApplication::translate("protocol_sheet", "Дата и время расчета: ");
}
QStringList columnTitles() {
    return {QCoreApplication::translate("protocol_sheet", "Параметр"),
            QCoreApplication::translate("protocol_sheet", "Значение"),
            QCoreApplication::translate("protocol_sheet", "Баллы")};
}
QString resultLabel() {
    return QCoreApplication::translate("protocol_sheet", "Результат:");
}
QString programLabel() {
    return QCoreApplication::translate("protocol_sheet", "Протокол составлен программой ");
}
constexpr qreal kMarginMm = 15.0;
constexpr qreal kPointSize = 10.0;
constexpr qreal kCellPadding = 3.0;

// A result label breaks its lines at carriage returns.
QStringList resultLines(const ProtocolSheet &sheet) {
    QStringList lines;
    for (const QString &result : sheet.results)
        lines << result.split(QChar(u'\r'));
    return lines;
}

QString escaped(const QString &text) {
    return text.toHtmlEscaped();
}

QString cell(const QString &tag, const QString &text, bool bold, const char *align = "left") {
    const QString content = bold ? u"<b>"_s + escaped(text) + u"</b>"_s : escaped(text);
    return u"<%1 align=\"%2\">%3</%1>"_s.arg(tag, QLatin1String(align), content);
}

QFont sheetFont(qreal pointSize) {
    QFont font;
    font.setFamilies({u"Liberation Sans"_s, u"Arial"_s, u"DejaVu Sans"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

// A failure of the PDF command or of printing to a file: what was not done, and why.
QString notSaved(const safe_file::Outcome &outcome, const QString &path) {
    return QCoreApplication::translate("protocol_sheet", "Протокол не сохранен.") + u'\n' +
           safe_file::cause(outcome, path);
}
QString notPrintedToFile(const safe_file::Outcome &outcome, const QString &path) {
    return QCoreApplication::translate("protocol_sheet", "Протокол не напечатан в файл.") + u'\n' +
           safe_file::cause(outcome, path);
}

void setUpPage(QPagedPaintDevice &device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

QString documentTitle(const ProtocolSheet &sheet) {
    return heading() + sheet.score;
}

// The name a file of the protocol is offered under, by the PDF command and by the print dialog
// for printing to a file: dated, and without a colon, which FAT sticks and Windows shares refuse.
QString fileBaseName(const ProtocolSheet &sheet) {
    return QCoreApplication::translate("protocol_sheet", "Протокол %1 %2")
        .arg(sheet.score, sheet.when.toString(u"yyyy-MM-dd HH-mm"_s));
}

// A number and the unit after it stay on one line, "мм рт. ст." as a whole: the blanks between
// them, and between the short words of the unit, do not break, nor does a slash ("уд/мин"),
// after which a line may otherwise break.
QString unitsWhole(const QString &text) {
    static const QRegularExpression unit(u"(?<=\\d)( [^\\s\\d(]\\S*(?: \\p{Ll}{1,3}\\.)*)"_s);
    QString out;
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator matches = unit.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        out += text.mid(done, match.capturedStart(1) - done);
        out += match.captured(1).replace(u' ', QChar::Nbsp).replace(u"/"_s, u"/\u2060"_s);
        done = match.capturedEnd(1);
    }
    return out + text.mid(done);
}

// The folder the last protocol was saved in, in this run; nothing is kept after it.
QString &lastFolder() {
    static QString folder;
    return folder;
}

// Every protocol file ends in ".pdf": the name the user gave, with it added where it is not.
QString withPdfSuffix(const QString &path) {
    return path.endsWith(u".pdf"_s, Qt::CaseInsensitive) ? path : path + u".pdf"_s;
}

// The program's one save dialog. It lives as long as the program: Qt's file dialog writes the
// folders it visited into the user's settings when it is destroyed, and nothing is stored.
class SaveDialog final : public QFileDialog {
public:
    SaveDialog() {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        // The program asks about replacing a file itself, about the name it writes.
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    // The name the user accepted, as typed.
    QString chosen() const { return typedWhole_.isEmpty() ? selectedFiles().value(0) : typedWhole_; }

    // Qt's own dialog reads double quotes as the marks round several names, and drops a name too
    // long for the disk without a word: the name is taken whole, as typed, in the folder shown
    // unless it names its own, and the program checks it and says what is wrong with it. (The
    // desktop's own dialog, where Qt uses one, has no name field of Qt's and gives the name whole.)
    void accept() override {
        typedWhole_.clear();
        const auto *name = findChild<QLineEdit *>(u"fileNameEdit"_s);
        const QString typed = name ? name->text() : QString();
        if (typed.isEmpty() || typed == u".."_s) {
            QFileDialog::accept();
            return;
        }
        QString path = typed;
        if (path == u"~"_s || path.startsWith(u"~/"_s)) path = QDir::homePath() + path.mid(1);
        path = QDir::cleanPath(directory().absoluteFilePath(path));
        if (QFileInfo(path).isDir()) {
            setDirectory(path);
            return;
        }
        typedWhole_ = path;
        QDialog::accept();
    }

private:
    QString typedWhole_;
};

QString askFileName(QWidget *parent, const QString &offered) {
    static QPointer<SaveDialog> kept;
    if (!kept) kept = new SaveDialog;
    SaveDialog &dialog = *kept;
    // Its parent only while it is shown: a closing page must not take it along.
    dialog.setParent(parent ? parent->window() : nullptr, Qt::Dialog);
    dialog.setWindowTitle(QCoreApplication::translate("protocol_sheet", "Сохранить протокол в PDF"));
    dialog.setNameFilter(QCoreApplication::translate("protocol_sheet", "Документ PDF (*.pdf)"));
    dialog.setDirectory(QFileInfo(offered).absolutePath());
    dialog.selectFile(QFileInfo(offered).fileName());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!kept) return {};
    const QString chosen = accepted ? dialog.chosen() : QString();
    dialog.setParent(nullptr, Qt::Dialog);
    return chosen;
}

QString htmlWith(const ProtocolSheet &sheet, qreal padding) {
    QString out = u"<html><head><meta charset=\"utf-8\"><title>"_s + escaped(documentTitle(sheet)) +
                  u"</title></head><body>"_s;
    out += u"<h3>"_s + escaped(documentTitle(sheet)) + u"</h3>"_s;
    out += u"<p>"_s + escaped(whenLabel() + dateAndTime(sheet.when)) + u"</p>"_s;
    out += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"%1\" width=\"100%\"><tr>"_s.arg(padding);
    const QStringList columns = columnTitles();
    out += cell(u"th"_s, columns[0], false) + cell(u"th"_s, columns[1], false) +
           cell(u"th"_s, columns[2], false, "right") + u"</tr>"_s;
    for (const ProtocolSheet::Line &line : sheet.lines)
        out += u"<tr>"_s + cell(u"td"_s, unitsWhole(line.caption), line.subtotal) +
               cell(u"td"_s, unitsWhole(line.value), line.subtotal) +
               cell(u"td"_s, line.points, line.subtotal, "right") + u"</tr>"_s;
    out += u"</table><p>&nbsp;</p><p><b>"_s + escaped(resultLabel()) +
           u"</b></p><p style=\"white-space:pre-wrap\">"_s;
    // The result's blanks as the label shows them, a leading one too.
    QStringList shown;
    for (const QString &line : resultLines(sheet))
        shown << escaped(line);
    out += shown.join(u"<br>"_s) + u"</p><p>"_s + escaped(programLabel() + sheet.program) +
           u"</p></body></html>"_s;
    return out;
}

// Lays the sheet out on the device's pages and, should a long protocol not fit on one, makes
// the cells tighter and then the type smaller until it does: the record is a single sheet, in
// the largest type that fits (SOFA's, with every input of both versions, needs both). The text
// is set anew each time: a table's format changed in place leaves what follows it where it was.
void layOutOnOnePage(QTextDocument &doc, QPagedPaintDevice &device, const ProtocolSheet &sheet) {
    doc.documentLayout()->setPaintDevice(&device);
    doc.setPageSize(QSizeF(device.width(), device.height()));
    for (qreal size = kPointSize; size >= 6.0; size -= 0.5) {
        doc.setDefaultFont(sheetFont(size));
        for (const qreal padding : {kCellPadding, 2.0, 1.0}) {
            doc.setHtml(htmlWith(sheet, padding));
            if (doc.pageCount() <= 1) return;
        }
    }
}

QByteArray pdfOf(const ProtocolSheet &sheet, const std::optional<QPageLayout> &layout = std::nullopt) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        if (layout)
            writer.setPageLayout(*layout);
        else
            setUpPage(writer);
        writer.setTitle(documentTitle(sheet));
        writer.setCreator(sheet.program);
        const auto doc = document(sheet);
        layOutOnOnePage(*doc, writer, sheet);
        doc->print(&writer);
    }
    return bytes;
}

} // namespace

QString dateAndTime(const QDateTime &when) {
    // The month is named in the protocol's language, whatever the user's locale.
    const QLocale locale(
        QCoreApplication::translate("protocol_sheet", "ru_RU", "the locale of the protocol's date"));
    return locale.toString(when, QCoreApplication::translate("protocol_sheet", "d MMMM yyyy 'г.', HH:mm"));
}

QString plainText(const ProtocolSheet &sheet) {
    QStringList out;
    out << documentTitle(sheet) << whenLabel() + dateAndTime(sheet.when) << QString();
    out << columnTitles().join(u'\t');
    for (const ProtocolSheet::Line &line : sheet.lines)
        out << line.caption + u'\t' + line.value + u'\t' + line.points;
    out << QString() << resultLabel() << resultLines(sheet) << QString() << programLabel() + sheet.program;
    return out.join(u'\n') + u'\n';
}

QString html(const ProtocolSheet &sheet) {
    return htmlWith(sheet, kCellPadding);
}

std::unique_ptr<QMimeData> mimeData(const ProtocolSheet &sheet) {
    auto data = std::make_unique<QMimeData>();
    data->setText(plainText(sheet));
    data->setHtml(html(sheet));
    return data;
}

void copyToClipboard(const ProtocolSheet &sheet) {
    QGuiApplication::clipboard()->setMimeData(mimeData(sheet).release());
}

std::unique_ptr<QTextDocument> document(const ProtocolSheet &sheet) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(sheetFont(kPointSize));
    doc->setDocumentMargin(0);
    doc->setMetaInformation(QTextDocument::DocumentTitle, documentTitle(sheet));
    doc->setHtml(html(sheet));
    return doc;
}

void print(QWidget *parent, const ProtocolSheet &sheet) {
#ifdef Q_OS_WIN
    // With no printer installed the system's print dialog shows nothing at all (Qt's own, on
    // Linux, still prints to a PDF file): say so, and offer the PDF.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        if (notice::offer(parent,
                          QCoreApplication::translate("protocol_sheet",
                                                      "Принтер не установлен: протокол нельзя напечатать.\n"
                                                      "Сохранить его в PDF?"),
                          QCoreApplication::translate("protocol_sheet", "Сохранить в PDF…")))
            savePdf(parent, sheet);
        return;
    }
#endif
    // Qt's printer and its dialog ask the print service on this thread: it is asked first, on a
    // thread of its own, whether it answers at all.
    static bool asking = false;
    if (asking) return;
    asking = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool answers = print_service::answers();
    QApplication::restoreOverrideCursor();
    asking = false;
    if (!answers) {
        if (notice::offer(parent,
                          QCoreApplication::translate(
                              "protocol_sheet", "Служба печати не отвечает, и протокол напечатать нельзя.\n"
                                                "Сохраните его в PDF и напечатайте позже."),
                          QCoreApplication::translate("protocol_sheet", "Сохранить в PDF…")))
            savePdf(parent, sheet);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPage(printer);
    // The print dialog offers the document's name for printing to a file.
    printer.setDocName(fileBaseName(sheet));
    printer.setCreator(sheet.program);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("protocol_sheet", "Печать протокола"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing to a file is saving: whole or not at all, the older file kept on failure.
        const QString path = printer.outputFileName();
        const safe_file::Outcome outcome = safe_file::write(path, pdfOf(sheet, printer.pageLayout()));
        if (!outcome.ok())
            notice::warn(parent, notPrintedToFile(outcome, path));
        else
            notice::told(parent, QCoreApplication::translate("protocol_sheet", "Протокол напечатан в файл: %1")
                                     .arg(QFileInfo(path).fileName()));
        return;
    }
    const auto doc = document(sheet);
    layOutOnOnePage(*doc, printer, sheet);
    doc->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        notice::warn(parent, QCoreApplication::translate(
                                 "protocol_sheet", "Протокол не напечатан: принтер «%1» не принял задание.")
                                 .arg(printer.printerName()));
    else
        notice::told(parent, QCoreApplication::translate("protocol_sheet", "Протокол отправлен на принтер «%1»")
                                 .arg(printer.printerName()));
}

QString writePdf(const ProtocolSheet &sheet, const QString &path) {
    const safe_file::Outcome outcome = safe_file::write(path, pdfOf(sheet));
    return outcome.ok() ? QString() : notSaved(outcome, path);
}

void savePdf(QWidget *parent, const ProtocolSheet &sheet) {
    QString folder = lastFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    QString offered = QDir(folder).filePath(fileBaseName(sheet) + u".pdf"_s);
    // A file that cannot be written is reported, and the dialog comes back for another name.
    for (;;) {
        const QString chosen = askFileName(parent, offered);
        if (chosen.isEmpty()) return;
        const QString path = withPdfSuffix(chosen);
        offered = path;
        // The name is checked, and the question asked, about the file that is written.
        if (const safe_file::Outcome name = safe_file::checkName(path); !name.ok()) {
            notice::warn(parent, notSaved(name, path));
            continue;
        }
        if (QFileInfo(path).exists() &&
            !notice::ask(parent, QCoreApplication::translate("protocol_sheet",
                                                             "Файл «%1» уже есть в папке\n%2\nЗаменить его?")
                                     .arg(QFileInfo(path).fileName(),
                                          QDir::toNativeSeparators(QFileInfo(path).absolutePath()))))
            continue;
        const QString failure = writePdf(sheet, path);
        if (failure.isEmpty()) {
            lastFolder() = QFileInfo(path).absolutePath();
            notice::told(parent, QCoreApplication::translate("protocol_sheet", "Протокол сохранен: %1")
                                     .arg(QFileInfo(path).fileName()));
            return;
        }
        notice::warn(parent, failure);
    }
}

} // namespace protocol
