#include "qt/Fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <QtGlobal>

namespace nox::qt {

namespace {

// Paths inside the resource that qt/CMakeLists.txt builds. The resource's
// object file is linked into every target that links nox_qt, so nothing here
// has to initialise it.
constexpr auto kTcvn3FontResource = ":/nox/fonts/NoxTCVN3Sans.ttf";
constexpr auto kSansFontResource = ":/nox/fonts/DejaVuSans.ttf";

// make_tcvn3_font.py maps U+F000 + code to the glyph of every code from here up.
constexpr char16_t kFirstMovedCode = 0x80;
constexpr char16_t kLastMovedCode = 0xFF;
constexpr char16_t kDrawingArea = 0xF000;

void RegisterFont(const QString& resource, const QString& family)
{
    const QResource bytes(resource);
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family))
        qWarning("nox: font %s (%s) could not be loaded", qPrintable(resource), qPrintable(family));
}

}  // namespace

void LoadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    RegisterFont(QString::fromLatin1(kTcvn3FontResource), Tcvn3FontFamily());
    RegisterFont(QString::fromLatin1(kSansFontResource), SansFontFamily());
}

QString Tcvn3FontFamily() { return QStringLiteral("Nox TCVN3 Sans"); }

QString Tcvn3DrawingText(const QString& tcvn3)
{
    QString drawn = tcvn3;
    for (QChar& c : drawn) {
        if (c.unicode() >= kFirstMovedCode && c.unicode() <= kLastMovedCode)
            c = QChar(static_cast<char16_t>(kDrawingArea + c.unicode()));
    }
    return drawn;
}

QString SansFontFamily() { return QStringLiteral("DejaVu Sans"); }

QFont ScriptFont(ruler::ScriptIndex script, qreal pointSize)
{
    QFont font(script == ruler::kTcvn3 ? Tcvn3FontFamily() : SansFontFamily());
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace nox::qt
