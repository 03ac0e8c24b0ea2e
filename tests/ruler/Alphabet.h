// The marked letters of the Vietnamese alphabet, written out for the tests of
// the codec independently of its own tables.
#pragma once

#include <string>

namespace nox::ruler::test {

// Every letter of the alphabet that carries a mark, small and capital, with
// the letter it becomes without its marks.
struct MarkedLetters {
    std::u16string small;
    std::u16string capital;
    char16_t plainSmall;
};

inline const MarkedLetters kAlphabet[] = {
    {u"àảãáạăằẳẵắặâầẩẫấậ", u"ÀẢÃÁẠĂẰẲẴẮẶÂẦẨẪẤẬ", u'a'},
    {u"èẻẽéẹêềểễếệ", u"ÈẺẼÉẸÊỀỂỄẾỆ", u'e'},
    {u"ìỉĩíị", u"ÌỈĨÍỊ", u'i'},
    {u"òỏõóọôồổỗốộơờởỡớợ", u"ÒỎÕÓỌÔỒỔỖỐỘƠỜỞỠỚỢ", u'o'},
    {u"ùủũúụưừửữứự", u"ÙỦŨÚỤƯỪỬỮỨỰ", u'u'},
    {u"ỳỷỹýỵ", u"ỲỶỸÝỴ", u'y'},
    {u"đ", u"Đ", u'd'},
};

// The capitals that VN3 writes with codes of their own: the ones without a tone mark.
inline const std::u16string kToneFreeCapitals = u"ĂÂÊÔƠƯĐ";

}  // namespace nox::ruler::test
