#pragma once
// A real browser (Debian's chromium) run headless on one address: it loads
// the page as a visitor's browser would, runs it, and hands back the
// document it built. Each run gets a fresh, empty profile in a temporary
// folder, and nothing is fetched beyond the address given.
#include <QByteArray>
#include <QString>

class HeadlessBrowser {
public:
    // The browser program on PATH; empty when none is installed.
    static QString Program();

    // The document as the browser's DOM holds it once the page has loaded,
    // serialized as HTML. Empty when the browser failed; error() says why.
    QByteArray DumpDom(const QString& url);

    const QString& error() const { return error_; }

private:
    QString error_;
};
