/*
 * Keeps plain texts laid out and measured for the current font, so SetFont drops the entries made
 * for the previous one.
 */
#include "TextCache.h"

namespace nox {

void TextCache::SetFont(const QFont& font, const QPaintDevice* device)
{
    font_ = font;
    metrics_ = QFontMetricsF(font, device);
    entries_.clear();
}

const TextCache::Entry& TextCache::Get(const QString& text)
{
    if (const auto found = entries_.constFind(text); found != entries_.cend()) {
        return *found;
    }
    if (entries_.size() >= kMaxEntries) {
        // A full cache is emptied whole, so a reference from an earlier Get must not be kept
        // across calls.
        entries_.clear();
    }
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font_);
    return *entries_.insert(text, Entry{laidOut, metrics_.horizontalAdvance(text)});
}

}  // namespace nox
