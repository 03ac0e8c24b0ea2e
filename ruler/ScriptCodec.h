// Derives the no-accent and TCVN3 forms of a Unicode (NFC) Vietnamese text.
#pragma once

#include <string>
#include <string_view>

#include "ruler/Script.h"

namespace nox::ruler {

// Diacritics removed, "đ"/"Đ" written "d"/"D".
std::u16string WithoutAccents(std::u16string_view unicode);

// TCVN 5712:1993 (VN3): one 16-bit unit per character carrying its byte value.
// A capital with a tone mark, which VN3 lacks, is written as its small letter.
std::u16string ToTcvn3(std::u16string_view unicode);

// The Unicode reading of a TCVN3 text.
std::u16string FromTcvn3(std::u16string_view tcvn3);

// The text in one script: unicode itself, WithoutAccents or ToTcvn3.
std::u16string InScript(std::u16string_view unicode, ScriptIndex script);

// "no accents@unicode@tcvn3".
std::u16string ThreeFormText(std::u16string_view unicode);

// Element `script` of a three-form text split on '@' (empty when missing).
std::u16string FormOf(std::u16string_view threeForm, ScriptIndex script);

}  // namespace nox::ruler
