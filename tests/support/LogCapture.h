#pragma once
// Collects what the program logs while it lives, instead of letting it go
// to standard error, with the given logging rules in force (for example
// "brickvault.net.debug=true"); the rules and the handler before it come
// back at the end. For the main thread's own logging: a test that captures
// must not log from other threads meanwhile.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brickvault::testing {

class LogCapture {
public:
    explicit LogCapture(const QString& rules = {})
    {
        QLoggingCategory::setFilterRules(rules);
        active_ = this;
        previous_ = qInstallMessageHandler(&LogCapture::Handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        active_ = nullptr;
        QLoggingCategory::setFilterRules({});
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every message as "<category>.<debug|info|warning|critical>: <text>".
    const QStringList& lines() const { return lines_; }
    // How many messages start with prefix.
    int Count(const QString& prefix) const
    {
        int count = 0;
        for (const QString& line : lines_)
            count += line.startsWith(prefix) ? 1 : 0;
        return count;
    }
    QString All() const { return lines_.join(u'\n'); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        static const char* const kTypes[] = {"debug", "warning", "critical", "fatal", "info"};
        active_->lines_ << QString::fromLatin1(context.category ? context.category : "default") + u'.'
                + QLatin1String(kTypes[type]) + QLatin1String(": ") + text;
    }

    static inline LogCapture* active_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    QStringList lines_;
};

} // namespace brickvault::testing
