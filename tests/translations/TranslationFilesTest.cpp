// The translation files as a translator leaves them: each one complete
// (nothing unfinished, nothing left over from texts the game no longer has)
// and keeping every %1-style argument of the English.
#include "InLanguage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <set>

using namespace brickvault::testing;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

struct TsFile {
    QString language;
    std::vector<Message> messages;
    QString error;
};

// Reads the start elements in order: TS gives the language, each name sets the context for the
// messages after it, message starts a fresh entry in that context, and source fills it in. The
// entry is stored only when its translation is read, so source must come before translation. If
// the file cannot be opened, error is set and messages stays empty. On a parse error, the messages
// read so far are kept.
TsFile Read(const QString& path)
{
    TsFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.error = input.errorString();
        return file;
    }
    QXmlStreamReader xml(&input);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS")
            file.language = xml.attributes().value(QLatin1String("language")).toString();
        else if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            message = Message{context, {}, {}, {}};
        else if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            // The type attribute is read before readElementText, because reading the text moves
            // the reader to the end element, where the start element's attributes are no longer
            // available.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            file.messages.push_back(message);
        }
    }
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}

// Collects the distinct markers %1 to %9, so order and repeats do not count. For example, "%2 of
// %1, %1" gives {%1, %2}, and "%10" counts as %1.
std::set<QString> Arguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        found.insert(match.captured());
    return found;
}

class TranslationFile : public ::testing::TestWithParam<std::string> {
protected:
    // Each test reads its own copy of the file. A parameter of "de" gives TS_DIR/brickvault_de.ts.
    TsFile file = Read(QStringLiteral(TS_DIR "/brickvault_%1.ts").arg(QString::fromStdString(GetParam())));
};

} // namespace

TEST_P(TranslationFile, IsCompleteForItsLanguage)
{
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    EXPECT_EQ(file.language.toStdString(), GetParam());
    // Without this check, an empty list would pass the loop below.
    ASSERT_FALSE(file.messages.empty());
    for (const Message& message : file.messages) {
        const std::string where = (message.context + u' ' + message.source).toStdString();
        // Any type attribute fails this check, whether unfinished, vanished or obsolete.
        EXPECT_EQ(message.type.toStdString(), "") << where;
        EXPECT_FALSE(message.translation.isEmpty()) << where;
    }
}

TEST_P(TranslationFile, KeepsEveryArgumentOfTheEnglish)
{
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    for (const Message& message : file.messages)
        EXPECT_EQ(Arguments(message.translation), Arguments(message.source))
            << (message.context + u' ' + message.source + QLatin1String(" -> ") + message.translation).toStdString();
}

TEST_P(TranslationFile, KeepsTheIndentOfTheCommandLineTexts)
{
    // The help's paragraphs are indented under their headings: a line that
    // starts with blanks in English starts with as many in translation.
    const auto indents = [](const QString& text) {
        std::vector<qsizetype> found;
        for (const QString& line : text.split(u'\n'))
            found.push_back(line.size() - line.trimmed().size() == 0 ? 0 : line.indexOf(line.trimmed()));
        return found;
    };
    for (const Message& message : file.messages)
        if (message.context == u"brickvault::CommandLine" && message.source.startsWith(QLatin1String("  "))) {
            // Every line of the translation must start with two blanks, including its first line.
            for (qsizetype indent : indents(message.translation))
                EXPECT_EQ(indent, 2) << message.translation.toStdString();
        }
}

// The suite runs once for each translated language, and LanguageName names each instance.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn(TranslatedLanguages()),
                         LanguageName());
