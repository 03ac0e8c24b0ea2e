#include "qt/TextCache.h"

#include <QString>

#include "fonts/Fonts.h"
#include "qt/QtText.h"

namespace nox {

void TextCache::SetFont(const QFont& font, const QPaintDevice* device)
{
    metrics_ = QFontMetricsF(font, device);
    tcvn3_ = font.family() == Tcvn3FontFamily();
    entries_.clear();
}

const TextCache::Entry& TextCache::Get(std::u16string_view text)
{
    if (const auto found = entries_.find(text); found != entries_.end()) {
        return found->second;
    }
    if (entries_.size() >= kMaxEntries) {
        entries_.clear();
    }
    const QString qText = ToQString(text);
    const QString drawn = tcvn3_ ? Tcvn3DrawingText(qText) : qText;
    QStaticText laidOut(drawn);
    laidOut.setTextFormat(Qt::PlainText);
    // Laid out at its first drawing, with the painter's font and transform
    // (device pixel ratio included); preparing it here would lay it out twice.
    const Entry entry{laidOut, metrics_.horizontalAdvance(drawn)};
    return entries_.emplace(std::u16string(text), entry).first->second;
}

}  // namespace nox
