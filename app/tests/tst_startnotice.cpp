#include "app/datafolderlock.h"
#include "app/startnotice.h"
#include "app/urldelivery.h"

#include "app/tests/standinholder.h"
#include "base/tests/datarow.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Ko;

namespace {

const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("ja"),
                                QStringLiteral("zh"), QStringLiteral("ru"), QStringLiteral("hr"),
                                QStringLiteral("hu"), QStringLiteral("nl"), QStringLiteral("pt"),
                                QStringLiteral("ro")};

// Where the pictures go when they are taken (the screenshot run under a display server); none
// are taken without it.
constexpr char kPicturesEnv[] = "KO_START_NOTICE_PICTURES";

// A lock file's path of 120 characters, deep in a home folder.
QString longLockFile() {
    QString path = QStringLiteral("/home/observatory-user/.local/share/QuorvelPro/");
    const QString name = QString::fromLatin1(DataFolderLock::kFileName);
    while (path.size() + name.size() < 120)
        path += QStringLiteral("remote-site-b/").left(120 - path.size() - name.size());
    return path + name;
}

QRectF inWindow(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

const QString kNoticeScheme = QStringLiteral("com-halvermoor-quorvel");

// What the notice shows the user: its text, whether its busy indicator turns, and whether it
// offers the Close button.
struct NoticeSeen {
    QString text;
    bool busy = false;
    bool close = false;
};

// The notice window of a start, while one shows.
QQuickWindow* shownNotice() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("startNotice") && window->isVisible())
            return qobject_cast<QQuickWindow*>(window);
    }
    return nullptr;
}

NoticeSeen seenOn(QQuickWindow* window) {
    NoticeSeen seen;
    if (auto* text = window->findChild<QQuickItem*>(QStringLiteral("startNoticeText")))
        seen.text = text->property("text").toString();
    if (auto* close = window->findChild<QQuickItem*>(QStringLiteral("startNoticeClose")))
        seen.close = close->isVisible();
    for (QQuickItem* item : window->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuickBusyIndicator"))
            seen.busy = seen.busy || (item->isVisible() && item->property("running").toBool());
    }
    return seen;
}

// A process number that no process has: found among the highest, which the system hands out
// last.
qint64 processThatEnded() {
    for (qint64 pid = 4194000; pid > 1; --pid) {
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return pid;
    }
    return 0;
}

} // namespace

class TestStartNotice : public QObject {
    Q_OBJECT

private slots:
    // The notice of a start, waiting or given up, for each holder it can name, with a long lock
    // file's path: its whole text shows, no line runs past the window, and the Close button of a
    // start that gave up lies in the window below the text, in every language, by day and by
    // night.
    void noticeShowsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("night");
        for (const QString& language : kLanguages) {
            dataRow(qPrintable(language + " by day"), language, false);
            dataRow(qPrintable(language + " by night"), language, true);
        }
    }
    void noticeShowsWhole() {
        QFETCH(QString, language);
        QFETCH(bool, night);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString settingsFile = folder.filePath(QStringLiteral("Settings.txt"));
        {
            QFile settings(settingsFile);
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(QStringLiteral(R"({"lang_code": "%1", "night_mode": %2})")
                               .arg(language)
                               .arg(night ? 1 : 0)
                               .toUtf8());
        }
        StartNotice::Window notice(settingsFile);
        auto* const window = qobject_cast<QQuickWindow*>(notice.window());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* const text = window->findChild<QQuickItem*>(QStringLiteral("startNoticeText"));
        auto* const scroller =
            window->findChild<QQuickItem*>(QStringLiteral("startNoticeScroller"));
        auto* const close = window->findChild<QQuickItem*>(QStringLiteral("startNoticeClose"));
        QVERIFY(text && scroller && close);

        const QString lockFile = longLockFile();
        QCOMPARE(lockFile.size(), 120);
        using Kind = DataFolderLock::Holder::Kind;
        const QString here = QSysInfo::machineHostName();
        const struct {
            const char* picture;
            DataFolderLock::Holder holder;
        } holders[] = {
            {"here", {Kind::ThisComputer, {}}},
            {"computer", {Kind::OtherComputer, QStringLiteral("observatory-dome-pc")}},
            {"samename", {Kind::SameName, here}},
            {"user", {Kind::OtherUser, QStringLiteral("observer")}},
        };
        const QString pictures = qEnvironmentVariable(kPicturesEnv);
        for (bool gaveUp : {false, true}) {
            for (const auto& [picture, holder] : holders) {
                const QString shown = QStringLiteral("%1 %2").arg(picture).arg(
                    gaveUp ? QStringLiteral("gave up") : QStringLiteral("waiting"));
                notice.setGaveUp(gaveUp);
                notice.name(holder, lockFile);
                // Laid out in the window at the size it asked for.
                QQuickItem* const layout = scroller->parentItem();
                QTRY_VERIFY(QQuickTest::qWaitForPolish(window) &&
                            window->height() == qMin(qCeil(layout->implicitHeight()) + 32, 480) &&
                            qAbs(layout->height() + 32 - window->height()) < 1);
                const QString said = text->property("text").toString();
                // The holder named, and, once given up, the file to remove.
                QVERIFY2(said.contains(holder.name), qPrintable(shown));
                QVERIFY2(said.contains(lockFile) == (gaveUp && holder.kind != Kind::ThisComputer),
                         qPrintable(shown + ": " + said));
                // A display server resizes the window a moment after it asks.
                const auto area = [window] {
                    return QRectF(0, 0, window->width(), window->height());
                };
                QTRY_VERIFY2(area().contains(inWindow(scroller)), qPrintable(shown));
                // Whole, or scrolling to its end where it is taller than a small screen.
                const bool scrolls = text->height() > scroller->height();
                QVERIFY2(!scrolls ||
                             (scroller->property("interactive").toBool() &&
                              scroller->property("contentHeight").toReal() >= text->height()),
                         qPrintable(QStringLiteral("%1: %2 of %3 px shown")
                                        .arg(shown)
                                        .arg(scroller->height())
                                        .arg(text->height())));
                // No line wider than the window leaves it.
                QVERIFY2(text->property("contentWidth").toReal() <= scroller->width(),
                         qPrintable(shown));
                QCOMPARE(close->isVisible(), gaveUp);
                if (gaveUp) {
                    QTRY_VERIFY2(area().contains(inWindow(close)), qPrintable(shown));
                    QVERIFY2(inWindow(close).top() >= inWindow(scroller).bottom(),
                             qPrintable(shown));
                }
                if (!pictures.isEmpty() && (gaveUp || holder.kind == Kind::ThisComputer)) {
                    const QImage image = window->grabWindow();
                    const QString path = QDir(pictures).filePath(
                        QStringLiteral("%1_%2_%3_%4.png")
                            .arg(language, night ? QStringLiteral("night") : QStringLiteral("day"),
                                 QString::fromLatin1(picture),
                                 gaveUp ? QStringLiteral("gaveup") : QStringLiteral("waiting")));
                    QVERIFY(QDir().mkpath(pictures));
                    QVERIFY2(image.save(path), qPrintable(path));
                }
            }
        }
    }

    // What a start's notice tells the user, by who holds the folder, while the start waits and
    // once it has given up: who it is and what it does, in the words for that holder; while the
    // start waits, the busy indicator turns and nothing is to be closed; once it gives up, the
    // notice says so, the indicator stops and the Close button is offered. A holder on another
    // machine reaches the notice from the claim's thread while the notice already shows.
    void noticeSaysWhoHoldsTheFolder_data() {
        QTest::addColumn<DataFolderLock::Holder::Kind>("kind");
        QTest::addColumn<bool>("gaveUp");
        // In the words of the translation source: %1 the holder's name, %2 the lock file.
        QTest::addColumn<QString>("said");
        using Kind = DataFolderLock::Holder::Kind;
        dataRow("a program of this user here, waiting", Kind::ThisComputer, false,
                QStringLiteral("The program is already running on this data folder and does not "
                               "answer yet. A window opens as soon as it answers or ends."));
        dataRow("a program of this user here, gave up", Kind::ThisComputer, true,
                QStringLiteral("The program already running on this data folder does not answer "
                               "and does not end. End it, then start the program again."));
        dataRow("another computer, waiting", Kind::OtherComputer, false,
                QStringLiteral("The program is running on the computer %1 with this data folder. "
                               "A window opens as soon as it ends there."));
        dataRow("another computer, gave up", Kind::OtherComputer, true,
                QStringLiteral("The program on the computer %1 holds this data folder and does "
                               "not end. End it there. If it no longer runs there, remove the "
                               "file %2. Then start the program again."));
        dataRow("this computer's name, another installation, waiting", Kind::SameName, false,
                QStringLiteral("This data folder is held under this computer's name, %1, by "
                               "another installation: an earlier one of this computer, or another "
                               "computer of the same name. A window opens as soon as it is free."));
        dataRow("this computer's name, another installation, gave up", Kind::SameName, true,
                QStringLiteral("This data folder is held under this computer's name, %1, by "
                               "another installation: an earlier one of this computer, or another "
                               "computer of the same name. If the program runs on no other "
                               "computer, remove the file %2. Then start the program again."));
        dataRow("another user of this computer, waiting", Kind::OtherUser, false,
                QStringLiteral("A program of another user, %1, is running on this data folder. A "
                               "window opens as soon as it ends."));
        dataRow("another user of this computer, gave up", Kind::OtherUser, true,
                QStringLiteral("This data folder is held by a program of another user, %1. End "
                               "it, or ask that user to end it. If it no longer runs, remove the "
                               "file %2. Then start the program again."));
    }
    void noticeSaysWhoHoldsTheFolder() {
        QFETCH(DataFolderLock::Holder::Kind, kind);
        QFETCH(bool, gaveUp);
        QFETCH(QString, said);
        using Kind = DataFolderLock::Holder::Kind;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        {
            QFile settings(folder.filePath(QStringLiteral("Settings.txt")));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(R"({"lang_code": "en"})");
        }
        const QString lockFile = folder.filePath(QString::fromLatin1(DataFolderLock::kFileName));

        // The holder: a program here (this process's own lock), or a lock file that names
        // another machine, this machine's name with another identity, or a program of another
        // user, file-locked as its holder keeps it.
        std::unique_ptr<DataFolderLock> lock;
        int fileLock = -1;
        const auto closeFileLock = qScopeGuard([&fileLock] {
            if (fileLock >= 0)
                ::close(fileLock);
        });
        QString name;
        const QByteArray otherId = "0123456789abcdef0123456789abcdef";
        if (kind == Kind::ThisComputer) {
            lock = std::make_unique<DataFolderLock>(folder.path());
            QCOMPARE(lock->tryTake(), DataFolderLock::Take::Taken);
        } else {
            QByteArray host = QSysInfo::machineHostName().toUtf8();
            QByteArray machine = QSysInfo::machineUniqueId();
            if (kind == Kind::OtherComputer) {
                host = "observatory-dome-pc";
                machine = otherId;
            } else if (kind == Kind::SameName) {
                if (machine.isEmpty())
                    QSKIP("this machine has no identity to tell another installation by");
                machine = otherId;
            }
            const qint64 ended = processThatEnded();
            QVERIFY(ended > 0);
            QFile file(lockFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::number(ended) + "\nquorvel\n" + host + '\n' + machine + '\n' +
                       QSysInfo::bootUniqueId() + '\n');
            file.close();
            name = QString::fromUtf8(host);
            if (kind == Kind::OtherUser) {
                const passwd* nobody = ::getpwnam("nobody");
                if (!nobody || ::chown(QFile::encodeName(lockFile).constData(), nobody->pw_uid,
                                       nobody->pw_gid) != 0)
                    QSKIP("only root can give a file to another user");
                name = QString::fromLocal8Bit(nobody->pw_name);
            }
            fileLock = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fileLock >= 0);
            QCOMPARE(::flock(fileLock, LOCK_EX | LOCK_NB), 0);
        }
        // A holder on this machine listens and never answers; one elsewhere cannot be reached.
        auto listener = std::make_unique<QLocalServer>();
        if (kind == Kind::ThisComputer || kind == Kind::OtherUser)
            QVERIFY(listenAsHolder(*listener, folder.path()));
        const auto endTheHolder = [&] {
            listener.reset();
            lock.reset();
            if (fileLock >= 0)
                ::close(std::exchange(fileLock, -1));
        };

        QString expected = said;
        if (expected.contains(QLatin1String("%1")))
            expected = expected.arg(name);
        if (expected.contains(QLatin1String("%2")))
            expected = expected.arg(QDir::toNativeSeparators(lockFile));

        // Read off the notice while the start runs: once it shows what the row expects, the
        // holder of a waiting start ends and the start runs; the user closes the notice of a
        // start that gave up. A notice that never shows it is read until the start ends by
        // itself (the holder ends after a while, the notice of a start that gave up closes).
        NoticeSeen seen;
        bool shown = false;
        bool settled = false;
        QDeadlineTimer patience(QDeadlineTimer::Forever);
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, &look, [&] {
            QQuickWindow* const window = shownNotice();
            if (!window)
                return;
            if (!shown) {
                shown = true;
                patience.setRemainingTime(20000);
            }
            seen = seenOn(window);
            settled = seen.text == expected && seen.busy == !gaveUp && seen.close == gaveUp;
            if (gaveUp && settled) {
                look.stop();
                window->close();
            } else if (!gaveUp && (settled || patience.hasExpired())) {
                look.stop();
                endTheHolder();
            }
        });
        look.start();
        UrlDelivery delivery(folder.path(), kNoticeScheme);
        const UrlDelivery::Start start = StartNotice::claim(
            delivery, folder.path(), {},
            gaveUp ? StartNotice::kShortLimit : UrlDelivery::kStartLimit,
            std::chrono::milliseconds(0),
            gaveUp ? std::chrono::milliseconds(20000) : StartNotice::kCloseAfter);
        look.stop();
        endTheHolder();
        QVERIFY2(shown, "no notice showed");
        QCOMPARE(seen.text, expected);
        QCOMPARE(seen.busy, !gaveUp);
        QCOMPARE(seen.close, gaveUp);
        QCOMPARE(start, gaveUp ? UrlDelivery::Start::GaveUp : UrlDelivery::Start::Run);
    }
};

QTEST_MAIN(TestStartNotice)
#include "tst_startnotice.moc"
