#pragma once
// A real browser (Debian's chromium) run headless on one address: it loads
// the page as a visitor's browser would, runs it, and hands back the
// document it built. Each run gets a fresh, empty profile in a temporary
// folder, and nothing is fetched beyond the address given.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class HeadlessBrowser {
public:
    // The browser program on PATH; empty when none is installed.
    static QString Program();

    // The document as the browser's DOM holds it once the page has loaded,
    // serialized as HTML. Empty when the browser failed; error() says why.
    QByteArray DumpDom(const QString& url);
    // The page as the browser drew it in a window of that size. Null when
    // the browser failed; error() says why.
    QImage Screenshot(const QString& url, QSize window);

    const QString& error() const { return error_; }

private:
    // Runs the browser on url with these arguments besides the common
    // ones; false when it failed.
    bool Run(const QString& url, const QStringList& arguments, const QString& profileFolder, QByteArray* output);

    QString error_;
};
