#include "qt/TextCache.h"

#include <QString>

#include "qt/Fonts.h"
#include "qt/QtText.h"

namespace nox::qt {

void TextCache::SetFont(const QFont& font, const QPaintDevice* device)
{
    metrics = QFontMetricsF(font, device);
    tcvn3 = font.family() == Tcvn3FontFamily();
    entries.clear();
}

const TextCache::Entry& TextCache::Get(std::u16string_view text)
{
    if (const auto found = entries.find(text); found != entries.end()) {
        return found->second;
    }
    if (entries.size() >= kMaxEntries) {
        entries.clear();
    }
    const QString qText = ToQString(text);
    const QString drawn = tcvn3 ? Tcvn3DrawingText(qText) : qText;
    QStaticText laidOut(drawn);
    laidOut.setTextFormat(Qt::PlainText);
    // Laid out at its first drawing, with the painter's font and transform
    // (device pixel ratio included); preparing it here would lay it out twice.
    const Entry entry{laidOut, metrics.horizontalAdvance(drawn)};
    return entries.emplace(std::u16string(text), entry).first->second;
}

}  // namespace nox::qt
