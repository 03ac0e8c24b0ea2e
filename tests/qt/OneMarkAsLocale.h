// How QLocale reads a text the layer's number reader reads: the text with
// its one '.' or ',' written as the locale's decimal mark. Shared by the Qt
// test of the reader and its fuzz target.
#pragma once

#include <string>
#include <utility>

namespace nox::qt::test {

struct MarkedText {
    std::u16string asLocale;  // every '.' and ',' as the locale's decimal mark
    int marks = 0;            // how many there were: more than one is refused
};

inline MarkedText OneMarkAsLocale(std::u16string text, char16_t decimalMark)
{
    int marks = 0;
    for (char16_t& c : text) {
        if (c == u'.' || c == u',') {
            c = decimalMark;
            ++marks;
        }
    }
    return {std::move(text), marks};
}

}  // namespace nox::qt::test
