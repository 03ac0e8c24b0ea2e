// Laid-out texts of one font, kept between draws: the view writes the same
// names and numbers again at every step of a drag, and laying a text out
// costs far more than drawing it. In the TCVN3 font the texts are TCVN3
// codes, which are laid out as the font's drawing codes.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStaticText>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace nox::qt {

class TextCache {
public:
    struct Entry {
        QStaticText text;
        double widthPixels;
    };

    // Measures as on device, whose resolution decides the font's pixel size.
    void SetFont(const QFont& font, const QPaintDevice* device);
    // A text met before costs no copy and no conversion.
    const Entry& Get(std::u16string_view text);

private:
    // Far more than the names of all rulers in all scripts and the
    // centimetre numbers of a whole sweep of the range.
    static constexpr std::size_t kMaxEntries = 4096;

    // Looks texts up by view, without making a string of them first.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const
        {
            return std::hash<std::u16string_view>{}(text);
        }
    };

    QFontMetricsF metrics{QFont()};
    bool tcvn3 = false;
    std::unordered_map<std::u16string, Entry, Hash, std::equal_to<>> entries;
};

}  // namespace nox::qt
