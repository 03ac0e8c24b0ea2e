#include "qt/TextCache.h"

#include "fonts/Fonts.h"

namespace nox {

void TextCache::SetFont(const QFont& font, const QPaintDevice* device)
{
    metrics_ = QFontMetricsF(font, device);
    tcvn3_ = font.family() == Tcvn3FontFamily();
    entries_.clear();
}

const TextCache::Entry& TextCache::Get(const QString& text)
{
    if (const auto found = entries_.constFind(text); found != entries_.cend()) {
        return *found;
    }
    if (entries_.size() >= kMaxEntries) {
        entries_.clear();
    }
    const QString drawn = tcvn3_ ? Tcvn3DrawingText(text) : text;
    QStaticText laidOut(drawn);
    laidOut.setTextFormat(Qt::PlainText);
    // Laid out at its first drawing, with the painter's font and transform
    // (device pixel ratio included); preparing it here would lay it out twice.
    return *entries_.insert(text, Entry{laidOut, metrics_.horizontalAdvance(drawn)});
}

}  // namespace nox
