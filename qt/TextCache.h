// Laid-out texts of one font, kept between draws: the view writes the same
// names and numbers again at every step of a drag, and laying a text out
// costs far more than drawing it. In the TCVN3 font the texts are TCVN3
// codes, which are laid out as the font's drawing codes.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace nox {

class TextCache {
public:
    struct Entry {
        QStaticText text;
        double widthPixels;
    };

    // Measures as on device, whose resolution decides the font's pixel size.
    void SetFont(const QFont& font, const QPaintDevice* device);
    const Entry& Get(const QString& text);

private:
    // Far more than the names of all rulers in all scripts and the
    // centimetre numbers of a whole sweep of the range.
    static constexpr qsizetype kMaxEntries = 4096;

    QFontMetricsF metrics_{QFont()};
    bool tcvn3_ = false;
    QHash<QString, Entry> entries_;
};

}  // namespace nox
