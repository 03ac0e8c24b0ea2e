// Reading the tip file: line ends, the code page, the limits and failures.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "qt/TipFileReader.h"

namespace {

constexpr qint64 kReadChunkBytes = 64 * 1024;  // the reader's piece size

// A device whose every read fails, as a disk error does.
class FailingDevice : public QIODevice {
public:
    // Opened at once, because QIODevice refuses to read from a closed device before it ever gets
    // to readData.
    FailingDevice() { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Pure virtual in QIODevice, so it is needed even though nothing is written.
    qint64 writeData(const char*, qint64) override { return -1; }
};

QStringList Lines(const QByteArray& bytes)
{
    QBuffer buffer;
    // Has to come before open, as QBuffer ignores setData while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto lines = nox::ReadTipLines(buffer);
    // QVERIFY cannot be used here, since it returns without a value.
    if (!lines)
        qFatal("reading a buffer failed");
    return *lines;
}

}  // namespace

class TipFileTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("no line end") << QByteArray("tip") << QStringList{"tip"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        // Only CR followed by LF is a single end. Here LF ends "a" and CR then ends an empty line.
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        // One line end makes one empty line, but an end after the last line starts no further one.
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n\r\n") << QStringList{"", "", "x", ""};
        // Byte 0x81 has no character in Windows-1252 and comes through as U+0081.
        QTest::newRow("Windows-1252") << QByteArray("\x80 \x81 \x9f \xe9 \xa0")
                                      << QStringList{QString::fromUtf8("€ \u0081 Ÿ é \u00a0")};
        // The explicit length keeps the NUL, and 0x1a does not end the text.
        QTest::newRow("NUL and controls") << QByteArray("a\0b\x1a", 4)
                                          << QStringList{QStringLiteral("a") + QChar(0) + "b" + QChar(0x1a)};
        QTest::newRow("TCVN3 bytes read unchanged") << QByteArray("\xb8\xa9") << QStringList{"\u00b8\u00a9"};
    }
    void lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(Lines(bytes), lines);
    }

    void crLfAcrossReadPieces()
    {
        // The CR is byte 65535, the last of the first piece, and the LF opens the second. A reader
        // that forgot the CR would give an empty line before "b". This holds only while the
        // constant equals the reader's piece size.
        QByteArray bytes(kReadChunkBytes - 1, 'a');
        bytes += "\r\nb";
        QCOMPARE(Lines(bytes), (QStringList{QString(nox::kMaxTipCharacters, QLatin1Char('a')), "b"}));
    }

    void longLineIsCutAndTheNextOneKept()
    {
        // The line is two characters over the limit; the surplus is dropped and must not turn into
        // a line of its own.
        const QByteArray bytes = QByteArray(nox::kMaxTipCharacters + 1, 'x') + "y\r\nnext";
        QCOMPARE(Lines(bytes), (QStringList{QString(nox::kMaxTipCharacters, QLatin1Char('x')), "next"}));
    }

    void linesStopAtTheLimit()
    {
        QByteArray bytes;
        for (qsizetype i = 0; i < nox::kMaxTipLines + 5; ++i)
            bytes += QByteArray::number(i) + "\r\n";
        const QStringList lines = Lines(bytes);
        QCOMPARE(lines.size(), nox::kMaxTipLines);
        // Numbering starts at 0, so the last line kept is the limit less one.
        QCOMPARE(lines.last(), QString::number(nox::kMaxTipLines - 1));
    }

    void lastLineWithoutEndAtTheLimit()
    {
        QByteArray bytes;
        for (qsizetype i = 0; i < nox::kMaxTipLines; ++i)
            bytes += "t\n";
        // With no line end, this line is complete only when the data runs out, and the limit must
        // hold there too.
        bytes += "one too many";
        QCOMPARE(Lines(bytes).size(), nox::kMaxTipLines);
    }

    void failingDevice()
    {
        FailingDevice device;
        // A read error gives nullopt, unlike empty data, which gives an empty list.
        QCOMPARE(nox::ReadTipLines(device), std::nullopt);
    }

    void files()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QCOMPARE(nox::ReadTipFile(QString()), std::nullopt);
        QCOMPARE(nox::ReadTipFile(folder.filePath(QStringLiteral("missing"))), std::nullopt);
        QCOMPARE(nox::ReadTipFile(folder.path()), std::nullopt);  // a directory is no tip file
        QFile file(folder.filePath(QStringLiteral("tips")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("one\r\ntwo");
        // Closing flushes the buffered bytes before the file is read again by name.
        file.close();
        QCOMPARE(nox::ReadTipFile(file.fileName()), (QStringList{"one", "two"}));
    }
};

QTEST_MAIN(TipFileTest)
#include "test_tip_file.moc"
