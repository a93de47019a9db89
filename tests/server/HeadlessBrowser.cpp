/*
 * Runs chromium headless as a child process for the tests, either to print the page's DOM on
 * standard output or to write a screenshot to a file. DumpDom and Screenshot each make a throwaway
 * profile folder, which is removed when the QTemporaryDir goes out of scope, and pass their own
 * flags to Run. Run adds the common flags, waits for the browser to end and records in error_ why
 * it failed, which error() then returns.
 */
#include "HeadlessBrowser.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

QString HeadlessBrowser::Program()
{
    // findExecutable searches PATH and gives an empty string when nothing is found, which is what
    // callers check for.
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

bool HeadlessBrowser::Run(const QString& url, const QStringList& arguments, const QString& profileFolder,
                          QByteArray* output)
{
    // --no-sandbox: the tests run as root in the CI, where chromium's
    // sandbox refuses to start. The rest keeps the browser from reaching out
    // on its own (updates, sync, field trials) and from sharing /dev/shm,
    // which is small in containers.
    const QStringList common = {
        "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-dev-shm-usage", "--user-data-dir=" + profileFolder};
    QProcess browser;
    browser.setProcessChannelMode(QProcess::SeparateChannels);
    // Separate channels keep standard error out of a dumped DOM. The address goes last, after the
    // common flags and the per-call flags.
    browser.start(Program(), common + arguments + QStringList{url});
    // Failure covers no start within 10 s, no end within 60 s, a crash and a non-zero exit code.
    // The wait for the end is skipped when the start already failed.
    if (!browser.waitForStarted(10000) || !browser.waitForFinished(60000)
        || browser.exitStatus() != QProcess::NormalExit || browser.exitCode() != 0) {
        // kill ends a browser still running after the timeout, and the short wait lets it be
        // reaped before QProcess is destroyed.
        browser.kill();
        browser.waitForFinished(5000);
        // Only the last 2000 bytes of standard error are kept: enough to say why, without flooding
        // a test's message.
        error_ = QStringLiteral("chromium failed: ") + browser.errorString() + u'\n'
                 + QString::fromLocal8Bit(browser.readAllStandardError().right(2000));
        return false;
    }
    if (output)
        *output = browser.readAllStandardOutput();
    return true;
}

QByteArray HeadlessBrowser::DumpDom(const QString& url)
{
    QTemporaryDir profile;
    if (!profile.isValid()) {
        error_ = QStringLiteral("no temporary folder for the browser's profile");
        return QByteArray();
    }
    QByteArray dom;
    return Run(url, {"--dump-dom"}, profile.path(), &dom) ? dom : QByteArray();
}

QImage HeadlessBrowser::Screenshot(const QString& url, QSize window)
{
    QTemporaryDir profile;
    if (!profile.isValid()) {
        error_ = QStringLiteral("no temporary folder for the browser's profile");
        return QImage();
    }
    // The picture is written inside the profile folder, so it is deleted with the folder once
    // QImage has read it.
    const QString file = profile.filePath(QStringLiteral("shot.png"));
    if (!Run(url,
             {"--hide-scrollbars", "--force-device-scale-factor=1", "--screenshot=" + file,
              QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height())},
             profile.path(), nullptr))
        return QImage();
    QImage shot(file);
    // A zero exit code does not prove the file was written, hence this separate message.
    if (shot.isNull())
        error_ = QStringLiteral("chromium wrote no picture to ") + file;
    return shot;
}
