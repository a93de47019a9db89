#pragma once
// Collects what the program logs while it exists, with each line's category
// and level, instead of letting it reach standard error.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace brickvault::testing {

struct LoggedLine {
    QString category;
    QtMsgType type;
    QString text;
};

class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::Collect)) { current_ = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LoggedLine>& lines() const { return lines_; }

    // The texts logged in `category` at exactly `type`.
    QStringList Texts(const char* category, QtMsgType type) const
    {
        QStringList texts;
        for (const LoggedLine& line : lines_)
            if (line.category == QLatin1String(category) && line.type == type)
                texts << line.text;
        return texts;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (current_)
            current_->lines_.push_back({QString::fromLatin1(context.category), type, text});
    }

    static inline LogCapture* current_ = nullptr;
    QtMessageHandler previous_;
    std::vector<LoggedLine> lines_;
};

} // namespace brickvault::testing
