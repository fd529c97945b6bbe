// Saving and printing the protocol where things go wrong, each fault made for real: names Qt's
// own file dialog would misread, a full and a read-only file system, a read-only file, a folder
// that is not there, a name too long for the disk. What was on the disk before stays byte for
// byte, and every failure says its own cause.
#include "pages/protocol_actions.h"
#include "pages/saps2_glasgow_page.h"
#include "support/user_actions.h"
#include "widgets/protocol_sheet.h"
#include "widgets/record_notice.h"
#include "widgets/safe_file.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

using Host = ui::HostedPage<Saps2GlasgowPage>;

// The Glasgow-only calculation, as a user makes it; its protocol commands are then enabled.
[[nodiscard]] bool calculate(const Host &host) {
    const auto click = [&host](const char *name) {
        auto *button = host.control<QAbstractButton>(name);
        return button && ui::click(button).isEmpty();
    };
    if (!click("RadioButton6")) return false;
    const ScorePage::Controls controls = host.page()->controls("шкала Глазго");
    for (qsizetype i = 0; i < controls.inputs.size(); ++i) {
        auto *list = qobject_cast<QComboBox *>(controls.inputs[i]);
        if (!list || !ui::choose(list, 1 + int(i))) return false;
    }
    return click("BitBtn9");
}

// What the user does in the dialogs that the save command opens: the names typed into the file
// dialog in turn (it is cancelled when they run out) and the answers to questions in turn (no
// when they run out). Every message box is recorded as "icon: text", its lines joined by "|".
struct Session {
    QStringList names;
    QList<bool> replies;
    QStringList boxes;
    int dialogs = 0;
    QString printTo; // the file the print dialog prints to; empty: the print dialog is cancelled
    int printDialogs = 0;
};

QString shown(const QMessageBox *box) {
    const QString icon = box->icon() == QMessageBox::Warning    ? u"warning"_s
                         : box->icon() == QMessageBox::Question ? u"question"_s
                                                                : u"other"_s;
    return icon + u": "_s + QString(box->text()).replace(u'\n', u'|');
}

void run(Session &session, const std::function<void()> &action) {
    QTimer timer;
    timer.setInterval(15);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&session, &ticks] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (++ticks > 600) { // a test fails rather than hangs
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            session.boxes << shown(box);
            const bool yes = !session.replies.isEmpty() && session.replies.takeFirst();
            // A box that offers a command of its own: yes presses it.
            for (QAbstractButton *button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::AcceptRole && yes) {
                    button->click();
                    return;
                }
            box->done(box->icon() == QMessageBox::Question ? (yes ? QMessageBox::Yes : QMessageBox::No)
                                                           : QMessageBox::Ok);
        } else if (auto *print = qobject_cast<QPrintDialog *>(modal)) {
            ++session.dialogs;
            ++session.printDialogs;
            auto *printers = print->findChild<QComboBox *>(u"printers"_s);
            auto *file = print->findChild<QLineEdit *>(u"filename"_s);
            if (session.printTo.isEmpty() || !printers || !file) {
                print->reject();
                return;
            }
            // "Печать в файл (PDF)", the last of the printers, and the file typed.
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(std::exchange(session.printTo, QString()));
            print->accept();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // As a user types into the name field: a full path or a name in the folder shown. The
            // typing goes to the field once it has the focus; set before, a name that names a file
            // is selected in the list, which writes its own names back into the field.
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            if (name && !session.names.isEmpty() && !name->hasFocus()) {
                dialog->activateWindow();
                name->setFocus(Qt::OtherFocusReason);
                return; // typed at the next tick
            }
            ++session.dialogs;
            if (session.names.isEmpty() || !name) {
                dialog->reject();
                return;
            }
            name->setText(session.names.takeFirst());
            static_cast<QDialog *>(dialog)->accept(); // as Enter does: the dialog checks the name first
        }
    });
    timer.start();
    action();
}

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot prepare a file");
}

// A file system of its own, a few kilobytes, mounted for a test and gone after it (Linux, root;
// CI runs as root).
class SmallDisk {
public:
    explicit SmallDisk(const QString &options) {
#ifdef Q_OS_LINUX
        if (::geteuid() != 0) {
            why_ = u"mounting a file system needs root (CI runs the tests as root)"_s;
            return;
        }
        if (!dir_.isValid()) return;
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                           options.toLatin1().constData()) == 0;
        if (!mounted_) why_ = u"mount refused: "_s + QString::fromLocal8Bit(std::strerror(errno));
#else
        Q_UNUSED(options)
        why_ = u"a file system is mounted by the Linux run only"_s;
#endif
    }
    ~SmallDisk() {
#ifdef Q_OS_LINUX
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const {
        return mounted_;
    }
    QString why() const {
        return why_;
    }
    QString path() const {
        return dir_.path();
    }
    // Fills the disk but for about a page, with a file that the test then knows of.
    void fill() const {
        QFile filler(dir_.filePath(u"filler"_s));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(1024, 'x');
        qint64 written = 0;
        for (qint64 step = 0; (step = filler.write(block)) > 0;)
            written += step;
        filler.resize(qMax<qint64>(0, written - 4096));
    }
    bool makeReadOnly() const {
#ifdef Q_OS_LINUX
        return ::mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
#else
        return false;
#endif
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

const QByteArray kOldProtocol = "%PDF-1.4\n% the protocol of yesterday\n%%EOF\n";

} // namespace

class ProtocolFaultsTest : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // The run that the store check starts has the home it is given.
        const QString home = qEnvironmentVariableIsSet("SARVINT_STORE_CHECK")
                                 ? qEnvironmentVariable("SARVINT_STORE_CHECK")
                                 : home_.path();
        QVERIFY(QDir(home).mkpath(u"Documents"_s));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home + u"/Documents"_s));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + u"/.config"_s));
        QCoreApplication::setApplicationName(u"Sarvint"_s);
    }

    // The name the file gets is the name the question asks about, always ending in ".pdf", as
    // typed, in the folder shown or the one it names; a line break is refused.
    void savedUnderTheNameTyped_data() {
        QTest::addColumn<QString>("typed");    // %1 stands for another folder
        QTest::addColumn<QString>("existing"); // a file there before, in the folder shown
        QTest::addColumn<QList<bool>>("replies");
        QTest::addColumn<QString>("written"); // the file written, in the folder shown or %1; empty: none
        QTest::addColumn<QString>("asked");   // the name the question named; empty: none asked

        QTest::newRow("no suffix, a file of it there, not replaced")
            << u"Иванов"_s << u"Иванов.pdf"_s << QList<bool>{false} << QString() << u"Иванов.pdf"_s;
        QTest::newRow("no suffix, a file of it there, replaced")
            << u"Иванов"_s << u"Иванов.pdf"_s << QList<bool>{true} << u"Иванов.pdf"_s << u"Иванов.pdf"_s;
        QTest::newRow("a name with a dot")
            << u"Ivanov v1.2"_s << QString() << QList<bool>{} << u"Ivanov v1.2.pdf"_s << QString();
        QTest::newRow("upper-case suffix kept")
            << u"ИВАНОВ.PDF"_s << QString() << QList<bool>{} << u"ИВАНОВ.PDF"_s << QString();
        QTest::newRow("the file without the suffix is another file")
            << u"Иванов"_s << u"Иванов"_s << QList<bool>{} << u"Иванов.pdf"_s << QString();
#ifdef Q_OS_WIN
        // Windows takes no double quote in a name: refused with a message, nothing written.
        QTest::newRow("quotes") << u"Протокол \"Иванов\" ОРИТ"_s << QString() << QList<bool>{} << QString()
                                << QString();
        QTest::newRow("quotes in a full path")
            << u"%1/a\"b'c.pdf"_s << QString() << QList<bool>{} << QString() << QString();
#else
        QTest::newRow("quotes") << u"Протокол \"Иванов\" ОРИТ"_s << QString() << QList<bool>{}
                                << u"Протокол \"Иванов\" ОРИТ.pdf"_s << QString();
        QTest::newRow("quotes in a full path")
            << u"%1/a\"b'c.pdf"_s << QString() << QList<bool>{} << u"%1/a\"b'c.pdf"_s << QString();
#endif
        QTest::newRow("a line break")
            << u"Иванов\nОРИТ"_s << QString() << QList<bool>{} << QString() << QString();
    }
    void savedUnderTheNameTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QList<bool>, replies);
        QFETCH(QString, written);
        QFETCH(QString, asked);
        Host host;
        QVERIFY(host.exposed());
        QVERIFY(calculate(host));
        QTemporaryDir shownFolder, otherFolder;
        QVERIFY(shownFolder.isValid() && otherFolder.isValid());
        // The dialog opens in the folder of the last protocol: one saved there first.
        Session first{{shownFolder.filePath(u"первый.pdf"_s)}, {}, {}, 0, {}};
        run(first, [&host] { host.page()->findChild<QAction *>(u"ActionSaveProtocolPdf"_s)->trigger(); });
        QVERIFY(QFile::remove(shownFolder.filePath(u"первый.pdf"_s)));
        if (!existing.isEmpty()) writeFile(shownFolder.filePath(existing), kOldProtocol);
        const QStringList before = entries(shownFolder.path());

        const QString name = typed.contains(u"%1"_s) ? typed.arg(otherFolder.path()) : typed;
        Session session{{name}, replies, {}, 0, {}};
        run(session, [&host] { host.page()->findChild<QAction *>(u"ActionSaveProtocolPdf"_s)->trigger(); });

        const QStringList questions = session.boxes.filter(QRegularExpression(u"^question: "_s));
        const QStringList warnings = session.boxes.filter(QRegularExpression(u"^warning: "_s));
        if (asked.isEmpty()) {
            QCOMPARE(questions, QStringList());
        } else {
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions.front().contains(u"«"_s + asked + u"»"_s), qPrintable(questions.front()));
        }
        if (written.isEmpty()) {
            // Nothing written; a refused name says why, and the dialog comes back.
            QCOMPARE(entries(shownFolder.path()), before);
            QCOMPARE(entries(otherFolder.path()), QStringList());
            if (asked.isEmpty()) {
                QCOMPARE(warnings.size(), 1);
                QVERIFY2(warnings.front().contains(u"недопустимо"_s), qPrintable(warnings.front()));
            }
            QCOMPARE(session.dialogs, 2);
            if (!existing.isEmpty()) QCOMPARE(contents(shownFolder.filePath(existing)), kOldProtocol);
            return;
        }
        QCOMPARE(warnings, QStringList());
        QCOMPARE(session.dialogs, 1);
        const QString path =
            written.contains(u"%1"_s) ? written.arg(otherFolder.path()) : shownFolder.filePath(written);
        QVERIFY2(contents(path).startsWith("%PDF-"), qPrintable(path));
        // Nothing else appeared: no temporary file, no file under a name cut at a quote.
        QStringList expected = before;
        if (!written.contains(u"%1"_s) && !expected.contains(written)) expected << written;
        expected.sort();
        QCOMPARE(entries(shownFolder.path()), expected);
        QCOMPARE(entries(otherFolder.path()),
                 written.contains(u"%1"_s) ? QStringList{QFileInfo(path).fileName()} : QStringList());
        QCOMPARE(entries(home_.path()), (QStringList{u"Documents"_s}));
    }

    // Each failure names its own cause; the file that was there stays as it was, no temporary
    // file is left, and the dialog comes back for another name.
    void eachFailureNamesItsCause_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing folder") << u"missing folder"_s << u"не найдена"_s;
        QTest::newRow("a file where the folder should be") << u"file for folder"_s << u"стоит файл"_s;
        QTest::newRow("read-only file") << u"read-only file"_s << u"только для чтения) и не заменен"_s;
        QTest::newRow("name too long") << u"long name"_s << u"слишком длинное"_s;
        QTest::newRow("a folder of that name") << u"folder of the name"_s << u"уже есть папка"_s;
        QTest::newRow("full disk") << u"full disk"_s << u"нет места"_s;
        QTest::newRow("read-only disk") << u"read-only disk"_s << u"доступен только для чтения"_s;
    }
    void eachFailureNamesItsCause() {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        Host host;
        QVERIFY(host.exposed());
        QVERIFY(calculate(host));
        QTemporaryDir plain;
        QVERIFY(plain.isValid());
        std::unique_ptr<SmallDisk> disk;
        QString folder = plain.path();
        if (fault == u"full disk"_s || fault == u"read-only disk"_s) {
            disk = std::make_unique<SmallDisk>(u"size=64k"_s);
            if (!disk->mounted()) QSKIP(qPrintable(disk->why()));
            folder = disk->path();
        }
        QString name = u"Иванов.pdf"_s;
        writeFile(QDir(folder).filePath(name), kOldProtocol);
        QString typed = QDir(folder).filePath(name);
        if (fault == u"missing folder"_s) {
            typed = QDir(folder).filePath(u"нет такой/Иванов.pdf"_s);
        } else if (fault == u"file for folder"_s) {
            writeFile(QDir(folder).filePath(u"папка"_s), "not a folder");
            typed = QDir(folder).filePath(u"папка/Иванов.pdf"_s);
        } else if (fault == u"read-only file"_s) {
            QVERIFY(QFile::setPermissions(typed, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ReadOther));
        } else if (fault == u"long name"_s) {
            // Longer than any disk takes: 255 bytes on Linux, 255 UTF-16 units on Windows.
            typed = QDir(folder).filePath(QString(300, u'Ж') + u".pdf"_s);
        } else if (fault == u"folder of the name"_s) {
            QVERIFY(QDir(folder).mkdir(u"Петров.pdf"_s));
            typed = QDir(folder).filePath(u"Петров"_s);
        } else if (fault == u"full disk"_s) {
            disk->fill();
        } else if (fault == u"read-only disk"_s) {
            QVERIFY(disk->makeReadOnly());
        }
        const QStringList before = entries(folder);
        QByteArray beforeFiller;
        if (fault == u"full disk"_s) beforeFiller = contents(QDir(folder).filePath(u"filler"_s));

        Session session{{typed}, {true}, {}, 0, {}};
        run(session, [&host] { host.page()->findChild<QAction *>(u"ActionSaveProtocolPdf"_s)->trigger(); });
        QCOMPARE(session.boxes.filter(QRegularExpression(u"^question: "_s)).size(),
                 fault == u"full disk"_s ? 1 : 0);
        const QStringList warnings = session.boxes.filter(QRegularExpression(u"^warning: "_s));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.front().startsWith(u"warning: Протокол не сохранен.|"_s),
                 qPrintable(warnings.front()));
        QVERIFY2(warnings.front().contains(cause), qPrintable(warnings.front()));
        QCOMPARE(session.dialogs, 2);
        QCOMPARE(entries(folder), before);
        QCOMPARE(contents(QDir(folder).filePath(name)), kOldProtocol);
        if (fault == u"full disk"_s) QCOMPARE(contents(QDir(folder).filePath(u"filler"_s)), beforeFiller);
        if (fault == u"read-only file"_s)
            QVERIFY(QFile::setPermissions(typed, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    // Printing to a file writes it as the PDF command does: on a full disk the file that was
    // there stays byte for byte, no other file appears, and a message says so.
    void printingToAFileOnAFullDisk_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("room on the disk") << false;
        QTest::newRow("full disk") << true;
    }
    void printingToAFileOnAFullDisk() {
        QFETCH(bool, full);
#ifdef Q_OS_WIN
        QSKIP("Windows asks its own print dialog, not a Qt widget that the test could answer");
#endif
        SmallDisk disk(u"size=64k"_s);
        if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
        Host host;
        QVERIFY(host.exposed());
        QVERIFY(calculate(host));
        const QString path = QDir(disk.path()).filePath(u"Иванов.pdf"_s);
        writeFile(path, kOldProtocol);
        if (full) disk.fill();
        const QStringList before = entries(disk.path());
        Session session;
        session.printTo = path;
        session.replies = {true}; // Qt's question: replace the file
        run(session, [&host] { host.page()->findChild<QAction *>(u"ActionPrintProtocol"_s)->trigger(); });
        QCOMPARE(session.dialogs, 1);
        QCOMPARE(entries(disk.path()), before);
        const QStringList warnings = session.boxes.filter(QRegularExpression(u"^warning: "_s));
        if (!full) {
            QCOMPARE(warnings, QStringList());
            QVERIFY(contents(path).startsWith("%PDF-"));
            QVERIFY(contents(path).trimmed().endsWith("%%EOF"));
            return;
        }
        QCOMPARE(contents(path), kOldProtocol);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.front().startsWith(u"warning: Протокол не напечатан в файл.|"_s) &&
                     warnings.front().contains(u"нет места"_s),
                 qPrintable(warnings.front()));
    }

    // Nothing is stored: a run that saves a protocol through the file dialog, to the end of the
    // process, leaves in the user's home the protocol and nothing else (Qt's file dialog keeps
    // its folders in ~/.config/QtProject.conf when it is destroyed).
    void nothingButTheProtocolIsStored() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"SARVINT_STORE_CHECK"_s, home.path());
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(), {u"savesForTheStoreCheck"_s});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardOutput().constData());
        QStringList found;
        for (QDirIterator all(home.path(),
                              QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
             all.hasNext();)
            found << QDir(home.path()).relativeFilePath(all.next());
        found.sort();
        QCOMPARE(found, (QStringList{u"Documents"_s, u"Documents/протокол.pdf"_s}));
    }
    // The run the store check starts.
    void savesForTheStoreCheck() {
        if (!qEnvironmentVariableIsSet("SARVINT_STORE_CHECK")) QSKIP("run by nothingButTheProtocolIsStored");
        Host host;
        QVERIFY(host.exposed());
        QVERIFY(calculate(host));
        Session session;
        session.names = {qEnvironmentVariable("SARVINT_STORE_CHECK") + u"/Documents/протокол"_s};
        run(session, [&host] { host.page()->findChild<QAction *>(u"ActionSaveProtocolPdf"_s)->trigger(); });
        QCOMPARE(session.boxes, QStringList());
    }

    // A print service that takes the connection and never answers: the window goes on answering,
    // and within a few seconds a message says so and offers the PDF.
    void silentPrintServiceGivesAMessage() {
#ifndef Q_OS_LINUX
        QSKIP("the print service that hangs is a CUPS one; Windows prints through its local spooler");
#else
        const int service = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(service >= 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QVERIFY(::bind(service, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(::listen(service, 16) == 0); // connections wait in the queue, never accepted
        QVERIFY(::getsockname(service, reinterpret_cast<sockaddr *>(&address), &length) == 0);
        const QByteArray previous = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port)));

        Host host;
        QVERIFY(host.exposed());
        QVERIFY(calculate(host));
        int beats = 0;
        QTimer heart;
        QObject::connect(&heart, &QTimer::timeout, &heart, [&beats] { ++beats; });
        heart.start(20);
        QElapsedTimer clock;
        clock.start();
        Session session;
        session.replies = {true}; // "Сохранить в PDF…"
        run(session, [&host] { host.page()->findChild<QAction *>(u"ActionPrintProtocol"_s)->trigger(); });
        const qint64 took = clock.elapsed();
        ::close(service);
        qputenv("CUPS_SERVER", previous);
        QVERIFY2(took < 10000, qPrintable(QString::number(took)));
        QCOMPARE(session.printDialogs, 0);
        QCOMPARE(session.boxes.size(), 1);
        QVERIFY2(session.boxes.front().startsWith(u"warning: Служба печати не отвечает"_s),
                 qPrintable(session.boxes.front()));
        // The offer taken: the file dialog of the PDF command (cancelled here).
        QCOMPARE(session.dialogs, 1);
        // The window's own events went on while the service was asked.
        QVERIFY2(beats > took / 20 / 3, qPrintable(u"%1 beats in %2 ms"_s.arg(beats).arg(took)));
#endif
    }

    // A message about a name that runs off any screen stays inside a screen of 640 x 480.
    void longNameMessageStaysOnTheScreen() {
        Host host;
        QVERIFY(host.exposed());
        const QString path = u"/папка/"_s + QString(120, u'Ж') + u".pdf"_s;
        const QString text = QCoreApplication::translate("protocol_sheet", "Протокол не сохранен.") + u'\n' +
                             safe_file::cause({safe_file::Failure::nameTooLong, {}}, path);
        QRect frame;
        QString shownText;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&frame, &shownText] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            frame = box->frameGeometry();
            shownText = box->text();
            box->done(QMessageBox::Ok);
        });
        poll.start(20);
        notice::warn(host.page(), text);
        const QRect screen = host.window()->screen()->availableGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(u"%1,%2 %3x%4 on %5x%6"_s.arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(screen.width())
                                                        .arg(screen.height())));
        // Every character is still there, only broken into lines.
        QCOMPARE(QString(shownText).remove(u'\n'), QString(text).remove(u'\n'));
    }
};

QTEST_MAIN(ProtocolFaultsTest)
#include "test_protocol_faults.moc"
