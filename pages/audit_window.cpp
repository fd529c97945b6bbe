#include "pages/audit_window.h"

#include "widgets/record_notice.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "pages/audit_report.h"
#include "pages/language.h"
#include "widgets/form_looks.h"

using namespace Qt::StringLiterals;

namespace pages {

namespace {

std::filesystem::path nativePath(const QString &file) {
#ifdef _WIN32
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

enum Columns { lineColumn, idColumn, totalColumn, mortalityColumn, assumedColumn, refusalColumn, firstPoints };
} // namespace

// The rows as the table holds them: a few bytes of points each, the texts of refusals only.
class AuditRows : public QAbstractTableModel {
public:
    struct Row {
        std::uint32_t line;
        std::int16_t total; // -1 for a refused row
        std::array<std::int8_t, audit::kVariables> points;
        std::uint16_t assumed; // one bit a variable
        double mortality;
        QString id;
        QString refusal;
    };
    std::vector<Row> rows; // the refused first, each group in the file's order

    void add(const audit::Scored &scored, std::vector<Row> &refused) {
        Row row{static_cast<std::uint32_t>(scored.line), static_cast<std::int16_t>(scored.refusal ? -1 : scored.total),
                {}, 0, scored.mortality, QString::fromStdString(scored.id), {}};
        for (std::size_t v = 0; v < audit::kVariables; ++v) {
            row.points[v] = static_cast<std::int8_t>(scored.points[v]);
            if (scored.assumed[v]) row.assumed |= std::uint16_t(1u << v);
        }
        if (scored.refusal) {
            const audit::Refusal &refusal = *scored.refusal;
            QString where = refusal.column == 0 ? QString()
                                                : QCoreApplication::translate("audit_window", "столбец %1 (%2): ").arg(refusal.column).arg(QString::fromStdString(refusal.name));
            const QString value = refusal.value.empty() ? QString()
                                                        : QCoreApplication::translate("audit_window", "«%1» ")
                                                              .arg(QString::fromStdString(refusal.value));
            row.refusal = where + value + audit_report::reasonText(refusal);
            refused.push_back(std::move(row));
        } else {
            rows.push_back(std::move(row));
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : firstPoints + int(audit::kVariables);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case lineColumn: return QCoreApplication::translate("audit_window", "Строка");
        case idColumn: return u"id"_s;
        case totalColumn: return u"SAPS II"_s;
        case mortalityColumn: return QCoreApplication::translate("audit_window", "Прогноз, %");
        case assumedColumn: return QCoreApplication::translate("audit_window", "Принято за норму");
        case refusalColumn: return QCoreApplication::translate("audit_window", "Причина отказа");
        default: return QString::fromUtf8(audit::variableName(static_cast<audit::Variable>(section - firstPoints)).data());
        }
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid()) return {};
        const Row &row = rows[std::size_t(index.row())];
        const bool refused = row.total < 0;
        if (role == Qt::UserRole) { // what the column sorts by
            switch (index.column()) {
            case lineColumn: return row.line;
            case idColumn: return row.id;
            case totalColumn: return int(row.total);
            case mortalityColumn: return refused ? -1.0 : row.mortality;
            case assumedColumn: return std::popcount(row.assumed);
            case refusalColumn: return row.refusal;
            default: return refused ? -1 : int(row.points[std::size_t(index.column() - firstPoints)]);
            }
        }
        if (role == Qt::TextAlignmentRole)
            return index.column() == idColumn || index.column() == assumedColumn || index.column() == refusalColumn
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        switch (index.column()) {
        case lineColumn: return QString::number(row.line);
        case idColumn: return row.id;
        case totalColumn: return refused ? QString() : QString::number(row.total);
        case mortalityColumn:
            return refused ? QString()
                           : QLocale(language() == Language::english ? QLocale::English : QLocale::Russian)
                                 .toString(100.0 * row.mortality, 'f', 1);
        case assumedColumn: {
            QStringList names;
            for (std::size_t v = 0; v < audit::kVariables; ++v)
                if (row.assumed & (1u << v)) names << QString::fromUtf8(audit::variableName(static_cast<audit::Variable>(v)).data());
            return refused ? QString() : names.join(u", "_s);
        }
        case refusalColumn: return row.refusal;
        default: return refused ? QString() : QString::number(row.points[std::size_t(index.column() - firstPoints)]);
        }
    }
};

AuditWindow::AuditWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(u"AuditWindow"_s);
    setWindowTitle(QCoreApplication::translate("audit_window", "Аудит отделения по SAPS II"));
    setFont(looks::formFont());
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    open_ = new QPushButton(QCoreApplication::translate("audit_window", "&Открыть файл поступлений…"), this);
    open_->setObjectName(u"OpenAdmissions"_s);
    open_->setShortcut(QKeySequence::Open);
    open_->setToolTip(QCoreApplication::translate("audit_window", "Файл CSV: по строке на поступление (%1)").arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
    saveReport_ = new QPushButton(QCoreApplication::translate("audit_window", "Сохранить &отчёт…"), this);
    saveReport_->setObjectName(u"SaveReport"_s);
    saveReport_->setShortcut(QKeySequence::Save);
    saveReport_->setToolTip(QCoreApplication::translate("audit_window", "PDF, рядом HTML и показатели в JSON (%1)").arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    saveRows_ = new QPushButton(QCoreApplication::translate("audit_window", "Сохранить &строки…"), this);
    saveRows_->setObjectName(u"SaveRows"_s);
    saveRows_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveRows_->setToolTip(QCoreApplication::translate("audit_window", "CSV: баллы, SAPS II и прогноз каждого поступления (%1)")
                              .arg(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText)));
    saveReport_->setEnabled(false);
    saveRows_->setEnabled(false);
    buttons->addWidget(open_);
    buttons->addWidget(saveReport_);
    buttons->addWidget(saveRows_);
    buttons->addStretch();
    layout->addLayout(buttons);
    status_ = new QLabel(QCoreApplication::translate("audit_window", "Откройте файл поступлений: CSV, по строке на поступление; обязательные столбцы "
                            "age, admission, died."),
                         this);
    status_->setObjectName(u"AuditStatus"_s);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(status_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"AuditProgress"_s);
    progress_->setRange(0, 1000);
    progress_->setVisible(false);
    progress_->setAccessibleName(QCoreApplication::translate("audit_window", "Прочитано"));
    layout->addWidget(progress_);

    views_ = new QTabWidget(this);
    table_ = new QTableView(views_);
    table_->setObjectName(u"AuditRows"_s);
    table_->setAccessibleName(QCoreApplication::translate("audit_window", "Строки"));
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSortRole(Qt::UserRole);
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    report_ = new QTextBrowser(views_);
    report_->setObjectName(u"AuditReport"_s);
    report_->setAccessibleName(QCoreApplication::translate("audit_window", "Отчёт"));
    report_->setOpenLinks(false);
    views_->addTab(table_, QCoreApplication::translate("audit_window", "Строки"));
    views_->addTab(report_, QCoreApplication::translate("audit_window", "Отчёт"));
    layout->addWidget(views_, 1);

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(open_, &QPushButton::clicked, this, &AuditWindow::chooseFile);
    connect(saveReport_, &QPushButton::clicked, this, &AuditWindow::chooseReport);
    connect(saveRows_, &QPushButton::clicked, this, &AuditWindow::chooseRows);
    resize(fontMetrics().averageCharWidth() * 170, fontMetrics().height() * 48);
}

AuditWindow::~AuditWindow() { stopReading(); }

void AuditWindow::stopReading() {
    if (!worker_) return;
    stop_->store(true);
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
}

void AuditWindow::closeEvent(QCloseEvent *event) {
    stopReading();
    if (worker_ == nullptr) {
        progress_->setVisible(false);
        open_->setEnabled(true);
    }
    event->accept();
}

void AuditWindow::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(this, QCoreApplication::translate("audit_window", "Файл поступлений"), QDir::homePath(),
                                                      QCoreApplication::translate("audit_window", "Таблица CSV (*.csv *.txt);;Все файлы (*)"));
    if (!path.isEmpty()) openFile(path);
}

void AuditWindow::openFile(const QString &path) {
    stopReading();
    auto in = std::make_shared<std::ifstream>(nativePath(path), std::ios::binary);
    if (!*in) {
        status_->setText(QCoreApplication::translate("audit_window", "Не удаётся открыть файл %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    open_->setEnabled(false);
    saveReport_->setEnabled(false);
    saveRows_->setEnabled(false);
    progress_->setValue(0);
    progress_->setVisible(true);
    status_->setText(QCoreApplication::translate("audit_window", "Читается %1…").arg(QDir::toNativeSeparators(path)));
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const double size = std::max<double>(1, double(QFileInfo(path).size()));
    auto stop = stop_;
    worker_ = QThread::create([this, in, stop, size, path] {
        auto rows = std::make_shared<AuditRows>();
        std::vector<AuditRows::Row> refused;
        audit::Options options;
        options.stop = stop.get();
        std::size_t count = 0;
        options.row = [&](const audit::Scored &row) {
            rows->add(row, refused);
            ++count;
        };
        options.progress = [&](std::size_t bytes) {
            const double fraction = double(bytes) / size;
            const std::size_t seen = count;
            QMetaObject::invokeMethod(this, [this, fraction, seen] { showProgress(fraction, seen); }, Qt::QueuedConnection);
        };
        auto summary = std::make_shared<audit::Summary>(audit::run(*in, options));
        if (stop->load()) return;
        refused.insert(refused.end(), std::make_move_iterator(rows->rows.begin()), std::make_move_iterator(rows->rows.end()));
        rows->rows = std::move(refused);
        rows->moveToThread(nullptr);
        QMetaObject::invokeMethod(this, [this, summary, rows, path] { showSummary(summary, rows, path); },
                                  Qt::QueuedConnection);
    });
    worker_->start();
}

void AuditWindow::showProgress(double fraction, std::size_t rows) {
    progress_->setValue(int(1000 * std::min(1.0, fraction)));
    status_->setText(QCoreApplication::translate("audit_window", "Прочитано строк: %1").arg(rows));
}

void AuditWindow::showSummary(std::shared_ptr<audit::Summary> summary, std::shared_ptr<AuditRows> rows, QString file) {
    if (worker_) {
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
    rows->moveToThread(thread());
    progress_->setVisible(false);
    open_->setEnabled(true);
    file_ = file;
    summary_ = std::move(summary);
    sorted_->setSourceModel(rows.get());
    rows_ = std::move(rows);
    table_->sortByColumn(-1, Qt::AscendingOrder);
    sorted_->sort(-1);
    for (int column : {lineColumn, idColumn, totalColumn, mortalityColumn})
        table_->resizeColumnToContents(column);
    table_->setColumnWidth(assumedColumn, fontMetrics().averageCharWidth() * 30);
    table_->setColumnWidth(refusalColumn, fontMetrics().averageCharWidth() * 60);
    const QString name = QDir::toNativeSeparators(file_);
    if (!summary_->unusable.empty()) {
        QString reason = QCoreApplication::translate("audit", std::string(summary_->unusable).c_str());
        if (!summary_->unusableDetail.empty()) reason += u": "_s + QString::fromStdString(summary_->unusableDetail);
        status_->setText(QCoreApplication::translate("audit_window", "Файл %1 нельзя обработать: %2").arg(name, reason));
        report_->clear();
    } else {
        status_->setText(QCoreApplication::translate("audit_window", "%1: строк %2, оценено %3, отклонено %4 (они в начале таблицы).")
                             .arg(name)
                             .arg(summary_->rows)
                             .arg(summary_->scored)
                             .arg(summary_->refused));
        const QSize plotSize(1200, 800);
        report_->document()->addResource(QTextDocument::ImageResource, QUrl(u"plot:calibration"_s),
                                         audit_report::calibrationPlot(summary_->legall, plotSize));
        report_->document()->addResource(QTextDocument::ImageResource, QUrl(u"plot:funnel"_s),
                                         audit_report::funnelPlot(*summary_, plotSize));
        const audit_report::Source source{QFileInfo(file_).fileName(), QDateTime::currentDateTime(), {}};
        report_->setHtml(audit_report::html(*summary_, source, false));
        saveReport_->setEnabled(true);
        saveRows_->setEnabled(true);
    }
    Q_EMIT finished();
}

QString AuditWindow::saveReportTo(const QString &pdfPath) {
    if (!summary_) return QCoreApplication::translate("audit_window", "Нет отчёта");
    const audit_report::Source source{QFileInfo(file_).fileName(), QDateTime::currentDateTime(),
                                      QCoreApplication::applicationName() + u" "_s + QCoreApplication::applicationVersion()};
    return audit_report::writeReport(*summary_, source, pdfPath);
}

QString AuditWindow::saveRowsTo(const QString &csvPath) {
    if (!rows_) return QCoreApplication::translate("audit_window", "Нет строк");
    // In the file's order, as the command writes them.
    std::vector<const AuditRows::Row *> order;
    order.reserve(rows_->rows.size());
    for (const AuditRows::Row &row : rows_->rows)
        order.push_back(&row);
    std::sort(order.begin(), order.end(), [](const auto *a, const auto *b) { return a->line < b->line; });
    QSaveFile file(csvPath);
    const QString failure = QCoreApplication::translate("audit_window", "Не удалось записать файл %1").arg(QDir::toNativeSeparators(csvPath));
    if (!file.open(QIODevice::WriteOnly)) return failure;
    file.write("\xEF\xBB\xBF");
    std::string out = audit::rowsHeader();
    for (const AuditRows::Row *row : order) {
        audit::Scored scored;
        scored.line = row->line;
        scored.id = row->id.toStdString();
        if (row->total < 0) {
            // The reason as the table shows it, whole.
            scored.refusal = audit::Refusal{};
            audit::appendRow(out, scored, row->refusal.toStdString());
        } else {
            scored.total = row->total;
            scored.mortality = row->mortality;
            for (std::size_t v = 0; v < audit::kVariables; ++v) {
                scored.points[v] = row->points[v];
                scored.assumed[v] = row->assumed & (1u << v);
            }
            audit::appendRow(out, scored);
        }
        if (out.size() >= (1 << 16)) {
            file.write(out.data(), qint64(out.size()));
            out.clear();
        }
    }
    file.write(out.data(), qint64(out.size()));
    if (!file.commit()) return failure;
    return {};
}

void AuditWindow::chooseReport() {
    const QString offered = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                .filePath(QCoreApplication::translate("audit_window", "Аудит %1.pdf").arg(QFileInfo(file_).completeBaseName()));
    for (;;) {
        const QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("audit_window", "Сохранить отчёт"), offered, QCoreApplication::translate("audit_window", "Документ PDF (*.pdf)"));
        if (path.isEmpty()) return;
        const QString failure = saveReportTo(path);
        if (failure.isEmpty()) {
            status_->setText(QCoreApplication::translate("audit_window", "Отчёт сохранён: %1, рядом — HTML и JSON").arg(QDir::toNativeSeparators(path)));
            notice::told(this, status_->text());
            return;
        }
        notice::warn(this, failure);
    }
}

void AuditWindow::chooseRows() {
    const QString offered = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                .filePath(QCoreApplication::translate("audit_window", "Строки %1.csv").arg(QFileInfo(file_).completeBaseName()));
    for (;;) {
        const QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("audit_window", "Сохранить строки"), offered, QCoreApplication::translate("audit_window", "Таблица CSV (*.csv)"));
        if (path.isEmpty()) return;
        if (QFileInfo(path).canonicalFilePath() == QFileInfo(file_).canonicalFilePath()) {
            notice::warn(this, QCoreApplication::translate("audit_window", "Это входной файл: выберите другое имя."));
            continue;
        }
        const QString failure = saveRowsTo(path);
        if (failure.isEmpty()) {
            status_->setText(QCoreApplication::translate("audit_window", "Строки сохранены: %1").arg(QDir::toNativeSeparators(path)));
            notice::told(this, status_->text());
            return;
        }
        notice::warn(this, failure);
    }
}

} // namespace pages
