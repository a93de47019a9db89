#include "HeadlessBrowser.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

QString HeadlessBrowser::Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

QByteArray HeadlessBrowser::DumpDom(const QString& url)
{
    QTemporaryDir profile;
    if (!profile.isValid()) {
        error_ = QStringLiteral("no temporary folder for the browser's profile");
        return QByteArray();
    }
    // --no-sandbox: the tests run as root in the CI, where chromium's
    // sandbox refuses to start. The rest keeps the browser from reaching out
    // on its own (updates, sync, field trials) and from sharing /dev/shm,
    // which is small in containers.
    const QStringList arguments = {
        "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-dev-shm-usage", "--user-data-dir=" + profile.path(), "--dump-dom", url};
    QProcess browser;
    browser.setProcessChannelMode(QProcess::SeparateChannels);
    browser.start(Program(), arguments);
    if (!browser.waitForStarted(10000) || !browser.waitForFinished(60000)
        || browser.exitStatus() != QProcess::NormalExit || browser.exitCode() != 0) {
        browser.kill();
        browser.waitForFinished(5000);
        error_ = QStringLiteral("chromium failed: ") + browser.errorString() + u'\n'
                 + QString::fromLocal8Bit(browser.readAllStandardError().right(2000));
        return QByteArray();
    }
    return browser.readAllStandardOutput();
}
